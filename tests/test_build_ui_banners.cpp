// Notification banners: their texts and times by kind, the queue that lets
// them onto the eight slots one per frame, their timing in frames (also
// while the game is paused), saving and restoring their records, and the
// body that always ends at the same right edge.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/application.h"
#include "app_harness.h"
#include "pack/eventku.h"
#include "pack/instance/notif.h"
#include "platform/stage.h"
#include "platform/tween.h"
#include "screens/hud/navigator2.h"

namespace pq::builduitest {
namespace {

struct Sounds : SoundControl {
  std::vector<std::string> ids;
  void playSound(const std::string& id) override { ids.push_back(id); }
};

// A game on a stage with the banner queue and the main loop attached, so
// that each step is one displayed frame: tweens first, then the main loop.
class Banners {
 public:
  Banners() {
    tweens().killAll();
    Store::setFolder(folder.path());
    app = std::make_shared<Application>();
    app->loadDataGame(false);
    app->DefaultUsedVars();
    sounds = std::make_shared<Sounds>();
    app->sound = sounds;
    installBuildUi(*app);
    queue = static_cast<BannerQueue*>(app->notifications.get());
    stage.addChild(app);
    app->endTutorial = true;
    app->tambahEvent();
    app->attachMainLoop();
  }
  ~Banners() {
    app->removeMainLoop();
    app->removeNotif_AllOnReplay();
    tweens().killAll();
    stage.removeChildren();
  }
  void frame() { stage.step(); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) frame();
  }
  Value& belum() { return app->Notif_Temp.slot("belum"); }
  Value& tampil() { return app->Notif_Temp.slot("tampil"); }
  Notif* banner(int record) { return app->game["notif"][record]["ob"].as<Notif>(); }
  bool onStage(Notif* b) { return b && b->parent() == app.get(); }

  apptest::TempFolder folder;
  Stage stage;
  std::shared_ptr<Application> app;
  std::shared_ptr<Sounds> sounds;
  BannerQueue* queue = nullptr;
};

TEST(BuildUiBanners, KindsFixTextIconTimeAndWhetherTheyReturn) {
  struct Case {
    int kind;
    std::string s1, s2, text, icon;
    uint32_t frames;
    bool khusus;
  };
  const std::vector<Case> cases = {
      {1, "", "", "NOT ENOUGH MONEY", "plain", 32, true},
      {2, "Facility", "Hotdog", "UNLOCKED: HOTDOG (Facility)", "plain", 64, false},
      {2, "Room", "Lodge", "UNLOCKED: LODGE (Room)", "plain", 64, false},
      {2, "Scenery", "PLANT_7", "UNLOCKED: PALM TREE (Plant)", "plain", 64, false},
      {2, "Scenery", "MAPLE TREE", "UNLOCKED: MAPLE TREE (Plant)", "plain", 64, false},
      {2, "Expand", "Expand1", "AVAILABLE : Expand Area to Level 2", "plain", 64, false},
      {2, "Expand", "Expand2", "AVAILABLE : Expand Area to Level 3", "plain", 64, false},
      {3, "Water Heater", "", "New Unlocked From Extra Upgrade", "plain", 64, false},
      {4, "", "", "NEW MISSION", "plain", 32, true},
      {5, "Cyrus", "special28", "*Cyrus* is coming..", "special28", 64, false},
      {6, "", "", "Can't destroy !", "plain", 32, true},
      {7, "", "", "One of your janitor is sleeping", "plain", 32, true},
      {8, "", "", "One of your janitor is take a rest", "plain", 32, true},
      {100, "", "", "YOU ACTIVATE =HIDE BUILDINGS=", "_qm", 40, true},
      {101, "", "", "DEFICIT: Manage your money carefully!", "_money", 80, true},
      {102, "3000", "", "The government subsidize you $3000", "_bonus", 80, true},
      {103, "5000", "", "Last subsidy from the government $5000", "_bonus", 80, true},
      {104, "", "", "DEFICIT! The Government doesn't subsidized anymore.", "plain", 80, true},
  };
  Banners b;
  uint32_t id = b.app->game["ID"]["Notif"].u32();
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.text);
    b.app->createNotif(c.kind, false, Value(), c.s1, c.s2);
    ASSERT_EQ(b.app->game["notif"].size(), i + 1);
    const Value& rec = b.app->game["notif"][static_cast<int>(i)];
    Notif* n = rec["ob"].as<Notif>();
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(rec["strings"].text(), c.text);
    EXPECT_EQ(n->desc->isi_t->text(), c.text);
    EXPECT_EQ(rec["counter"].u32(), c.frames);
    EXPECT_EQ(rec["khusus"].flag(), c.khusus);
    EXPECT_EQ(rec["id"].u32(), id + i);
    EXPECT_EQ(n->name, "notif_" + std::to_string(id + i));
    EXPECT_EQ(n->desc->iconic->currentLabel(), c.icon);
    EXPECT_FALSE(n->visible);
  }
  EXPECT_EQ(b.app->game["ID"]["Notif"].u32(), id + cases.size());
  EXPECT_EQ(b.belum().size(), cases.size());

  // A kind no banner knows raises nothing.
  b.app->createNotif(42);
  b.app->createNotif(99);
  EXPECT_EQ(b.app->game["notif"].size(), cases.size());
}

