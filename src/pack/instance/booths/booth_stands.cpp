// A stand's waiting places: two on each of its four queue cells, one guest
// on each; and the stand's customer after a load.
#include "pack/instance/balon.h"
#include "pack/instance/booths/booth.h"
#include "pack/instance/booths/booth_kinds.h"
#include "pack/instance/visitor.h"

namespace pq {

int Booth::freeStandPlace(const std::string& cell) const {
  const Value& places = antri[cell];
  if (!places.isList()) return -1;
  for (int p = 0; p < 2 && p < static_cast<int>(places.size()); ++p)
    if (!places[p].flag()) return p;
  return -1;
}

void Booth::markStandPlace(const std::string& cell, uint32_t place, bool taken) {
  if (!std::as_const(antri).has(cell)) return;
  Value& places = antri.slot(cell);
  if (places.isList() && place < places.size()) places.set(static_cast<int>(place), taken);
}

void Booth::claimStandPlace(MapGuest* guest) {
  auto* v = dynamic_cast<Visitor*>(guest);
  if (!minibooth || !v || !v->antriAtBoothStand) return;
  const std::string cell = std::as_const(antri_tr)["tr_" + std::to_string(v->onStand_tr)].str();
  const Value& places = std::as_const(antri)[cell];
  if (!places.isList() || v->onStand_p > 1) return;
  if (places[static_cast<int>(v->onStand_p)].flag()) {
    const int other = freeStandPlace(cell);
    if (other < 0) return;  // both held already: the guest keeps standing where it is
    v->onStand_p = static_cast<uint32_t>(other);
  }
  markStandPlace(cell, v->onStand_p, true);
}

void Stand::bridgeContinue() {
  auto* g = dynamic_cast<Visitor*>(customer);
  if (!g) return;
  single = g->single;
  // The saved time left is not read: the whole base time, without the
  // resort upgrades' reductions or their floor.
  used_timer = static_cast<int32_t>(g->dataUsedTimer(jenis)) - static_cast<int32_t>(levelValue("UT", level_));
  if (g->memasuki && g->insideBooth && g->myob.get() == this && g->balon) g->balon->forceToClose();
}

}  // namespace pq
