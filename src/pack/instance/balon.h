// The thought balloon `Balon_272` over a guest or a janitor: one kind at a
// time (a face, the building kind it heads for, "checkOut", "Outer", "cant",
// "leaving", "sleepy"), shown for a number of the agent's movement steps
// while the agent's row is above a threshold. Panels carry a balloon of the
// same kind that mirrors an agent's current one without timing.
#pragma once

#include <cstdint>
#include <string>

#include "platform/clip.h"

namespace pq {

class Application;

class Balon_272 final : public Clip {
 public:
  // The balloon art of the map (an empty clip when there is none).
  Balon_272();

  // The state a step reads first, beside the clip's.
  uint32_t _timer = 0;    // steps of show time left
  uint32_t _timer2 = 0;   // steps left of a hover or selection pop-up
  int32_t _syarat = 0;    // the row threshold
  bool _show = false;     // ran out of time once since last closed
  bool _always = false;   // stays after its time (nobody sets it)
  std::string _jenis;     // the kind shown, "" for none
  bool _khusus = false;   // special timing
  const void* par = nullptr;  // the agent
  Application* main = nullptr;

  void init(const void* agent, Application* app);
  void setBalon(const std::string& kind, int32_t threshold = 0, bool always = false, bool special = false);
  // Once per movement step of the agent, with the row of its cell.
  void animation(double row);
  // Hidden with no time left to count: animation would change nothing.
  bool idle() const { return !visible && _timer == 0 && _timer2 == 0 && (_show || _always); }
  // Stopped, its frame is not read: the walk passes it over.
  void prefetchFrame() const override {
    prefetchOwn();
    __builtin_prefetch(&_timer);
  }
  void showingPop();
  void forceToClose();
  void hiding();
  void showing();
  // Panel balloons: the agent's own balloon unless it only shows its face.
  void showingKhusus(const Balon_272& agentBalloon, const std::string& agentFace);
  void hidingKhusus();
  void showingKhusus2(const std::string& kind);

 private:
  void showLabel(const std::string& label);
};

}  // namespace pq
