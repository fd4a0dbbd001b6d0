/*
 * Raises one-line notices at the right edge of the screen and keeps their saved records in step
 * with them. A new banner pushes its record to `notif` of `game` and a link to itself to the
 * waiting list `belum`; notificationFunction moves one banner per call into `tampil`, where the
 * index is the slot. The first visit there runs callPlay, later ones checkUrutan, until the exit
 * tween sets `ending`. Leaving the screen and dropping the record are separate steps: isRemoved
 * sets `garbage`, and removeNotifGarbages acts on it. Meanwhile `live_` holds the shared pointers.
 */
#include "pack/instance/notif.h"

#include <algorithm>
#include <cmath>

#include "app/application.h"
#include "art/build_ui_art.h"
#include "pack/catalogue.h"
#include "platform/tween.h"

namespace pq {

namespace {

// A bounce in and out, built from the bounce out.
double bounceInOut(double t) {
  // Two mirrored halves: the first runs the bounce out backwards at half size, the second runs it
  // forwards on top of that. At t = 0.5 the second branch gives (1 + 0) / 2 = 0.5, where the first
  // half ends, so the motion has no jump.
  return t < 0.5 ? (1 - ease::bounceOut(1 - 2 * t)) / 2 : (1 + ease::bounceOut(2 * t - 1)) / 2;
}

// The catalogue name of a building kind or plant key, or the text itself.
std::string catalogueName(const std::string& section, const std::string& key) {
  const Value& s = serbi().dataOb[section];
  if (!key.empty() && s.has(key) && s.at(key).has("nama")) return s.at(key).at("nama").text();
  return key;
}

// Where the text of a body starts (the icon sits left of it).
constexpr double TEXT_X = 14;
constexpr double CAP = 4;  // corner and edge thickness
constexpr double TEXT_TAIL = 38;
constexpr double TEXT_GAP = 7;  // between the icon's centre column and the text

}  // namespace

// ---- Body -------------------------------------------------------------------

NotifPiece::NotifPiece(int i) : index(i) {
  mouseEnabled = false;
  // The drawing reads w and h at the time it runs, so a size change shows only after invalidate(),
  // which both setters call.
  setDraw([this](Painter& p) { art::drawNotifPiece(p, index, w, h); });
}

void NotifPiece::setWidth(double v) {
  if (v == w) return;
  w = v;
  invalidate();
}

void NotifPiece::setHeight(double v) {
  if (v == h) return;
  h = v;
  invalidate();
}

// Builds a three by three frame: pieces 4, 1, 7 form the top row, 6, 3, 9 the middle and 5, 2, 8
// the bottom. Only positions that don't depend on the text are fixed here; the right column and
// the bottom row get theirs in isi().
NotifBody::NotifBody() {
  name = "desc";
  mouseEnabled = mouseChildren = false;
  for (int n = 1; n <= 9; ++n) {
    parts_[n] = std::make_shared<NotifPiece>(n);
    parts_[n]->name = "part" + std::to_string(n);
    addChild(parts_[n]);
  }
  // Corners and edges as the art lays them out; code sizes them from the text.
  part(4).w = part(4).h = CAP;
  part(7).w = part(7).h = CAP;
  part(5).w = part(5).h = CAP;
  part(8).w = part(8).h = CAP;
  part(1).h = part(2).h = CAP;
  part(6).w = part(9).w = CAP;
  part(4).x = part(6).x = part(5).x = TEXT_X - CAP;
  part(1).x = part(3).x = part(2).x = TEXT_X;
  part(4).y = part(1).y = part(7).y = -1.5;
  part(6).y = part(3).y = part(9).y = -1.5 + CAP;
  isi_t = makeText(art::notifTextStyle(), 10, 10);
  isi_t->name = "isi_t";
  isi_t->autoSize = true;
  isi_t->wordWrap = false;
  isi_t->mouseEnabled = false;
  isi_t->x = TEXT_X + TEXT_GAP;
  isi_t->y = 0;
  addChild(isi_t);
  iconic = makeClip(art::NotifIcon(), "iconic");
  iconic->stop();
  iconic->mouseEnabled = false;
  addChild(iconic);
}

// The field runs on past its text: the body's last 15 to 27 units lie
// behind the right edge of the screen, and no letter goes with them.
double NotifBody::textWidth() const { return std::ceil(isi_t->textWidth()) + 4 + TEXT_TAIL; }
// With the floor of 14, even an empty text leaves a middle row 14 - 5 = 9 units high.
double NotifBody::textHeight() const { return std::max(14.0, std::ceil(isi_t->textHeight())); }

void NotifBody::init() {
  isi_t->setText("");
  visible = false;
}

// Fits the frame to the text. Sizes come before the positions taken from them, since right() and
// bottom() read the current values. At th = 14 the middle row runs from 2.5 to 11.5 and the bottom
// corners end at 15.5, which puts the icon at y = (-1.5 + 15.5) / 2 = 7.
void NotifBody::isi(const std::string& text) {
  isi_t->setText(text);
  double tw = textWidth(), th = textHeight();
  part(1).setWidth(tw);
  // The right column overlaps the stretched one by a unit. Text measured at 100 gives tw = 142, so
  // piece 1 spans 14 to 156 and piece 7 starts at 155.
  part(7).x = part(1).right() - 1;
  part(6).setHeight(th - 5);
  part(3).setWidth(tw);
  part(3).setHeight(th - 5);
  part(2).setWidth(tw);
  part(2).y = part(3).bottom();
  part(9).setHeight(th - 5);
  part(9).x = part(2).right() - 1;
  part(5).y = part(6).bottom();
  part(8).x = part(3).right() - 1;
  part(8).y = part(9).bottom();
  // The constructor wrote the corner sizes straight into w and h, without the setters, so every
  // piece is marked for redrawing here.
  for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9}) part(n).invalidate();
  // The icon sits on the left cap, centred on the body's height.
  iconic->x = TEXT_X - CAP;
  iconic->y = (part(4).y + part(5).bottom()) / 2;
  visible = true;
}

