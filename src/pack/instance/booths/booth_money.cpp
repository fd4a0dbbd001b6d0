// Money, tips, mood effects, tint and mirroring of a building: the money
// route of incomes and expenses, the tip a bought resort upgrade allows, the
// two upgrades that shorten a staffed service, the mood a building hands its
// guests, its state tint and the mirrored art.
#include <algorithm>
#include <cmath>
#include <utility>

#include "app/application.h"
#include "pack/catalogue.h"
#include "pack/co.h"
#include "pack/instance/booths/booth.h"
#include "pack/map/map_container.h"
#include "pack/rumus.h"

namespace pq {

namespace {

bool bought(const Application* main, const char* upgrade) {
  if (!main) return false;
  const Value& extra = std::as_const(main->game)["EXTRA"];
  return extra.has(upgrade) && extra[upgrade].flag();
}

// An entry of a catalogue record, null when the record lacks it.
const Value& entryOf(const Value& rec, const std::string& key) {
  static const Value none;
  return rec.isRecord() && rec.has(key) ? rec.at(key) : none;
}

// A decimal between the two bounds of a [low, high] pair.
double drawBetween(const Value& pair) { return rumus::hitungBoost(pair[0].num(), pair[1].num()); }

}  // namespace

void Booth::addTo(Value& rec, const std::string& key, double amount) {
  rec.set(key, std::as_const(rec)[key].num() + amount);
}

const Value& Booth::refEntry(const std::string& key) const { return entryOf(REF, key); }

// ---- Money route ----------------------------------------------------------

void Booth::updateMoney(const std::string& tag, MapGuest* guest, double amount, bool setShown, bool addShown) {
  if (!main) return;
  Value& misc = main->game.slot("MISC");
  if (tag == "visitor") {
    total_income = toUint32(total_income + amount);
    today_income = toUint32(today_income + amount);
    if (guest) guest->updateMoney(-amount, setShown, addShown);
    addTo(misc, "Income", amount);
  } else if (tag == "room") {
    if (guest) {
      if (auto* room = dynamic_cast<Booth*>(guest->bookedRoom)) {
        room->total_income = toUint32(room->total_income + amount);
        room->today_income = toUint32(room->today_income + amount);
      }
      // The stay's bill was taken at the first entry; the shown cash follows
      // only now, by the whole amount.
      guest->updateMoney(-(amount - guest->spending_temp));
      guest->visual_money = toInt32(guest->visual_money - amount);
    }
    addTo(misc, "Income", amount);
  } else if (tag == "upgrade" || tag == "build") {
    today_expend = toInt32(today_expend + std::fabs(amount));
    addTo(misc, "Expend", std::fabs(amount));
    if (tag == "build") main->insertMoneyClip(Value(amount), this);
  }
  main->updateRealTime("money", amount);
}

uint32_t Booth::addUangTip(MapGuest* guest, bool forRoom) {
  if (!guest) return 0;
  const int32_t tip = entryOf(guest->REF, "tip").i32();
  const int32_t ceiling = guest->persenMood > 80 ? tip : guest->persenMood > 49 ? tip - 1 : 1;
  const int32_t a = guest->money <= 0 ? 0 : std::min(ceiling, guest->money);
  if (a <= 0) return 0;
  const int32_t t1 = bought(main, "wine") ? co::randomRange(1, a) : 0;
  const int32_t b = std::min(ceiling, guest->money - t1);
  int32_t t2 = 0;
  if (b > 0) {
    bool second = false;
    if (forRoom) {
      if (auto* room = dynamic_cast<Booth*>(guest->bookedRoom))
        second = room->akuCottage ? bought(main, "bamboo") : bought(main, "palm");
    } else {
      second = (akuHotdog && bought(main, "meat")) || (akuBaratResto && bought(main, "irrigation"));
    }
    if (second) t2 = co::randomRange(1, b);
  }
  return static_cast<uint32_t>(t1 + t2);
}

// ---- Upgrades that shorten a staffed service ------------------------------

bool Booth::hasStaff() const { return refEntry("sumStaff").num() > 0; }

void Booth::acceptPurchaseUniform() {
  if (!hasStaff()) return;
  uniform_val = 5;
  initUsedTimer();
}

void Booth::acceptPurchaseTreadmill() {
  if (!hasStaff()) return;
  treadmill_val = 5;
  initUsedTimer();
}

// ---- Mood effects -----------------------------------------------------------

void Booth::boostMoodVisitor(const std::string& event, MapGuest* guest) {
  if (!guest) return;
  // Parts proportional to the mood take its size: a gain stays a gain and a
  // loss a loss when the mood has fallen below zero.
  const double m = std::fabs(guest->mood);
  const double maxMood = entryOf(guest->REF, "MAX_MOOD").num();
  const Value& shared = serbi().dataOb["Booth"]["boostMood"];
  const int li = static_cast<int>(std::clamp<uint32_t>(level_, 1, 3)) - 1;
  const double masuk = shared["masuk"][li].num();
  const Value& boost = refEntry("boostMood");

  if (event == "antri") {
    guest->boostMood(event, shared["antri"][li].num() * m);
  } else if (event == "masuk") {
    guest->boostMood(event, masuk * maxMood + (bought(main, "wifi") ? 0.05 * m : 0));
  } else if (event == "masukFacility") {
    guest->boostMood(event, co::randomRangeDec(0.0001, masuk, 5) * maxMood);
  } else if (event == "masukRoom0" || event == "masukRoom1") {
    const bool first = event == "masukRoom0";
    double amount = (first ? masuk : co::randomRangeDec(0.005, masuk, 5)) * maxMood;
    if (akuCottage && bought(main, "heater"))
      amount += (first ? 0.15 : 0.12) * m;
    else if (akuRoom && !akuCottage && bought(main, "towel"))
      amount += (first ? 0.17 : 0.15) * m;
    guest->boostMood(event, amount);
  } else if (event == "checkout") {
    const Value& served = entryOf(boost, "served");
    double part = li == 0 ? served[0].num() : rumus::hitungBoost(served[li - 1].num(), served[li].num());
    guest->boostMood("served", part * maxMood + (bought(main, "wifi") ? 0.15 * m : 0));
  } else if (event == "canceled") {
    const Value& canceled = entryOf(boost, "canceled");
    if (!canceled.isList()) return;
    guest->boostMood(event, -drawBetween(minibooth ? canceled : canceled[li]) * m);
  } else if (event == "served") {
    const Value& served = entryOf(boost, "served");
    if (!served.isList()) return;
    double amount = drawBetween(minibooth ? served : served[li]) * maxMood;
    // Liked kinds: the earlier in the guest's list, the larger the share.
    const Value& liked = entryOf(entryOf(guest->REF, "likes"), "Facility")[0];
    for (size_t h = 0; h < liked.size(); ++h) {
      if (liked[h].text() != jenis) continue;
      amount += (0.05 + 0.05 * static_cast<double>(liked.size() - h)) * m;
      break;
    }
    if (bought(main, "wifi")) amount += (minibooth ? 0.025 : 0.1) * m;
    if (akuMedical && bought(main, "aid")) {
      const Value& visitors = serbi().dataOb["Visitor"];
      const std::string key = "Visitor" + entryOf(guest->REF, "jenis").str();
      const bool oldLook = entryOf(visitors["shortHairedOldLady"], key).flag() ||
                           entryOf(visitors["halfBaldOldMan"], key).flag();
      amount += (oldLook ? 0.25 : 0.05) * m;
    }
    guest->boostMood(event, amount);
  } else if (event == "lobby_canceled") {
    guest->boostMood(event);
  } else if (event == "antrian") {
    guest->boostMood(event, -0.0000025);
  }
}

// ---- Tint, selection and mirroring -------------------------------------------

void Booth::changeColor(bool selected, bool hovered) {
  onSelected = selected;
  onOver = hovered;
  if (!builded) return;
  const bool active = akuRoom ? roomSleeping() : opened;
  const double strength = selected && !hovered ? 0.25 : 0.5;
  for (DisplayObject* d : {static_cast<DisplayObject*>(mclip.get()), static_cast<DisplayObject*>(wallI.get()),
                           static_cast<DisplayObject*>(wall_alpha.get()), static_cast<DisplayObject*>(lantaiI.get())})
    co::combineColor(d, selected, hovered, active, strength);
  if (main && main->onGeneralAlpha) {
    if (bloking) bloking->visible = onOver;
    alphaObject();
  } else if (bloking) {
    bloking->visible = false;
  }
}

void Booth::removeColorSelected() { changeColor(onSelected, false); }

void Booth::selecting(bool on) {
  onSelected = on;
  if (parent_) {
    if (on)
      parent_->showingSelectD({x, y}, jenis);
    else
      parent_->hidingSelectD();
  }
  areaSelectedShowing();
}

void Booth::acceptRotate() {
  if (mclip) {
    // The art's origin is the footprint's left corner: it turns about the
    // footprint's middle, so it stays on its cells.
    mclip->scaleX = -mclip->scaleX;
    mclip->x = mclip->scaleX < 0 ? SIZE_ * (ROWS + COLS) : 0;
  }
  if (RP_rotate() == 0) RP_rotate(1);
}

// ---- Shortcuts into the game object ------------------------------------------

Value Booth::RP_createData() const {
  if (!main) return Value();
  return entryOf(std::as_const(main->game)["RP_createData"], jenis);
}

namespace {

uint32_t khususFlag(const Application* main, const char* key) {
  return main ? std::as_const(main->game)["RP_khusus"][key].u32() : 0;
}

void setKhususFlag(Application* main, const char* key, uint32_t v) {
  if (!main) return;
  main->game.slot("RP_khusus").set(key, v);
  Booth::addTo(main->game.slot("totalRP"), "Khusus", v);
  main->hitungTotalRP(false, v);
}

}  // namespace

uint32_t Booth::RP_rotate() const { return khususFlag(main, "rotate_a_booth"); }
void Booth::RP_rotate(uint32_t v) { setKhususFlag(main, "rotate_a_booth", v); }
uint32_t Booth::RP_goto_facility() const { return khususFlag(main, "goto_facility"); }
void Booth::RP_goto_facility(uint32_t v) { setKhususFlag(main, "goto_facility", v); }

}  // namespace pq
