// The expansion dialog played with the pointer: opened from the build
// toolbar once the first expansion is unlocked; its two entries bought, for
// sale or locked by the expansion level, the unlocks and the money; the
// first expansion bought with exactly its price; closing and its badges.
#include "platform/bitmap.h"
#include "test_shop_fixture.h"

namespace pq::shoptest {
namespace {

std::string stateOf(ExpandNote* n) {
  if (n->checklist()->visible) return "bought";
  if (n->btn_purchase()->visible) return n->btn_purchase()->enabled() ? "sale" : "sale, dimmed";
  if (n->btn_locked()->visible) return "locked";
  return "?";
}

TEST(ExpandDialog, EntriesFollowTheLevelTheUnlocksAndTheMoney) {
  struct Case {
    const char* name;
    bool unlocked2;
    int level;
    uint32_t size;
    int32_t money;
    const char* now;
    const char* first;
    const char* second;
  };
  const Case cases[] = {
      {"star 5, short of money", false, 0, 37, 15000, "RESORT AREA NOW (LEVEL 1) :37 x 37", "sale, dimmed", "locked"},
      {"star 5, the price exactly", false, 0, 37, 20000, "RESORT AREA NOW (LEVEL 1) :37 x 37", "sale", "locked"},
      {"second unlocked before the first is bought", true, 0, 37, 500000, "RESORT AREA NOW (LEVEL 1) :37 x 37",
       "sale", "locked"},
      {"after the first", false, 1, 43, 500000, "RESORT AREA NOW (LEVEL 2) :43 x 43", "bought", "locked"},
      {"after the first, second unlocked", true, 1, 43, 500000, "RESORT AREA NOW (LEVEL 2) :43 x 43", "bought",
       "sale"},
      {"after the first, short for the second", true, 1, 43, 124999, "RESORT AREA NOW (LEVEL 2) :43 x 43", "bought",
       "sale, dimmed"},
      {"after both", true, 2, 50, 500000, "MAXIMUM RESORT AREA : 50 x 50", "bought", "bought"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ShopGame g;
    g.play(c.unlocked2 ? 8 : 5, c.money);
    Value& unlocked = g.app->game.slot("UNLOCKED");
    unlocked.set("Expand1", true);
    unlocked.set("Expand2", c.unlocked2);
    g.app->game.set("EXPAND", c.level);
    g.app->ROWS = g.app->COLS = c.size;
    g.nav2->openExpand();
    g.chooseTool("expand");
    ASSERT_TRUE(g.expand->visible);
    EXPECT_EQ(g.expand->now_t()->text(), c.now);
    EXPECT_EQ(stateOf(g.expand->note(1)), c.first);
    EXPECT_EQ(stateOf(g.expand->note(2)), c.second);
    EXPECT_EQ(g.expand->note(1)->level_t()->text(), "LEVEL 2");
    EXPECT_EQ(g.expand->note(2)->level_t()->text(), "LEVEL 3");
    EXPECT_EQ(g.expand->note(1)->area_t()->text(), "LARGER AREA\n43 x 43");
    EXPECT_EQ(g.expand->note(2)->area_t()->text(), "LARGER AREA\n50 x 50");
    EXPECT_EQ(g.expand->note(1)->price_t()->text(), "$20000");
    EXPECT_EQ(g.expand->note(2)->price_t()->text(), "$125000");
    // A locked entry still shows its price; a bought one does not.
    for (int n : {1, 2}) {
      ExpandNote* e = g.expand->note(n);
      EXPECT_EQ(e->price_t()->visible, stateOf(e) != "bought") << n;
      if (stateOf(e) == "sale, dimmed") {
        EXPECT_DOUBLE_EQ(e->btn_purchase()->alpha, 0.5);
      }
    }
  }
}

TEST(ExpandDialog, TheExpandToolOpensItPausedOnlyOnceUnlocked) {
  ShopGame g;
  g.play(4, 50000);
  g.chooseTool("expand");
  EXPECT_FALSE(g.expand->visible);
  EXPECT_TRUE(g.clockRuns());

  g.app->game.slot("UNLOCKED").set("Expand1", true);
  g.nav2->openExpand();
  g.press(g.nav2->tool("expand"));
  // It pops in from nothing at its place and the game waits.
  EXPECT_TRUE(g.expand->visible);
  EXPECT_LT(g.expand->scaleX, 1);
  EXPECT_DOUBLE_EQ(g.expand->x, 320);
  EXPECT_DOUBLE_EQ(g.expand->y, 210);
  g.step(20);
  EXPECT_DOUBLE_EQ(g.expand->scaleX, 1);
  EXPECT_FALSE(g.clockRuns());
}

TEST(ExpandDialog, TheFirstExpansionBoughtWithExactlyItsPrice) {
  ShopGame g;
  g.play(5, 20000);
  g.rules->awards = false;
  g.app->game.slot("UNLOCKED").set("Expand1", true);
  g.nav2->tampilkanNewIcon("Expand", "Expand1");
  // The second expansion, unlocked already, is announced once the first is bought.
  g.app->game.slot("UNLOCKED").set("Expand2", true);
  ASSERT_TRUE(g.expand->newBadge("Expand1")->visible);
  g.chooseTool("expand");
  ASSERT_EQ(stateOf(g.expand->note(1)), "sale");
  double expandBefore = g.app->game["MISC"]["Expand"].num();

  g.press(g.expand->note(1)->btn_purchase());
  EXPECT_EQ(g.app->money, 0);
  EXPECT_EQ(g.app->game["EXPAND"].i(), 1);
  EXPECT_EQ(g.app->ROWS, 43u);
  EXPECT_EQ(g.app->COLS, 43u);
  EXPECT_EQ(g.app->game["MISC"]["Expand"].num(), expandBefore + 20000);
  EXPECT_FALSE(g.expand->newBadge("Expand1")->visible);
  EXPECT_FALSE(g.app->game["UNLOCKED_new"]["Expand1"].flag());
  EXPECT_EQ(g.rules->calls, std::vector<std::string>{"khususUnlockedExpand2"});
  // The second expansion, unlocked before, is now announced on its entry and the toolbar.
  EXPECT_TRUE(g.app->game["UNLOCKED_new"]["Expand2"].flag());
  EXPECT_TRUE(g.expand->newBadge("Expand2")->visible);
  EXPECT_TRUE(g.nav2->badge("Expand")->visible);
  // The dialog scales out; the game waits for the new land.
  g.step(20);
  EXPECT_FALSE(g.expand->visible);
  EXPECT_FALSE(g.clockRuns());
  // Two seconds on the map brings the arrow back and the game resumes.
  g.step(70);
  EXPECT_EQ(g.selectedTool(), "arrowMouse");
  EXPECT_TRUE(g.clockRuns());

  // Opened again: the first bought, the second for sale once affordable.
  g.app->setMoney(130000);
  g.chooseTool("expand");
  EXPECT_EQ(g.expand->now_t()->text(), "RESORT AREA NOW (LEVEL 2) :43 x 43");
  EXPECT_EQ(stateOf(g.expand->note(1)), "bought");
  EXPECT_EQ(stateOf(g.expand->note(2)), "sale");
}

TEST(ExpandDialog, CloseResumesOnTheArrowAndEndsTheFirstBadge) {
  struct Case {
    const char* name;
    bool new1, new2;
    bool after1, after2;
  };
  // Only one badge goes at a time: the first expansion's while it is new.
  for (Case c : {Case{"first new", true, true, false, true}, Case{"second new", false, true, false, false}}) {
    SCOPED_TRACE(c.name);
    ShopGame g;
    g.play(8, 1000);
    g.app->game.slot("UNLOCKED").set("Expand1", true);
    g.app->game.slot("UNLOCKED").set("Expand2", true);
    Value& fresh = g.app->game.slot("UNLOCKED_new");
    fresh.set("Expand1", c.new1);
    fresh.set("Expand2", c.new2);
    g.expand->closeClip("Expand1", true);
    g.expand->closeClip("Expand2", true);
    g.nav2->openExpand();
    g.chooseTool("expand");
    EXPECT_EQ(g.expand->newBadge("Expand1")->visible, c.new1);
    EXPECT_EQ(g.expand->newBadge("Expand2")->visible, c.new2);

    g.sound->clear();
    g.pressIn(g.expand, "btn_close");
    EXPECT_EQ(g.sound->sounds, std::vector<std::string>{"click3"});
    EXPECT_EQ(g.app->game["UNLOCKED_new"]["Expand1"].flag(), c.after1);
    EXPECT_EQ(g.app->game["UNLOCKED_new"]["Expand2"].flag(), c.after2);
    EXPECT_EQ(g.expand->newBadge("Expand2")->visible, c.after2);
    EXPECT_EQ(g.selectedTool(), "arrowMouse");
    // It scales out to its end and then hides.
    EXPECT_TRUE(g.expand->visible);
    g.step(20);
    EXPECT_FALSE(g.expand->visible);
    EXPECT_FALSE(g.expand->listeningClicks());
    EXPECT_TRUE(g.clockRuns());
  }
}

TEST(ExpandDialog, TheSecondLockTellsItsStars) {
  ShopGame g;
  auto tip = std::make_shared<RecTip>();
  g.play(5, 1000);
  g.app->balonD = tip;
  g.app->game.slot("UNLOCKED").set("Expand1", true);
  g.nav2->openExpand();
  g.chooseTool("expand");
  g.hoverOn(g.expand->note(2)->btn_locked());
  EXPECT_NE(tip->text.find("8 Resort's Stars"), std::string::npos) << tip->text;
  g.hoverOn(g.expand->now_t());
  EXPECT_FALSE(tip->isVisible());
}

// Inked pixels of an entry's land picture, and how many of them are green
// (palms and lawns).
struct Greenery {
  int ink = 0, green = 0;
};

Greenery greeneryOf(ExpandNote* n) {
  DisplayObject* pic = n->getChildByName("pic");
  BitmapData b(160, 100, 0, 2);
  Matrix at;
  at.tx = 80;
  at.ty = 50;
  b.drawObject(*pic, at);
  Greenery g;
  for (size_t i = 0; i < static_cast<size_t>(b.pixelWidth()) * b.pixelHeight(); ++i) {
    uint32_t c = b.pixels()[i];
    int a = c >> 24, r = (c >> 16) & 0xFF, gr = (c >> 8) & 0xFF, bl = c & 0xFF;
    if (a < 128) continue;
    ++g.ink;
    g.green += gr > r + 30 && gr > bl + 20;
  }
  return g;
}

TEST(ExpandDialog, TheLevelThreeLandIsBuiltUpMoreThanTheLevelTwoLand) {
  ShopGame g;
  g.play(8, 500000);
  g.app->game.slot("UNLOCKED").set("Expand1", true);
  g.nav2->openExpand();
  g.chooseTool("expand");
  ASSERT_TRUE(g.expand->visible);
  Greenery two = greeneryOf(g.expand->note(1)), three = greeneryOf(g.expand->note(2));
  ASSERT_GT(two.ink, 0);
  ASSERT_GT(three.ink, two.ink);  // more ground
  // Not the same island drawn larger: more of it is green.
  EXPECT_GT(static_cast<double>(three.green) / three.ink, 1.5 * two.green / two.ink);
}

}  // namespace
}  // namespace pq::shoptest