// ---- Banner -----------------------------------------------------------------

Notif::Notif() {
  mouseEnabled = mouseChildren = false;
  desc = std::make_shared<NotifBody>();
  desc->init();
  addChild(desc);
}

// The save handlers capture this banner, so they must not outlive it.
Notif::~Notif() { unlisten(); }

bool Notif::knownKind(uint32_t kind) { return (kind >= 1 && kind <= 8) || (kind >= 100 && kind <= 104); }

uint32_t Notif::framesOf(uint32_t kind) {
  if (kind == 100) return 40;
  if (kind > 100) return 80;
  if (kind == 2 || kind == 3 || kind == 5) return 64;
  return 32;
}

// Kind 5 is not flagged here, yet creating() drops it on load by a test of its own, so only kinds
// 2 and 3 come back.
bool Notif::khususOf(uint32_t kind) { return !(kind == 2 || kind == 3 || kind == 5); }

std::string Notif::textOf(uint32_t kind, const std::string& s1, const std::string& s2) {
  switch (kind) {
    case 1: return "NOT ENOUGH MONEY";
    case 2: {
      // The first expansion opens level 2 of the land, the second level 3.
      if (s1 == "Expand") return std::string("AVAILABLE : Expand Area to Level ") + (s2 == "Expand2" ? "3" : "2");
      if (s1 == "Scenery") return "UNLOCKED: " + catalogueName("Scenery", s2) + " (Plant)";
      // The category the caller passed stands only when the catalogue has no such booth; otherwise
      // the booth's own `mainJenis` replaces it.
      std::string category = s1;
      const Value& booths = serbi().dataOb["Booth"];
      if (booths.has(s2)) category = booths.at(s2).at("mainJenis").text();
      return "UNLOCKED: " + catalogueName("Booth", s2) + " (" + category + ")";
    }
    case 3: return "New Unlocked From Extra Upgrade";
    case 4: return "NEW MISSION";
    case 5: return "*" + s1 + "* is coming..";
    case 6: return "Can't destroy !";
    case 7: return "One of your janitor is sleeping";
    case 8: return "One of your janitor is take a rest";
    case 100: return "YOU ACTIVATE =HIDE BUILDINGS=";
    case 101: return "DEFICIT: Manage your money carefully!";
    case 102: return "The government subsidize you $" + s1;
    case 103: return "Last subsidy from the government $" + s1;
    case 104: return "DEFICIT! The Government doesn't subsidized anymore.";
    default: return "";
  }
}

