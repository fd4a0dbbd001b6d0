// Visits on the real map: a walkway from the entrance path along row 16, a
// gym whose ring reaches row 17 and a cottage and an ice-cream stand beside
// it, with helpers to place a guest on a cell, queue it at a building and
// run a visit through the building's own operations.
#pragma once

#include <memory>

#include "pack/instance/booths/booth_kinds.h"
#include "visitor_fixture.h"

namespace pq::guesttest {

class VisitGame : public ::testing::Test {
 protected:
  void SetUp() override {
    w = std::make_unique<GuestWorld>(folder.path());
    m = &w->start();
    w->pave(16, 14, 16, 26);
    w->pave(17, 24, 17, 24);
  }
  Application& app() { return w->app(); }
  Lobby& lobby() { return *dynamic_cast<Lobby*>(m->lobby.get()); }

  // The gym: footprint rows 18..19, columns 24..25, ring cell (17, 24).
  Booth& gym() {
    if (!gym_) gym_ = &w->build("Gym", 19, 24);
    return *gym_;
  }

  // A guest standing on the cell, inside the resort, with the cash.
  Visitor& guestAt(int kind, int x, int y, int32_t cash = 1000) {
    Visitor& v = w->guest(kind);
    GuestWorld::placeIdle(v, x, y);
    v.money = v.visual_money = cash;
    w->wake(v);
    return v;
  }

  // The guest queued at the building and standing where it waits.
  void queueAt(Visitor& v, Booth& b) {
    v.newDestination(v.targetOf(&b));
    b.pushAntrian(&v);
    v.antriAtBooth = v.truePos = true;
  }

  // One visit through the building's operations: joined, admitted, served,
  // let out.
  void serve(Visitor& v, Booth& b) {
    b.pushAntrian(&v);
    b.entering0(&v);
    b.entering();
    b.out(nullptr);
  }

  // Saves, and loads the save into a fresh game and map.
  void saveAndLoad() {
    app().SaveData();
    ASSERT_FALSE(app().lastSaveFailed) << app().lastSaveError;
    w.reset();
    gym_ = nullptr;
    w = std::make_unique<GuestWorld>(folder.path());
    m = &w->load();
  }

  double misc(const char* key) { return std::as_const(app().game)["MISC"][key].num(); }
  double held(const std::string& kind) { return std::as_const(app().game)[kind + "_booked"].num(); }

  apptest::TempFolder folder;
  std::unique_ptr<GuestWorld> w;
  MapContainer* m = nullptr;
  Booth* gym_ = nullptr;
};

}  // namespace pq::guesttest
