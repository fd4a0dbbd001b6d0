// Experience, levels and upgrades of a building: the level's values, the
// upgrade offer and purchase, the experience and research points drawn at
// each counted event, and the popularity that grows with the experience.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <utility>
#include <vector>

#include "app/application.h"
#include "pack/catalogue.h"
#include "pack/co.h"
#include "pack/instance/booths/booth.h"
#include "pack/map/map_container.h"
#include "platform/random.h"

namespace pq {

namespace {

// One experience table: for each face the draws that pay, highest first,
// and what pays when none does. Gains 0 to 3 are entries of the level's
// `XP` row; kOne and kZero pay 1 and 0.
constexpr int kOne = 4, kZero = 5;
// Far outside the mood range, so by default `moodAbove` is passed and `moodAtLeast` is not
// reached.
constexpr double kNever = 1e9;

// Steps are tried in order and the first one passed pays, so they must run from the highest bound
// down; a low bound in front would hide those after it.
struct Step {
  double above;  // pays when the draw r is above this
  int gain;
};

// Read with the first row of kRoomCottage: a draw of 80 fails 85 but passes 78 and pays XP entry
// 1. A draw of 50 passes no step, so a mood of 95 pays 1 and a mood of exactly 90 pays 0.
struct FaceRule {
  std::vector<Step> steps;
  int otherwise = kZero;
  // With a mood bound: `otherwise` pays only while the customer's mood is
  // above it, else `otherwiseLow`.
  double moodAbove = -kNever;
  int otherwiseLow = kZero;
  // Pays `firstGain` before any draw while the mood is at least this.
  double moodAtLeast = kNever;
  int firstGain = kOne;
};

// Faces in table order; every other face (sleepy, none) is the fifth row.
int faceRow(const std::string& face) {
  // The order is that of the table rows and also of the XP entries, because a lobby check-out uses
  // the row number as the gain.
  static const char* faces[] = {"very_happy", "happy", "neutral", "upset"};
  for (int i = 0; i < 4; ++i)
    if (face == faces[i]) return i;
  return 4;
}

using Table = std::array<FaceRule, 5>;

// Special guests, and every guest at a medical centre, golf yard or pool.
const Table kUsedByFace = {{
    {{}, 0},
    {{{83, 0}}, 1},
    {{{88, 2}, {75, 3}}, kOne},
    {{{90, 3}}, kOne},
    {{}, kOne},
}};

// A special guest entering its room again, with a history of services.
const Table kRoomCottage = {{
    {{{85, 0}, {78, 1}, {73, 2}, {68, kOne}}, kOne, 90, kZero},
    {{{88, 1}, {82, 2}, {78, 3}, {74, kOne}}},
    {{{95, 2}, {90, 3}, {84, kOne}}},
    {{{87, kOne}}},
    {{{90, kOne}}},
}};
// The bounds are lower than the cottage's in the first four rows, so the same draw can pay more:
// 83 gives entry 0 here and entry 1 in a cottage. The last row is equal.
const Table kRoomOther = {{
    {{{81, 0}, {74, 1}, {69, 2}, {61, kOne}}, kOne, 90, kZero},
    {{{85, 1}, {78, 2}, {74, 3}, {70, kOne}}},
    {{{91, 2}, {86, 3}, {80, kOne}}},
    {{{85, kOne}}},
    {{{90, kOne}}},
}};
// ... and without one (either room kind).
const Table kRoomNoHistory = {{
    {{{85, 0}, {78, 1}, {73, 2}, {68, kOne}}, kZero, -kNever, kZero, 90, kOne},
    kRoomCottage[1],
    kRoomCottage[2],
    kRoomCottage[3],
    kRoomCottage[4],
}};
// An ordinary guest's face and mood do not count: a draw above 90 pays 1, any other pays 0.
const FaceRule kRoomOrdinary = {{{90, kOne}}};

// Research points of a paid service.
const Table kSatisfyGolfMedicalSpecial = {{
    {{{73, 0}, {65, 1}}, 2, 85, kOne},
    {{{78, 1}, {50, 2}}, kOne},
    {{{75, 2}, {55, 3}, {45, kOne}}},
    {{{78, 3}, {65, kOne}}},
    {{{84, kOne}}},
}};
// Same gains as the special guests' table above, with bounds mostly ten points higher, so they are
// reached less often.
const Table kSatisfyGolfMedical = {{
    {{{83, 0}, {75, 1}}, 2, 90, kOne},
    {{{88, 1}, {55, 2}}, kOne},
    {{{85, 2}, {65, 3}, {45, kOne}}},
    {{{88, 3}, {75, kOne}}},
    {{{94, kOne}}},
}};
const Table kSatisfySpecial = {{
    {{{80, 0}, {45, 1}}, 2, 85, kOne},
    {{{80, 1}, {55, 2}}, kOne},
    {{{80, 2}, {65, 3}, {40, kOne}}},
    {{{80, 3}, {75, kOne}}},
    {{{88, kOne}}},
}};
// In the neutral row a draw of 95 pays entry 2, 80 pays entry 3, 60 pays 1, and 50 pays nothing
// because the bound itself does not count.
const Table kSatisfy = {{
    {{{90, 0}, {50, 1}}, 2, 90, kOne},
    {{{90, 1}, {65, 2}}, kOne},
    {{{90, 2}, {75, 3}, {50, kOne}}},
    {{{90, 3}, {85, kOne}}},
    {{{98, kOne}}},
}};
// A stand pays its one entry above these draws.
constexpr double kSatisfyStand[] = {70, 78, 82, 86, 88};

// The two fixed gains are handled first; their values 4 and 5 lie outside the four entries of xp.
uint32_t pay(const std::array<uint32_t, 4>& xp, int gain) {
  if (gain == kOne) return 1;
  if (gain == kZero) return 0;
  return xp[static_cast<size_t>(gain)];
}

// The mood shortcut comes first, then the steps share a single draw, then the fallback is chosen
// by mood. A very happy guest without history gets 1 at mood 90 with no draw; at mood 80 a draw of
// 79 gives XP entry 1.
uint32_t drawGain(const FaceRule& rule, const std::array<uint32_t, 4>& xp, double persenMood) {
  if (persenMood >= rule.moodAtLeast) return pay(xp, rule.firstGain);
  // A rule without steps uses up no random number.
  if (!rule.steps.empty()) {
    double r = random01() * 100;
    for (const Step& s : rule.steps)
      if (r > s.above) return pay(xp, s.gain);
  }
  return pay(xp, persenMood > rule.moodAbove ? rule.otherwise : rule.otherwiseLow);
}

std::string lowered(std::string s) {
  // The cast to unsigned char is needed because tolower is undefined for negative char values
  // other than EOF.
  for (char& ch : s) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return s;
}

}  // namespace

void Booth::acceptLevelObject() {
  const std::string label = "level_" + std::to_string(level_);
  // Art without a frame for this level stays on its current frame.
  if (mclip && mclip->kind().frameOfLabel(label) > 0) mclip->gotoAndStop(label);
  roomSelimut();

  if (minibooth) {
    expMax = level_;
  } else if (level_ < 3) {
    // Price and threshold are those of the next level. At level 3 the threshold stays at entry 3,
    // which keeps a divisor for getXP.
    up_price = toUint32(levelValue("price", level_ + 1));
    expMax = toUint32(levelValue("Exp", level_ + 1));
  } else {
    expMax = toUint32(levelValue("Exp", 3));
  }

  if (akuJroom) {
    // The janitor's room stops here, before the experience row and the booking prices; its upgrade
    // depends on the level alone.
    checkForUpgrade(2);
    if (level_ == 3 && main) {
      main->CheckMissions("janitorRoom_upgrade");
      main->CheckMissions("x_janitorRoom");
    }
    return;
  }

  // Cleared first, so a missing or short row leaves zeros and not the previous level's gains.
  XP = {};
  const Value& rows = refEntry("Exp_add");
  // At level 0 the subtraction gives a huge unsigned index, which fails this test.
  if (rows.isList() && level_ - 1 < rows.size()) {
    const Value& row = rows[level_ - 1];
    for (size_t i = 0; i < XP.size() && i < row.size(); ++i) XP[i] = row[i].u32();
  }
  if (akuMinimarket) {
    // The lower price runs from 5 at level 1 to 7 at level 3; the upper one comes from the
    // catalogue.
    booked_price = 4 + level_;
    max_price = toUint32(levelValue("booked_price", level_));
  } else if (minibooth) {
    // A stand has one level, so entries 1 and 2 serve as its two prices and not as levels.
    booked_price = toUint32(levelValue("booked_price", 1));
    max_price = toUint32(levelValue("booked_price", 2));
  } else if (!akuLobby) {
    booked_price = toUint32(levelValue("booked_price", level_));
  }
  // Needs the expMax set above.
  checkForUpgrade(1);
  if (!main) return;

  const bool full = level_ == 3;
  if (akuLobby) {
    main->CheckMissions("lobby_upgrade");
    if (full) main->CheckMissions("lobby_upgrade2");
  } else if (akuRoom) {
    // Runs after booked_price has changed, since the free rooms are ordered by it.
    sortFreeRooms();
    main->CheckMissions(akuCottage ? "x_cottageUpgrade" : "x_lodgeUpgrade");
    main->CheckMissions("x_roomStar");
    if (full) {
      main->CheckMissions(akuCottage ? "x_cottageFullUpgrade" : "x_lodgeFullUpgrade");
      main->CheckMissions("x_roomUpgrade");
    }
  } else if (akuFacility) {
    for (const char* m : {"one_facilityUpgrade", "x_facilityUpgrade", "x_facilityStar"}) main->CheckMissions(m);
    if (akuMedical) main->CheckMissions("x_medicalUpgrade");
    if (full) {
      main->CheckMissions("x_facilityUpgrade2");
      main->CheckMissions("x_facilityUpgrade3");
      if (akuJacuzi) main->CheckMissions("x_jacuziFullUpgrade");
      if (akuBar) main->CheckMissions("x_barFullUpgrade");
      if (akuMedical) main->CheckMissions("x_medicalUpgrade2");
      if (akuPool) main->CheckMissions("x_poolFullUpgrade");
      if (akuGolf) main->CheckMissions("x_golfFullUpgrade");
    }
  }
}

void Booth::sortFreeRooms() {
  if (!parent_) return;
  const Value& rooms = std::as_const(parent_->rooms);
  if (!rooms.has(jenis)) return;
  Value list = rooms[jenis];
  std::vector<Value> items(list.items().begin(), list.items().end());
  // An entry that is not a building counts as price 0 and moves to the front.
  auto price = [](const Value& v) {
    auto* b = v.as<Booth>();
    return b ? b->booked_price : 0u;
  };
  // Rooms of equal price keep their order: 30, 20a, 20b becomes 20a, 20b, 30.
  std::stable_sort(items.begin(), items.end(), [&](const Value& a, const Value& b) { return price(a) < price(b); });
  for (size_t i = 0; i < items.size(); ++i) list.set(static_cast<int>(i), items[i]);
}

// Mode 2 asks only for a level below 3, as used for the janitor's room; any other mode also needs
// the experience to reach expMax.
void Booth::checkForUpgrade(int mode) {
  if (mode == 2) {
    canUpgrade = level_ < 3;
    return;
  }
  canUpgrade = level_ < 3 && expPoint >= expMax;
  if (canUpgrade && !minibooth && main) main->TampilkanNewTips("upgradeBooth", true);
  if (minibooth) return;
  if (akuLobby) {
    showLobbyNotif();
  } else if (canUpgrade) {
    // This path only switches the tab's sign on; losing the offer does not switch it off here.
    createNotifTab(mainJenis, true);
  }
}

void Booth::showLobbyNotif() {
  if (!notif) return;
  notif->visible = canUpgrade;
  // Frame 2 is the look under the pointer.
  if (canUpgrade) notif->gotoAndStop(onOver ? 2 : 1);
}

void Booth::createNotifTab(const std::string& category, bool on) {
  if (main && main->navigator1) main->navigator1->setNotif(lowered(category), on);
}

bool Booth::upgrade() {
  // A stand keeps its one level, and a building at level 3 has none to buy.
  if (minibooth || level_ >= 3 || !main) return false;
  if (!main->CheckMoney("", up_price)) return false;
  main->PlaySound("upgrade");
  // Must come before updateLevel, where acceptLevelObject replaces up_price with the following
  // level's price.
  updateMoney("upgrade", nullptr, -static_cast<double>(up_price));
  main->PlaySound("coin1");
  updateLevel();
  // This and the research points read the catalogue by level_, so they follow updateLevel and use
  // the level just bought.
  upgradePopularity();
  addRP_upgradeLevel();
  checkForUpgrade(akuJroom ? 2 : 1);
  return true;
}

void Booth::updateLevel() {
  if (level_ >= 3 || minibooth) return;
  // The cached walls and floor are dropped before the art changes frame and made again after
  // acceptLevelObject.
  clearBitmapWallLantai();
  // Counts a building once, on its step from level 1 to 2.
  if (level_ == 1 && main) {
    ++main->count_upgrade_booth;
    main->CheckAchievements("acv_goodResearch");
  }
  ++level_;
  if (!akuJroom && levelValue("sumStaff", 1) > 0 && main) {
    Value& misc = main->game.slot("MISC");
    // The old wage leaves the total before the new one enters: going from 30 to 45 raises
    // StaffSalary by 15.
    addTo(misc, "StaffSalary", -static_cast<double>(daily_gaji));
    daily_gaji = toUint32(levelValue("salary", level_) * levelValue("sumStaff", 1));
    addTo(misc, "StaffSalary", daily_gaji);
  }
  // Follows the level increase, because the janitor's room reads level_ for its wage and area.
  largerArea();
  acceptLevelObject();
  newBitmapWallLantai();
  checkAnim();
}

void Booth::upgradePopularity() {
  popularity += levelValue("pop", level_);
  pushPopularity();
}

void Booth::pushPopularity() {
  if (!main) return;
  if (akuLobby) {
    main->updatePopularityLobby();
    return;
  }
  if (boothSort.isRecord()) boothSort.set("popularity", popularity);
  main->updatePopularityBooth_onAdd(mainJenis, jenis);
}

void Booth::addRP_upgradeLevel() {
  if (minibooth || !main) return;
  const uint32_t amount = toUint32(levelValue("RP_upgrade", level_));
  addTo(main->game.slot("totalRP"), mainJenis, amount);
  main->hitungTotalRP(false, amount);
  if (akuJroom) main->TampilkanNewTips("upgrade_janitorRoom");
  // The same catalogue amount is also added to expPoint by the "upgrade" event.
  if (level_ >= 2) addExpPoint("upgrade");
}

void Booth::addExpPoint(const std::string& event, const std::string& face, const std::string& step, bool special) {
  auto* guest = dynamic_cast<MapGuest*>(customer);
  // Without a customer the mood counts as 0.
  const double persen = guest ? guest->persenMood : 0;
  if (event == "used") {
    // The whole `||` chain is the condition: special guests, and all guests of the three named
    // kinds, draw from the table; any other use adds exactly 1.
    expPoint += special || akuMedical || akuGolf || akuPool ? drawGain(kUsedByFace[faceRow(face)], XP, persen) : 1;
  } else if (event == "masukRoom1") {
    if (guest) {
      // The face comes from the guest here; the `face` argument is not used for this event.
      const int row = faceRow(guest->smiley);
      const bool history = !guest->collects.empty();
      const FaceRule& rule = !guest->special ? kRoomOrdinary
                             : !history      ? kRoomNoHistory[row]
                             : akuCottage    ? kRoomCottage[row]
                                             : kRoomOther[row];
      expPoint += drawGain(rule, XP, guest->persenMood);
    }
  } else if (event == "upgrade") {
    expPoint += toUint32(levelValue("RP_upgrade", level_));
  } else if (event == "satisfy") {
    const int row = faceRow(face);
    uint32_t gain = 0;
    if (akuLobby && step == "checkout") {
      // No draw at check-out: very happy to upset pay XP entries 0 to 3, and any other face pays
      // 1.
      gain = pay(XP, row == 4 ? kOne : row);
    } else if (minibooth) {
      // A very happy guest pays on a draw above 70, one in the last row on a draw above 88.
      gain = random01() * 100 > kSatisfyStand[row] ? XP[0] : 0;
    } else {
      const Table& t = akuGolf || akuMedical ? (special ? kSatisfyGolfMedicalSpecial : kSatisfyGolfMedical)
                                             : (special ? kSatisfySpecial : kSatisfy);
      gain = drawGain(t[row], XP, persen);
    }
    // This gain goes to the research points and not to expPoint.
    if (gain > 0 && main) {
      addTo(main->game.slot("totalRP"), mainJenis, gain);
      main->hitungTotalRP(false, gain);
    }
    addVisitorValue(face, special);
  }

  // The popularity grows with the experience collected so far.
  if (expMaxTotal > 0) popularity += static_cast<double>(expPoint) / expMaxTotal * levelValue("pop", level_) * 0.01;
  // Popularity may change at every event, but it is passed on at most once per game hour.
  reupdatePopularity();
  checkForUpgrade(akuJroom ? 2 : 1);
}

void Booth::addVisitorValue(const std::string& face, bool special) {
  if (!main) return;
  const Value& smileys = serbi().dataOb["Smiley"];
  double v = smileys.has(face) ? smileys.at(face).at("nilai").num() : 0;
  if (special) v *= 1.5;
  // With a face value of 10, a special guest and a level popularity of 20, this is 15 * 20 * 0.01
  // = 3. At two stars 3 * 0.04 = 0.12 is added.
  double t = v * levelValue("pop", level_) * 0.01;
  // Zero stars has its own small factor; star * 0.02 would make every visit worth nothing.
  t *= main->star == 0 ? 0.0085 : main->star * 0.02;
  addTo(main->game.slot("MISC"), "ValueUser", t);
}

void Booth::reupdatePopularity() {
  const uint32_t h = hourDay();
  // Tests for a different hour, not a later one, so the change from 23 to 0 counts too.
  if (h == reinitHour || !main) return;
  pushPopularity();
  main->CollectsVisitorValues();
  reinitHour = h;
}

double Booth::getXP(bool percent) const {
  // A kind without an experience bar (the janitor's room) has no threshold.
  if (expMax == 0) return 0;
  double v = static_cast<double>(expPoint) / expMax;
  // Only the percentage is capped: 30 points of 20 give 1.5 as a ratio but 100 as a percentage.
  if (percent) v = std::min(v * 100, 100.0);
  return co::RoundDecNumber(v, 1);
}

std::string Booth::roomlevelType() const {
  // A single guest in a level 2 room gives "level_2_single".
  return "level_" + std::to_string(level_) + (single ? "_single" : "_double");
}

}  // namespace pq
