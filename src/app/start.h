// The game's entry point: the outer timeline `Main` put on the stage, which
// makes the game while its preloader counts, plays the sponsor's and the
// studio's splashes and then hands the stage to the game object.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/clip.h"
#include "platform/runtime.h"

namespace pq {

class Application;
class Preloader;
class Splash;
class Stage;

// The game object with its art, map and screens, not yet on a stage; its
// frame caches are being drawn on worker threads when it is returned.
std::shared_ptr<Application> makeGame(const RunOptions& opts);
// The same work in steps to run in order (the preloader counts them); the
// first makes the game object in `app`, which must outlive the steps.
std::vector<std::function<void()>> gameSteps(const RunOptions& opts, std::shared_ptr<Application>& app);
// Puts the outer timeline on the stage; the stage starts up until the game
// object stands on it.
void startGame(Stage& stage, const RunOptions& opts);

// The outer timeline: frame 1 the preloader while the start-up work runs
// (one step a frame), 3 its fade, 4 "splash_sponsor", 5 "splash_qm", from 6
// "pre_app" playing on to 13, where the game object is put on.
class MainTimeline : public Clip {
 public:
  MainTimeline(RunOptions opts, Stage& stage);
  ~MainTimeline() override;
  MainTimeline(const MainTimeline&) = delete;
  MainTimeline& operator=(const MainTimeline&) = delete;

  void onPreloaderComplete();
  void initSplashSponsor();
  void initSplashQM();
  void gotoSponsorWebsite();
  void gotoDeveloperWebsite();

  std::shared_ptr<Preloader> preloader;
  std::shared_ptr<Splash> splash_sponsor, splash_qm;
  std::shared_ptr<Application> game;  // made by the start-up work
  size_t workDone() const { return done_; }
  size_t workTotal() const { return work_.size(); }

 private:
  void startupStep();
  void handOver();
  RunOptions opts_;
  Stage& stage_;
  std::vector<std::function<void()>> work_;
  size_t done_ = 0;
  bool handOver_ = false;
  DisplayObject* backdrop_ = nullptr;
};

}  // namespace pq
