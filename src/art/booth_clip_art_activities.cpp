// The activity facilities' figures: a guest walks from the service spot to
// its place (an arcade cabinet, the treadmill, a sauna bench, the tee, the
// water), stays, and walks back. Segment lengths set each visit's pace.
#include <cmath>

#include "art/booth_clip_art_parts.h"

namespace pq::art::inside {

namespace {

// Walk-in to a place, rest there (stopped), walk back to the centre,
// `in` and `out` frames long with the rest and centre frames included.
struct Trip {
  Point centre, place;
  GuestPic rest;  // the look is filled in
  int restFirst = 1, restLast = 1, restHold = 1;
  Point via{};    // a turning point on the way (with useVia)
  bool useVia = false;
};

void trip(Builder& b, int look, const Trip& t, int in, int out, const std::string& inSeg,
          const std::string& restLabel, const std::string& outSeg) {
  GuestPic rest = t.rest;
  rest.look = look;
  b.label(lookLabel(look, inSeg));
  if (t.useVia) {
    int half = (in - 1) / 2;
    b.walk(look, t.centre, t.via, half);
    b.walk(look, t.via, t.place, in - 1 - half);
  } else {
    b.walk(look, t.centre, t.place, in - 1);
  }
  b.label(lookLabel(look, restLabel));
  b.add(idle(rest, t.place, t.restFirst, t.restLast, t.restHold));
  b.cue(InsideCue::Stop);
  b.label(lookLabel(look, outSeg));
  b.walk(look, t.place, t.centre, out - 1);
  b.atCentre(look, t.centre);
}

// The simple walk-in, rest, walk-back clips (arcade, sauna).
void tripClip(const std::string& name, const std::vector<int>& looks, const Trip& t, int in, int out,
              const std::string& inSeg, const std::string& rest, const std::string& outSeg) {
  Builder b(name);
  b.standFrame();
  bool first = true;
  for (int look : looks) {
    trip(b, look, t, first ? in - 1 : in, out, inSeg, rest, outSeg);
    first = false;
  }
  keep(b.finish());
}

// ---- Gym: a walk to the treadmill and a run, or dumbbells by the rack ----

void gymClip(const std::string& name, const std::vector<int>& looks, Point centre, Point place, Side side,
             bool mirror, int walkIn, int exercise, int out) {
  Builder b(name);
  b.standFrame();
  bool first = true;
  for (int look : looks) {
    b.label(lookLabel(look, "center_to_place"));
    b.walk(look, centre, place, first ? walkIn - 1 : walkIn);
    // Running in place on the belt, then resting on "_place" still running.
    GuestPic run{look, Pose::Walk, 1, side, mirror};
    b.pose(run, place, exercise, 1, visitorframe::WALK_POSES, 2);
    b.label(lookLabel(look, "place"));
    InsideFrame f{guestPicture(run), place};
    for (int k = 2; k <= visitorframe::WALK_POSES; ++k) {
      run.frame = k;
      f.more.push_back(guestPicture(run));
    }
    f.hold = 2;
    b.add(f);
    b.cue(InsideCue::Stop);
    b.label(lookLabel(look, "place_to_center"));
    b.walk(look, place, centre, out - 1);
    b.atCentre(look, centre);
    first = false;
  }
  keep(b.finish());
}

// ---- Jacuzzi: the bath repeats until the return ----------------------------

void jacuzziClip(const std::string& name, const std::vector<int>& looks, Point centre, Point rim, Point seat,
                 bool partner) {
  Builder b(name);
  b.standFrame();
  bool first = true;
  const GuestPic swim{1, Pose::Swim};
  int n = 0;
  for (int look : looks) {
    ++n;
    GuestPic s = swim;
    s.look = look;
    if (!partner) {
      const int bath = (n > 16 ? 68 : 65) - (first ? 1 : 0);
      b.label(lookLabel(look, "anim"));
      b.pose(s, seat, bath / 2, 1, visitorframe::WALK_POSES, 3);
      b.label(lookLabel(look, "swim"));
      b.pose(s, seat, bath - bath / 2, 1, visitorframe::WALK_POSES, 3);
      b.cue(InsideCue::Replay, lookLabel(look, "anim"));
    } else {
      b.label(lookLabel(look, "anim"));
      b.walk(look, centre, rim, first ? 3 : 4);
      b.pose(s, seat, 6, 1, visitorframe::WALK_POSES, 3);
      b.add(idle(s, seat, 1, visitorframe::WALK_POSES, 4));
      b.cue(InsideCue::Stop);
    }
    b.label(lookLabel(look, "anim_to_center"));
    b.add(guestPicture(standing(look, Side::Front, true)), rim, 2);
    b.walk(look, rim, centre, 4);
    b.atCentre(look, centre);
    first = false;
  }
  keep(b.finish());
}

// ---- Pool: a walk to the edge, a jump in, laps without end -----------------

void poolClip(const std::string& name, const std::vector<int>& looks, Point centre, Point edge, Point lapA,
              Point lapB, bool partner) {
  Builder b(name);
  b.standFrame();
  bool first = true;
  for (int look : looks) {
    GuestPic s{look, Pose::Swim};
    if (!partner) {
      b.label(lookLabel(look, "goswim"));
      b.walk(look, centre, edge, first ? 15 : 16);
      b.add(guestPicture(standing(look, Side::Back)), edge, 2);
      b.pose(s, lapA, 3, 1, visitorframe::WALK_POSES, 1);
      b.cue(InsideCue::Replay, lookLabel(look, "anim"));
      // A lap there and back, swimming along the columns.
      b.label(lookLabel(look, "anim"));
      auto lap = [&](Point a, Point c, int frames, Side side, bool mirror) {
        b.along(a, c, frames, [&](int k) {
          return guestPicture({look, Pose::Swim, (k / 3) % visitorframe::WALK_POSES + 1, side, mirror});
        });
      };
      lap(lapA, lapB, 56, Side::Back, false);
      b.pose(s, lapB, 6, 1, visitorframe::WALK_POSES, 2);
      b.label(lookLabel(look, "swim"));
      lap(lapB, lapA, 56, Side::Front, false);
      b.pose(s, lapA, 6, 1, visitorframe::WALK_POSES, 2);
      b.cue(InsideCue::Replay, lookLabel(look, "anim"));
      b.label(lookLabel(look, "anim_to_center"));
      b.pose(s, edge, 1, 1, 1);
      b.walk(look, edge, centre, 5);
    } else {
      b.label(lookLabel(look, "anim"));
      b.walk(look, centre, edge, first ? 8 : 9);
      b.pose(s, lapA, 4, 1, visitorframe::WALK_POSES, 2);
      b.add(idle(s, lapA, 1, visitorframe::WALK_POSES, 4));
      b.cue(InsideCue::Stop);
      b.label(lookLabel(look, "anim_to_center"));
      b.pose(s, edge, 1, 1, 1);
      b.walk(look, edge, centre, 9);
    }
    b.atCentre(look, centre);
    first = false;
  }
  keep(b.finish());
}

// ---- Golf: the walk to the tee; the ball clip swings and flies -------------

constexpr double TEE_I = 3.55, TEE_J = 0.7, TEE_Z = 1.6;

void golfClip(const std::string& name, const std::vector<int>& looks, Point centre, Point via, Point place,
              GuestPic rest, int in, int out, bool startsBall) {
  Builder b(name);
  b.standFrame();
  bool first = true;
  for (int look : looks) {
    rest.look = look;
    b.label(lookLabel(look, "anim"));
    int n = (first ? in - 1 : in) - 1;
    b.walk(look, centre, via, n / 2);
    b.walk(look, via, place, n - n / 2);
    b.label(lookLabel(look, "place"));
    b.add(guestPicture(rest), place);
    b.cue(startsBall ? InsideCue::StartBall : InsideCue::Stop);
    b.label(lookLabel(look, "out"));
    b.walk(look, place, centre, out - 1);
    b.atCentre(look, centre);
    first = false;
  }
  keep(b.finish());
}

// The club in the golfer's hands and the ball: a swing of `swing` frames,
// the flight to where the level's shot lands, the roll, and a rest.
void golfBall(Builder& b, int level, int frames, Point hands) {
  const Point tee = pt(TEE_I, TEE_J, TEE_Z);
  const Point land[4] = {{}, pt(2.45, 1.75), pt(1.75, 2.35), pt(1.4, 2.8)};
  const double high[4] = {0, 34, 46, 58};
  const int swing = 24, flight = level == 1 ? 30 : level == 2 ? 34 : 44, roll = 10;
  auto club = [hands](double angle) {
    return picture("club/" + std::to_string(std::lround(angle)), [hands, angle](Painter& p) {
      double a = angle * PI / 180, len = 15;
      Point head{hands.x + std::sin(a) * len, hands.y + std::cos(a) * len};
      p.newPath();
      p.moveTo(hands.x, hands.y);
      p.lineTo(head.x, head.y);
      p.stroke(0xB8C0C8, 1.0);
      p.newPath();
      p.ellipse(head.x + 0.8, head.y, 1.6, 0.9);
      fillOutlined(p, 0x6A6E74, 0.4);
      p.newPath();
      p.moveTo(hands.x, hands.y);
      p.lineTo(hands.x + std::sin(a) * 3.5, hands.y + std::cos(a) * 3.5);
      p.stroke(0x2E2E36, 1.6);
    });
  };
  // The ball at a height over its shadow; in flight, a faint trail behind.
  auto ballAt = [](double height, double rise = 0) {
    return picture("ball/" + std::to_string(std::lround(height)) + "/" + std::to_string(std::lround(rise)),
                   [height, rise](Painter& p) {
                     softShadow(p, 0.5, 0.3, 2.4, 1.1, 0.32 * std::max(0.25, 1 - height / 70));
                     for (int k = 1; k <= 3 && height > 0; ++k) {
                       p.newPath();
                       p.circle(k * 2.6, -1.6 - height + rise * k * 0.5, 1.2 - k * 0.25);
                       p.fill(WHITE, 0.5 - k * 0.12);
                     }
                     p.newPath();
                     p.circle(0, -1.6 - height, 1.6);
                     p.fill(WHITE, 1, true);
                     p.stroke(0x7A7A7A, 0.5);
                   });
  };
  b.label("anim" + std::to_string(level));
  // Back, down through the ball, and the follow-through.
  for (int k = 0; k < swing; ++k) {
    double t = static_cast<double>(k) / (swing - 1);
    double angle = t < 0.55 ? -10 - 150 * (t / 0.55) : -160 + 340 * ((t - 0.55) / 0.45);
    InsideFrame f{club(angle), {}};
    b.add(f);
  }
  for (int k = 0; k < flight; ++k) {
    double t = static_cast<double>(k + 1) / flight;
    Point at{tee.x + (land[level].x - tee.x) * t, tee.y + (land[level].y - tee.y) * t};
    double h = 4 * high[level] * t * (1 - t), dh = 4 * high[level] * (1 - 2 * t) / flight;
    b.add(ballAt(h, dh), at);
  }
  Point stop = {land[level].x + (level == 3 ? 0 : 6), land[level].y - (level == 3 ? 0 : 2)};
  for (int k = 0; k < roll; ++k) {
    double t = static_cast<double>(k + 1) / roll;
    b.add(ballAt(0), {land[level].x + (stop.x - land[level].x) * t, land[level].y + (stop.y - land[level].y) * t});
  }
  const int restFrames = frames - swing - flight - roll;
  b.add(ballAt(0), stop, restFrames - 1);
  if (level == 3)
    b.blank();  // in the hole
  else
    b.add(ballAt(0), stop);
  b.cue(InsideCue::SwingAgain);
}

void golfBallClip(Point hands) {
  Builder b("vcustomer_bolaGolf_147");
  b.label("stand");
  b.blank();
  b.cue(InsideCue::Stop);
  golfBall(b, 1, 96, hands);
  golfBall(b, 2, 97, hands);
  golfBall(b, 3, 117, hands);
  keep(b.finish());
}

}  // namespace

void buildActivities() {
  const Point c2 = pt(1.5, 0.5);  // the 2 by 2 kinds' service spot

  // Arcade: the players at the cabinets on the upper-right wall, backs to us.
  tripClip("vcustomer1_arcade_277", looks1(), {c2, pt(0.46, 1.34), standing(0, Side::Back), 1, 1, 1}, 14, 14,
           "center_to_place", "place", "place_to_center");
  tripClip("vcustomer2_Arcade_276", looks2(), {c2, pt(0.91, 1.34), standing(0, Side::Back), 1, 1, 1}, 12, 12,
           "center_to_place", "place", "place_to_center");
  children("Arcade", {{"visitor1", "vcustomer1_arcade_277", ""}, {"visitor2", "vcustomer2_Arcade_276", ""}});

  // Gym: a run on the treadmill; the partner jogs by the dumbbell rack.
  gymClip("vcustomer1_gym_365", looks1(), c2, pt(0.62, 1.34, 3), Side::Back, false, 12, 36, 14);
  gymClip("vcustomer2_gym_364", looks2(), c2, pt(0.66, 0.72), Side::Back, true, 6, 4, 11);
  children("Gym", {{"visitor1", "vcustomer1_gym_365", ""}, {"visitor2", "vcustomer2_gym_364", ""}});

  // Jacuzzi: bathing in the round tub.
  jacuzziClip("vcustomer1_jacuzi_324", looks1(), c2, pt(1.62, 0.55), pt(1.2, 0.82, 6.4), false);
  jacuzziClip("vcustomer2_Jacuzi_325", looks2(), c2, pt(1.62, 0.55), pt(0.85, 1.3, 6.4), true);
  children("Jacuzi", {{"visitor1", "vcustomer1_jacuzi_324", ""}, {"visitor2", "vcustomer2_Jacuzi_325", ""}});

  // Sauna: seated on the long bench in the steam.
  GuestPic sit{0, Pose::Sit, 1, Side::Front, false};
  auto saunaTrip = [&](Point place) {
    Trip t{c2, place, sit, 1, 1, 1};
    return t;
  };
  for (auto [name, looks, place] :
       {std::tuple{"vcustomer1_sauna_347", &looks1(), pt(0.78, 1.5, 6)},
        std::tuple{"vcustomer2_Sauna_346", &looks2(), pt(1.22, 1.5, 6)}}) {
    Builder b(name);
    b.standFrame();
    bool first = true;
    for (int look : *looks) {
      Trip t = saunaTrip(place);
      const Point front{place.x - 10, place.y + 11};  // before the bench
      b.label(lookLabel(look, "center_to_duduk"));
      b.walk(look, c2, front, first ? 8 : 9);
      b.add(guestPicture({look, Pose::Sit, 1, Side::Front}), place);
      b.label(lookLabel(look, "duduk"));
      GuestPic steamy{look, Pose::Sit, 1, Side::Front};
      steamy.steam = 1;
      InsideFrame f{guestPicture(steamy), place};
      for (int k = 2; k <= 4; ++k) {
        steamy.frame = k == 3 ? 4 : 1;
        steamy.steam = k;
        f.more.push_back(guestPicture(steamy));
      }
      f.hold = 12;
      b.add(f);
      b.cue(InsideCue::Stop);
      b.label(lookLabel(look, "duduk_to_center"));
      b.add(guestPicture(standing(look)), front);
      b.walk(look, front, c2, 8);
      b.atCentre(look, c2);
      first = false;
      (void)t;
    }
    keep(b.finish());
  }
  children("Sauna", {{"visitor1", "vcustomer1_sauna_347", ""}, {"visitor2", "vcustomer2_Sauna_346", ""}});

  // Pool: into the water from the first column, laps along the basin.
  const Point cp = pt(1.5, 0.5);
  poolClip("vcustomer1_poo_204", looks1(), cp, pt(1.62, 0.86), pt(1.62, 1.3, -2.5), pt(1.62, 2.72, -2.5), false);
  poolClip("vcustomer2_Pool_268", looks2(), cp, pt(1.3, 0.86), pt(1.32, 1.55, -2.5), {}, true);
  children("Pool", {{"visitor2", "vcustomer2_Pool_268", ""}, {"visitor1", "vcustomer1_poo_204", ""}});

  // Golf: the golfer takes the tee behind the ball, facing us; the partner
  // watches from the side.
  const Point cg = pt(3.5, 0.5);
  const Point address = pt(TEE_I - 0.26, TEE_J);
  golfClip("vcustomer1_golf_146", looks1(), cg, pt(3.2, 1.1), address, {0, Pose::Stand, 1, Side::Front, true}, 21,
           12, true);
  golfClip("vcustomer2_golf_163", looks2(), cg, pt(3.75, 1.3), pt(3.55, 1.45), {0, Pose::Stand, 1, Side::Front, false},
           19, 12, false);
  golfBallClip({address.x + 3.5, address.y - 13});
  children("Golf", {{"visitor2", "vcustomer2_golf_163", ""},
                    {"visitor1", "vcustomer1_golf_146", ""},
                    {"bola", "vcustomer_bolaGolf_147", "visitor1"}});
}

}  // namespace pq::art::inside
