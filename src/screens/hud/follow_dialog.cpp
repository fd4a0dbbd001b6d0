/*
 * Builds a dialog with one column per social page and keeps each column in step with a flag of
 * `game`. A like click goes through `clicked` to `addOtherBonus`, whose result decides whether the
 * failure notice shows. `acceptLike` is the separate way in that sets the flag and redraws its
 * column. The columns' children are found again by names put together from a page suffix, so
 * `setup` has to run before a column can be redrawn.
 */
#include "screens/hud/follow_dialog.h"

#include "app/application.h"
#include "art/follow_art.h"
#include "art/title_art.h"
#include "art/ui_art.h"

namespace pq {

using namespace art;
using namespace art::follow;

namespace {

constexpr double FOLLOW_W = 430, FOLLOW_H = 300;
constexpr double COLUMN_X = 100;
constexpr double ICON_Y = -6;
constexpr double LIKE_W = 118, LIKE_H = 36;

struct Page {
  const char* page;   // the suffix of the children's names
  const char* title;
  const ClipKind& (*icon)();
  double x;
};

// The suffixes must match the ones `setLikeSponsor` and `setLikeQM` pass on, because `setLike`
// uses the children it finds under these names directly.
const Page kPages[] = {{"Sponsor", "OUR SPONSOR", SponsorPageIcon, -COLUMN_X},
                       {"QM", "QUILLMARK", StudioPageIcon, COLUMN_X}};

}  // namespace

// ---- failedD ------------------------------------------------------------------------

FailedNotice::FailedNotice() {
  name = "failedD";
  auto plate = std::make_shared<Shape>(drawFailedNotice);
  plate->name = "plate";
  plate->hitArea = Rect{-NOTICE_W / 2, -NOTICE_H / 2, NOTICE_W, NOTICE_H};
  addChild(plate);
  ButtonStyle st;
  st.tone = Tone::Good;
  st.fontSize = 16;
  auto ok = std::make_shared<Button>("btn_ok", "OK", 90, 34, st);
  ok->x = -45;
  ok->y = NOTICE_H / 2 - 48;
  addChild(ok);
  visible = false;
}

// ---- followD ------------------------------------------------------------------------

FollowDialog::FollowDialog() { centreDialog("followD"); }

void FollowDialog::setup() {
  DisplayObject* bg = addBackgroundButton();
  bg->buttonMode = true;
  // The painter counts from the panel's top left corner, the children below from its centre: this
  // line at x 215 stands at x 0 of the dialog.
  addDialogPanel(FOLLOW_W, FOLLOW_H, "FOLLOW US!", 180, [](Painter& p) {
    p.newPath();
    p.moveTo(FOLLOW_W / 2, 84);
    p.lineTo(FOLLOW_W / 2, FOLLOW_H - 34);
    p.stroke(0xE8D8B8, 1.2);
  });
  TextStyle intro = centered(bodyStyle(13, 0x5A3F22));
  intro.wrapWidth = FOLLOW_W - 70;
  addText("intro_t", intro, -FOLLOW_W / 2 + 35, -FOLLOW_H / 2 + 30, FOLLOW_W - 70, 40,
          "Follow our pages and get $5000 and 10 research points for each one!");
  for (const Page& pg : kPages) {
    const std::string page = pg.page;
    addText("name" + page + "_t", centered(titleStyle(14, 0x5A3F22)), pg.x - 80, ICON_Y - 66, 160, 20, pg.title);
    quiet(addClip(pg.icon(), "like" + page, pg.x, ICON_Y));
    ButtonStyle st;
    st.tone = Tone::Sea;
    st.fontSize = 16;
    st.icon = [](Painter& p) { drawThumbIcon(p, 18); };
    st.iconX = 22;
    auto like = std::make_shared<Button>("btn_like" + page, "    LIKE", LIKE_W, LIKE_H, st);
    like->x = pg.x - LIKE_W / 2;
    like->y = ICON_Y + 50;
    addChild(like);
    // The mark takes the centre of the like button: the button starts at y 44 and is 36 high, so
    // the mark lies at 62.
    Shape* mark = addShape(drawFollowedMark, pg.x, ICON_Y + 50 + LIKE_H / 2, "follow" + page);
    mark->visible = false;
  }
  addCloseButton(FOLLOW_W / 2 - 10, -FOLLOW_H / 2 + 10);
  auto notice = std::make_shared<FailedNotice>();
  failedD = notice.get();
  addChild(notice);
}

void FollowDialog::init(Application& m, bool flag) {
  ScreenClip::init(m, flag);
  failedD->showing(false);
}

void FollowDialog::setLike(const std::string& flag, const std::string& page) {
  bool followed = main && main->game[flag].flag();
  getChildByName("follow" + page)->visible = followed;
  // Button and mark exclude each other, so a followed page offers no second like.
  getChildByName("btn_like" + page)->visible = !followed;
  if (auto* icon = dynamic_cast<Clip*>(getChildByName("like" + page))) icon->gotoAndStop(followed ? 2 : 1);
}

void FollowDialog::setLikeSponsor() { setLike("likeSponsor", "Sponsor"); }
void FollowDialog::setLikeQM() { setLike("likeQM", "QM"); }

// A flag other than `likeSponsor` redraws the second column, so a third page would need its own
// branch here.
void FollowDialog::acceptLike(const std::string& flag) {
  if (!main) return;
  main->game.set(flag, true);
  if (flag == "likeSponsor")
    setLikeSponsor();
  else
    setLikeQM();
}

void FollowDialog::opened() {
  if (!main) return;
  finishTweens();
  setLikeSponsor();
  setLikeQM();
  openModal(Form::Pop);
}

void FollowDialog::clicked(const std::string& n, DisplayObject&) {
  if (!main) return;
  bool result = true;
  if (n == "btn_likeSponsor") {
    result = main->addOtherBonus("likeSponsor");
  } else if (n == "btn_likeQM") {
    result = main->addOtherBonus("likeDeveloper");
  } else if (n == "btn_ok") {
    playSound("click3");
  } else if (n == "btn_close" || n == "btn_bg") {
    closeModal();
  }
  // `result` starts true, so a click that is not a refused like hides the notice again; this is
  // how `btn_ok` dismisses it.
  failedD->showing(!result);
}

void FollowDialog::removingAll() {
  finishTweens();
  ScreenClip::removingAll();
}

}  // namespace pq
