// The walk-in facilities' and stands' side of their inside clips: which
// segments each kind plays on its guest's figures, which labels it waits
// for before the guest steps out, and its staff while it serves, opens and
// closes.
#include <algorithm>
#include <string>
#include <vector>

#include "pack/instance/balon.h"
#include "pack/instance/booths/booth_clips.h"
#include "pack/instance/booths/booth_kinds.h"
#include "pack/instance/visitor.h"

namespace pq {

namespace {

// One kind's visit: the segments played on arrival (figure 1, the
// partner), the labels it rests under, the return, and whether it is a
// restaurant (still poses, no segments) or has staff.
struct Visit {
  std::string in1, in2;
  // Label suffixes; the figure may leave under any one of them.
  std::vector<std::string> rest;
  std::string back;
  bool restaurant = false;
  bool staffed = false;
};

// The visits are built once and shared, so the returned reference stays valid. In the Pool the two
// figures arrive differently, "goswim" for the first and "anim" for the partner, but both return
// with "anim_to_center".
const Visit& visitOf(const std::string& kind) {
  static const Visit place{"center_to_place", "center_to_place", {"_place"}, "place_to_center"};
  static const Visit served{"center_to_place", "center_to_place", {"_place"}, "place_to_center", false, true};
  static const Visit jacuzzi{"anim", "anim", {"_swim", "_anim"}, "anim_to_center"};
  static const Visit golf{"anim", "anim", {"_place"}, "out"};
  static const Visit pool{"goswim", "anim", {"_swim", "_anim"}, "anim_to_center"};
  static const Visit sauna{"center_to_duduk", "center_to_duduk", {"_duduk"}, "duduk_to_center"};
  static const Visit restaurant{"", "", {}, "", true, true};
  if (kind == "Jacuzi") return jacuzzi;
  if (kind == "Golf") return golf;
  if (kind == "Pool") return pool;
  if (kind == "Sauna") return sauna;
  if (kind == "Medical" || kind == "Minimarket" || kind == "Spa") return served;
  if (kind == "Bar" || kind == "BaratResto" || kind == "IndiaResto" || kind == "JapanResto") return restaurant;
  return place;  // Arcade, Gym
}

// Null when there is no customer or it is not a Visitor, so callers test the result.
Visitor* customerOf(const Booth& b) { return dynamic_cast<Visitor*>(b.customer); }

}  // namespace

// ---- Walk-in facilities -------------------------------------------------------------

void WalkInFacility::initClip() {
  const InsideClips in = insideClips(*mclip);
  if (in.visitor1) {
    if (jenis == "Golf")
      in.visitor1->init();
    else
      in.visitor1->hiding();
  }
  if (in.visitor2) in.visitor2->hiding();
  if (in.employee) in.employee->hiding();
}

void WalkInFacility::roomSelimut() {
  // The spa's towel takes the level's frame, shown or not.
  if (!mclip || jenis != "Spa") return;
  if (InsidePropClip* towel = insideClips(*mclip).selimut) {
    // showing() also makes the towel visible, so the old visibility is kept and put back. The
    // level is held to frames 1 to 3: level 0 gives frame 1, level 5 gives frame 3.
    const bool shown = towel->visible;
    towel->showing(static_cast<int>(std::clamp<uint32_t>(level_, 1, 3)));
    towel->visible = shown;
  }
}

// Must run before the figures play, because anime() builds its label from the clip's `jenis`. A
// single guest of kind 7 gives visitor1 look 7 and leaves visitor2 alone; a couple's kind is split
// into two looks. Without a Visitor the earlier values stay.
void WalkInFacility::initializeCustomer() {
  Visitor* g = customerOf(*this);
  if (!g) return;
  single = g->single;
  _jenisCustomer = g->jenis;
  const InsideLooks looks = insideLooks(g->jenis);
  _jenisVisitor1 = single ? g->jenis : looks.v1;
  const InsideClips in = insideClips(*mclip);
  if (!single && in.visitor2) in.visitor2->jenis = looks.v2;
  if (in.visitor1) in.visitor1->jenis = _jenisVisitor1;
}

std::string WalkInFacility::visitor1label() {
  const InsideClips in = insideClips(*mclip);
  _label = in.visitor1 ? in.visitor1->currentLabel() : std::string();
  return _label;
}

void WalkInFacility::playFigures(const std::string& segment, const std::string& partnerSegment) {
  const InsideClips in = insideClips(*mclip);
  if (in.visitor1) in.visitor1->anime(segment);
  if (!single && in.visitor2) in.visitor2->anime(partnerSegment);
}

void WalkInFacility::enteringAnim() {
  Booth::enteringAnim();
  initializeCustomer();
  const Visit& v = visitOf(jenis);
  const InsideClips in = insideClips(*mclip);
  if (v.restaurant) {
    if (in.visitor1) in.visitor1->anime();
    if (!single && in.visitor2) in.visitor2->anime();
  } else {
    playFigures(v.in1, v.in2);
  }
  if (v.staffed && in.employee) in.employee->anim();
}

// Starts the way back only while visitor1 rests. With look 7 in the Gym, "v7_place" matches and
// both figures play "place_to_center"; under another label nothing happens and a later call tries
// again. Once the return plays, the label no longer matches, so it is not restarted.
void WalkInFacility::goActivity() {
  const Visit& v = visitOf(jenis);
  if (v.restaurant) return;
  const std::string label = visitor1label();
  for (const std::string& rest : v.rest)
    if (label == lookLabel(_jenisVisitor1, rest)) {
      playFigures(v.back, v.back);
      return;
    }
}

void WalkInFacility::stepOut() {
  const InsideClips in = insideClips(*mclip);
  if (in.visitor1) in.visitor1->hiding();
  if (in.visitor2) in.visitor2->hiding();
  if (Visitor* g = customerOf(*this)) {
    g->dir(-1, 0);
    g->visible = true;
  }
}

// Leaving takes repeated calls: one under a resting label starts the return, and a later one under
// "_center" lets the guest out. Only visitor1's label decides; the partner is hidden along with
// it.
void WalkInFacility::cekGoOutside() {
  const InsideClips in = insideClips(*mclip);
  if (!in.visitor1) {
    // No figures to wait for: the customer simply shows again.
    Booth::cekGoOutside();
    return;
  }
  if (visitOf(jenis).restaurant) {
    // stepOut hides visitor1, so further calls do not turn and show the guest again.
    if (in.visitor1->visible) stepOut();
    return;
  }
  if (visitor1label() == lookLabel(_jenisVisitor1, "_center"))
    stepOut();
  else
    goActivity();
}

void WalkInFacility::outAnim(MapGuest* guest) {
  (void)guest;
  if (!visitOf(jenis).staffed) return;
  if (BoothStaffClip* e = insideClips(*mclip).employee) e->anim2();
}

void WalkInFacility::tutupBoothKhusus() {
  if (!visitOf(jenis).staffed) return;
  BoothStaffClip* e = insideClips(*mclip).employee;
  if (!e) return;
  // An open building shows its staff through "anim2", or standing where the kind lacks it; a
  // closed one hides them.
  if (opened)
    e->anim2();
  else
    e->hiding();
}

// Picks up a visit already in progress. A guest in the middle of the activity is hidden and the
// visit's animation starts again from its arrival segment; one who is only inside gets the doorway
// view of the walls.
void WalkInFacility::bridgeContinue() {
  Visitor* g = customerOf(*this);
  if (!g) return;
  initializeCustomer();
  const int32_t base = static_cast<int32_t>(g->dataUsedTimer(jenis));
  // Both parts are signed before the subtraction, so a level value above the base gives a negative
  // timer: 3 - 5 = -2.
  used_timer = base - static_cast<int32_t>(levelValue("UT", level_));
  if (g->activityInBooth) {
    if (g->balon) g->balon->forceToClose();
    g->visible = false;
    enteringAnim();
  } else if (g->insideBooth) {
    if (g->balon) g->balon->forceToClose();
    wallOnEnter();
  }
}

// ---- Stands -------------------------------------------------------------------------

void Stand::initClip() {
  const InsideClips in = insideClips(*mclip);
  if (in.tutup) in.tutup->hiding();
  if (in.employee) in.employee->hiding();
}

void Stand::tutupBoothKhusus() {
  const InsideClips in = insideClips(*mclip);
  // The shutter is simply the opposite of open, so this can be called repeatedly.
  if (in.tutup) in.tutup->visible = !opened;
  if (in.employee) {
    // A seller already in view is left alone, so a repeated call on an open stand does not cut off
    // the serving animation.
    if (!opened)
      in.employee->hiding();
    else if (!in.employee->visible)
      in.employee->anim2();  // standing; the gift shop's seller waves first
  }
}

void Stand::enteringAnim() {
  Booth::enteringAnim();
  if (jenis != "Giftshop") return;
  if (BoothStaffClip* e = insideClips(*mclip).employee) e->anim();
}

void Stand::outAnim(MapGuest* guest) {
  (void)guest;
  if (jenis != "Giftshop") return;
  if (BoothStaffClip* e = insideClips(*mclip).employee) e->anim2();
}

}  // namespace pq
