// The game object's life on the game screen: a new game without a guided
// tour gets going, and quitting while the map is up releases it safely.
#include <gtest/gtest.h>

#include "app/app_tutorial.h"
#include "title_fixture.h"

namespace pq {
namespace {

TEST(AppLifecycle, NewGameWithoutGuidedTourStartsDayOneAndTheClockRuns) {
  titletest::TitleGame g;
  g.app->guide = std::make_shared<SkipTutorial>(*g.app);
  g.toTitle();
  g.startNewGame("SUNNY BAY");
  g.waitForPlay();
  // The start of play ran the tour, which ends at once with the day banner.
  g.step(FR * 7);  // the banner scrolls for five seconds
  EXPECT_EQ(g.app->day, 1u);
  EXPECT_TRUE(g.app->endTutorial);
  EXPECT_FALSE(g.app->animeDay);
  EXPECT_TRUE(g.app->mainLoopAttached());
  uint32_t before = g.app->counter;
  g.step(FR);
  EXPECT_GT(g.app->counter, before);
}

TEST(AppLifecycle, QuittingOnTheGameScreenReleasesTheMapBeforeTheEventBus) {
  titletest::TitleGame g;
  g.toTitle();
  g.startNewGame("SUNNY BAY");
  g.waitForPlay();
  ASSERT_TRUE(g.app->MapSprite);
  // The program ends with the map up: no return to the title first. Tiles
  // deregister from the game object's bus as they go; this must not touch
  // a bus that is already gone (the sanitizer build catches it).
  g.stage.removeChildren();
  g.app.reset();
  SUCCEED();
}

}  // namespace
}  // namespace pq