TEST(BuildUiBanners, TenRaisedAtOnceEnterOnePerFrameIntoEightSlots) {
  Banners b;
  b.app->CallAutoPaused();  // records stay while paused: banner(i) stays put
  for (int i = 0; i < 10; ++i) b.app->createNotif(4);
  std::vector<int> slotOf(10, -1);
  for (int f = 1; f <= 9; ++f) {
    b.frame();
    // A banner admitted on a frame comes in on the next one.
    EXPECT_EQ(b.tampil().size(), static_cast<size_t>(std::min(f, 8)));
    for (int i = 0; i < 10; ++i)
      if (b.banner(i)->tampilkan && slotOf[i] < 0) slotOf[i] = b.banner(i)->pos;
  }
  for (int i = 0; i < 8; ++i) EXPECT_EQ(slotOf[i], i) << "banner " << i;
  EXPECT_FALSE(b.banner(8)->tampilkan);
  EXPECT_EQ(b.belum().size(), 2u);
  // Every banner came in with its sound, at x 640, resting on its slot's y.
  EXPECT_EQ(std::count(b.sounds->ids.begin(), b.sounds->ids.end(), "notif"), 8);
  b.frames(20);
  for (int i = 0; i < 8; ++i) {
    EXPECT_DOUBLE_EQ(b.banner(i)->x, 640);
    EXPECT_DOUBLE_EQ(b.banner(i)->y, Notif::posisiY[i]);
    EXPECT_DOUBLE_EQ(b.banner(i)->alpha, 1);
  }
  // When the first ones slide out, the waiting ones take the freed slots
  // and the rest move up.
  b.frames(60);
  EXPECT_TRUE(b.banner(8)->tampilkan);
  EXPECT_TRUE(b.banner(9)->tampilkan);
  b.frames(200);
  EXPECT_TRUE(b.tampil().empty());
  EXPECT_TRUE(b.belum().empty());
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(b.banner(i)->garbage) << i;
}

// One banner of 32 frames: the frame it comes in on, the frame it starts to
// slide out (after 32 frames resting) and the frame it leaves the screen
// (after the 0.5 s slide), the same whether the game runs or is paused.
TEST(BuildUiBanners, TimingInFramesAlsoWhilePaused) {
  for (bool paused : {false, true}) {
    SCOPED_TRACE(paused ? "paused" : "running");
    Banners b;
    if (paused) b.app->CallAutoPaused();
    b.app->createNotif(1);
    std::shared_ptr<Notif> held = b.queue->banners().front();
    Notif* n = held.get();
    int shown = 0, sliding = 0, gone = 0;
    for (int f = 1; f <= 120 && !gone; ++f) {
      b.frame();
      if (!shown && n->tampilkan) shown = f;
      if (!sliding && n->hilangkan) sliding = f;
      if (!gone && n->garbage) gone = f;
    }
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(sliding, shown + 32 + 1);
    EXPECT_EQ(gone, sliding + 15);
    EXPECT_EQ(n->parent(), nullptr);
    // Finished records wait for a clock tick to be dropped: never while paused.
    b.frames(40);
    EXPECT_EQ(b.app->game["notif"].size(), paused ? 1u : 0u);
    if (paused) {
      b.app->RemoveAutoPaused();
      b.frames(31);
      EXPECT_EQ(b.app->game["notif"].size(), 0u);
    }
  }
}

TEST(BuildUiBanners, FinishedRecordsAreDroppedOnePerTick) {
  Banners b;
  b.app->CallAutoPaused();
  for (int i = 0; i < 3; ++i) b.app->createNotif(6);
  b.frames(80);
  ASSERT_EQ(b.app->game["notif"].size(), 3u);
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(b.banner(i)->garbage);
  b.app->RemoveAutoPaused();
  std::vector<size_t> left;
  for (int tick = 0; tick < 4; ++tick) {
    b.frames(30);
    left.push_back(b.app->game["notif"].size());
  }
  EXPECT_EQ(left, (std::vector<size_t>{2, 1, 0, 0}));
  EXPECT_TRUE(b.queue->banners().empty());
}

