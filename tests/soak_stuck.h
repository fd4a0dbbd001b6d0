// The soak's invariants of what must never stay stuck: no guest stays on
// the map longer than its stay allows, no save holds a guest that has
// finished, the lobby's counts are the guests bound for it, a booked
// building has a live customer, and `canDestroy` follows the queue. They
// hold after every tick and after every load.
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "app/application.h"
#include "pack/instance/booths/booth_kinds.h"
#include "pack/instance/visitor.h"
#include "pack/map/map_container.h"

namespace pq::soak {

class StuckWatch {
 public:
  // Days a guest may stay on the map beyond the nights of its room: the day
  // it came and the one it checks out on.
  static constexpr uint32_t kSpareDays = 2;
  // Off (--overstays ignore), a guest over its stay is not a failure: some
  // guests still miss their way home (a stroll past the hour to go, a path
  // cut by an expansion, a check-out called at the room's door).
  static inline bool failOverstays = true;

  // What broke, or "".
  std::string check(Application& a, MapContainer& m) {
    std::set<const MapObject*> live;
    std::map<uint32_t, uint32_t> seen;
    for (const Value& r : std::as_const(a.game)["visitors"]) {
      Visitor* v = r["ob"].as<Visitor>();
      if (!v) continue;
      live.insert(static_cast<const MapObject*>(v));
      const uint32_t first = firstSeen_.count(v->id) ? firstSeen_[v->id] : a.day;
      seen[v->id] = first;
      if (a.day > first + v->room_stay + kSpareDays && failOverstays)
        return "guest " + std::to_string(v->id) + " has been on the map since day " + std::to_string(first) +
               " with a stay of " + std::to_string(v->room_stay) + " nights (" + describe(*v) + ")";
    }
    firstSeen_ = std::move(seen);
    if (std::string s = lobbyCounts(m); !s.empty()) return s;
    std::vector<Booth*> all;
    for (MapBooth* mb : m.boothOwners())
      if (auto* b = dynamic_cast<Booth*>(mb)) all.push_back(b);
    for (Booth* b : all) {
      const std::string who = b->jenis + " at " + std::to_string(int(b->ptile.x)) + "," + std::to_string(int(b->ptile.y));
      if (b->booked && !b->akuJroom && (!b->customer || !live.count(b->customer)))
        return "the " + who + " is booked with no live customer";
      if (b->akuFacility && b->builded && b->canDestroy != (!b->booked && b->visitor_antri.empty()))
        return "the " + who + " has canDestroy " + (b->canDestroy ? "true" : "false") + " with " +
               (b->booked ? "a booking" : "no booking") + " and " + std::to_string(b->visitor_antri.size()) +
               " waiting";
    }
    return "";
  }

  // After each save: no saved guest has reached its exit with its walk over.
  static std::string savedGuests(const Value& saved) {
    for (const Value& r : saved["visitors"])
      if (r["movingOut"].flag() && r["adaDiTujuan"].flag() && !r["punyaTujuan"].flag() &&
          r["dest_category"].text().empty())
        return "the save holds guest " + r["id"].str() + ", finished at its exit";
    return "";
  }

 private:
  static std::string describe(const Visitor& v) {
    std::string flags;
    auto flag = [&](const char* n, bool on) {
      if (on) flags += std::string(" ") + n;
    };
    flag("punyaTujuan", v.punyaTujuan);
    flag("adaDiTujuan", v.adaDiTujuan);
    flag("keliling", v.keliling);
    flag("moving", v.moving);
    flag("truePos", v.truePos);
    flag("adaJalan", v.adaJalan);
    flag("movingOut", v.movingOut);
    flag("enterResort", v.enterResort);
    flag("insideResort", v.insideResort);
    flag("antriAtBooth", v.antriAtBooth);
    flag("insideBooth", v.insideBooth);
    flag("memasuki", v.memasuki);
    flag("doorBooth", v.doorBooth);
    flag("checkIn", v.checkIn);
    flag("checkOut", v.checkOut);
    flag("lobby_cek", v.lobby_cek);
    flag("isJamPulang", v.isJamPulang);
    flag("visible", v.visible);
    return "at " + std::to_string(int(v.vtile.x)) + "," + std::to_string(int(v.vtile.y)) + ", heading for \"" +
           v.destinationName + "\" (" + v.dest_category + "), exit " + std::to_string(int(v.outer_point.x)) + "," +
           std::to_string(int(v.outer_point.y)) + ", jedaCariJalan " + std::to_string(v.jedaCariJalan) + ", stroll " + std::to_string(v.kelilingTimer) + " (" +
           std::to_string(v.ptimer) + "/" + std::to_string(v.maxTimer) + ")," + flags;
  }

  // The bound counts of the lobby's two sides are the guests bound for
  // them (at most the side's limit); the desk's step counters run only for
  // a guest at the desk.
  static std::string lobbyCounts(MapContainer& m) {
    auto* l = dynamic_cast<Lobby*>(m.lobby.get());
    if (!l) return "";
    const Lobby::Bound b = l->boundGuests();
    const auto mostIn = static_cast<int32_t>(l->maxQueue_in), mostOut = static_cast<int32_t>(l->maxQueue_out);
    if (l->queue_in != std::min(b.in, mostIn) || l->full_queue_in != (b.in >= mostIn))
      return "the lobby counts " + std::to_string(l->queue_in) + (l->full_queue_in ? " (full)" : "") +
             " bound to check in, the guests " + std::to_string(b.in);
    if (l->queue_out != std::min(b.out, mostOut) || l->full_queue_out != (b.out >= mostOut))
      return "the lobby counts " + std::to_string(l->queue_out) + (l->full_queue_out ? " (full)" : "") +
             " bound to check out, the guests " + std::to_string(b.out);
    if (!b.servingIn && l->counter1 != 0)
      return "the desk counts " + std::to_string(l->counter1) + " check-in steps with nobody served";
    if (!b.servingOut && l->counter2 != 0)
      return "the desk counts " + std::to_string(l->counter2) + " check-out steps with nobody served";
    return "";
  }

  std::map<uint32_t, uint32_t> firstSeen_;  // guest id -> the first day it was seen
};

}  // namespace pq::soak
