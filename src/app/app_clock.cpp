// The game clock, the two per-frame loops and the tick handler.
#include <cmath>

#include "app/application.h"
#include "app/live_objects.h"
#include "pack/eventku.h"
#include "pack/map/map_container.h"
#include "platform/stage.h"

namespace pq {

namespace {

// The part both frame loops share: the notices, then the camera (its
// automatic glide, or the player's panning unless the player paused), and
// last the re-sort the frame's moves asked for, so the frame is drawn in
// depth order (drawing itself never sorts).
void notifyAndScroll(Application& a) {
  a.notificationFunction();
  if (a.autoGeser)
    a.MoveAuto();
  else if (a.autoPaused || !a.onPaused)
    a.MoveWithPress();
  if (MapContainer* m = mapOf(a)) m->flushDepth();
}

}  // namespace

void Application::CalculateHour() {
  sec = FR ? counter / FR : 0;
  minute = static_cast<double>(counter) / max_sec;
  hour = minute / max_minute;
  hourDay = std::fmod(hour, 24.0);
  minuteDay = toUint32(std::fmod(minute, 60.0));
}

uint32_t Application::HitungHari() const { return toUint32(std::floor(hour / 24)) + 1; }

void Application::TimerFunction() {
  counter += speed_effect;
  uint32_t before = sec;
  CalculateHour();
  navigator3->jalanJam(hourDay);
  if (sec != before) dispatch(Eventku::AFTER_TICK);
}

void Application::tambahEvent(bool) {
  if (belum_event) return;
  events.on(Eventku::AFTER_TICK, this, [this] { DoSomethingAfterTick(); });
  events.on(Eventku::AFTER_RECLOAD, this, [this] { Boothing(); });
  belum_event = true;
}

void Application::MainLoop() {
  if (!onPaused) {
    // The clock waits while an ended day waits for its roll-over.
    if (!animeDay && endTutorial && !onEndDay) TimerFunction();
  } else if (lemparPath && !DB_object2->isVisible() && (!propertyD->isVisible() || tempObject->sub == "JanitorRoom")) {
    if (MapSprite) MapSprite->updateFindingPath2();
  }
  MusicLoopEffects();
  notifyAndScroll(*this);
  if (endrecording && autoSavedClip->currentLabel() == "stopwhile") {
    autoSavedClip->continueAnim();
    // A notice that came up meanwhile (a day begun in the red) keeps it held.
    if (!alwaysShowReport && autoPaused && !statD->isVisible() && !moneyD->isVisible()) RemoveAutoPaused();
    endrecording = false;
  }
}

void Application::Temp_MainLoop() { notifyAndScroll(*this); }

void Application::DoSomethingAfterTick() {
  removeSampahGarbages();
  removeNotifGarbages();
  if (hourDay >= 6 && hourDay <= 18) {
    janitorBubu = false;
    navigator3->toSiang();
    dispatch(Eventku::SIANG);
    if (!lemparPath) {
      visitorSpecialFunction();
      visitorFunction();
      mobilFunction();
    }
  } else {
    navigator3->toMalam();
    dispatch(Eventku::MALAM);
    if (!lemparPath) {
      if (hourDay > 5 && hourDay < 22) visitorSpecialFunction();
      visitorFunction(false);
      mobilFunction(false);
    }
  }
  // A day ends once: a report still open over it holds the next end back.
  if (day < HitungHari() && day >= 1 && !onEndDay) {
    reportEndDay();
    onEndDay = true;
    if (alwaysShowReport)
      navigator3->statEndDay(true);
    else
      closingStatFunction(true, true);
  }
}

void Application::visitorSpecialFunction() {
  const Value& sum = game["SUM"];
  if (popularity_fix < 10) return;
  if (star > 4 && jumlah_lodge >= 1) chanceSpecialVisitor(25, 0);
  if (popularity_fix < 25) return;
  if (sum["Medical"].num() > 0) chanceSpecialVisitor(26, 0);
  if (popularity_fix < 40) return;
  if (jumlah_lodge >= 2) chanceSpecialVisitor(27, 0);
  if (popularity_fix < 50) return;
  if (star > 5 && sum["Minimarket"].num() > 0 && ifAdaLodgeLevel(2) >= 1) chanceSpecialVisitor(28, 0);
  if (popularity_fix < 60) return;
  if (star > 5 && sum["Pool"].num() > 0 && jumlah_lodge >= 3 && ifAdaLodgeLevel(3) >= 1) chanceSpecialVisitor(29, 0);
}

void Application::removeSampahGarbages() {
  Value piles = game["sampah"];
  if (!piles.isList()) return;
  for (size_t i = 0; i < piles.size(); ++i) {
    Value rec = piles[i];
    auto* pile = rec["ob"].as<LiveTrash>();
    if (pile && pile->trashGarbage()) {
      pile->isRemovedAndCleaned();
      return;
    }
  }
}

void Application::removeSampahGarbages_All() {
  Value piles = game["sampah"];
  if (piles.isList()) {
    std::vector<Value> all(piles.items().begin(), piles.items().end());
    for (Value& rec : all)
      if (auto* pile = rec["ob"].as<LiveTrash>()) pile->isRemovedWithListeners();
  }
  game.set("sampah", Value());
}

void Application::attachTempMainLoop() {
  tempLoopOn_ = true;
  if (Stage* s = frameStage()) s->addFrameHandler(&tempLoopKey_, [this] { Temp_MainLoop(); });
}

void Application::removeTempMainloop() {
  tempLoopOn_ = false;
  if (Stage* s = frameStage()) s->removeFrameHandler(&tempLoopKey_);
}

void Application::attachMainLoop() {
  mainLoopOn_ = true;
  if (Stage* s = frameStage()) s->addFrameHandler(&mainLoopKey_, [this] { MainLoop(); });
}

void Application::removeMainLoop() {
  mainLoopOn_ = false;
  if (Stage* s = frameStage()) s->removeFrameHandler(&mainLoopKey_);
}

void Application::runFrame() {
  if (frameStage()) return;  // the stage runs them
  if (tempLoopOn_) Temp_MainLoop();
  if (mainLoopOn_) MainLoop();
}

}  // namespace pq
