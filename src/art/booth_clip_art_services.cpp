// The staffed facilities' figures: the medical centre (a check at the desk,
// then the bed), the minimarket (browsing the shelves), the spa (the
// massage table under a towel), the restaurant-style kinds (diners at their
// tables), and their staff.
#include "art/booth_clip_art_parts.h"

namespace pq::art::inside {

namespace {

// A stop along the way: the figure stands `n` frames facing a side.
void pauseAt(Builder& b, int look, Point at, int n, Side side, bool mirror) {
  b.add(guestPicture(standing(look, side, mirror)), at, n);
}

struct Leg {
  Point to;
  int frames;        // walking frames
  int pause = 0;     // standing frames there
  Side side = Side::Front;
  bool mirror = false;
};

// Walks the legs from `from`; returns where it ends.
Point route(Builder& b, int look, Point from, const std::vector<Leg>& legs) {
  for (const Leg& l : legs) {
    b.walk(look, from, l.to, l.frames);
    from = l.to;
    if (l.pause) pauseAt(b, look, from, l.pause, l.side, l.mirror);
  }
  return from;
}

int total(const std::vector<Leg>& legs) {
  int n = 0;
  for (const Leg& l : legs) n += l.frames + l.pause;
  return n;
}

// ---- Medical centre ----------------------------------------------------------

void medicalClips() {
  const Point c = pt(1.5, 1.5);
  const Point desk = pt(2.32, 0.82), bedSide = pt(1.4, 2.35), bed = pt(1.88, 2.42, 8);
  {
    Builder b("vcustomer1_medical_342");
    b.standFrame();
    bool first = true;
    for (int look : looks1()) {
      // To the doctor's desk for a word, then onto the bed (119 frames).
      b.label(lookLabel(look, "center_to_place"));
      std::vector<Leg> in = {{desk, first ? 11 : 12, 60, Side::Front, false}, {bedSide, 40}};
      Point at = route(b, look, c, in);
      b.add(guestPicture({look, Pose::Lie, 1, Side::Front, true, 0.86}), bed, (first ? 118 : 119) - total(in) - 1);
      (void)at;
      b.label(lookLabel(look, "place"));
      InsideFrame rest{guestPicture({look, Pose::Lie, 1, Side::Front, true, 0.86}), bed};
      rest.more = {guestPicture({look, Pose::Lie, 2, Side::Front, true, 0.86})};
      rest.hold = 40;
      b.add(rest);
      b.cue(InsideCue::Stop);
      b.label(lookLabel(look, "place_to_center"));
      pauseAt(b, look, bedSide, 1, Side::Front, false);
      b.walk(look, bedSide, c, 8);
      b.atCentre(look, c);
      first = false;
    }
    keep(b.finish());
  }
  {
    // The partner waits on the seats under the eye chart (42 frames).
    Builder b("vcustomer2_Medical_334");
    b.standFrame();
    const Point seatFront = pt(0.7, 1.42), seat = pt(0.3, 1.42, 5.7);
    bool first = true;
    for (int look : looks2()) {
      b.label(lookLabel(look, "center_to_place"));
      b.walk(look, c, seatFront, first ? 29 : 30);
      b.add(guestPicture({look, Pose::Sit, 1, Side::Front, true}), seat);
      b.label(lookLabel(look, "place"));
      InsideFrame rest{guestPicture({look, Pose::Sit, 1, Side::Front, true}), seat};
      rest.more = {guestPicture({look, Pose::Sit, 4, Side::Front, true})};
      rest.hold = 60;
      b.add(rest);
      b.cue(InsideCue::Stop);
      b.label(lookLabel(look, "place_to_center"));
      pauseAt(b, look, seatFront, 1, Side::Front, true);
      b.walk(look, seatFront, c, 8);
      b.atCentre(look, c);
      first = false;
    }
    keep(b.finish());
  }
  {
    // The nurse: serving walks to the bed and back (frames 2..160, again and
    // again); after a guest a wave (161..174), then standing by the desk.
    Builder b("emp_medical_335");
    const Point post = pt(1.8, 0.36), side = pt(1.38, 2.05);
    b.label("stand");
    b.add(staffPicture(Uniform::Nurse, StaffMove::Stand, 0, 0, Side::Front, true), post);
    b.cue(InsideCue::Stop);
    b.label("anim");
    auto walkStaff = [&](Point a, Point e, int n) {
      Side s;
      bool m;
      facing({e.x - a.x, e.y - a.y}, s, m);
      b.along(a, e, n, [&](int k) { return staffPicture(Uniform::Nurse, StaffMove::Walk, (k / 2) % 8, 8, s, m); });
    };
    walkStaff(post, side, 30);
    for (int k = 0; k < 48; ++k)
      b.add(staffPicture(Uniform::Nurse, StaffMove::Serve, k % 12, 12, Side::Back, false), side);
    walkStaff(side, post, 30);
    for (int k = 0; k < 51; ++k)
      b.add(staffPicture(Uniform::Nurse, StaffMove::Serve, k % 16, 16, Side::Front, true), post);
    b.cue(InsideCue::Replay, "anim");
    b.label("anim2");
    for (int k = 0; k < 14; ++k)
      b.add(staffPicture(Uniform::Nurse, StaffMove::Wave, k % 7, 7, Side::Front, true), post);
    b.cue(InsideCue::StopOnStand);
    keep(b.finish());
  }
  children("Medical", {{"employee", "emp_medical_335", ""},
                       {"visitor1", "vcustomer1_medical_342", ""},
                       {"visitor2", "vcustomer2_Medical_334", ""}});
}

// ---- Minimarket ----------------------------------------------------------------

void minimarketClips() {
  const Point c = pt(2.5, 1.5);
  const Point till = pt(2.82, 0.62);
  {
    Builder b("vcustomer1_Minimarket_330");
    b.standFrame();
    bool first = true;
    for (int look : looks1()) {
      // Along the gondola, to the wall shelves, resting there (101 frames);
      // then to the till and back (31).
      b.label(lookLabel(look, "center_to_place"));
      std::vector<Leg> in = {{pt(1.72, 2.3), first ? 13 : 14, 20, Side::Back, true},
                             {pt(0.66, 2.3), 14, 20, Side::Back, true},
                             {pt(0.66, 1.35), 12, 20, Side::Back, true}};
      Point at = route(b, look, c, in);
      b.label(lookLabel(look, "place"));
      InsideFrame rest{guestPicture(standing(look, Side::Back, true)), at};
      rest.more = {guestPicture(standing(look, Side::Back, false))};
      rest.hold = 45;
      b.add(rest);
      b.cue(InsideCue::Stop);
      b.label(lookLabel(look, "place_to_center"));
      std::vector<Leg> out = {{pt(1.75, 0.7), 12}, {till, 6, 4, Side::Back, true}, {c, 8}};
      route(b, look, at, out);
      b.atCentre(look, c);
      first = false;
    }
    keep(b.finish());
  }
  {
    // The partner strolls the aisles round and round (102 frames, again).
    Builder b("vcustomer2_Minimarket_329");
    b.standFrame();
    bool first = true;
    for (int look : looks2()) {
      b.label(lookLabel(look, "center_to_place"));
      std::vector<Leg> loop = {{pt(1.75, 2.45), first ? 15 : 16, 16, Side::Back, true},
                               {pt(0.75, 2.45), 14, 14, Side::Back, true},
                               {pt(0.75, 0.75), 16, 8, Side::Back, true},
                               {pt(1.8, 0.75), 10},
                               {c, 8}};
      route(b, look, c, loop);
      b.cue(InsideCue::Replay, lookLabel(look, "center_to_place"));
      b.label(lookLabel(look, "place_to_center"));
      route(b, look, c, {{till, 7}});
      b.walk(look, till, c, 7);
      b.atCentre(look, c);
      first = false;
    }
    keep(b.finish());
  }
  {
    // The cashier behind the till: scanning (repeats), a wave after a sale.
    Builder b("employeeMinimarket");
    const Point post = pt(2.14, 0.56);
    const double cut = -6.8;
    b.label("stand");
    b.add(staffPicture(Uniform::Shopkeeper, StaffMove::Stand, 0, 0, Side::Front, true, cut), post);
    b.cue(InsideCue::Stop);
    b.label("anim");
    for (int k = 0; k < 24; ++k)
      b.add(staffPicture(Uniform::Shopkeeper, StaffMove::Serve, k % 12, 12, Side::Front, true, cut), post);
    b.cue(InsideCue::Replay, "anim");
    b.label("anim2");
    for (int k = 0; k < 12; ++k)
      b.add(staffPicture(Uniform::Shopkeeper, StaffMove::Wave, k % 6, 6, Side::Front, true, cut), post);
    b.cue(InsideCue::StopOnStand);
    keep(b.finish());
  }
  children("Minimarket", {{"employee", "employeeMinimarket", ""},
                          {"visitor1", "vcustomer1_Minimarket_330", ""},
                          {"visitor2", "vcustomer2_Minimarket_329", ""}});
}

// ---- Spa ------------------------------------------------------------------------

void spaClips() {
  const Point c = pt(1.5, 0.5);
  const Point tableSide = pt(1.28, 1.2), table = pt(1.3, 1.57, 10.5);
  {
    Builder b("vcustomer1_spa_357");
    b.standFrame();
    bool first = true;
    for (int look : looks1()) {
      // Ten walking frames, the last asking for the treatment pose; the
      // pose (one picture per level) stops and shows the towel; the walk
      // back takes the towel off on its first frame.
      b.label(lookLabel(look, "center_to_place"));
      b.walk(look, c, tableSide, first ? 9 : 10);
      b.cue(InsideCue::AnimePlace, lookLabel(look, "place"));
      b.label(lookLabel(look, "place"));
      InsideFrame pose{guestPicture({look, Pose::Lie, 1, Side::Front, false, 0.86}), table};
      pose.more = {guestPicture({look, Pose::Lie, 3, Side::Front, false, 0.86}),
                   guestPicture({look, Pose::Lie, 4, Side::Front, false, 0.86})};
      pose.byLevel = true;
      b.add(pose);
      b.cue(InsideCue::ShowTowel);
      b.label(lookLabel(look, "place_to_center"));
      b.add(guestPicture({look, Pose::Lie, 2, Side::Front, false, 0.86}), table);
      b.cue(InsideCue::HideTowel);
      pauseAt(b, look, tableSide, 1, Side::Front, false);
      b.walk(look, tableSide, c, 7);
      b.atCentre(look, c);
      first = false;
    }
    keep(b.finish());
  }
  {
    // The partner waits on a cushion by the lotus bowl.
    Builder b("vcustomer2_spa_356");
    b.standFrame();
    const Point cushion = pt(0.62, 0.62, 5), before = pt(0.95, 0.62);
    bool first = true;
    for (int look : looks2()) {
      b.label(lookLabel(look, "center_to_place"));
      b.walk(look, c, before, first ? 9 : 10);
      b.label(lookLabel(look, "place"));
      GuestPic sit{look, Pose::Sit, 1, Side::Front, true};
      sit.stool = 0x7FCFC4;
      b.add(guestPicture(sit), cushion);
      b.cue(InsideCue::Stop);
      b.label(lookLabel(look, "place_to_center"));
      pauseAt(b, look, before, 1, Side::Front, false);
      b.walk(look, before, c, 8);
      b.atCentre(look, c);
      first = false;
    }
    keep(b.finish());
  }
  {
    // The masseuse: kneading (2..16, holding the last), a bow (17..29).
    // She stands at the table's near side, by the guest's feet.
    Builder b("EmployeeSpa_352");
    const Point post = pt(1.8, 0.8), work = pt(1.74, 1.24);
    b.label("stand");
    b.add(staffPicture(Uniform::Masseuse, StaffMove::Stand, 0, 0, Side::Back, false), post);
    b.cue(InsideCue::Stop);
    b.label("anim");
    b.along(post, work, 14, [](int k) {
      return staffPicture(Uniform::Masseuse, StaffMove::Walk, (k / 2) % 8, 8, Side::Back, true);
    });
    InsideFrame knead{staffPicture(Uniform::Masseuse, StaffMove::Reach, 0, 8, Side::Back, false), work};
    for (int k = 1; k < 8; ++k) knead.more.push_back(staffPicture(Uniform::Masseuse, StaffMove::Reach, k, 8, Side::Back, false));
    knead.hold = 3;
    b.add(knead);
    b.cue(InsideCue::Stop);
    b.label("anim2");
    for (int k = 0; k < 13; ++k)
      b.add(staffPicture(Uniform::Masseuse, StaffMove::Bow, k, 12, Side::Front, false), post);
    b.cue(InsideCue::StopOnStand);
    keep(b.finish());
  }
  {
    // The towel over the guest on the table, one colour per level.
    Builder b("booth_selimutSpa_359");
    const Color colors[3] = {WHITE, 0xF7C6D9, 0xBFE6DE};
    for (int level = 1; level <= 3; ++level) {
      b.add(picture("spaTowel/" + std::to_string(level), [c = colors[level - 1]](Painter& p) {
              const double i0 = 1.1, i1 = 1.6, j0 = 1.4, j1 = 1.75, z0 = 10.4, z1 = 11.8;
              isoBox(p, i0, j0 - 0.01, i1, j1 + 0.01, z0, z1, c);
              for (double i = i0 + 0.08; i < i1; i += 0.12) {
                Point a = bp(i, j0, z1), e = bp(i, j1, z1);
                p.newPath();
                p.moveTo(a.x, a.y);
                p.lineTo(e.x, e.y);
                p.stroke(shade(c, -0.12), 0.5, 0.8);
              }
            }),
            {});
      b.cue(InsideCue::Stop);
    }
    keep(b.finish());
  }
  children("Spa", {{"visitor1", "vcustomer1_spa_357", ""},
                   {"selimut", "booth_selimutSpa_359", ""},
                   {"employee", "EmployeeSpa_352", ""},
                   {"visitor2", "vcustomer2_spa_356", ""}});
}

// ---- Restaurants ------------------------------------------------------------------

struct Diner {
  Point seat;
  Side side;
  bool mirror;
  double cut = 1e9;
  Color stool = 0;
};

// Frame n is look n eating at its seat (a still pose that keeps eating).
void dinerClip(const std::string& name, const Diner& d) {
  Builder b(name);
  for (int look = 1; look <= GUEST_KINDS; ++look) {
    if (look >= 17 && look <= 24) {
      b.blank();
    } else {
      GuestPic g{look, Pose::Sit, 1, d.side, d.mirror, 1, d.cut};
      g.stool = d.stool;
      InsideFrame f{guestPicture(g), d.seat};
      g.frame = 2;
      f.more = {guestPicture(g)};
      g.frame = 1;
      f.more.push_back(guestPicture(g));
      g.frame = 4;
      f.more.push_back(guestPicture(g));
      f.hold = 24;
      b.add(f);
    }
    b.cue(InsideCue::Stop);
  }
  keep(b.finish());
}

// A staff clip: "stand", and "anim" serving for `frames` frames, again and
// again; no "anim2" (it stops on "stand").
void serverClip(const std::string& name, Uniform u, Point at, Side side, bool mirror, int frames, double cut = 1e9) {
  Builder b(name);
  b.label("stand");
  b.add(staffPicture(u, StaffMove::Stand, 0, 0, side, mirror, cut), at);
  b.cue(InsideCue::Stop);
  b.label("anim");
  for (int k = 0; k < frames - 1; ++k) {
    StaffMove m = (k / 30) % 3 == 2 ? StaffMove::Bow : StaffMove::Serve;
    b.add(staffPicture(u, m, m == StaffMove::Bow ? (k % 30) * 12 / 30 : k % 15, m == StaffMove::Bow ? 12 : 15, side,
                       mirror, cut),
          at);
  }
  b.cue(InsideCue::Replay, "anim");
  keep(b.finish());
}

void restaurants() {
  // Bar: on the stools at the counter, the barman behind it.
  dinerClip("vcustomer1_Bar", {pt(1.1, 1.05, 9.5), Side::Back, true});
  dinerClip("vcustomer2_Bar", {pt(1.1, 0.6, 9.5), Side::Back, true});
  serverClip("employeeBar", Uniform::Barman, pt(0.47, 1.2), Side::Front, true, 90, -10.2);
  children("Bar", {{"employee", "employeeBar", ""},
                   {"visitor1", "vcustomer1_Bar", ""},
                   {"visitor2", "vcustomer2_Bar", ""}});

  // India: the chair at the first table, the partner across it on a pouffe.
  dinerClip("vcustomer1_IndiaResto_283", {pt(0.35, 0.75, 6.5), Side::Front, true, -1.2});
  dinerClip("vcustomer2_IndiaResto", {pt(0.98, 0.75, 6.5), Side::Back, true, 1e9, 0xB8362E});
  serverClip("employeeIndiaResto", Uniform::Curry, pt(0.62, 1.62), Side::Front, false, 100);
  children("IndiaResto", {{"employee", "employeeIndiaResto", ""},
                          {"visitor1", "vcustomer1_IndiaResto_283", ""},
                          {"visitor2", "vcustomer2_IndiaResto", ""}});

  // Japan: kneeling on the cushions either side of the low table.
  dinerClip("vcustomer1_JapanResto", {pt(0.35, 1.25, 3.5), Side::Front, true, 1.5});
  dinerClip("vcustomer2_JapanResto", {pt(1.05, 1.25, 3.5), Side::Back, true, 1.5});
  serverClip("employeeJapanResto", Uniform::Sushi, pt(1.0, 1.72), Side::Front, false, 100);
  children("JapanResto", {{"employee", "employeeJapanResto", ""},
                          {"visitor1", "vcustomer1_JapanResto", ""},
                          {"visitor2", "vcustomer2_JapanResto", ""}});

  // West: the chair at the round table, the partner across it; the cook at
  // the counter by the wall.
  dinerClip("vcustomer1_BaratResto", {pt(0.35, 0.6, 6.5), Side::Front, true, -2.2});
  dinerClip("vcustomer2_BaratResto", {pt(1.0, 0.6, 6.5), Side::Back, true, 1e9, 0xD63A34});
  serverClip("BaratRestoemp_297", Uniform::Chef, pt(0.55, 1.3), Side::Back, false, 115);
  children("BaratResto", {{"employee", "BaratRestoemp_297", ""},
                          {"visitor1", "vcustomer1_BaratResto", ""},
                          {"visitor2", "vcustomer2_BaratResto", ""}});
}

}  // namespace

void buildServices() {
  medicalClips();
  minimarketClips();
  spaClips();
  restaurants();
}

}  // namespace pq::art::inside
