// A bare game object with the real achievement rules, on a stage that steps
// its frames and tweens. The other progression parts are replaced by a
// recorder: missions, research points and the achievement count are logged
// in the order they are reached, and the unlocked-kind count is set by hand.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/app_tables.h"
#include "app/progression.h"
#include "pack/catalogue.h"
#include "pack/map/map_object.h"
#include "platform/stage.h"
#include "platform/tween.h"
#include "screens/hud/achievement_popup.h"

namespace pq::acvtest {

using namespace apptables;

class RecordingProgression : public Progression {
 public:
  explicit RecordingProgression(Application& a) : Progression(a), app_(a) {}
  std::vector<std::string> log;  // "mission:KEY", "rp:N", "popup:KEY", "count:N"
  uint32_t unlockedKinds = 0;

  void CheckMissions(const std::string& key, double, double) override { log.push_back("mission:" + key); }
  void hitungTotalRP(bool, uint32_t points) override { log.push_back("rp:" + std::to_string(points)); }
  void countTotalAcv() override {
    uint32_t n = 0;
    for (const auto& [key, flag] : app_.game["ACV"].entries())
      if (key != "completed" && flag.flag()) ++n;
    app_.acv_complete = n;
    log.push_back("count:" + std::to_string(n));
  }
  uint32_t countUnlockedBooth() override { return unlockedKinds; }
  void createAchievement(const std::string& key) override {
    log.push_back("popup:" + key);
    Progression::createAchievement(key);
  }
  // The entries of the log that start with the prefix, in order.
  std::vector<std::string> only(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const std::string& s : log)
      if (s.rfind(prefix, 0) == 0) out.push_back(s);
    return out;
  }

 private:
  Application& app_;
};

// A guest inside the resort with a face.
class FaceGuest : public Sprite, public MapGuest {
 public:
  explicit FaceGuest(const std::string& face) { smiley = face; }
  const std::string& objectName() const override { return name; }
  DisplayObject* display() override { return this; }
  void creating(MapContainer&, int, bool, bool, bool, const Value&) override {}
};

class AchievementGame : public ::testing::Test {
 protected:
  void SetUp() override {
    tweens().killAll();
    app = std::make_shared<Application>();
    app->DefaultGameVars();
    app->endTutorial = true;
    app->setFrameStage(&stage);
    rules = std::make_shared<RecordingProgression>(*app);
    app->progression = rules;
  }
  void TearDown() override {
    app->progression.reset();
    rules.reset();
    guests.clear();
    app.reset();
    tweens().killAll();
  }

  AchievementRules& achievements() { return rules->achievements; }
  bool awarded(const std::string& key) const { return app->game["ACV"][key].flag(); }
  // Marks achievements as awarded earlier (and recounts them).
  void preAward(const std::vector<std::string>& keys) {
    for (const std::string& k : keys) app->game.slot("ACV").set(k, true);
    rules->countTotalAcv();
    rules->log.clear();
  }
  // Every achievement but the given ones, awarded earlier.
  void preAwardAllBut(const std::vector<std::string>& missing) {
    std::vector<std::string> keys;
    for (const std::string& k : kAchievementKeys) {
      bool skip = k == "completed";
      for (const std::string& m : missing) skip = skip || k == m;
      if (!skip) keys.push_back(k);
    }
    preAward(keys);
  }
  // Guests inside the resort: `happy` very happy or happy, the rest upset.
  void guestsInside(const char* list, int happy, int others) {
    Value& l = app->game.slot(list);
    if (!l.isList()) l = Value::list();
    for (int i = 0; i < happy + others; ++i) {
      auto g = std::make_shared<FaceGuest>(i >= happy ? "upset" : i % 2 ? "happy" : "very_happy");
      guests.push_back(g);
      l.push(Value::link(g.get()));
    }
  }
  void frame(int n = 1) {
    for (int i = 0; i < n; ++i) stage.step();
  }

  Stage stage;
  std::shared_ptr<Application> app;
  std::shared_ptr<RecordingProgression> rules;
  std::vector<std::shared_ptr<FaceGuest>> guests;
};

}  // namespace pq::acvtest
