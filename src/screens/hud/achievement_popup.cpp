#include "screens/hud/achievement_popup.h"

#include <algorithm>

#include "app/application.h"
#include "art/achievement_art.h"
#include "pack/catalogue.h"
#include "pack/missions.h"
#include "pack/eventku.h"
#include "platform/stage.h"

namespace pq {

Achievement::Achievement() : ScreenClip(art::AchievementClip()) {
  name = "achievement";
  // With the banners: over the bars, under every panel and dialog (the
  // credits it may be earned in included), so it never covers their buttons.
  layer = layer::BANNERS;
  mouseEnabled = mouseChildren = false;
  stop();
}

Achievement::~Achievement() { unlisten(); }

void Achievement::setup() {
  namespace a = art::acv;
  desc_t = addText("desc_t", art::achievementTitleStyle(), a::TEXT_X, a::TITLE_Y, a::TEXT_W, 20);
  bonus_t = addText("bonus_t", art::achievementBonusStyle(), a::TEXT_X, a::BONUS_Y, a::TEXT_W, 18);
}

void Achievement::creating(Application& m, const std::string& key, AchievementQueue& queue) {
  main = &m;
  queue_ = &queue;
  ensureSetup();
  jenis = key;
  counter = HOLD_FRAMES;
  garbage = startplay = standby = false;
  queue.push_back({std::static_pointer_cast<Achievement>(shared_from_this()), key});
  visible = false;
  x = posisiX;
  y = posisiY;
  if (kind().frameOfLabel(key) > 0) gotoAndStop(key);
  const Value& all = serbi().Achievements;
  if (all.has(key)) {
    const Value& entry = all.at(key);
    desc_t->setText(entry["nama"].text() + "\n");
    bonus_t->setText(achievementRewardText(entry));
  }
  addScreen(m, std::static_pointer_cast<ScreenClip>(shared_from_this()));
  m.events.on(Eventku::REMOVING_ALL, this, [this] { removingAll(); });
  if (Stage* s = m.frameStage()) s->addFrameHandler(this, [this] { playThis(); });
}

bool Achievement::atHead() const { return queue_ && !queue_->empty() && queue_->front().ob.get() == this; }

void Achievement::playThis() {
  if (!main || garbage) return;
  // Under a modal dialog (the star notice among them) it would play out
  // unseen: it waits, hidden, and plays its hold once the dialog is closed.
  if (main->modalDialogOpen()) {
    if (startplay && !closing_) {
      visible = false;
      waited_ = true;
    }
    return;
  }
  if (!startplay) {
    if (atHead()) start();
    return;
  }
  if (waited_) reopen();
  if (!standby) return;
  if (counter > 0) {
    --counter;
    return;
  }
  close();
}

void Achievement::start() {
  startplay = true;
  main->PlaySound("cling");
  popOpen();
  main->CheckMissions("complete_acv");
}

// Back after a dialog: it pops open again, without its sound or its
// mission test, for a whole hold.
void Achievement::reopen() {
  waited_ = false;
  counter = HOLD_FRAMES;
  popOpen();
}

void Achievement::popOpen() {
  finishTweens();
  standby = false;
  popIn(OPEN_SECONDS, ease::elasticInOut, [this] { standby = true; });
}

void Achievement::close() {
  closing_ = true;
  if (Stage* s = main->frameStage()) s->removeFrameHandler(this);
  popOut(CLOSE_SECONDS, ease::elasticInOut, [this] { closeDone(); });
}

void Achievement::closeDone() {
  // The queue holds this pop-up: keep it alive to the end of this step.
  auto keep = shared_from_this();
  garbage = true;
  visible = false;
  removeFromParent();
  unlisten();
  if (queue_ && atHead()) queue_->pop_front();
  queue_ = nullptr;
  main = nullptr;
}

// The stage is looked up afresh: a stage that is going has let go of the
// game object by then, and is not touched.
void Achievement::unlisten() {
  if (!main) return;
  if (Stage* s = main->frameStage()) s->removeFrameHandler(this);
  main->events.offAll(this);
}

void Achievement::removingAll() {
  auto keep = shared_from_this();
  stopTweens();
  unlisten();
  removeFromParent();
  garbage = true;
  ScreenClip::removingAll();
  // The queue is discarded with the game: this pop-up leaves it now.
  if (queue_) std::erase_if(*queue_, [this](const AchievementEntry& e) { return e.ob.get() == this; });
  queue_ = nullptr;
}

}  // namespace pq
