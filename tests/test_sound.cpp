// The sound service (effects by id, the music choice and its fades, mute,
// volumes, quality) against a recording output, and the synthesised sound
// library's levels and loops.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <iostream>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "env_guard.h"
#include "app/app_sound.h"
#include "app/application.h"
#include "art/sounds.h"
#include "platform/sound.h"
#include "platform/stage.h"

namespace pq {
namespace {

// Records every play; channels are handed out lowest-free first, as the
// platform's player does.
class FakeOutput : public SoundOutput {
 public:
  // A play ends in two ways that the tests tell apart: stop() clears busy and sets stopped, while
  // runOut() clears busy alone, as for a sound that reached its end.
  struct Play {
    std::string name;
    double volume;
    int loops;
    int channel;
    std::function<void()> done;
    bool busy = true;
    bool stopped = false;
  };
  // Entries are added in starting order and not removed, so plays.size() counts the starts so far
  // and an index names the same start for the whole test. A Play pointer from latest() is good
  // only until the next play(), which may move the vector's storage.
  std::vector<Play> plays;
  std::map<int, double> volume;  // last volume of each channel
  bool noChannel = false;

  int play(const std::string& name, double v, int loops, std::function<void()> done) override {
    if (noChannel) return -1;
    int ch = 0;
    while (busy(ch)) ++ch;
    plays.push_back({name, v, loops, ch, std::move(done)});
    volume[ch] = v;
    return ch;
  }
  void setVolume(int ch, double v) override { volume[ch] = v; }
  void stop(int ch) override {
    if (Play* p = latest(ch)) {
      p->busy = false;
      p->stopped = true;
    }
  }
  // The play on a channel runs out; its completion is delivered later.
  std::function<void()> runOut(int ch) {
    // Marks the channel free and hands back a copy of the callback without running it. The caller
    // picks the moment to deliver it, so a test can start or stop sounds in between, and the copy
    // outlives any growth of plays.
    Play* p = latest(ch);
    if (!p) return {};
    p->busy = false;
    return p->done;
  }
  bool busy(int ch) {
    // A channel with no play yet has no entry and counts as free, so the first play on a fresh
    // output gets channel 0.
    Play* p = latest(ch);
    return p && p->busy;
  }
  Play* latest(int ch) {
    // Channel numbers are reused, so the search runs from the newest play backwards; from the
    // front it would find a sound that ended long ago.
    for (auto it = plays.rbegin(); it != plays.rend(); ++it)
      if (it->channel == ch) return &*it;
    return nullptr;
  }
  std::vector<std::string> names() const {
    std::vector<std::string> n;
    for (auto& p : plays) n.push_back(p.name);
    return n;
  }
};

// The fixture drives a real Application whose sound service talks to the fake output. The music
// step is called directly, with no stage or clock, so a test can count fade steps exactly.
class SoundTest : public ::testing::Test {
 protected:
  // Tests also call this by hand halfway through to get an untouched application and output, so
  // that channel numbers start from 0 and plays is empty again.
  void SetUp() override {
    app = std::make_shared<Application>();
    out = std::make_shared<FakeOutput>();
    installSound(*app, out);
  }
  void steps(int n) {
    for (int i = 0; i < n; ++i) app->MusicLoopEffects();
  }
  // A day track playing at full volume on the game screen.
  void playingDayTrack() {
    // Track 2 fits hour 10 with no guide or opening running, so PlayMusic starts BGMusic2 instead
    // of asking for a change. The tests using this helper rely on it being plays[0] on channel 0.
    app->gotoAndStop("game");
    app->hourDay = 10;
    app->jenisMusic = 2;
    app->PlayMusic();
    ASSERT_EQ(app->musicChannel, 0);
  }
  double level() const { return app->musicTransform; }

