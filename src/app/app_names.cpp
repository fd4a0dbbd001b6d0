// The name pools of new guests and janitors, and the queue of new tips.
#include "app/application.h"
#include "pack/catalogue.h"
#include "pack/co.h"

namespace pq {

namespace {

// Pairs each first name with each second name, grouped by first: 3 firsts and 2 seconds give 6
// full names. If either list is empty, so is the result.
Value joined(const Value& first, const Value& second) {
  Value out = Value::list();
  for (const Value& a : first.items())
    for (const Value& b : second.items()) out.push(a.text() + " " + b.text());
  return out;
}

}  // namespace

// A kind other than the three guest kinds falls through to the staff names. Couple names come
// ready-made, so they are cloned instead of joined: drawName removes entries from its pool, and
// the catalogue's own list must keep them.
Value Application::raiseName(const std::string& kind) const {
  const Value& guests = serbi().dataOb["Visitor"];
  if (kind == "Male") return joined(guests["FIRSTNAME_MALE"], guests["SECONDNAME_MALE"]);
  if (kind == "Female") return joined(guests["FIRSTNAME_FEMALE"], guests["SECONDNAME_FEMALE"]);
  if (kind == "Couple") return guests["COUPLE_NAME"].clone();
  const Value& staff = serbi().dataOb["Employee"];
  return joined(staff["FIRSTNAME"], staff["SECONDNAME"]);
}

void Application::raiseMaleName() { game.slot("TempData").slot("ListName").set("Male", raiseName("Male")); }
void Application::raiseFemaleName() { game.slot("TempData").slot("ListName").set("Female", raiseName("Female")); }
void Application::raiseCoupleName() { game.slot("TempData").slot("ListName").set("Couple", raiseName("Couple")); }
void Application::raiseStaffName() { game.slot("TempData").slot("ListName").set("Staff", raiseName("Staff")); }

// Takes a random name out of its pool, so an entry is not drawn again until the pool has run dry
// and been rebuilt from the catalogue.
std::string Application::drawName(const std::string& pool) {
  const Value& names = game["TempData"]["ListName"][pool];
  if (!names.isList() || names.empty()) {
    if (pool == "Male")
      raiseMaleName();
    else if (pool == "Female")
      raiseFemaleName();
    else if (pool == "Couple")
      raiseCoupleName();
    else
      raiseStaffName();
  }
  // The slot is looked up afresh because a refill replaces the list. Other pool names map to
  // "Staff", the same fallback the refill uses.
  const bool guests = pool == "Male" || pool == "Female" || pool == "Couple";
  Value& fresh = game.slot("TempData").slot("ListName").slot(guests ? pool : "Staff");
  // Still empty after a refill means the catalogue yielded no names; the caller then gets an empty
  // string.
  if (fresh.empty()) return "";
  int i = co::randomRangeR(static_cast<int>(fresh.size()));
  std::string name = fresh[i].text();
  fresh.removeAt(i);
  return name;
}

void Application::TampilkanNewTips(const std::string& key, bool onlyAfterTutorial) {
  if (onlyAfterTutorial && !endTutorial) return;
  Value& tips = game.slot("Tips");
  const Value& listing = tips["listing"];
  if (!listing.has(key)) return;
  Value tip = listing[key];
  // A tip already queued or already read is not queued a second time.
  if (tip["showed"].flag() || tip["new_tips"].flag()) return;
  tips.slot("NewOnList").push(key);
  tip.set("new_tips", true);
  labelNewTips();
}

void Application::labelNewTips() { navigator2->setNewTipsVisible(!game["Tips"]["NewOnList"].empty()); }

void Application::updateTampilanTips(const std::string& key) {
  Value& tips = game.slot("Tips");
  const Value& listing = tips["listing"];
  Value tip = listing.has(key) ? listing[key] : Value();
  // "showed" has to be tested first: reading a tip leaves its "new_tips" flag set, so the other
  // order would treat it as new on each viewing.
  if (tip["showed"].flag()) {
    dialog_tips->showDescription(false);
  } else if (tip["new_tips"].flag()) {
    dialog_tips->showDescription(true);
    tip.set("showed", true);
    Value& queue = tips.slot("NewOnList");
    for (size_t i = 0; i < queue.size(); ++i)
      if (queue[i].text() == key) {
        queue.removeAt(static_cast<int>(i));
        break;
      }
    labelNewTips();
  } else {
    dialog_tips->hideDescription();
  }
}

}  // namespace pq
