/*
 * Lays out the achievement medals in a grid and shows which of them are still locked. The setup
 * builds one sprite per key, named by that key, with a face and a lock cover as its children.
 * Those names tie the steps together: updateData finds a medal by its key to switch the cover, and
 * hovered reads the key back from the parent of the child under the pointer.
 */
#include "screens/hud/acv_dialog.h"

#include "app/application.h"
#include "art/achievement_art.h"
#include "art/art_util.h"
#include "art/ui_art.h"
#include "pack/catalogue.h"
#include "pack/missions.h"
#include "platform/stage.h"

namespace pq {

using namespace art;

namespace {

constexpr double ACV_W = 470, ACV_H = 336;
constexpr int COLUMNS = 5;
constexpr double BADGE_W = 84, BADGE_H = 76;
constexpr double MEDAL_R = 24;
// Positions are measured from the panel's centre, so the grid starts at -168 + 40 = -128.
constexpr double GRID_TOP = -ACV_H / 2 + 40;

void drawLockCover(Painter& p) {
  p.newPath();
  p.circle(0, 0, MEDAL_R + 3);
  p.fill(0x3A2A18, 0.62);
  drawPadlock(p, 0, 0, 22);
}

}  // namespace

AcvDialog::AcvDialog() { centreDialog("acvD"); }

void AcvDialog::setup() {
  // The panel's own dim over the whole stage; the pointer stops on it.
  Shape* dim = addShape([](Painter& p) { drawDim(p); }, -STAGE_W / 2, -STAGE_H / 2, "blackD");
  dim->mouseEnabled = true;
  dim->hitArea = Rect{0, 0, STAGE_W, STAGE_H};
  addDialogPanel(ACV_W, ACV_H, "ACHIEVEMENTS", 210, [](Painter& p) {
    drawWell(p, 24, ACV_H - 58, ACV_W - 48, 36, 8);
  });
  const std::vector<std::string>& keys = achievementFrames();
  for (size_t i = 0; i < keys.size(); ++i) {
    const std::string key = keys[i];
    auto medal = std::make_shared<Sprite>();
    medal->name = key;
    // For i = 7 the column is 2 and the row 1: x = -235 + 27 + 42 + 168 = 2 and y = -128 + 38 + 76
    // = -14.
    medal->x = -ACV_W / 2 + 27 + BADGE_W / 2 + static_cast<double>(i % COLUMNS) * BADGE_W;
    medal->y = GRID_TOP + BADGE_H / 2 + static_cast<double>(i / COLUMNS) * BADGE_H;
    auto face = std::make_shared<Shape>([key](Painter& p) {
      p.newPath();
      p.circle(0, 2, MEDAL_R + 8);
      p.fill(shade(PANEL, -0.06));
      drawAchievementMedal(p, key, MEDAL_R);
    });
    face->name = "btn";
    // The pointer area is the cell less 4 units on each side, 76 by 68, so the areas of
    // neighbouring medals stay 8 units apart.
    face->hitArea = Rect{-BADGE_W / 2 + 4, -BADGE_H / 2 + 4, BADGE_W - 8, BADGE_H - 8};
    medal->addChild(face);
    auto lock = std::make_shared<Shape>(drawLockCover);
    lock->name = "locked";
    lock->hitArea = Rect{-MEDAL_R - 3, -MEDAL_R - 3, 2 * MEDAL_R + 6, 2 * MEDAL_R + 6};
    medal->addChild(lock);
    addChild(medal);
  }
  TextStyle line = centered(titleStyle(13, 0x5A3F22));
  line.wrapWidth = ACV_W - 64;
  desc_t = addText("desc_t", line, -ACV_W / 2 + 32, ACV_H / 2 - 50, ACV_W - 64, 24);
  addCloseButton(ACV_W / 2 - 10, -ACV_H / 2 + 10);
}

Sprite* AcvDialog::badge(const std::string& key) const {
  return dynamic_cast<Sprite*>(getChildByName(key));
}

void AcvDialog::opened() {
  if (!main) return;
  openModal(Form::Pop, true);
  // The panel brings its own dim.
  main->blackD->setVisible(false);
  desc_t->setText("");
  updateData();
}

void AcvDialog::updateData() {
  if (!main) return;
  for (const auto& [key, flag] : main->game["ACV"].entries()) {
    if (key == "completed") continue;
    clip = badge(key);
    if (!clip) continue;
    if (DisplayObject* lock = clip->getChildByName("locked")) lock->visible = !flag.flag();
  }
  // The pointer does not own the medal, so it is not kept after the loop.
  clip = nullptr;
}

void AcvDialog::clicked(const std::string& n, DisplayObject&) {
  if (n == "btn_close") closeModal();
}

void AcvDialog::hovered(const std::string& n, DisplayObject* target) {
  // The cover lies over the face and takes the pointer on a locked medal, so both names must lead
  // to the same parent and its key.
  if ((n == "locked" || n == "btn") && target && target->parent()) {
    const Value& entry = serbi().Achievements[target->parent()->name];
    desc_t->setText(entry.isNull() ? "" : achievementPanelText(entry));
    return;
  }
  desc_t->setText("");
}

void AcvDialog::removingAll() {
  clip = nullptr;
  ScreenClip::removingAll();
}

}  // namespace pq