bool Notif::creating(Application& app, uint32_t kind, bool fromRecord, const Value& record, const std::string& s1,
                     const std::string& s2) {
  main = &app;
  if (!fromRecord) {
    if (!knownKind(kind)) return false;
    jenis = kind;
    Value& ids = app.game.slot("ID");
    id = std::max<uint32_t>(1, ids["Notif"].u32());
    // The stored number is the next free one: with 5 stored, this banner takes 5 and leaves 6.
    // Numbering starts at 1 even when nothing is stored.
    ids.set("Notif", static_cast<double>(id + 1));
    strings2 = "";
    ending = garbage = tampilkan = false;
    standby = true;
    pos = -1;
    counter = framesOf(kind);
    khusus = khususOf(kind);
    strings = textOf(kind, s1, s2);
    // For kind 5 the second text is no part of the message; fillBody() uses it as the label of the
    // icon frame.
    if (kind == 5) strings2 = s2;
    REC = Value::record({{"ob", Value::link(this)},
                         {"id", id},
                         {"jenis", jenis},
                         {"counter", counter},
                         {"garbage", garbage},
                         {"ending", ending},
                         {"khusus", khusus},
                         {"strings", strings},
                         {"strings2", strings2}});
    app.game.slot("notif").push(REC);
    name = "notif_" + std::to_string(id);
    fillBody();
    visible = false;
    hilangkan = false;
    app.Notif_Temp.slot("belum").push(Value::link(this));
    listen();
    return true;
  }

  if (!record.isRecord()) return false;
  REC = record;
  id = record["id"].u32();
  jenis = record["jenis"].u32();
  counter = record["counter"].u32();
  garbage = record["garbage"].flag();
  ending = record["ending"].flag();
  hilangkan = record["hilangkan"].flag();
  khusus = record["khusus"].flag();
  strings = record["strings"].text();
  strings2 = record["strings2"].text();
  REC.set("ob", Value::link(this));
  name = "notif_" + std::to_string(id);
  fillBody();
  visible = false;
  // Banners that only mattered at the moment they were raised do not return;
  // neither does a record of an unknown kind.
  if (khusus || jenis == 5 || !knownKind(jenis)) ending = true;
  if (ending || garbage) {
    // A dropped banner is marked as if it had already left the screen. It never enters `belum`,
    // and removeNotifGarbages finds it by this flag.
    garbage = true;
    hilangkan = true;
    // Not shown, but its record still links it until the clean-up drops it,
    // so it takes part in saving like any other banner.
    listen();
    return true;
  }
  // A banner saved while sliding out has this flag set. Left on, checkUrutan would never start the
  // exit again, `ending` would stay false and the slot would never be freed.
  hilangkan = false;
  app.Notif_Temp.slot("belum").push(Value::link(this));
  listen();
  return true;
}

void Notif::fillBody() {
  desc->isi(strings);
  if (jenis == 100)
    desc->iconic->gotoAndStop("_qm");
  else if (jenis == 101)
    desc->iconic->gotoAndStop("_money");
  else if (jenis == 102 || jenis == 103)
    desc->iconic->gotoAndStop("_bonus");
  else if (jenis == 5 && desc->iconic->kind().frameOfLabel(strings2) > 0)
    desc->iconic->gotoAndStop(strings2);
  else
    desc->iconic->gotoAndStop(1);
  // The body is shifted left by its width less the part that overshoots the edge: a body 200 wide
  // of kind 1 gets x = -185. The width must be read after isi() and the choice of icon frame.
  double w = desc->width();
  double keep = jenis == 100 ? 27 : jenis == 5 ? 25 : 15;
  desc->x = -(w - keep);
}

// Before a save, the fields that change during a banner's life are written to the record and its
// link to the live object is emptied; after the save the link returns. In between,
// removeNotifGarbages can't find the banner through its record.
void Notif::listen() {
  if (!main) return;
  main->events.on("autoSaved", this, [this] {
    REC.set("garbage", garbage);
    REC.set("counter", counter);
    REC.set("ending", ending);
    REC.set("hilangkan", hilangkan);
    REC.set("ob", Value());
  });
  main->events.on("endSaved", this, [this] { REC.set("ob", Value::link(this)); });
}

void Notif::unlisten() {
  if (main) main->events.offAll(this);
}

// Runs once per banner, as `tampilkan` blocks later calls. The banner starts 10 units below its
// slot and fades in while it rises.
void Notif::callPlay(int slot) {
  if (pos == -1) {
    pos = slot;
    x = posisiX;
    y = posisiY[std::clamp(slot, 0, 7)] + 10;
  }
  if (tampilkan) return;
  tampilkan = true;
  tweens().killTweensOf(self(), true);
  alpha = 0;
  visible = true;
  // New banners start with at least 32 frames, so only a restored one with 15 or fewer left comes
  // in silently.
  if (counter > 15 && main) main->PlaySound("notif");
  TweenOptions o;
  o.ease = bounceInOut;
  tweens().to(self(), 0.5, {{"y", posisiY[std::clamp(pos, 0, 7)]}, {"alpha", 1.0}}, o);
}

void Notif::checkUrutan(int slot) {
  // A changed index means a banner above has left. Going from slot 3 to slot 2 moves y from 130 to
  // 110. The countdown skips this one call but runs on during the move; `standby` only holds back
  // the exit until the move is done.
  if (slot != pos) {
    tweens().killTweensOf(self(), true);
    pos = slot;
    standby = false;
    TweenOptions o;
    o.ease = ease::backIn;
    o.onComplete = [this] { standby = true; };
    tweens().to(self(), 0.25, {{"y", posisiY[std::clamp(slot, 0, 7)]}}, o);
    return;
  }
  if (counter > 0) {
    --counter;
    return;
  }
  // `hilangkan` lets the exit start just once. The banner slides right by its own width, and only
  // when that ends does `ending` tell the queue to free the slot.
  if (!hilangkan && standby) {
    hilangkan = true;
    TweenOptions o;
    o.ease = ease::backIn;
    o.onComplete = [this] {
      ending = true;
      visible = false;
    };
    tweens().to(self(), 0.5, {{"x", posisiX + width()}, {"alpha", 0.0}}, o);
  }
}