TEST(BuildUiBanners, SavedRecordsHoldNoLinkAndOnlyUnlocksComeBack) {
  Banners b;
  b.app->createNotif(1);
  b.app->createNotif(2, false, Value(), "Room", "Lodge");
  b.app->createNotif(3);
  b.app->createNotif(4);
  b.app->createNotif(5, false, Value(), "Brisella", "special25");
  b.app->createNotif(100);
  b.app->createNotif(102, false, Value(), "3000");
  b.frames(3);

  // Between the save broadcasts no record links its banner, so the list can
  // be written; afterwards the links are back.
  b.app->dispatch(Eventku::AUTO_SAVED);
  std::string json;
  EXPECT_NO_THROW(json = b.app->game["notif"].toJson());
  for (const Value& r : b.app->game["notif"].items()) EXPECT_TRUE(r["ob"].isNull());
  b.app->dispatch(Eventku::END_SAVED);
  for (const Value& r : b.app->game["notif"].items()) EXPECT_NE(r["ob"].as<Notif>(), nullptr);

  // A later game loads those records: the unlock banners return with the
  // frames they had left; the rest return finished and are cleaned up.
  Value saved = Value::fromJson(json);
  saved.slot(1).set("counter", 10);
  Banners later;
  later.app->CallAutoPaused();
  later.app->game.set("notif", saved);
  for (const Value& r : saved.items()) later.app->createNotif(0, true, r);
  ASSERT_EQ(later.belum().size(), 2u);
  Notif* lodge = later.belum()[0].as<Notif>();
  Notif* extra = later.belum()[1].as<Notif>();
  EXPECT_EQ(lodge->strings, "UNLOCKED: LODGE (Room)");
  EXPECT_EQ(extra->strings, "New Unlocked From Extra Upgrade");
  for (int i : {0, 3, 4, 5, 6}) EXPECT_TRUE(later.banner(i)->garbage) << i;
  // Restored with 10 frames left: it comes in without its sound and rests
  // 10 frames; the other one (64 left) comes in with it.
  int shown = 0, sliding = 0;
  for (int f = 1; f <= 40 && !sliding; ++f) {
    later.frame();
    if (!shown && lodge->tampilkan) shown = f;
    if (!sliding && lodge->hilangkan) sliding = f;
  }
  EXPECT_EQ(sliding, shown + 10 + 1);
  EXPECT_EQ(std::count(later.sounds->ids.begin(), later.sounds->ids.end(), "notif"), 1);
  // Saving again with the finished ones still waiting writes clean records.
  later.app->dispatch(Eventku::AUTO_SAVED);
  EXPECT_NO_THROW(later.app->game["notif"].toJson());
  later.app->dispatch(Eventku::END_SAVED);
}

TEST(BuildUiBanners, BodyEndsAtTheSameRightEdgeWhateverItsLength) {
  Banners b;
  b.app->CallAutoPaused();
  b.app->createNotif(4);
  b.app->createNotif(104);
  b.app->createNotif(100);
  b.app->createNotif(5, false, Value(), "Mr Gumbo", "special26");
  const double keep[] = {15, 15, 27, 25};
  for (int i = 0; i < 4; ++i) {
    Notif* n = b.banner(i);
    Rect body = n->desc->boundsIn(n);
    double right = body.x + body.w;
    EXPECT_NEAR(right, keep[i], 0.01) << n->strings;
  }
  EXPECT_GT(b.banner(1)->desc->width(), b.banner(0)->desc->width() + 100);
  // The nine pieces frame the text: the top and bottom edges and the centre
  // are as wide as the text, the corners meet them one unit over.
  NotifBody& d = *b.banner(1)->desc;
  EXPECT_DOUBLE_EQ(d.part(1).w, d.textWidth());
  EXPECT_DOUBLE_EQ(d.part(3).w, d.textWidth());
  EXPECT_DOUBLE_EQ(d.part(7).x, d.part(1).right() - 1);
  EXPECT_DOUBLE_EQ(d.part(8).x, d.part(3).right() - 1);
  EXPECT_DOUBLE_EQ(d.part(3).h, d.textHeight() - 5);
  EXPECT_DOUBLE_EQ(d.part(5).y, d.part(6).bottom());
  // It slides out by its own width.
  Notif* n = b.banner(1);
  double w = n->width();
  for (int f = 0; f < 200 && !n->ending; ++f) b.frame();
  EXPECT_TRUE(n->ending);
  EXPECT_NEAR(n->x, Notif::posisiX + w, 0.01);
}

}  // namespace
}  // namespace pq::builduitest
