// The guest rooms' figures and blankets: a guest walks from the room's
// centre to the chair or sofa and sits, or to the bed and lies down to
// sleep, and back; the partner of a couple takes the seat and the side of
// the bed beside it.
#include "art/booth_clip_art_parts.h"

namespace pq::art::inside {

namespace {

constexpr double LIE_SCALE = 0.86;

struct RoomSpots {
  Point centre;
  Point seatFront, seat;  // where the figure stands before sitting, and the seat
  Side seatSide;
  bool seatMirror;
  Point bedSide, bed;     // beside the bed, and the lying figure's middle
  bool bedMirror;         // lying along the columns (head to the upper right)
};

struct RoomClip {
  std::string name;
  RoomSpots spots;
  const std::vector<int>* looks;
  bool first;  // visitor1: "none", the blanket calls
};

// The five segments of one look, in the order of their frame scripts: stop,
// stop, stop with the blanket on, the blanket off, stop, stop with the
// blanket on.
void roomLook(Builder& b, int look, const RoomSpots& s, bool first) {
  const std::string v = "v" + std::to_string(look) + "_";
  const GuestPic front{look, Pose::Stand, 1, Side::Front};
  const GuestPic sit{look, Pose::Sit, 1, s.seatSide, s.seatMirror};
  const GuestPic lie{look, Pose::Lie, 1, Side::Front, s.bedMirror, LIE_SCALE};
  GuestPic atSeat{look, Pose::Stand, 1, s.seatSide, s.seatMirror};
  auto sitDown = [&] {
    b.add(guestPicture(atSeat), s.seatFront);
    b.pose(sit, s.seat, 2, 1, 1);
    b.label(v + "duduk");
    InsideFrame rest{guestPicture(sit), s.seat};
    GuestPic glance = sit;
    glance.frame = 4;
    rest.more = {guestPicture(glance)};
    rest.hold = 75;
    b.add(rest);
  };
  auto standUp = [&] {
    b.pose(sit, s.seat, 1, 1, 1);
    b.add(guestPicture(atSeat), s.seatFront, 2);
  };
  auto lieDown = [&](const std::string& label) {
    b.add(guestPicture(front), s.bedSide);
    b.pose(lie, s.bed, 4, 1, 2, 2);
    b.label(label);
    GuestPic asleep = lie;
    asleep.frame = 3;
    InsideFrame rest{guestPicture(asleep), s.bed};
    asleep.frame = 4;
    rest.more = {guestPicture(asleep)};
    rest.hold = 50;
    b.add(rest);
  };
  // The partner's figure calls nothing on the room.
  auto stopHere = [&](InsideCue c = InsideCue::Stop) { b.cue(first ? c : InsideCue::Stop); };

  b.label(v + "center_to_duduk");
  b.walk(look, s.centre, s.seatFront, 10);
  sitDown();
  stopHere();

  b.label(v + "duduk_to_center");
  standUp();
  b.walk(look, s.seatFront, s.centre, 10);
  b.label(v + "center1");
  b.add(guestPicture(front), s.centre);
  stopHere();

  b.label(v + "center_to_sleep");
  b.walk(look, s.centre, s.bedSide, 10);
  lieDown(v + "sleep1");
  stopHere(InsideCue::PakaiSelimut);

  b.label(v + "sleep_to_center");
  b.pose(lie, s.bed, 1, 1, 1);
  if (first) b.cue(InsideCue::BukaSelimut);
  b.pose(lie, s.bed, 3, 2, 2);
  b.add(guestPicture(front), s.bedSide, 2);
  b.walk(look, s.bedSide, s.centre, 10);
  b.label(v + "center2");
  b.add(guestPicture(front), s.centre);
  stopHere();

  b.label(v + "duduk_to_sleep");
  standUp();
  b.walk(look, s.seatFront, s.bedSide, 12);
  lieDown(v + "sleep2");
  stopHere(InsideCue::PakaiSelimut);
}

void roomClip(const RoomClip& c) {
  Builder b(c.name);
  b.standFrame();
  if (c.first) {
    b.label("none");
    b.blank();
    b.cue(InsideCue::Stop);
  }
  for (int look : *c.looks) roomLook(b, look, c.spots, c.first);
  keep(b.finish());
}

// ---- Blankets ---------------------------------------------------------------

struct Bed {
  double i0, j0, i1, j1;
  bool alongJ;  // head at j1 (else at i0)
};

// A blanket over the bed from under the pillows to its foot, with one or two
// sleepers' shapes under it and the sheet turned down at the top.
void blanket(Painter& p, const Bed& bd, Color c, bool twoSleepers, double bump1, double bump2) {
  const double z0 = 7.8, z1 = 9.2;
  if (!bd.alongJ) {
    const double top = bd.i0 + 0.5;
    isoBox(p, top, bd.j0 + 0.02, bd.i1 - 0.01, bd.j1 - 0.02, z0, z1, c);
    isoPatch(p, top, bd.j0 + 0.02, top + 0.09, bd.j1 - 0.02, WHITE, z1 + 0.05, 1, true);
    for (double j : twoSleepers ? std::vector<double>{bump1, bump2} : std::vector<double>{bump1}) {
      Point a = bp(top + 0.18, j, z1), e = bp(bd.i1 - 0.08, j, z1);
      p.newPath();
      p.moveTo(a.x, a.y);
      p.lineTo(e.x, e.y);
      p.stroke(topFace(c), 4.2, 0.9);
      p.newPath();
      p.moveTo(a.x + 1, a.y + 2.2);
      p.lineTo(e.x + 1, e.y + 2.2);
      p.stroke(shade(c, -0.15), 0.8, 0.7);
    }
  } else {
    const double top = bd.j1 - 0.5;
    isoBox(p, bd.i0 + 0.02, bd.j0 + 0.01, bd.i1 - 0.02, top, z0, z1, c);
    isoPatch(p, bd.i0 + 0.02, top - 0.09, bd.i1 - 0.02, top, WHITE, z1 + 0.05, 1, true);
    for (double i : twoSleepers ? std::vector<double>{bump1, bump2} : std::vector<double>{bump1}) {
      Point a = bp(i, top - 0.18, z1), e = bp(i, bd.j0 + 0.08, z1);
      p.newPath();
      p.moveTo(a.x, a.y);
      p.lineTo(e.x, e.y);
      p.stroke(topFace(c), 4.2, 0.9);
      p.newPath();
      p.moveTo(a.x - 1, a.y + 2.2);
      p.lineTo(e.x - 1, e.y + 2.2);
      p.stroke(shade(c, -0.15), 0.8, 0.7);
    }
  }
}

void blanketClip(const std::string& name, const Bed& bd, const Color (&colors)[3], double bump1, double bump2) {
  Builder b(name);
  for (int level = 1; level <= 3; ++level) {
    for (bool two : {false, true}) {
      const std::string lbl = "level_" + std::to_string(level) + (two ? "_double" : "_single");
      b.label(lbl);
      b.add(picture(name + "/" + lbl, [bd, c = colors[level - 1], two, bump1, bump2](Painter& p) {
              blanket(p, bd, c, two, bump1, bump2);
            }),
            {});
      b.cue(InsideCue::Stop);
    }
  }
  keep(b.finish());
}

}  // namespace

void buildRooms() {
  // Cottage: the armchair against the upper-right wall faces the lower left;
  // the bed's head is on the upper-left wall.
  const RoomSpots cottage1{pt(1.5, 0.5),   pt(1.6, 1.18), pt(1.6, 1.56, 5.7), Side::Front, false,
                           pt(0.8, 0.78), pt(0.76, 1.24, 8), false};
  const RoomSpots cottage2{pt(1.5, 0.5),   pt(1.5, 1.2), pt(1.17, 1.22, 7.5), Side::Front, true,
                           pt(1.0, 0.86), pt(0.76, 1.6, 8), false};
  roomClip({"vcustomer1_cottage_139", cottage1, &looks1(), true});
  roomClip({"vcustomer2_cottage_137", cottage2, &looks2(), false});
  const Color cottageThrow[3] = {0x7FB7C9, FLOWER_ORANGE, CORAL};
  blanketClip("selimut_cottage", {0.14, 1.0, 1.2, 1.84, false}, cottageThrow, 1.24, 1.6);
  children("Cottage", {{"visitor2", "vcustomer2_cottage_137", ""},
                       {"visitor1", "vcustomer1_cottage_139", ""},
                       {"selimut", "selimut_cottage", ""}});

  // Lodge: the sofa on the upper-left wall faces the lower right; the bed's
  // head is on the upper-right wall.
  const RoomSpots lodge1{pt(1.5, 1.5),  pt(0.78, 0.98), pt(0.4, 0.98, 5.7), Side::Front, true,
                         pt(1.62, 2.1), pt(0.74, 2.2, 8), true};
  const RoomSpots lodge2{pt(1.5, 1.5),  pt(0.72, 0.5), pt(0.4, 0.56, 5.7), Side::Front, true,
                         pt(1.66, 2.5), pt(1.12, 2.2, 8), true};
  roomClip({"vcustomer1_lodge_45", lodge1, &looks1(), true});
  roomClip({"vcustomer2_Lodge_130", lodge2, &looks2(), false});
  const Color lodgeThrow[3] = {CORAL, TEAL, 0x8E6BD0};
  blanketClip("selimut_lodge", {0.4, 1.85, 1.45, 2.86, true}, lodgeThrow, 0.74, 1.12);
  children("Lodge", {{"visitor1", "vcustomer1_lodge_45", ""},
                     {"visitor2", "vcustomer2_Lodge_130", ""},
                     {"selimut", "selimut_lodge", ""}});
}

}  // namespace pq::art::inside
