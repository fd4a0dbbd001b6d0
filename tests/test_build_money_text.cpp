// The floating money texts: text and colour by amount, where they start,
// the rise and the removal, also while the game is paused.
#include "build_fixture.h"
#include "pack/eventku.h"
#include "pack/instance/money_clip.h"
#include "platform/tween.h"

namespace pq::buildtest {
namespace {

// Tweens live in one list shared by the whole process, so it is emptied before and after each
// test; a rise left over from one test would otherwise be stepped in the next.
class BuildMoneyText : public ::testing::Test {
 protected:
  void SetUp() override {
    tweens().killAll();
    b = std::make_unique<BuildGame>(folder.path());
    m = &b->start(0);
  }
  void TearDown() override { tweens().killAll(); }
  // Picks the money texts out of the map's overlay children, in child order. The pointers are
  // bare, so call it again after any step that may remove a text.
  std::vector<MoneyClip*> texts() {
    std::vector<MoneyClip*> out;
    for (auto& c : m->otherContainer->children())
      if (auto* t = dynamic_cast<MoneyClip*>(c.get())) out.push_back(t);
    return out;
  }

  // Declared before the game so that it is destroyed after it, since members go in reverse order.
  apptest::TempFolder folder;
  std::unique_ptr<BuildGame> b;
  MapContainer* m = nullptr;
};

TEST_F(BuildMoneyText, TextColourAndAnchorByAmount) {
  Application& a = b->app();
  // A tile bought while placing (paused): its price over the cell centre.
  a.CallAutoPaused();
  m->CreateNewObject("Tile", "1", {20, 15});
  Point centre = m->map.tile(20, 15)->centered;
  Point booth{300, -200};
  a.insertMoneyClip(12, booth);
  a.insertMoneyClip(3, booth, true);
  a.insertMoneyClip(0, booth);
  // Cleared here so that the check below hears only the worded text, not the amounts before it.
  b->g.sounds->ids.clear();
  a.insertMoneyClip("leaving", booth);
  EXPECT_EQ(b->g.sounds->ids, std::vector<std::string>{"puh"});
  struct Want {
    const char* text;
    Color color;
    Point at;
    int32_t money;
  };
  // Rows follow insertion order, the tile's own text first. Zero counts as a gain, and the orange
  // text starts 15 lower.
  const Want want[] = {{"-$25", MoneyClip::RED, centre, -25},
                       {"+$12", MoneyClip::GREEN, booth, 12},
                       {"+$3", MoneyClip::ORANGE, {booth.x, booth.y + 15}, 3},
                       {"+$0", MoneyClip::GREEN, booth, 0},
                       {"leaving", MoneyClip::RED, booth, 0}};
  auto shown = texts();
  ASSERT_EQ(shown.size(), std::size(want));
  for (size_t i = 0; i < shown.size(); ++i) {
    SCOPED_TRACE(want[i].text);
    EXPECT_EQ(shown[i]->teks_t->text(), want[i].text);
    EXPECT_EQ(shown[i]->teks_t->style.color, want[i].color);
    EXPECT_EQ(shown[i]->x, want[i].at.x);
    EXPECT_EQ(shown[i]->y, want[i].at.y);
    EXPECT_EQ(shown[i]->_money, want[i].money);
  }
}

TEST_F(BuildMoneyText, RisesFiftyPixelsInASecondAndAHalfThenGoes) {
  Application& a = b->app();
  const size_t listeners = a.events.count(Eventku::REMOVING_ALL);
  a.insertMoneyClip(-35, Point{100, 50});
  // A weak pointer, so the test itself does not keep the text alive.
  std::weak_ptr<DisplayObject> text = m->otherContainer->children().back();
  auto* t = texts().back();
  for (int i = 0; i < 15; ++i) tweens().step();
  // 15 of 45 frames is a third of the 50 pixels at even speed: 50 - 16.67 = 33.33.
  EXPECT_NEAR(t->y, 50 - 50.0 / 3, 1e-9);
  // 15 + 29 = 44 frames, one short of the end.
  for (int i = 0; i < 29; ++i) tweens().step();
  EXPECT_FALSE(texts().empty());
  tweens().step();  // frame 45 of 45
  EXPECT_TRUE(texts().empty());
  EXPECT_TRUE(text.expired());
  EXPECT_EQ(a.events.count(Eventku::REMOVING_ALL), listeners);
}

TEST_F(BuildMoneyText, LeavingTheGameScreenRemovesRisingTextsAtOnce) {
  Application& a = b->app();
  const size_t listeners = a.events.count(Eventku::REMOVING_ALL);
  for (int i = 0; i < 3; ++i) a.insertMoneyClip(10 * i, Point{0, 0});
  tweens().step();
  EXPECT_EQ(texts().size(), 3u);
  // Each rising text holds one listener of its own.
  EXPECT_EQ(a.events.count(Eventku::REMOVING_ALL), listeners + 3);
  a.dispatch(Eventku::REMOVING_ALL);
  EXPECT_TRUE(texts().empty());
  // The rises must end along with their texts.
  EXPECT_EQ(tweens().active(), 0u);
}

}  // namespace
}  // namespace pq::buildtest
