// The bars around the game screen in a loaded game: the clock face and the
// day text through a day and over midnight, the rolling money, the pause,
// play and speed buttons, the pause badges, the top bar's tabs, badges,
// toggle and counters, and the bottom bar's tooltips and dialog buttons.
#include <sys/stat.h>
#include <unistd.h>

#include "hud_fixture.h"
#include "pack/map/map_object.h"
#include "platform/web.h"
#include "screens/hud/title_screens.h"
#include "web_fixture.h"

namespace pq::hudtest {
namespace {

bool has(const std::vector<std::string>& v, const std::string& s) {
  return std::find(v.begin(), v.end(), s) != v.end();
}

// ---- Clock and day ------------------------------------------------------------

TEST(HudClock, TheFaceAndTheDayNightIconsFollowTheClock) {
  HudGame g;
  g.loadDay(3);
  // The loaded game begins the day after the saved one, with its banner.
  EXPECT_EQ(g.nav3->day_t->text(), "DAY 4");
  EXPECT_TRUE(g.app->animeDay);
  EXPECT_TRUE(g.nav3->jam->blinking->visible);
  g.waitForBanner();
  ASSERT_FALSE(g.app->animeDay);
  EXPECT_FALSE(g.nav3->jam->blinking->visible);

  // Each tick shows the day icon from 6 to 18 inclusive, else the night one.
  struct Case {
    double hour;
    bool day;
  };
  for (Case c : {Case{5.5, false}, Case{6, true}, Case{12, true}, Case{18, true}, Case{18.5, false},
                 Case{22, false}}) {
    g.tickAt(c.hour);
    ASSERT_DOUBLE_EQ(g.app->hourDay, c.hour);
    EXPECT_EQ(g.nav3->jam->siang->visible, c.day) << c.hour;
    EXPECT_EQ(g.nav3->jam->malam->visible, !c.day) << c.hour;
    EXPECT_DOUBLE_EQ(g.nav3->jam->panjang->rotation, c.hour * 360);
    EXPECT_DOUBLE_EQ(g.nav3->jam->pendek->rotation, c.hour * 30);
  }
  // Half past nine: nine and a half turns of the long hand, the short hand
  // at 285 degrees.
  g.nav3->jalanJam(9.5);
  EXPECT_DOUBLE_EQ(g.nav3->jam->panjang->rotation, 3420);
  EXPECT_DOUBLE_EQ(g.nav3->jam->pendek->rotation, 285);
}

TEST(HudClock, MidnightSavesTheDayAndAnnouncesTheNext) {
  HudGame g;
  g.loadDay(3);
  g.waitForBanner();
  g.app->speed = 3;
  g.app->speed_effect = 5;
  g.setHour(23.9);
  for (int i = 0; i < 200 && g.app->day < 5; ++i) {
    g.step();
    g.skipReport();
  }
  ASSERT_EQ(g.app->day, 5u);
  // The report of the ending day, closed at once: the day is saved.
  EXPECT_EQ(g.nav3->day_t->text(), "DAY 5");
  EXPECT_EQ(g.banner->berita_t->text(), "DAY 5");
  EXPECT_TRUE(g.banner->visible);
  EXPECT_TRUE(g.nav3->jam->blinking->visible);
  EXPECT_TRUE(g.toast->visible);
  EXPECT_EQ(g.toast->isi_t->text(), "DAY 4 AUTOSAVED");
  EXPECT_FALSE(g.toast->failed());
  EXPECT_EQ(Value::fromJson(apptest::readBytes(g.app->myCookies.path()))["gameRecord"]["day"].num(), 4);
  // The clock stands while the banner runs; the toast plays out after its
  // hold, as the save is done.
  uint32_t counter = g.app->counter;
  g.step(60);
  EXPECT_EQ(g.app->counter, counter);
  EXPECT_FALSE(g.toast->visible);
  EXPECT_EQ(g.toast->currentLabel(), "stand");
  g.waitForBanner();
  g.step(3);
  EXPECT_GT(g.app->counter, counter);
}

// ---- Money ----------------------------------------------------------------------

TEST(HudMoney, TheShownMoneyRollsToTheNewAmountInItsSignsColour) {
  HudGame g;
  g.loadDay(3);
  g.waitForBanner();
  ASSERT_EQ(g.nav3->money_t->text(), "10000");
  EXPECT_EQ(g.nav3->money_t->style.color, 0x006600u);

  g.app->updateRealTime("money", 600);
  g.step(8);
  int shown = std::stoi(g.nav3->money_t->text());
  EXPECT_GT(shown, 10000);
  EXPECT_LT(shown, 10600);
  g.step(20);
  EXPECT_EQ(g.nav3->money_t->text(), "10600");

  // A fall below zero: green while the figure is above zero, red at the end.
  g.app->updateRealTime("money", -20000);
  g.step(2);
  EXPECT_GT(std::stoi(g.nav3->money_t->text()), 0);
  EXPECT_EQ(g.nav3->money_t->style.color, 0x006600u);
  g.step(26);
  EXPECT_EQ(g.nav3->money_t->text(), "-9400");
  EXPECT_EQ(g.nav3->money_t->style.color, 0xFF0000u);
  EXPECT_EQ(g.nav3->dollar->style.color, 0xFF0000u);

  struct Case {
    int32_t amount;
    const char* text;
    Color color;
  };
  for (Case c : {Case{0, "0", 0x000000}, Case{-1, "-1", 0xFF0000}, Case{1, "1", 0x006600}}) {
    g.nav3->setMoney(c.amount);
    EXPECT_EQ(g.nav3->money_t->text(), c.text);
    EXPECT_EQ(g.nav3->money_t->style.color, c.color) << c.amount;
    EXPECT_EQ(g.nav3->dollar->style.color, c.color) << c.amount;
  }
}

// ---- Pause, play and speed ------------------------------------------------------

TEST(HudTime, PauseAndPlayStopAndRunTheClock) {
  HudGame g;
  g.loadDay(3);
  g.waitForBanner();
  ASSERT_TRUE(g.nav3->btn_pause->visible);
  ASSERT_FALSE(g.nav3->btn_play->visible);
  g.sound->clear();

  g.press(g.nav3->btn_pause);
  EXPECT_TRUE(g.app->onPaused);
  EXPECT_FALSE(g.nav3->btn_pause->visible);
  EXPECT_TRUE(g.nav3->btn_play->visible);
  EXPECT_TRUE(g.app->pauseD->isVisible());
  EXPECT_FALSE(g.badge->visible);
  EXPECT_EQ(g.sound->sounds, (std::vector<std::string>{"click1", "pause"}));
  ASSERT_FALSE(g.sound->fades.empty());
  EXPECT_TRUE(g.sound->fades.back().out);
  uint32_t counter = g.app->counter;
  g.step(40);
  EXPECT_EQ(g.app->counter, counter);

  g.press(g.nav3->btn_play);
  EXPECT_FALSE(g.app->onPaused);
  EXPECT_TRUE(g.nav3->btn_pause->visible);
  EXPECT_FALSE(g.nav3->btn_play->visible);
  EXPECT_FALSE(g.app->pauseD->isVisible());
  EXPECT_TRUE(g.sound->fades.back().in);
  counter = g.app->counter;
  g.step(10);
  EXPECT_EQ(g.app->counter, counter + 10);
}

TEST(HudTime, EachSpeedButtonSetsItsClockStepAndHidesItself) {
  HudGame g;
  g.loadDay(3);
  g.waitForBanner();
  // A game starts at speed 1: only the buttons of speeds 2 and 3 show.
  EXPECT_FALSE(g.nav3->btn_speed1->visible);
  EXPECT_TRUE(g.nav3->btn_speed2->visible);
  EXPECT_TRUE(g.nav3->btn_speed3->visible);
  struct Case {
    uint32_t speed, step;
  };
  for (Case c : {Case{3, 5}, Case{2, 3}, Case{1, 1}}) {
    g.sound->clear();
    g.press(g.nav3->speedButton(c.speed));
    EXPECT_EQ(g.app->speed, c.speed);
    EXPECT_EQ(g.app->speed_effect, c.step);
    EXPECT_EQ(g.sound->sounds, std::vector<std::string>{"click1"});
    for (uint32_t s = 1; s <= 3; ++s) EXPECT_EQ(g.nav3->speedButton(s)->visible, s != c.speed) << c.speed;
    uint32_t counter = g.app->counter;
    g.step(12);
    EXPECT_EQ(g.app->counter, counter + 12 * c.step);
  }
}

TEST(HudPause, TheBadgeShowsWhileAPanelHoldsTheGameBesideThePlayersPause) {
  HudGame g;
  g.loadDay(3);
  g.waitForBanner();
  g.app->CallAutoPaused();
  g.step(12);
  EXPECT_TRUE(g.badge->visible);
  EXPECT_EQ(g.badge->currentFrame(), 6);
  EXPECT_FALSE(g.app->pauseD->isVisible());
  g.app->RemoveAutoPaused();
  EXPECT_TRUE(g.badge->visible);  // it plays its closing first
  g.step(12);
  EXPECT_FALSE(g.badge->visible);
  EXPECT_EQ(g.badge->currentFrame(), 12);

  // Paused by the player, then a panel opens: both signs are up; when the
  // panel closes the game runs and both go.
  g.press(g.nav3->btn_pause);
  g.app->CallAutoPaused();
  g.step(8);
  EXPECT_TRUE(g.app->pauseD->isVisible());
  EXPECT_TRUE(g.badge->visible);
  g.app->RemoveAutoPaused();
  g.step(8);
  EXPECT_FALSE(g.app->onPaused);
  EXPECT_FALSE(g.app->pauseD->isVisible());
  EXPECT_FALSE(g.badge->visible);
  EXPECT_TRUE(g.nav3->btn_pause->visible);
}

// ---- Top bar ----------------------------------------------------------------------

struct Lists {
  std::vector<std::shared_ptr<StandInScreen>> all;
  StandInScreen* room = nullptr;
  StandInScreen* scenery = nullptr;
  void install(Application& app) {
    for (auto* field : {&app.d_employee, &app.d_visitor, &app.d_room, &app.d_scenery, &app.d_facility}) {
      const char* n = field == &app.d_employee  ? "d_employee"
                      : field == &app.d_visitor ? "d_visitor"
                      : field == &app.d_room    ? "d_room"
                      : field == &app.d_scenery ? "d_scenery"
                                                : "d_facility";
      auto s = std::make_shared<StandInScreen>(n);
      addScreen(app, s, layer::LISTS);
      *field = s;
      all.push_back(s);
    }
    room = all[2].get();
    scenery = all[3].get();
  }
};

TEST(HudTopBar, ATabWithoutItsListDoesNothing) {
  HudGame g;
  g.app->d_room = std::make_shared<PanelApi>();  // no room list on the game screen
  g.loadDay(3);
  g.waitForBanner();
  g.sound->clear();
  Clip* room = g.nav1->tab("btn_room");
  g.press(room->getChildByName("btn"));
  EXPECT_EQ(room->currentFrame(), 1);
  EXPECT_EQ(g.nav1->_select, nullptr);
  EXPECT_FALSE(g.app->autoPaused);
  EXPECT_FALSE(g.nav1->bg->visible);
  EXPECT_TRUE(g.sound->sounds.empty());
}

TEST(HudTopBar, TabsOpenTheirListsAndHoldTheGame) {
  HudGame g;
  Lists lists;
  lists.install(*g.app);
  g.loadDay(3);
  g.waitForBanner();
  // Every list is set up with the bar.
  for (auto& l : lists.all) EXPECT_EQ(l->calls.front(), "init");
  Clip* room = g.nav1->tab("btn_room");
  Clip* scenery = g.nav1->tab("btn_scenery");

  g.sound->clear();
  g.press(room->getChildByName("btn"));
  EXPECT_EQ(lists.room->calls.back(), "opened");
  EXPECT_EQ(room->currentFrame(), 2);
  EXPECT_EQ(g.nav1->_select, room);
  EXPECT_TRUE(g.nav1->bg->visible);
  EXPECT_TRUE(g.app->autoPaused);
  EXPECT_TRUE(has(g.sound->sounds, "click1"));

  // Another tab: the first list closes, the second opens, still paused.
  g.press(scenery->getChildByName("btn"));
  EXPECT_EQ(lists.room->calls.back(), "closing");
  EXPECT_EQ(lists.scenery->calls.back(), "opened");
  EXPECT_EQ(room->currentFrame(), 1);
  EXPECT_EQ(scenery->currentFrame(), 2);
  EXPECT_TRUE(g.app->autoPaused);

  // The open tab again: its list closes, the game runs, nothing selected.
  g.sound->clear();
  g.press(scenery->getChildByName("btn"));
  EXPECT_EQ(lists.scenery->calls.back(), "closing");
  EXPECT_EQ(g.sound->sounds, std::vector<std::string>{"click3"});
  EXPECT_EQ(g.nav1->_select, nullptr);
  EXPECT_FALSE(g.nav1->bg->visible);
  EXPECT_FALSE(g.app->autoPaused);
  EXPECT_EQ(scenery->currentFrame(), 1);

  // A list that closes itself resets the bar and leaves its own closing.
  g.press(room->getChildByName("btn"));
  size_t calls = lists.room->calls.size();
  g.nav1->_selectOnDefault(true);
  EXPECT_EQ(lists.room->calls.size(), calls);
  EXPECT_EQ(room->currentFrame(), 1);
  EXPECT_FALSE(g.app->autoPaused);
}

// A building as the upgrade badges see it.
class FakeBooth : public Sprite, public MapBooth {
 public:
  FakeBooth(bool up, bool mini) {
    canUpgrade = up;
    minibooth = mini;
  }
  const std::string& objectName() const override { return name; }
  void creating(MapContainer&, bool, const Value&, Point) override {}
};

TEST(HudTopBar, UpgradeBadgesLightOnlyForBuildingsThatCanBeUpgraded) {
  HudGame g;
  g.loadDay(3);
  g.waitForBanner();
  ASSERT_FALSE(g.nav1->notifOf("room")->visible);
  ASSERT_FALSE(g.nav1->notifOf("facility")->visible);
  struct Case {
    const char* kind;
    bool canUpgrade, minibooth;
    const char* tab;
    bool lit;
  };
  for (Case c : {Case{"Cottage", true, false, "room", true}, Case{"Lodge", true, false, "room", true},
                 Case{"Cottage", false, false, "room", false}, Case{"Facility", true, true, "facility", false},
                 Case{"Facility", true, false, "facility", true}}) {
    Value& objects = g.app->game.slot("objects");
    for (const char* k : {"Cottage", "Lodge", "Facility"}) objects.set(k, Value::list());
    FakeBooth booth(c.canUpgrade, c.minibooth);
    objects.slot(c.kind).push(Value::record({{"ob", Value::link(&booth)}}));
    g.nav1->checkMoreUpgrade(std::string(c.tab) == "room" ? "Room" : "Facility");
    EXPECT_EQ(g.nav1->notifOf(c.tab)->visible, c.lit) << c.kind << " " << c.canUpgrade << c.minibooth;
    objects.set(c.kind, Value::list());
  }
}

TEST(HudTopBar, TheHideToggleFlipsItsLookAndTheBuildingsView) {
  HudGame g;
  g.loadDay(3);
  g.waitForBanner();
  HideToggle* t = g.nav1->btn_alpha;
  ASSERT_FALSE(t->onSelected);
  ASSERT_TRUE(t->btn_normal->visible);
  g.press(t->btn_normal);
  EXPECT_TRUE(t->onSelected);
  EXPECT_EQ(t->currentLabel(), "selected");
  EXPECT_FALSE(t->btn_normal->visible);
  EXPECT_TRUE(t->btn_release->visible);
  EXPECT_TRUE(g.app->onGeneralAlpha);
  // Q does what the button does.
  g.app->PressKey(81);
  EXPECT_FALSE(t->onSelected);
  EXPECT_EQ(t->currentLabel(), "none");
  EXPECT_TRUE(t->btn_normal->visible);
  EXPECT_FALSE(g.app->onGeneralAlpha);
}

TEST(HudTopBar, NameCountersResearchBarAndSponsor) {
  HudGame g;
  g.loadDay(3, "CORAL COVE");
  g.waitForBanner();
  EXPECT_EQ(g.nav1->title_t->text(), "CORAL COVE");
  EXPECT_DOUBLE_EQ(g.nav1->y, 0);   // slid in
  EXPECT_DOUBLE_EQ(g.nav3->y, 479.85);
  g.app->navigator1->setText("room_t", "4");
  g.app->navigator1->setText("employee_t", "2(5)");
  EXPECT_EQ(g.nav1->countText("room_t")->text(), "4");
  EXPECT_EQ(g.nav1->countText("employee_t")->text(), "2(5)");
  struct Case {
    double width, percent;
    const char* text;
  };
  for (Case c : {Case{0, 0, "RP (0%)"}, Case{8.75, 12.5, "RP (12.5%)"}, Case{70, 100, "RP (100%)"}}) {
    g.app->navigator1->updateRP(c.width, c.percent);
    EXPECT_DOUBLE_EQ(g.nav1->rp_bar->barWidth(), c.width);
    EXPECT_EQ(g.nav1->rp_t->text(), c.text);
  }

  // The sponsor button opens the sponsor's site; its caption shows on hover
  // and goes as soon as the pointer leaves the button, wherever it goes.
  {
    // With no address set nothing opens; with one, the sponsor's site.
    webtest::RecordingOpener opener;
    webtest::PageAddresses unset(false);
    g.press(g.nav1->btn_sponsor);
    EXPECT_TRUE(opener.opened.empty());
  }
  webtest::RecordingOpener opener;
  webtest::PageAddresses addresses;
  g.sound->clear();
  g.press(g.nav1->btn_sponsor);
  EXPECT_EQ(opener.opened, std::vector<std::string>{webtest::kSponsorSite});
  EXPECT_TRUE(has(g.sound->sounds, "click1"));
  EXPECT_TRUE(g.nav1->sponsor_teks->visible);
  const Point sponsor = centerOf(*g.nav1->btn_sponsor);
  struct Away {
    const char* what;
    Point to;
  };
  for (Away a : {Away{"the map", {320, 240}}, Away{"the build toolbar", centerOf(*screenNamed(*g.app, "navigator2"))},
                 Away{"the bottom bar", centerOf(*g.nav3)}, Away{"the top bar's wood", {120, 30}}}) {
    SCOPED_TRACE(a.what);
    g.stage.queueInput({RawInput::MouseMove, sponsor.x, sponsor.y, 0, ""});
    g.step();
    ASSERT_TRUE(g.nav1->sponsor_teks->visible);
    g.stage.queueInput({RawInput::MouseMove, a.to.x, a.to.y, 0, ""});
    g.step();
    EXPECT_FALSE(g.nav1->sponsor_teks->visible);
  }

  // A new set-up puts the bar back above the screen.
  g.nav1->init(*g.app);
  EXPECT_DOUBLE_EQ(g.nav1->y, -75);
}

// ---- Bottom bar buttons ---------------------------------------------------------------

TEST(HudBottomBar, ButtonsShowTheirTooltips) {
  HudGame g;
  g.loadDay(3);
  g.waitForBanner();
  auto tip = std::make_shared<RecordingTooltip>();
  g.app->balonD = tip;
  struct Case {
    Button* b;
    const char* text;
  };
  for (Case c : {Case{g.nav3->btn_stat, "View Statistic"}, Case{g.nav3->btn_legend, "View Legend, Informations"},
                 Case{g.nav3->btn_acv, "View Achievements"}, Case{g.nav3->btn_menu, "Settings"},
                 Case{g.nav3->btn_follow, "Follow Us!"}}) {
    g.nav3->hoverOn(c.b);
    ASSERT_FALSE(tip->texts.empty());
    EXPECT_EQ(tip->texts.back(), c.text);
    EXPECT_TRUE(tip->isVisible());
  }
  g.nav3->hoverOn(g.nav3->btn_pause);
  EXPECT_FALSE(tip->isVisible());
}

TEST(HudBottomBar, DialogButtonsOpenOnlyDialogsThatAreThere) {
  HudGame g;
  g.loadDay(3);
  g.waitForBanner();
  // Without the game's own dialogs and report: only stand-ins are there.
  for (const char* n : {"menuD", "legendD", "acvD", "followD"})
    if (DisplayObject* real = g.app->getChildByName(n)) real->removeFromParent();
  g.app->statD = std::make_shared<StatDApi>();
  g.sound->clear();
  for (Button* b : {g.nav3->btn_stat, g.nav3->btn_legend, g.nav3->btn_acv, g.nav3->btn_menu, g.nav3->btn_follow})
    g.press(b);
  EXPECT_TRUE(g.sound->sounds.empty());
  EXPECT_TRUE(g.sound->fades.empty());
  EXPECT_FALSE(g.app->onPaused);
  EXPECT_EQ(g.app->game["RP_khusus"]["click_legend"].num(), 0);

  auto legend = std::make_shared<StandInScreen>("legendD");
  auto menu = std::make_shared<StandInScreen>("menuD");
  addScreen(*g.app, legend, layer::DIALOGS);
  addScreen(*g.app, menu, layer::DIALOGS);
  double khusus = g.app->game["totalRP"]["Khusus"].num();
  g.press(g.nav3->btn_legend);
  EXPECT_EQ(legend->calls.back(), "opened");
  EXPECT_TRUE(g.sound->fades.back().out);
  EXPECT_EQ(g.app->game["RP_khusus"]["click_legend"].num(), 1);
  EXPECT_EQ(g.app->game["totalRP"]["Khusus"].num(), khusus + 1);
  // Only the first opening in a game gives the research point.
  legend->visible = false;
  g.press(g.nav3->btn_legend);
  EXPECT_EQ(g.app->game["totalRP"]["Khusus"].num(), khusus + 1);
  // The menu does not fade the music.
  size_t fades = g.sound->fades.size();
  g.press(g.nav3->btn_menu);
  EXPECT_EQ(menu->calls.back(), "opened");
  EXPECT_EQ(g.sound->fades.size(), fades);
}

TEST(HudBottomBar, DraggingAVolumeKnobSetsThatVolume) {
  HudGame g;
  g.loadDay(3);
  g.waitForBanner();
  VolumeSlider* music = g.nav3->music_volbar;
  ASSERT_DOUBLE_EQ(music->dragger()->x, music->W);  // full volume
  auto at = [&](double localX) { return music->localToGlobal({localX, 0}); };
  Point from = at(music->W), half = at(music->W / 2);
  g.app->isMuteAll = true;
  g.stage.queueInput({RawInput::MouseMove, from.x, from.y, 0, ""});
  g.stage.queueInput({RawInput::MouseDown, from.x, from.y, 0, ""});
  g.step();
  EXPECT_EQ(g.nav3->tempDrag(), music);
  g.stage.queueInput({RawInput::MouseMove, half.x, half.y, 0, ""});
  g.step();
  g.stage.queueInput({RawInput::MouseUp, half.x, half.y, 0, ""});
  g.step();
  EXPECT_EQ(g.nav3->tempDrag(), nullptr);
  EXPECT_NEAR(music->dragger()->x, music->W / 2, 0.01);
  EXPECT_DOUBLE_EQ(g.app->musicVol, 0.5);
  EXPECT_FALSE(g.app->isMuteAll);
  ASSERT_FALSE(g.sound->musicVolumes.empty());
  EXPECT_DOUBLE_EQ(g.sound->musicVolumes.back(), 0.5);
  // The sound slider was left alone.
  EXPECT_DOUBLE_EQ(g.app->sfxVol, 1);
}

TEST(HudBottomBar, TheBarsSlidersKeepTheirKnobOnTheTrackAndFillPastIt) {
  HudGame g;
  g.loadDay(3);
  g.waitForBanner();
  VolumeSlider* music = g.nav3->music_volbar;
  ASSERT_DOUBLE_EQ(music->W, 60);
  EXPECT_DOUBLE_EQ(music->dragger()->y, 4);
  EXPECT_DOUBLE_EQ(music->fillWidth(), 62);  // full volume: 60 + 2
  struct Case {
    double knobX;
    double x, fill, volume;
  };
  g.app->isMuteAll = true;
  for (Case c : {Case{30, 30, 32, 0.5}, Case{75, 60, 62, 1}, Case{-8, 0, 2, 0}, Case{0.6, 0.6, 2.6, 0.01}}) {
    SCOPED_TRACE(c.knobX);
    music->dragger()->x = c.knobX;
    music->dragger()->y = -3;
    music->settingDragBar();
    EXPECT_DOUBLE_EQ(music->dragger()->x, c.x);
    EXPECT_DOUBLE_EQ(music->dragger()->y, 4);
    EXPECT_DOUBLE_EQ(music->fillWidth(), c.fill);
    EXPECT_DOUBLE_EQ(g.app->musicVol, c.volume);
  }
  // Volume 0 leaves the mute flag as it was; set up again at 0 the fill is gone.
  g.app->isMuteAll = true;
  music->dragger()->x = 0;
  music->settingDragBar();
  EXPECT_TRUE(g.app->isMuteAll);
  g.app->musicVol = 0;
  g.nav3->setSoundMusic();
  EXPECT_DOUBLE_EQ(music->fillWidth(), 0);
  // The options dialogs keep their longer slider whose fill ends at the knob.
  VolumeSlider options("music_volbar");
  EXPECT_DOUBLE_EQ(options.W, 74);
  options.setHandle(0.5);
  EXPECT_DOUBLE_EQ(options.dragger()->y, 0);
  EXPECT_DOUBLE_EQ(options.fillWidth(), 37);
}

}  // namespace
}  // namespace pq::hudtest
