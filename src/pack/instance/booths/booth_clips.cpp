// The clips inside buildings: their timelines made from the art's layouts
// (labels and frame scripts), their operations, and how a building's art
// gets them.
#include "pack/instance/booths/booth_clips.h"

#include <map>
#include <memory>

#include "art/booth_clip_art.h"
#include "pack/catalogue.h"
#include "pack/instance/booths/booth.h"

namespace pq {

// A timeline and the layout it was made from.
struct InsideArt {
  // Clips are made from this very object, and artOfKind recognises them by its address, so it must
  // not be copied or moved once in use.
  ClipKind kind;
  const art::InsideLayout* layout;
};

namespace {

// What a frame's cue does to its clip.
void runCue(Clip& c, art::InsideCue cue, const std::string& arg) {
  using art::InsideCue;
  // Cues run as frame scripts. Those that need a building, a ball or a towel look it up each time
  // and do nothing further when it is absent.
  switch (cue) {
    case InsideCue::Stop:
      c.stop();
      break;
    case InsideCue::PakaiSelimut:
      // Holds the frame on which the blanket is put on; the cue that takes it off lets the
      // timeline run on.
      c.stop();
      if (Booth* b = boothOf(c)) b->pakaiSelimut();
      break;
    case InsideCue::BukaSelimut:
      if (Booth* b = boothOf(c)) b->bukaSelimut();
      break;
    case InsideCue::StartBall:
      c.stop();
      if (auto* g = dynamic_cast<BoothGuestClip*>(&c))
        if (GolfBallClip* ball = g->bola()) ball->anime();
      break;
    case InsideCue::Replay:
      c.stop();
      // Playing again from the given label makes an endless loop of one segment, although the
      // timeline itself does not loop.
      c.gotoAndPlay(arg);
      break;
    case InsideCue::AnimePlace:
      c.gotoAndStop(arg);
      break;
    case InsideCue::ShowTowel:
      c.stop();
      if (auto* g = dynamic_cast<BoothGuestClip*>(&c))
        if (InsidePropClip* t = g->towel()) t->showing(static_cast<int>(g->boothLevel()));
      break;
    case InsideCue::HideTowel:
      if (auto* g = dynamic_cast<BoothGuestClip*>(&c))
        if (InsidePropClip* t = g->towel()) t->hiding();
      break;
    case InsideCue::StopOnStand:
      c.gotoAndStop("stand");
      break;
    case InsideCue::SwingAgain:
      c.stop();
      // The ball may still be on its level's label here, where anime would do nothing; animeAgain
      // restarts without that test.
      if (auto* ball = dynamic_cast<GolfBallClip*>(&c)) ball->animeAgain();
      break;
  }
}

const InsideArt* insideArt(const std::string& name) {
  // Each timeline is built once and kept for the whole run. The unique_ptr keeps its address fixed
  // while the map grows, which clips and artOfKind rely on. An unknown name is not stored and is
  // looked up again next time.
  static std::map<std::string, std::unique_ptr<InsideArt>> made;
  auto it = made.find(name);
  if (it != made.end()) return it->second.get();
  const art::InsideLayout* l = art::insideLayout(name);
  if (!l) return nullptr;
  auto a = std::make_unique<InsideArt>(InsideArt{ClipKind(name, l->frames), l});
  a->kind.loops(false);
  for (const auto& [frame, label] : l->labels) a->kind.label(frame, label);
  for (const auto& c : l->cues) {
    art::InsideCue cue = c.cue;
    std::string arg = c.arg;
    // The script holds its own copies of the cue and its argument, and gets the clip it acts on as
    // a parameter, so one timeline serves many clips.
    a->kind.script(c.frame, [cue, arg](Clip& clip) { runCue(clip, cue, arg); });
  }
  return made.emplace(name, std::move(a)).first->second.get();
}

const InsideArt* artOfKind(const ClipKind& kind) {
  const InsideArt* a = insideArt(kind.name());
  // A kind from elsewhere with the same name fails the address test. Its clip then has no layout
  // and draws like a plain Clip.
  return a && &a->kind == &kind ? a : nullptr;
}

void restOnStand(Clip& c) {
  if (c.kind().frameOfLabel("stand") > 0)
    c.gotoAndStop("stand");
  else
    c.gotoAndStop(1);
}

// The style decides two things in the guest clips: Spa gives access to the towel, and Restaurant
// makes hiding leave the frame alone.
GuestClipStyle styleOf(const std::string& kind) {
  if (kind == "Cottage" || kind == "Lodge") return GuestClipStyle::Room;
  if (kind == "Golf") return GuestClipStyle::Golf;
  if (kind == "Spa") return GuestClipStyle::Spa;
  if (kind == "Bar" || kind == "BaratResto" || kind == "IndiaResto" || kind == "JapanResto")
    return GuestClipStyle::Restaurant;
  return GuestClipStyle::Facility;
}

}  // namespace

// ---- Looks and labels ---------------------------------------------------------

bool isVisitor1Look(uint32_t look) { return (look >= 1 && look <= 16) || (look >= 25 && look <= 29); }

bool isVisitor2Look(uint32_t look) {
  // A narrower set than the first figure's: look 2, for example, can be visitor1 but not visitor2.
  switch (look) {
    case 1: case 3: case 5: case 7: case 10: case 12: case 14: case 16: return true;
    default: return false;
  }
}

InsideLooks insideLooks(uint32_t guestKind) {
  const Value& rows = serbi().dataOb["Visitor"];
  const std::string key = "Visitor" + std::to_string(guestKind);
  if (!rows.has(key)) return {};
  const Value& ref = rows[key];
  // A row with sex 3 and both jenis entries stands for two figures. Both looks must be drawable in
  // their places: 4 and 7 are accepted, while 7 and 4 give an empty result, not a single figure.
  if (ref.has("sex") && ref["sex"].i() == 3 && ref.has("jenis1") && ref.has("jenis2")) {
    InsideLooks l{ref["jenis1"].u32(), ref["jenis2"].u32()};
    if (isVisitor1Look(l.v1) && isVisitor2Look(l.v2)) return l;
    return {};
  }
  // For any other row the guest kind's number is itself the look, with 0 for no second figure.
  return isVisitor1Look(guestKind) ? InsideLooks{guestKind, 0} : InsideLooks{};
}

std::string segmentLabel(uint32_t look, const std::string& segment) {
  return "v" + std::to_string(look) + "_" + segment;
}

// Unlike segmentLabel this puts in no underscore: look 3 with "_in" gives "v3_in", and with "in"
// it gives "v3in".
std::string lookLabel(uint32_t look, const std::string& suffix) { return "v" + std::to_string(look) + suffix; }

bool atLabel(const Clip& clip, uint32_t look, const std::string& suffix) {
  return clip.currentLabel() == lookLabel(look, suffix);
}

Booth* boothOf(const DisplayObject& clip) {
  // The climb starts at the parent, so a clip must already be attached below a building; otherwise
  // the result is null.
  for (DisplayObject* p = clip.parent(); p; p = p->parent())
    if (auto* b = dynamic_cast<Booth*>(p)) return b;
  return nullptr;
}

// ---- InsideClip -----------------------------------------------------------------

InsideClip::InsideClip(const ClipKind& kind) : Clip(kind), art_(artOfKind(kind)) { mouseEnabled = false; }

Content InsideClip::content() const {
  if (!art_) return Clip::content();
  const art::InsideLayout& l = *art_->layout;
  // The picture depends on the level and the tick as well as the frame, so one frame can show
  // different pictures. A result of 0 draws nothing.
  const int pic = l.pictureAt(currentFrame(), boothLevel(), tick_);
  if (pic == 0 || !l.pictures) return {};
  Content c = l.pictures->frameContent(pic);
  // Frames count from 1 and the layout's array from 0. The frame's offset is added to the
  // picture's own origin.
  const Point at = l.frame[currentFrame() - 1].at;
  c.origin.x += at.x;
  c.origin.y += at.y;
  return c;
}

void InsideClip::advanceFrame() {
  ++tick_;
  Clip::advanceFrame();
}

uint32_t InsideClip::boothLevel() const {
  const Booth* b = boothOf(*this);
  // A clip outside a building, or in one at level 0, counts as level 1, so the level can serve as
  // a frame or label number.
  return b && b->level_ >= 1 ? b->level_ : 1;
}

// ---- Guest clips ----------------------------------------------------------------

BoothGuestClip::BoothGuestClip(const ClipKind& kind, GuestClipStyle style) : InsideClip(kind), style_(style) {}

GolfBallClip* BoothGuestClip::bola() const { return child<GolfBallClip>("bola"); }

InsidePropClip* BoothGuestClip::towel() const {
  if (style_ != GuestClipStyle::Spa || !parent()) return nullptr;
  // The towel is a sibling of the guest, not a child, so it is found through the parent. Other
  // styles get null, and their hiding does not touch a prop of that name.
  return parent()->child<InsidePropClip>("selimut");
}

void BoothGuestClip::hiding() {
  visible = false;
  // A restaurant guest keeps its frame and is just made invisible.
  if (style_ == GuestClipStyle::Restaurant) return;
  restOnStand(*this);
  if (GolfBallClip* ball = bola()) ball->hiding();
  if (InsidePropClip* t = towel()) t->hiding();
}

void BoothGuestClip::init() {
  if (GolfBallClip* ball = bola()) ball->init();
  hiding();
}

void BoothGuestClip::anime(const std::string& segment) {
  const std::string label = segmentLabel(jenis, segment);
  // A look without this segment hides the figure, so the previous segment does not stay on show.
  // Look 3 with "eat" would need the label "v3_eat".
  if (kind().frameOfLabel(label) == 0) {
    visible = false;
    return;
  }
  gotoAndPlay(label);
  visible = true;
}

void BoothGuestClip::anime() {
  // Here the look is a frame number. One outside the timeline leaves the frame as it is, but the
  // figure is still shown.
  if (jenis >= 1 && static_cast<int>(jenis) <= totalFrames()) gotoAndStop(static_cast<int>(jenis));
  visible = true;
}

void BoothGuestClip::standby() { gotoAndStop("none"); }

// ---- Staff ------------------------------------------------------------------------

BoothStaffClip::BoothStaffClip(const ClipKind& kind) : InsideClip(kind) {}

void BoothStaffClip::hiding() {
  restOnStand(*this);
  visible = false;
}

void BoothStaffClip::anim() {
  visible = true;
  gotoAndPlay("anim");
}

void BoothStaffClip::anim2() {
  visible = true;
  // Art without a second animation shows the figure standing, so callers need not test for it.
  if (kind().frameOfLabel("anim2") > 0)
    gotoAndPlay("anim2");
  else
    restOnStand(*this);
}

// ---- The golf ball ------------------------------------------------------------------

GolfBallClip::GolfBallClip(const ClipKind& kind) : InsideClip(kind) {}

void GolfBallClip::init() { hiding(); }

void GolfBallClip::hiding() {
  visible = false;
  restOnStand(*this);
}

void GolfBallClip::anime() {
  if (currentLabel() != "anim" + std::to_string(boothLevel())) animeAgain();
}

void GolfBallClip::animeAgain() {
  // Levels above 3 share the third swing: level 5 plays "anim3".
  gotoAndPlay("anim" + std::to_string(std::min<uint32_t>(boothLevel(), 3)));
  visible = true;
}

// ---- Props ------------------------------------------------------------------------

InsidePropClip::InsidePropClip(const ClipKind& kind) : InsideClip(kind) {}

void InsidePropClip::showing(int frame) {
  gotoAndStop(frame);
  visible = true;
}

void InsidePropClip::showing(const std::string& label) {
  gotoAndStop(label);
  visible = true;
}

// The frame is kept, and both forms of showing choose a new one before the prop appears again.
void InsidePropClip::hiding() { visible = false; }

// ---- Finding and making ---------------------------------------------------------------

InsideClips insideClips(const DisplayObject& art) {
  InsideClips c;
  c.visitor1 = art.child<BoothGuestClip>("visitor1");
  c.visitor2 = art.child<BoothGuestClip>("visitor2");
  c.employee = art.child<BoothStaffClip>("employee");
  c.selimut = art.child<InsidePropClip>("selimut");
  c.tutup = art.child<InsidePropClip>("tutup");
  // The ball sits inside the first guest, so without visitor1 there is none to find.
  c.bola = c.visitor1 ? c.visitor1->bola() : nullptr;
  return c;
}

void addInsideClips(const std::string& kind, DisplayObject& art) {
  // The order of the list matters: a child with a named parent finds it only if that parent was
  // added earlier, as a ball needs its guest.
  for (const art::InsideChild& ch : art::insideChildren(kind)) {
    const InsideArt* a = insideArt(ch.clip);
    if (!a) continue;
    std::shared_ptr<InsideClip> clip;
    if (ch.child == "visitor1" || ch.child == "visitor2")
      clip = std::make_shared<BoothGuestClip>(a->kind, styleOf(kind));
    else if (ch.child == "employee")
      clip = std::make_shared<BoothStaffClip>(a->kind);
    else if (ch.child == "bola")
      clip = std::make_shared<GolfBallClip>(a->kind);
    else
      clip = std::make_shared<InsidePropClip>(a->kind);
    // insideClips and the parent search below go by this name, so it has to match the layout's.
    clip->name = ch.child;
    restOnStand(*clip);
    // Everything but a child named "clip" starts hidden, until its own showing or animation call.
    clip->visible = ch.child == "clip";
    DisplayObject* parent = ch.parent.empty() ? &art : art.getChildByName(ch.parent);
    // A clip whose parent is not found is dropped when the shared pointer goes out of scope.
    if (parent) parent->addChild(clip);
  }
}

const ClipKind* insideClipKind(const std::string& name) {
  const InsideArt* a = insideArt(name);
  // The pointer stays valid because insideArt does not remove entries, and a clip made from it
  // passes the test in artOfKind.
  return a ? &a->kind : nullptr;
}

}  // namespace pq