// The record stays in `notif` and the queue keeps its pointer; the flag hands both to
// removeNotifGarbages.
void Notif::isRemoved() {
  removeFromParent();
  garbage = true;
}

// Drops the record at `index`; the default -1 leaves the list alone. The listeners go before
// `main` is cleared, because unlisten() needs it.
void Notif::buangREF(int index) {
  if (main && index >= 0) {
    Value list = main->game["notif"];  // shares the list
    if (list.isList() && index < static_cast<int>(list.size())) list.removeAt(index);
  }
  unlisten();
  REC = Value();
  main = nullptr;
}

// Detaches the banner but leaves `notif` untouched, so a caller may walk that list meanwhile. A
// second call finds `main` null and has nothing left to unlisten.
void Notif::isRemovedWithListeners() {
  tweens().killTweensOf(self());
  removeFromParent();
  unlisten();
  REC = Value();
  main = nullptr;
}

// ---- Queue ------------------------------------------------------------------

BannerQueue::~BannerQueue() {
  for (auto& b : live_) b->isRemovedWithListeners();
}

// removeNotif_AllOnReplay leaves the queue and `notif` as empty values, so the lists are rebuilt
// here before a banner pushes into them.
void BannerQueue::ensureQueue() {
  Value& q = app_.Notif_Temp;
  if (!q.isList()) q = Value::list();
  if (!q["belum"].isList()) q.set("belum", Value::list());
  if (!q["tampil"].isList()) q.set("tampil", Value::list());
  if (!app_.game["notif"].isList()) app_.game.set("notif", Value::list());
}

void BannerQueue::createNotif(int kind, bool fromRecord, const Value& record, const std::string& text1,
                              const std::string& text2) {
  if (kind < 0) return;
  ensureQueue();
  auto b = std::make_shared<Notif>();
  if (b->creating(app_, static_cast<uint32_t>(kind), fromRecord, record, text1, text2)) live_.push_back(b);
}

void BannerQueue::notificationFunction() {
  Value& q = app_.Notif_Temp;
  if (!q.isList()) return;
  // Copies share the queues.
  Value belum = q["belum"], tampil = q["tampil"];
  if (!belum.isList() || !tampil.isList()) return;
  // The count is taken before the push, so a banner admitted now is first visited on the next
  // call. With n = 7 the list grows to 8, and then admission waits until a slot is free.
  int n = static_cast<int>(tampil.size());
  if (!belum.empty() && n < 8) tampil.push(belum.shift());
  for (int k = 0; k < n; ++k) {
    Notif* b = tampil[k].as<Notif>();
    if (!b) {
      // A banner that is gone leaves its slot at once.
      tampil.removeAt(k);
      return;
    }
    if (b->tampilkan) {
      // Removing an entry shifts the later ones, so the pass ends there. On the next call they get
      // a lower index, and checkUrutan moves them up.
      if (b->ending) {
        b->isRemoved();
        tampil.removeAt(k);
        return;
      }
      b->checkUrutan(k);
    } else {
      if (place)
        place(b->shared_from_this());
      else
        app_.addChild(b->shared_from_this());
      b->callPlay(k);
    }
  }
}

void BannerQueue::removeNotifGarbages() {
  const Value& list = app_.game["notif"];
  if (!list.isList()) return;
  for (int i = 0; i < static_cast<int>(list.size()); ++i) {
    Notif* b = list[i]["ob"].as<Notif>();
    if (b && b->garbage) {
      // The record goes first: forget() can release the last pointer to the banner, so `b` must
      // not be used after it.
      b->buangREF(i);
      forget(b);
      return;
    }
  }
}

void BannerQueue::removeNotif_AllOnReplay() {
  app_.Notif_Temp = Value();
  const Value& list = app_.game["notif"];
  if (list.isList())
    for (const Value& r : list.items())
      if (Notif* b = r["ob"].as<Notif>()) b->isRemovedWithListeners();
  // This also reaches banners whose record holds no link; for the others it is a harmless second
  // call.
  for (auto& b : live_) b->isRemovedWithListeners();
  app_.game.set("notif", Value());
  live_.clear();
}

void BannerQueue::forget(Notif* b) {
  std::erase_if(live_, [b](const std::shared_ptr<Notif>& p) { return p.get() == b; });
}

}  // namespace pq
