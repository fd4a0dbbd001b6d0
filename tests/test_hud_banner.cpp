// The day banner and the autosave toast: the banner's scroll and the start
// of the day at its end, the toast's text, hold and play-out, and the form
// it takes when a day could not be saved.
#include <sys/stat.h>
#include <unistd.h>

#include "disk_full.h"
#include "hud_fixture.h"

namespace pq::hudtest {
namespace {

TEST(HudDayBanner, ScrollsForFiveSecondsAndThenLetsTheDayStart) {
  HudGame g;
  g.loadDay(6);
  EXPECT_EQ(g.banner->berita_t->text(), "DAY 7");
  EXPECT_TRUE(g.banner->visible);
  g.waitForBanner();
  ASSERT_FALSE(g.banner->visible);
  ASSERT_TRUE(g.app->mainLoopAttached());

  // A longer text goes farther: its right edge always ends at x 50.
  for (const char* text : {"DAY 7", "DAY 12345"}) {
    g.app->animeDay = true;  // as the start of a day sets it
    g.banner->isiBerita(text);
    EXPECT_TRUE(g.banner->visible);
    EXPECT_DOUBLE_EQ(g.banner->berita_t->x, DayAnime::START_X);
    EXPECT_GT(g.banner->kanan, 0);
    EXPECT_DOUBLE_EQ(g.banner->kiri, 50 - g.banner->kanan);
    g.step(75);
    double mid = g.banner->berita_t->x;
    EXPECT_LT(mid, DayAnime::START_X);
    EXPECT_GT(mid, g.banner->kiri);
    g.step(74);
    // One frame before its end the banner still holds the clock.
    EXPECT_TRUE(g.banner->visible) << text;
    EXPECT_TRUE(g.app->animeDay);
    EXPECT_NEAR(g.banner->berita_t->x + g.banner->kanan, 50, 0.5);
    g.step();
    // At the end it hides first, then the day starts.
    EXPECT_FALSE(g.banner->visible) << text;
    EXPECT_FALSE(g.app->animeDay);
    EXPECT_DOUBLE_EQ(g.banner->berita_t->x, DayAnime::START_X);
    EXPECT_EQ(g.banner->tmp_t->text(), "");
  }
  // Its fading copy is up for a moment, then gone.
  EXPECT_NE(g.app->getChildByName("dayAnimeFade"), nullptr);
  g.step(15);
  EXPECT_EQ(g.app->getChildByName("dayAnimeFade"), nullptr);
}

TEST(HudToast, HoldsUntilTheSaveIsDoneThenPlaysOut) {
  HudGame g;
  g.loadDay(3);
  g.waitForBanner();
  for (const char* text : {"DAY 7 AUTOSAVED", "DAY 123 AUTOSAVED"}) {
    g.toast->isi(text);
    EXPECT_TRUE(g.toast->visible);
    EXPECT_EQ(g.toast->isi_t->text(), text);
    double w = g.toast->isi_t->textWidth();
    EXPECT_DOUBLE_EQ(g.toast->isi_t->x, -w / 2);
    // The check mark stands 12 left of the centred text.
    EXPECT_DOUBLE_EQ(g.toast->chk->x, -(w / 2) - 12);
    EXPECT_TRUE(g.toast->chk->visible);
    // However long the save takes, it waits at its hold.
    g.step(80);
    EXPECT_EQ(g.toast->currentLabel(), "stopwhile");
    EXPECT_EQ(g.toast->currentFrame(), AutoSavedClip::HOLD_FRAME);
    EXPECT_TRUE(g.toast->visible);
    g.toast->continueAnim();
    EXPECT_EQ(g.toast->currentLabel(), "continue_anim");
    g.step(AutoSavedClip::LAST_FRAME - AutoSavedClip::HOLD_FRAME);
    EXPECT_FALSE(g.toast->visible);
    EXPECT_EQ(g.toast->currentLabel(), "stand");
    EXPECT_EQ(g.toast->isi_t->text(), "");
  }
}

TEST(HudToast, ADayThatCouldNotBeSavedIsToldInTheBadColourAndStaysUpLonger) {
  HudGame g;
  g.loadDay(3);
  g.waitForBanner();
  {
    testdisk::DiskFull full;  // the store cannot be written
    g.app->autoSaved();
  }
  ASSERT_TRUE(g.app->lastSaveFailed);
  EXPECT_TRUE(g.toast->failed());
  EXPECT_EQ(g.toast->isi_t->text(), "DAY 4 NOT SAVED");
  EXPECT_EQ(g.toast->isi_t->style.color, art::BAD);
  EXPECT_TRUE(g.toast->err->visible);
  EXPECT_FALSE(g.toast->chk->visible);
  EXPECT_DOUBLE_EQ(g.toast->err->x, -(g.toast->isi_t->textWidth() / 2) - 12);

  // The main loop lets it go on once it holds, but it stays readable for
  // three seconds more before it plays out.
  g.step(AutoSavedClip::HOLD_FRAME);
  EXPECT_EQ(g.toast->currentLabel(), "stopwhile");
  EXPECT_FALSE(g.app->endrecording);
  g.step(80);
  EXPECT_TRUE(g.toast->visible);
  EXPECT_EQ(g.toast->currentLabel(), "stopwhile");
  g.step(15 + AutoSavedClip::LAST_FRAME - AutoSavedClip::HOLD_FRAME);
  EXPECT_FALSE(g.toast->visible);

  // The next save that works shows the ordinary toast again.
  g.app->autoSaved();
  ASSERT_FALSE(g.app->lastSaveFailed);
  EXPECT_FALSE(g.toast->failed());
  EXPECT_EQ(g.toast->isi_t->text(), "DAY 4 AUTOSAVED");
  EXPECT_NE(g.toast->isi_t->style.color, art::BAD);
  EXPECT_TRUE(g.toast->chk->visible);
  EXPECT_FALSE(g.toast->err->visible);
}

}  // namespace
}  // namespace pq::hudtest
