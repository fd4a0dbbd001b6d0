// The soak's invariants of what must never stay stuck: no guest stays on
// the map longer than its stay allows, no save holds a guest that has
// finished, the lobby's counts are the guests bound for it, a booked
// building has a live customer, and `canDestroy` follows the queue. They
// hold after every tick and after every load.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "app/application.h"
#include "pack/instance/booths/booth_clips.h"
#include "pack/instance/booths/booth_kinds.h"
#include "pack/instance/outer.h"
#include "pack/instance/visitor.h"
#include "pack/map/map_container.h"

namespace pq::soak {

class StuckWatch {
 public:
  // Days a guest may stay on the map beyond the day it came and the nights
  // of its room: the day it checks out on and one more.
  static constexpr uint32_t kSpareDays = 2;
  // Off (--overstays ignore), a guest over its stay is not a failure.
  static inline bool failOverstays = true;

  // What broke, or "".
  std::string check(Application& a, MapContainer& m) {
    trace(a);
    // Only the time played is counted: a load resumes at the start of the
    // day after the saved one, and the rest of a day saved before its end
    // was never played.
    const double clock = a.day * 24.0 + a.hourDay, step = clock - lastClock_;
    const double played = step > 0 && step < 1 ? step : 0;
    lastClock_ = clock;
    std::set<const MapObject*> live;
    std::map<uint32_t, Stay> seen;
    for (const Value& r : std::as_const(a.game)["visitors"]) {
      Visitor* v = r["ob"].as<Visitor>();
      if (!v) continue;
      live.insert(static_cast<const MapObject*>(v));
      // A guest the player's demolition shut off from its exit waits for a
      // way out; its stay counts again from when the way opens.
      auto it = stays_.find(v->id);
      Stay st = it != stays_.end() && !walledIn(*v) ? it->second : Stay{a.day, a.hourDay, 0};
      st.hours += played;
      seen[v->id] = st;
      // The day it came, its nights and the spare days, each played to its end.
      const double allowed = (v->room_stay + kSpareDays + 1) * 24.0 - st.fromHour;
      if (st.hours > allowed && failOverstays)
        return "guest " + std::to_string(v->id) + " has been on the map since day " + std::to_string(st.fromDay) +
               " for " + Value(std::round(st.hours)).str() + " hours played with a stay of " +
               std::to_string(v->room_stay) + " nights (" + describe(*v) + ")";
    }
    stays_ = std::move(seen);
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
  // On an open cell from which no walk over the map's walkable cells leads
  // to its exit (searched here, not read from the exit's table, so a stale
  // table is still caught).
  static bool walledIn(const Visitor& v) {
    if (!v.parent_) return false;
    const WalkGrid& grid = v.parent_->map.walkable;
    return grid.get(v.vtile) && !reaches(grid, v.vtile, v.outer_point, true);
  }

  // A walk over the grid's cells from one cell to another (off the lobby's
  // doorway when asked, as a route to an exit).
  static bool reaches(const WalkGrid& grid, Point from, Point to, bool offDoorway = false) {
    const std::pair<int, int> start{int(from.x), int(from.y)}, end{int(to.x), int(to.y)};
    std::set<std::pair<int, int>> seen{start};
    std::vector<std::pair<int, int>> todo{start};
    while (!todo.empty()) {
      const auto [x, y] = todo.back();
      todo.pop_back();
      if (std::pair{x, y} == end) return true;
      for (const auto& [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
        const int nx = x + dx, ny = y + dy;
        if (grid.get(nx, ny) && !(offDoorway && Outer::onLobbyDoorway(nx, ny)) && seen.insert({nx, ny}).second)
          todo.push_back({nx, ny});
      }
    }
    return false;
  }

  // With PQ_SOAK_TRACE=ID in the environment the state of guest ID is
  // printed whenever it changes (with PQ_SOAK_TRACE_ALL at every check):
  // its flags, whether its exit's and its target's tables lead on from its
  // cell, and its room's figure.
  void trace(Application& a) {
    static const char* want = getenv("PQ_SOAK_TRACE");
    if (!want) return;
    for (const Value& r : std::as_const(a.game)["visitors"]) {
      Visitor* v = r["ob"].as<Visitor>();
      if (!v || std::to_string(v->id) != want) continue;
      std::string now = describe(*v);
      const int cx = int(v->vtile.x), cy = int(v->vtile.y);
      auto table = [&](const char* what, const PathOwner* o, size_t k, Point to) {
        if (!o) return;
        now += std::string(" | ") + what + (o->step(k, cx, cy) ? " steps here" : " no step here") +
               (reaches(o->map, v->vtile, to) ? ", its grid reaches it" : ", its grid does not reach it");
      };
      table("exit", v->exitTarget().get(), 0, v->outer_point);
      table("target", v->destination.get(), size_t(std::max(v->tr, 0)), v->tpoint);
      if (auto* room = dynamic_cast<GuestRoom*>(v->bookedRoomLink.get()); room && room->mclip)
        if (const BoothGuestClip* fig = insideClips(*room->mclip).visitor1)
          now += " | " + room->name + (room->sleeping ? " sleeping" : "") + ", figure " + fig->currentLabel() +
                 (fig->visible ? " shown" : " hidden") + (fig->isPlaying() ? " playing" : " stopped");
      if (now != traced_ || getenv("PQ_SOAK_TRACE_ALL"))
        std::printf("trace day %u %.2fh: %s\n", a.day, a.hourDay, now.c_str());
      traced_ = std::move(now);
    }
  }
  std::string traced_;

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
    flag("goDoorBooth", v.goDoorBooth);
    flag("siapMasukRoom", v.siapMasukRoom);
    flag("insideRoom", v.insideRoom);
    flag("bubu", v.bubu);
    flag("istirahat", v.istirahat);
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

  // A guest's time on the map: from when (day and hour), and the hours played since.
  struct Stay {
    uint32_t fromDay = 0;
    double fromHour = 0, hours = 0;
  };
  std::map<uint32_t, Stay> stays_;  // by guest id
  double lastClock_ = 0;           // day * 24 + hour at the last check
};

}  // namespace pq::soak
