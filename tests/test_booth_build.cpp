// Construction: a new building plays its clip for 75 displayed frames, at
// any speed and while the game is paused, then finishes: counted, ranked,
// floored and opened by its hours.
#include <string>

#include "booth_fixture.h"

namespace pq::boothtest {
namespace {

class BoothBuild : public ::testing::Test {
 protected:
  void SetUp() override {
    m = &w.start();
    w.app().attachMainLoop();
  }
  const Value& game() { return std::as_const(w.app().game); }
  apptest::TempFolder folder;
  // Declared after `folder` because members are built in declaration order and destroyed in
  // reverse: the folder's path exists before the world takes it, and the world goes before the
  // folder does.
  BoothWorld w{folder.path()};
  MapContainer* m = nullptr;
};

TEST_F(BoothBuild, LastsSeventyFiveDisplayedFramesAlsoWhilePaused) {
  w.app().SettingPauseD(true);
  ASSERT_TRUE(w.app().onPaused);
  const uint32_t clock = w.app().counter;
  w.game.sounds->ids.clear();
  Booth& b = w.build("Sauna", 20, 14);
  EXPECT_EQ(w.game.sounds->ids, (std::vector<std::string>{"coin1", "build"}));
  EXPECT_FALSE(b.builded);
  EXPECT_EQ(game()["SUM"]["Sauna"].num(), 0) << "counted when finished";
  // Looks for the building's own floor sprite. A building that has none yet counts as not floored,
  // so a null lantaiI can't match an entry whose `ob` is null.
  auto floored = [&] {
    for (const FloorEntry& e : m->lantaiDepth)
      if (b.lantaiI && e.ob == b.lantaiI) return true;
    return false;
  };
  EXPECT_FALSE(floored());
  // The first step only shows frame 1, so 75 steps leave the clip on frame 75 with the building
  // unfinished. It is the 76th step, below, that finishes it.
  for (int f = 1; f <= 75; ++f) w.frame();
  EXPECT_FALSE(b.builded) << "its 75 frames are all shown";
  EXPECT_EQ(b.build1->currentFrame(), 75);
  w.frame();
  EXPECT_TRUE(b.builded);
  EXPECT_EQ(w.app().counter, clock) << "the clock stood still";
  EXPECT_FALSE(b.buildMC);
  EXPECT_EQ(w.game.sounds->ids.back(), "cengkling");
  EXPECT_EQ(game()["SUM"]["Sauna"].num(), 1);
  EXPECT_TRUE(b.canDestroy);
  ASSERT_TRUE(b.lantaiI);
  EXPECT_EQ(b.lantaiI->parent(), m->tileBoothSprite.get());
  EXPECT_TRUE(floored());
  EXPECT_EQ(w.app().hourDay, 8);
  EXPECT_TRUE(b.opened) << "a sauna is open at 8";
}

// In the hide-buildings view a building that finishes is hidden at once,
// unless it is the selected one.
TEST_F(BoothBuild, FinishedInTheHideBuildingsViewOnlyTheSelectedShows) {
  Booth& hidden = w.build("Gym", 20, 14);
  Booth& selected = w.build("Bar", 20, 18);
  selected.selecting(true);
  w.app().onGeneralAlpha = true;
  w.finish(hidden);
  w.finish(selected);
  // One visible part is enough to fail this: clip, floor and wall must all be hidden.
  EXPECT_FALSE(hidden.mclip->visible || hidden.lantaiI->visible || hidden.wallI->visible);
  EXPECT_TRUE(selected.mclip->visible && selected.lantaiI->visible && selected.wallI->visible);
  EXPECT_FALSE(selected.wall_alpha->visible);
  w.app().onGeneralAlpha = false;
  // The test clears the flag first and then has the building apply the view again, so the parts
  // hidden at its finish come back.
  hidden.alphaObject();
  EXPECT_TRUE(hidden.mclip->visible && hidden.lantaiI->visible && hidden.wallI->visible);
}

TEST_F(BoothBuild, AnAlwaysOpenKindIsOpenWhileItIsBuilt) {
  Booth& cottage = w.build("Cottage", 20, 14);
  EXPECT_TRUE(cottage.opened);
  EXPECT_FALSE(w.app().events.has(Eventku::SIANG, &cottage));
  Booth& bar = w.build("Bar", 20, 18);
  // The Bar, by contrast, is registered for SIANG as soon as it is placed, before its construction
  // ends.
  EXPECT_TRUE(w.app().events.has(Eventku::SIANG, &bar));
  w.finish(cottage);
  EXPECT_EQ(std::as_const(m->rooms)["Cottage"].size(), 1u) << "a free room";
  EXPECT_EQ(std::as_const(m->rooms)["Cottage"][0].linked(), &cottage);
}

TEST_F(BoothBuild, TheBuildChargesItsPriceAndGivesResearchPoints) {
  const int32_t money = w.app().money;
  w.build("Sauna", 20, 14);
  Booth& medical = w.build("Medical", 24, 14);
  Booth& second = w.build("Medical", 24, 18);
  EXPECT_EQ(w.app().money, money - 2 * medical.levelValue("price", 1) - w.booth("Sauna_1")->levelValue("price", 1));
  // One point for the Sauna and two for each Medical, 5 in all, while the Medical entry checked
  // next stands at 1 although two were built.
  EXPECT_EQ(game()["totalRP"]["Facility"].num(), 1 + 2 + 2);
  EXPECT_EQ(game()["RP_createData"]["Medical"].num(), 1);
  EXPECT_EQ(second.today_expend, static_cast<int32_t>(second.levelValue("price", 1)));
  EXPECT_TRUE(w.app().adaPathBaru);
  // The record was written before the charge.
  EXPECT_EQ(std::as_const(second.REC)["today_expend"].num(), 0);
}

}  // namespace
}  // namespace pq::boothtest