  std::shared_ptr<Application> app;
  std::shared_ptr<FakeOutput> out;
};

TEST_F(SoundTest, SoundBookHoldsTheEffectIds) {
  const Value& book = app->soundBook;
  ASSERT_EQ(book.size(), 27u);
  for (const auto& [id, name] : soundBookTable()) EXPECT_EQ(book[id].text(), name) << id;
  EXPECT_EQ(book["tick"].text(), "Ticking");
  EXPECT_EQ(book["car1"].text(), "TrukSound");
  EXPECT_EQ(book["bonus1"].text(), "BonusCoin1");
  EXPECT_TRUE(book.has("car2"));
}

TEST_F(SoundTest, EffectsPlayByIdAndFollowTheEffectsVolume) {
  app->SettingSound(0.5);
  app->sound->playSound("coin1");
  ASSERT_EQ(out->plays.size(), 1u);
  EXPECT_EQ(out->plays[0].name, "Coin1");
  EXPECT_DOUBLE_EQ(out->plays[0].volume, 0.5);
  EXPECT_EQ(out->plays[0].loops, 0);
  EXPECT_EQ(app->sfx, "Coin1");
  EXPECT_EQ(app->sfxChannel, 0);

  // Effects are not limited: a second one sounds beside the first.
  app->sound->playSound("deskbell");
  EXPECT_EQ(out->plays.back().name, "Deskbell");
  EXPECT_EQ(app->sfxChannel, 1);

  // An unknown id plays nothing and forgets nothing.
  app->sound->playSound("no-such-sound");
  app->sound->playSound("");
  EXPECT_EQ(out->plays.size(), 2u);
  EXPECT_EQ(app->sfxChannel, 1);

  // Only the last channel follows a volume change.
  app->SettingSound(0.2);
  EXPECT_DOUBLE_EQ(out->volume[1], 0.2);
  EXPECT_DOUBLE_EQ(out->volume[0], 0.5);

  app->sound->playSound("car2");
  EXPECT_EQ(out->plays.back().name, "Car2");

  // A known id that gets no channel differs from an unknown one: sfxChannel becomes -1 here, where
  // the unknown id left it at 1.
  out->noChannel = true;
  app->sound->playSound("click1");
  EXPECT_EQ(app->sfxChannel, -1);
}

TEST_F(SoundTest, MutedEffectsStartNothingButSilenceTheLastChannel) {
  app->sound->playSound("click2");
  ASSERT_EQ(app->sfxChannel, 0);
  app->isMuteAll = true;
  app->SettingSound(0.8);  // muted: the volume becomes 0 whatever is asked
  EXPECT_DOUBLE_EQ(app->sfxVol, 0);
  out->volume[0] = 0.9;  // as if something had raised it
  // On a muted game this call still has work to do: it starts nothing, yet writes 0 to the last
  // effect's channel. The 0.9 put there by hand makes that write visible; a channel already at 0
  // would prove nothing.
  app->sound->playSound("coin1");
  EXPECT_EQ(out->plays.size(), 1u);
  EXPECT_DOUBLE_EQ(out->volume[0], 0);
}

TEST_F(SoundTest, TheTrackFitsTheMomentOrAsksForAChange) {
  struct Case {
    uint32_t track;
    bool guide, opening;
    double hour;
    const char* plays;  // the sound created, or nullptr for a change request
  };
  // The hours sit around two borders: 5.5 is night and 6 is day, 17.9 is day and 18 is night.
  // Track 2 at 18 therefore has nullptr: BGMusic1 sounds again and fadeChangeMusic is set. Track
  // numbers are not sound numbers: tracks 4 and 6 both play BGMusic4, one by day and one during
  // the opening.
  const Case cases[] = {
      {1, true, true, 20, "BGMusic1"}, {2, false, false, 10, "BGMusic2"}, {2, true, false, 10, nullptr},
      {2, false, false, 18, nullptr},  {3, false, false, 18, "BGMusic3"}, {3, false, false, 5.5, "BGMusic3"},
      {3, false, false, 6, nullptr},   {3, false, true, 23, nullptr},     {4, false, false, 17.9, "BGMusic4"},
      {4, false, true, 12, nullptr},   {6, false, true, 12, "BGMusic4"},  {6, false, false, 12, nullptr},
      {5, true, false, 2, "BGMusic5"}, {5, false, false, 12, nullptr},
  };
  for (const Case& c : cases) {
    SetUp();
    app->music = "BGMusic1";  // the track created before
    app->jenisMusic = c.track;
    app->sedangGuide = c.guide;
    app->opening_anime = c.opening;
    app->hourDay = c.hour;
    app->PlayMusic();
    SCOPED_TRACE(testing::Message() << "track " << c.track << " at " << c.hour);
    ASSERT_EQ(out->plays.size(), 1u);
    // A track that does not fit plays the previous one again.
    EXPECT_EQ(out->plays[0].name, c.plays ? c.plays : "BGMusic1");
    EXPECT_EQ(out->plays[0].loops, -1);
    EXPECT_EQ(app->fadeChangeMusic, c.plays == nullptr);
    EXPECT_EQ(app->musicChannel, 0);
  }
}

TEST_F(SoundTest, PlayMusicStartsQuietForAFadeInAndNeverTwice) {
  app->jenisMusic = 1;
  app->musicVol = 0.8;
  app->musicTransform = 0.8;
  app->CallFadeInOutMusic(true);
  app->PlayMusic();
  ASSERT_EQ(out->plays.size(), 1u);
  // 0.08 is a tenth of the music volume 0.8: a pending fade-in makes the track start there, not at
  // the level of 0.8 set above.
  EXPECT_NEAR(out->plays[0].volume, 0.08, 1e-12);
  app->PlayMusic();
  EXPECT_EQ(out->plays.size(), 1u);

  app->BuangMusic(1);
  EXPECT_TRUE(out->plays[0].stopped);
  EXPECT_EQ(app->musicChannel, -1);
  app->isMuteAll = true;
  app->BuangMusic(0);  // mode 0 starts the current track again at once
  ASSERT_EQ(out->plays.size(), 2u);
  EXPECT_DOUBLE_EQ(out->plays[1].volume, 0);

  // Nothing created yet and nothing fits: no track plays.
  SetUp();
  app->jenisMusic = 5;
  app->PlayMusic();
  EXPECT_TRUE(out->plays.empty());
  EXPECT_EQ(app->musicChannel, -1);
  EXPECT_TRUE(app->fadeChangeMusic);
}

TEST_F(SoundTest, TheMusicStepChoosesTheTrackForTheGameScreen) {
  struct Case {
    const char* what;
    bool firstLoad, openingEnded, tutorialEnded;
    double hour;
    uint32_t rday, current;
    uint32_t target;
    bool change, firstLoadAfter, guideAfter, openingAfter;
  };
  // While firstLoad is set the target follows the opening (6), then the tutorial (5), then track
  // 2, whatever the clock says. The row at hour 23 on an odd day shows the hand-over: track 2 is
  // already current, so the flag is cleared and the target stays 2 for this step. With the flag
  // off the hour decides first, 3 by night, and by day the parity of rday picks 2 or 4.
  const Case cases[] = {
      {"opening plays", true, false, false, 10, 0, 1, 6, true, true, false, true},
      {"opening current", true, false, false, 10, 0, 6, 6, false, true, false, true},
      {"tutorial", true, true, false, 10, 0, 6, 5, true, true, true, false},
      {"after the tutorial", true, true, true, 10, 0, 5, 2, true, true, false, false},
      {"day track current", true, true, true, 23, 1, 2, 2, false, false, false, false},
      {"even day", false, false, false, 10, 0, 3, 2, true, false, false, false},
      {"odd day", false, false, false, 10, 1, 2, 4, true, false, false, false},
      {"six in the morning", false, false, false, 6, 1, 3, 4, true, false, false, false},
      {"six in the evening", false, false, false, 18, 0, 2, 3, true, false, false, false},
      {"before dawn", false, false, false, 5.9, 0, 2, 3, true, false, false, false},
      {"midnight", false, false, false, 0, 0, 3, 3, false, false, false, false},
  };
  for (const Case& c : cases) {
    SetUp();
    app->gotoAndStop("game");
    app->firstLoad = c.firstLoad;
    app->opening_ending = c.openingEnded;
    app->endTutorial = c.tutorialEnded;
    app->hourDay = c.hour;
    app->rday = c.rday;
    app->jenisMusic = c.current;
    app->MusicLoopEffects();
    SCOPED_TRACE(c.what);
    EXPECT_EQ(app->ganti_music, c.target);
    EXPECT_EQ(app->fadeChangeMusic, c.change);
    EXPECT_EQ(app->firstLoad, c.firstLoadAfter);
    EXPECT_EQ(app->sedangGuide, c.guideAfter);
    EXPECT_EQ(app->opening_anime, c.openingAfter);
    EXPECT_EQ(app->jenisMusic, c.current);  // nothing plays: the request waits
  }

  // Off the game screen the step keeps the current track.
  SetUp();
  app->gotoAndStop("menu");
  app->jenisMusic = 1;
  app->hourDay = 20;
  app->MusicLoopEffects();
  EXPECT_EQ(app->ganti_music, 1u);
  EXPECT_FALSE(app->fadeChangeMusic);
}

TEST_F(SoundTest, NightFallsWithAFadeDownAndAFadeIn) {
  playingDayTrack();
  app->hourDay = 18;
  app->MusicLoopEffects();
  EXPECT_TRUE(app->fadeChangeMusic);
  // The step that raises the request also takes the first fade step: 1 - 0.02 = 0.98, and the
  // channel gets the same value.
  EXPECT_NEAR(level(), 0.98, 1e-9);
  EXPECT_NEAR(out->volume[0], 0.98, 1e-9);
  int n = 1;
  while (out->plays.size() == 1 && n < 200) {
    double before = level();
    app->MusicLoopEffects();
    ++n;
    if (out->plays.size() == 1) {
      EXPECT_LE(level(), before);
    }
  }
  // 1 down to 0.05 by 0.02, then the swap.
  EXPECT_GE(n, 48);
  // The way from 1 to 0.05 is 47.5 steps of 0.02, so the 48th call lands on the floor and the 49th
  // swaps. One call either way is allowed for rounding.
  EXPECT_LE(n, 50);
  EXPECT_TRUE(out->plays[0].stopped);
  ASSERT_EQ(out->plays.size(), 2u);
  EXPECT_EQ(out->plays[1].name, "BGMusic3");
  EXPECT_NEAR(out->plays[1].volume, 0.05, 1e-12);
  EXPECT_EQ(app->jenisMusic, 3u);
  EXPECT_FALSE(app->fadeChangeMusic);
  EXPECT_TRUE(app->fadeInMusic);

  // The fade-in jumps to 0.12, then rises by 0.005 a step.
  app->MusicLoopEffects();
  EXPECT_NEAR(level(), 0.12, 1e-12);
  app->MusicLoopEffects();
  EXPECT_NEAR(level(), 0.125, 1e-12);
  int up = 0;
  while (app->fadeInMusic && up < 400) {
    app->MusicLoopEffects();
    ++up;
  }
  // From 0.125 to 1 there are 175 steps of 0.005, and one more may be needed to notice that the
  // aim is reached.
  EXPECT_NEAR(up, 176, 2);
  EXPECT_DOUBLE_EQ(level(), 1.0);
  EXPECT_DOUBLE_EQ(out->volume[app->musicChannel], 1.0);

  // Dawn brings the day track of the day's parity.
  app->rday = 1;
  app->hourDay = 6;
  steps(60);
  EXPECT_EQ(out->plays.back().name, "BGMusic4");
}

TEST_F(SoundTest, TheTargetOfTheStepThatReachesTheFloorStarts) {
  playingDayTrack();
  app->rday = 1;  // an odd day asks for track 4
  steps(20);
  EXPECT_TRUE(app->fadeChangeMusic);
  EXPECT_EQ(out->plays.size(), 1u);
  app->hourDay = 19;  // night falls during the fade
  // The level is about 0.6 here, so some 28 steps remain to the floor and one more swaps. The
  // target is chosen afresh on each step and is 3 by then; exactly two plays show that track 4 did
  // not sound in between.
  steps(60);
  ASSERT_EQ(out->plays.size(), 2u);
  EXPECT_EQ(out->plays[1].name, "BGMusic3");
  EXPECT_EQ(app->jenisMusic, 3u);
}

TEST_F(SoundTest, AQuietMusicVolumeEndsTheChangeFadeAtThatVolume) {
  playingDayTrack();
  app->musicVol = 0.03;
  app->musicTransform = 0.04;
  app->hourDay = 20;
  app->MusicLoopEffects();
  EXPECT_NEAR(level(), 0.03, 1e-12);  // 0.04 - 0.02 is below 0.05: the floor is 0.03
  app->MusicLoopEffects();
  // The first step reached the floor and the second one swaps, so the new track starts at 0.03 and
  // not at the usual 0.05, which would be louder than the volume set.
  ASSERT_EQ(out->plays.size(), 2u);
  EXPECT_NEAR(out->plays[1].volume, 0.03, 1e-12);
}

TEST_F(SoundTest, OffTheGameScreenAChangeWaitsAtTheFloor) {
  playingDayTrack();
  app->gotoAndStop("pre_load");
  app->CallFadeInOutMusic(false, false, true);
  // Forty-eight steps reach the floor; the others must neither go lower nor start a track, since
  // the swap is left to the game screen.
  steps(100);
  EXPECT_NEAR(level(), 0.05, 1e-12);
  EXPECT_TRUE(app->fadeChangeMusic);
  EXPECT_EQ(out->plays.size(), 1u);
  app->gotoAndStop("game");
  app->MusicLoopEffects();
  // The day track is current and fits: no new track, the fade-in begins.
  EXPECT_FALSE(app->fadeChangeMusic);
  EXPECT_TRUE(app->fadeInMusic);
  EXPECT_EQ(out->plays.size(), 1u);
}

TEST_F(SoundTest, ADuckDropsTo075AndSinksToAThirdOfTheVolume) {
  playingDayTrack();
  app->gotoAndStop("menu");
  app->CallFadeInOutMusic(false, true, app->fadeChangeMusic);
  app->MusicLoopEffects();
  EXPECT_NEAR(level(), 0.75, 1e-12);
  app->MusicLoopEffects();
  EXPECT_NEAR(level(), 0.74, 1e-12);
  int n = 0;
  while (app->fadeOutMusic && n < 100) {
    app->MusicLoopEffects();
    ++n;
  }
  // From 0.74 down to 0.35 is 39 steps of 0.01, plus one that may be needed to end the fade.
  EXPECT_NEAR(n, 40, 2);
  EXPECT_NEAR(level(), 0.35, 1e-12);
  EXPECT_NEAR(out->volume[0], 0.35, 1e-12);

  // A slider during a duck moves only the aim; the fade-in then rises to it.
  app->CallFadeInOutMusic(false, true);
  musicSlider(*app, 0.6);
  EXPECT_DOUBLE_EQ(app->musicVol, 0.6);
  EXPECT_NEAR(level(), 0.35, 1e-12);
  for (int i = 0; i < 100 && app->fadeOutMusic; ++i) app->MusicLoopEffects();
  EXPECT_NEAR(level(), 0.21, 1e-12);  // ducked to 0.35 x 0.6
  app->CallFadeInOutMusic(true);
  steps(200);
  EXPECT_NEAR(level(), 0.6, 1e-12);
  EXPECT_FALSE(app->fadeInMusic);

  // With no fade running, a slider sets the level at once.
  musicSlider(*app, 0.456);
  EXPECT_DOUBLE_EQ(app->musicVol, 0.46);
  EXPECT_DOUBLE_EQ(level(), 0.46);
  EXPECT_DOUBLE_EQ(out->volume[0], 0.46);
}

TEST_F(SoundTest, AFadeInUnderATenthCreepsUpWithoutTheJump) {
  playingDayTrack();
  app->gotoAndStop("menu");
  app->musicVol = 0.08;
  app->musicTransform = 0;
  app->CallFadeInOutMusic(true);
  app->MusicLoopEffects();
  // A jump to 0.12 would overshoot an aim of 0.08, so the first step adds just 0.005. Sixteen
  // steps reach 0.08, and the 31 taken in all show that the fade then ends by itself.
  EXPECT_NEAR(level(), 0.005, 1e-12);
  steps(30);
  EXPECT_NEAR(level(), 0.08, 1e-12);
  EXPECT_FALSE(app->fadeInMusic);
}

TEST_F(SoundTest, FadesWaitWhileNoTrackPlays) {
  out->noChannel = true;
  app->gotoAndStop("game");
  app->jenisMusic = 2;
  app->hourDay = 10;
  app->PlayMusic();
  EXPECT_EQ(app->musicChannel, -1);
  app->hourDay = 20;
  // The change request is passed as false, so the true found below was raised by the steps,
  // because night has come. Choosing a target thus goes on without a channel, while the level and
  // the fade flags stay put until there is a track to move.
  app->CallFadeInOutMusic(true, true, false);
  steps(10);
  EXPECT_TRUE(app->fadeChangeMusic);
  EXPECT_TRUE(app->fadeInMusic);
  EXPECT_TRUE(app->fadeOutMusic);
  EXPECT_DOUBLE_EQ(level(), 1.0);
  EXPECT_EQ(app->jenisMusic, 2u);
}

TEST_F(SoundTest, ATrackThatRunsOutStartsAgainWithoutStoppingAnEffect) {
  playingDayTrack();
  auto done = out->runOut(0);
  ASSERT_TRUE(done);
  // Before the completion arrives an effect takes the freed channel.
  app->sound->playSound("klakson");
  EXPECT_EQ(app->sfxChannel, 0);
  // The music gives up channel 0 once the effect receives it. Otherwise the next step would write
  // the music's level to the effect, and a restart would stop it.
  EXPECT_EQ(app->musicChannel, -1);
  steps(3);  // no track: the step must not touch the effect's channel
  EXPECT_DOUBLE_EQ(out->volume[0], 1.0);
  done();
  ASSERT_EQ(out->plays.size(), 3u);
  EXPECT_FALSE(out->plays[1].stopped);
  EXPECT_EQ(out->plays[2].name, "BGMusic2");
  EXPECT_EQ(app->musicChannel, 1);

  // A completion of a track that was stopped since is ignored.
  auto late = out->runOut(1);
  // The effect still holds 0, so the restarted track gets channel 1 again, the very number the old
  // completion belongs to. The channel number alone cannot tell the two apart, and obeying the
  // late call would start the track anew.
  app->BuangMusic(0);
  size_t count = out->plays.size();
  late();
  EXPECT_EQ(out->plays.size(), count);
}

TEST_F(SoundTest, MutingFromTheTitleMenuAndBack) {
  auto menu = std::make_shared<Sprite>();
  auto on = std::make_shared<Sprite>();
  auto off = std::make_shared<Sprite>();
  on->name = "btn_music";
  off->name = "btn_mute";
  menu->addChild(on);
  menu->addChild(off);
  app->addChild(menu);

  app->gotoAndStop("menu");
  soundOnTitleMenu(*app);
  ASSERT_EQ(out->plays.size(), 1u);
  EXPECT_EQ(out->plays[0].name, "BGMusic1");
  EXPECT_NEAR(out->plays[0].volume, 0.1, 1e-12);
  EXPECT_TRUE(on->visible);
  EXPECT_FALSE(off->visible);

  app->SettingSound(0.4);
  app->SettingMusic(0.6);
  menuMuteToggle(*app, true);
  EXPECT_TRUE(app->isMuteAll);
  EXPECT_DOUBLE_EQ(app->sfxVol, 0);
  EXPECT_DOUBLE_EQ(app->musicVol, 0);
  EXPECT_DOUBLE_EQ(out->volume[0], 0);
  EXPECT_FALSE(app->fadeInMusic || app->fadeOutMusic || app->fadeChangeMusic);
  EXPECT_FALSE(on->visible);
  EXPECT_TRUE(off->visible);
  EXPECT_EQ(out->plays.size(), 1u);  // the click is muted too

  // Back from a game: the flag is cleared but the volumes stay at 0.
  soundOnTitleMenu(*app);
  EXPECT_FALSE(app->isMuteAll);
  EXPECT_TRUE(on->visible);
  EXPECT_DOUBLE_EQ(app->musicVol, 0);
  EXPECT_DOUBLE_EQ(app->sfxVol, 0);
  menuMuteToggle(*app, true);
  EXPECT_TRUE(off->visible);

  // Unmuting sets both volumes to 1, whatever they were before.
  menuMuteToggle(*app, false);
  EXPECT_FALSE(app->isMuteAll);
  EXPECT_DOUBLE_EQ(app->sfxVol, 1);
  EXPECT_DOUBLE_EQ(app->musicVol, 1);
  EXPECT_TRUE(app->fadeInMusic);
  EXPECT_TRUE(on->visible);
  EXPECT_EQ(out->plays.back().name, "ClickSound1");
}

TEST_F(SoundTest, SlidersAndDefaultsKeepVolumesInRange) {
  app->isMuteAll = true;
  soundSlider(*app, 0);  // zero leaves the mute on
  EXPECT_TRUE(app->isMuteAll);
  soundSlider(*app, 0.333);
  EXPECT_FALSE(app->isMuteAll);
  EXPECT_DOUBLE_EQ(app->sfxVol, 0.33);
  // A NaN that got through would fail the checks as well, because both comparisons are false for
  // it.
  for (double bad : {-2.0, std::nan(""), std::numeric_limits<double>::infinity(), 7.0}) {
    soundSlider(*app, bad);
    musicSlider(*app, bad);
    EXPECT_GE(app->sfxVol, 0);
    EXPECT_LE(app->sfxVol, 1);
    EXPECT_GE(app->musicVol, 0);
    EXPECT_LE(app->musicVol, 1);
  }
  app->SettingMusic(std::nan(""));
  EXPECT_DOUBLE_EQ(app->musicVol, 0);

  app->isMuteAll = true;
  app->isQuality = "low";
  soundDefaults(*app);
  EXPECT_FALSE(app->isMuteAll);
  EXPECT_EQ(app->isQuality, "high");
  EXPECT_DOUBLE_EQ(app->musicVol, 1);
  EXPECT_DOUBLE_EQ(app->sfxVol, 1);
  EXPECT_DOUBLE_EQ(app->musicTransform, 1);
}

TEST_F(SoundTest, QualityLevelsReachTheDisplay) {
  std::vector<std::string> applied;
  // The hook is static and its lambda refers to the local vector, so the last line of the test has
  // to clear it before the vector is gone.
  GameSound::renderQuality = [&](const std::string& q) { applied.push_back(q); };
  EXPECT_TRUE(chooseQuality(*app, "medium"));
  EXPECT_TRUE(chooseQuality(*app, "medium"));  // unchanged: not applied again
  EXPECT_TRUE(chooseQuality(*app, "low"));
  // Names are matched exactly: "High" fails for its capital although "high" is a level. A refused
  // name changes neither isQuality nor the display.
  EXPECT_FALSE(chooseQuality(*app, "ultra"));
  EXPECT_FALSE(chooseQuality(*app, "High"));
  EXPECT_EQ(app->isQuality, "low");
  EXPECT_EQ(applied, (std::vector<std::string>{"medium", "low"}));
  auto* service = dynamic_cast<GameSound*>(app->sound.get());
  ASSERT_NE(service, nullptr);
  EXPECT_EQ(service->appliedQuality(), "low");
  app->isQuality = "garbage";
  app->SettingQuality();
  EXPECT_EQ(service->appliedQuality(), "low");
  GameSound::renderQuality = nullptr;
}

TEST(SoundOnStage, TheMenuStepRunsOncePerFrameAndStopsWithTheGame) {
  Stage stage;
  auto app = std::make_shared<Application>();
  auto out = std::make_shared<FakeOutput>();
  installSound(*app, out);
  stage.addChild(app);
  soundOnTitleMenu(*app);
  app->attachLoopOnMenu();  // again: no second handler
  ASSERT_EQ(out->plays.size(), 1u);
  EXPECT_NEAR(app->musicTransform, 0.1, 1e-12);
  stage.step();
  // Two handlers would take two steps per frame and show 0.125 here. From the start at 0.1 the
  // first frame jumps to 0.12, then 0.005 a frame gives 0.13 after three.
  EXPECT_NEAR(app->musicTransform, 0.12, 1e-12);
  stage.step();
  stage.step();
  EXPECT_NEAR(app->musicTransform, 0.13, 1e-12);
  stage.removeChild(app.get());
  app.reset();
  stage.step();  // the handler went with the game object
}

// ---- The sound library ------------------------------------------------------

double rms(const std::vector<float>& s, size_t from = 0, size_t to = SIZE_MAX) {
  // The default end means the whole signal. Clamping it lets a window run past the end, and an
  // empty range gives 0, not a division by zero.
  to = std::min(to, s.size());
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
  return to > from ? std::sqrt(sum / double(to - from)) : 0;
}

double peak(const std::vector<float>& s) {
  float p = 0;
  for (float v : s) p = std::max(p, std::fabs(v));
  return p;
}

double loudest30ms(const std::vector<float>& s) {
  const size_t w = Audio::RATE * 3 / 100;
  double sum = 0, best = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    // A running sum: each sample is added as it enters the window and taken off as it leaves, so
    // the cost stays linear. Until the window is full the mean is over the samples seen so far,
    // which lets a sound shorter than 30 ms be measured.
    sum += double(s[i]) * s[i];
    if (i >= w) sum -= double(s[i - w]) * s[i - w];
    best = std::max(best, sum / double(std::min(i + 1, w)));
  }
  return std::sqrt(std::max(0.0, best));
}

// How far the high frequencies reach: the slope's RMS against the signal's
// (about 2 sin(pi f / rate) for a pure tone of f).
double brightness(const std::vector<float>& s) {
  double d = 0, x = 0;
  for (size_t i = 1; i < s.size(); ++i) {
    d += std::pow(double(s[i]) - s[i - 1], 2);
    x += double(s[i]) * s[i];
  }
  return x > 0 ? std::sqrt(d / x) : 0;
}

// A loop wraps seamlessly when the step from its last sample to its first,
// and the bend there, are like the ordinary ones of the 50 ms on either side
// (within twice their root mean square), and no offset shifts its level.
std::optional<std::string> seamProblem(const std::vector<float>& s) {
  const long n = long(s.size());
  // 4410 samples are the two windows of 2205, one at each end, without overlap.
  if (n < 4410) return "too short";
  // Indexes wrap both ways, so at(-1) is the last sample and at(n) the first. The second % is
  // needed because the remainder of a negative number is negative or zero in C++.
  auto at = [&](long i) { return double(s[size_t((i % n + n) % n)]); };
  auto step = [&](long i) { return std::fabs(at(i) - at(i - 1)); };
  // Three neighbours are involved, so two bends reach across the join: bend(0) over the last two
  // samples and the first, bend(1) over the last and the first two.
  auto bend = [&](long i) { return std::fabs(at(i) - 2 * at(i - 1) + at(i - 2)); };
  double steps = 0, bends = 0;
  long count = 0;
  for (long i = 2; i < 2205; ++i, count += 2) {
    steps += step(i) * step(i) + step(-i + 1) * step(-i + 1);
    bends += bend(i) * bend(i) + bend(-i + 2) * bend(-i + 2);
  }
  steps = std::sqrt(steps / count);
  bends = std::sqrt(bends / count);
  // The added 1e-4 keeps a silent or very quiet join, whose allowed step is about 0, from failing
  // over rounding.
  if (step(0) > 2 * steps + 1e-4) return "a jump at the join";
  if (std::max(bend(0), bend(1)) > 2 * bends + 1e-4) return "a kink at the join";
  double mean = 0;
  for (float v : s) mean += v;
  if (std::fabs(mean / double(n)) > 1e-3) return "a DC offset";
  return std::nullopt;
}

TEST(SoundLibrary, TheSeamCheckCatchesACutLoop) {
  std::vector<float> cut(22050);
  // At 44100 samples a second these 22050 samples hold 220.85 cycles of 441.7 Hz, so the end
  // breaks off in mid-wave; 440 Hz below gives exactly 220 and wraps.
  for (size_t i = 0; i < cut.size(); ++i) cut[i] = 0.5f * std::sin(2 * std::numbers::pi * 441.7 * i / Audio::RATE);
  EXPECT_TRUE(seamProblem(cut).has_value());
  std::vector<float> whole(22050);
  for (size_t i = 0; i < whole.size(); ++i) whole[i] = 0.5f * std::sin(2 * std::numbers::pi * 440.0 * i / Audio::RATE);
  EXPECT_FALSE(seamProblem(whole).has_value());
  for (float& v : whole) v += 0.05f;
  EXPECT_TRUE(seamProblem(whole).has_value());
}

TEST(SoundLibrary, EffectsAreShortSoftAndEquallyLoud) {
  ASSERT_EQ(art::effectSoundNames().size(), 27u);
  for (const std::string& name : art::effectSoundNames()) {
    SCOPED_TRACE(name);
    SoundSamples s = art::renderGameSound(name);
    ASSERT_FALSE(s.stereo);
    double seconds = double(s.data.size()) / Audio::RATE;
    EXPECT_GE(seconds, 0.04);
    EXPECT_LE(seconds, 2.0);
    EXPECT_LE(peak(s.data), 0.75);  // clear of clipping
    EXPECT_NEAR(loudest30ms(s.data), 0.16, 0.03);
    EXPECT_LT(brightness(s.data), 0.5);  // nothing shrill
    EXPECT_LT(std::fabs(s.data.front()), 0.01);
    EXPECT_LT(std::fabs(s.data.back()), 0.01);
  }
  EXPECT_TRUE(art::renderGameSound("NoSuchSound").data.empty());
}

TEST(SoundLibrary, MusicLoopsAreSeamlessAndDistinct) {
  ASSERT_EQ(art::musicSoundNames(), (std::vector<std::string>{"BGMusic1", "BGMusic2", "BGMusic3", "BGMusic4", "BGMusic5"}));
  std::vector<std::vector<float>> tunes;
  for (const std::string& name : art::musicSoundNames()) {
    SCOPED_TRACE(name);
    SoundSamples s = art::renderGameSound(name);
    double seconds = double(s.data.size()) / Audio::RATE;
    EXPECT_GE(seconds, 15.0);
    EXPECT_LE(seconds, 40.0);
    EXPECT_LE(peak(s.data), 0.7);
    EXPECT_NEAR(rms(s.data), 0.085, 0.015);
    EXPECT_LT(brightness(s.data), 0.3);
    auto problem = seamProblem(s.data);
    EXPECT_FALSE(problem.has_value()) << problem.value_or("");
    // No quiet hole anywhere in the loop.
    for (double t = 0; t + 1 < seconds; t += 1)
      EXPECT_GT(rms(s.data, size_t(t * Audio::RATE), size_t((t + 1) * Audio::RATE)), 0.02) << "at " << t << " s";
    tunes.push_back(std::move(s.data));
  }
  // Each mood is its own tune: the first five seconds differ.
  const size_t n = 5 * Audio::RATE;
  for (size_t a = 0; a < tunes.size(); ++a)
    for (size_t b = a + 1; b < tunes.size(); ++b) {
      // The sum of products over the root of both energies is 1 for identical tunes at whatever
      // loudness and near 0 for unrelated ones. Taking fabs makes an upside-down copy count as the
      // same.
      double ab = 0, aa = 0, bb = 0;
      for (size_t i = 0; i < n; ++i) {
        ab += double(tunes[a][i]) * tunes[b][i];
        aa += double(tunes[a][i]) * tunes[a][i];
        bb += double(tunes[b][i]) * tunes[b][i];
      }
      EXPECT_LT(std::fabs(ab) / std::sqrt(aa * bb), 0.5) << a + 1 << " and " << b + 1;
    }
}

// ---- With and without an audio device ----------------------------------------

using pq::envtest::EnvGuard;

TEST(SoundDevice, WithoutAudioEverythingRunsSilently) {
  Audio::get().close();
  EnvGuard headless("PALMQUAY_HEADLESS", "1");
  ASSERT_FALSE(Audio::get().open());
  if (art::lastSynthesisSeconds() == 0) {
    EXPECT_FALSE(art::registerGameSounds());  // skipped
  }
  Application app;
  installSound(app);
  app.gotoAndStop("game");
  app.hourDay = 10;
  app.PlaySound("coin1");
  app.PlayMusic();
  app.CallFadeInOutMusic(true, true, true);
  for (int i = 0; i < 100; ++i) app.MusicLoopEffects();
  menuMuteToggle(app, true);
  menuMuteToggle(app, false);
  EXPECT_EQ(app.sfxChannel, -1);
  EXPECT_EQ(app.musicChannel, -1);
}

TEST(SoundDevice, EveryIdSoundsThroughTheDummyDriver) {
  EnvGuard headless("PALMQUAY_HEADLESS", nullptr);
  EnvGuard driver("SDL_AUDIODRIVER", "dummy");
  Audio& audio = Audio::get();
  audio.close();
  ASSERT_TRUE(art::registerGameSounds(true));
  std::cout << "sound library rendered in " << art::lastSynthesisSeconds() << " s\n";
#if defined(NDEBUG) && !defined(__SANITIZE_ADDRESS__)
  // Start-up time matters only in optimised builds; sanitizer builds are slow.
  EXPECT_LT(art::lastSynthesisSeconds(), 3.0);
#endif

  Application app;
  installSound(app);
  for (const std::string& id : app.soundBook.keys()) EXPECT_TRUE(audio.hasSound(app.soundBook[id].text())) << id;
  for (const std::string& name : art::musicSoundNames()) EXPECT_TRUE(audio.hasSound(name)) << name;

  if (!audio.open()) GTEST_SKIP() << "no audio driver here";
  app.PlaySound("deskbell");
  ASSERT_GE(app.sfxChannel, 0);
  EXPECT_TRUE(audio.playing(app.sfxChannel));
  app.gotoAndStop("menu");
  soundOnTitleMenu(app);
  ASSERT_GE(app.musicChannel, 0);
  EXPECT_TRUE(audio.playing(app.musicChannel));
  for (int i = 0; i < 10; ++i) {
    app.MusicLoopEffects();
    audio.pump();
  }
  // From 0.1 the first step jumps to 0.12 and nine more add 0.045.
  EXPECT_NEAR(app.musicTransform, 0.165, 1e-9);
  int ch = app.musicChannel;
  app.BuangMusic(1);
  EXPECT_FALSE(audio.playing(ch));
  audio.close();
}

}  // namespace
}  // namespace pq
