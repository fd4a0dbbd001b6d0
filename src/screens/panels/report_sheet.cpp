/*
 * Turns the game's live or saved record of a day into the report's rows and totals.
 * makeReportSheet reads entries as Figures, formats them through moneyLine and toCek, and adds
 * them to the sheet's running totals as it goes. The miscellaneous row is what those totals leave
 * of the day's sums, so the order of the blocks matters. The rows are put into display order only
 * at the end.
 */
#include "screens/panels/report_sheet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/application.h"
#include "pack/instance/booths/booth.h"
#include "pack/instance/booths/booth_kinds.h"
#include "pack/instance/janitor.h"

namespace pq {

namespace {

// A building's or janitor's figures of the day, live or as saved.
struct Figures {
  std::string name;
  // gaji stays apart from expend because callers add it only when salaries count.
  double income = 0, expend = 0, used = 0, gaji = 0;
};

Figures savedFigures(const Value& e) {
  return {e["nama_tampil"].text(), e["today_income"].num(), e["today_expend"].num(), e["today_used"].num(),
          e["daily_gaji"].num()};
}

// Today a building is the live object its entry links to; an entry
// without one (the previous day, or a record still to be rebuilt) carries
// the same fields itself.
Figures boothFigures(const Value& e, bool today) {
  if (today)
    if (const Booth* b = e["ob"].as<Booth>())
      return {b->nama_tampil, double(b->today_income), double(b->today_expend), double(b->today_used),
              double(b->daily_gaji)};
  return savedFigures(e);
}

std::vector<Figures> janitorsOf(const Value& room, bool today) {
  std::vector<Figures> out;
  if (today)
    if (const auto* r = room["ob"].as<JanitorRoom>()) {
      for (MapJanitor* m : r->myJanitor)
        if (const auto* j = dynamic_cast<const Janitor*>(m))
          out.push_back({j->nama_tampil, 0, double(j->today_expend), 0, double(j->daily_gaji)});
      // Returns even with no janitors: the saved list is read only when the entry has no live
      // room.
      return out;
    }
  for (const Value& j : room["myJanitor"].items()) out.push_back(savedFigures(j));
  return out;
}

std::string whole(double v) {
  char buf[32];
  // Rounding first sends halves away from zero, so 2.5 prints as 3, where the format alone would
  // usually give 2. A value such as -0.4 becomes negative zero, whose sign is dropped below.
  std::snprintf(buf, sizeof buf, "%.0f", std::round(v));
  return std::string(buf) == "-0" ? "0" : buf;
}

std::string count(const char* label, size_t n) { return std::string(label) + "(" + std::to_string(n) + ")"; }

// Blank cells rather than "-", but still one per column, so the lines below stay level.
ReportLine heading(const std::string& desc) { return {desc, "", "", "", ""}; }

// A line with its money: an income cell (or "-" when it has none), an
// expense cell, and the gain.
ReportLine moneyLine(const std::string& desc, const std::string& guests, const double* income, double expend) {
  const double in = income ? *income : 0;
  // A null income prints "-", a zero one "$0". The gain is rounded from the exact difference, not
  // from the printed cells: 10.4 less 5.6 shows $10, $6 and $5.
  return {desc, guests, income ? toCek(in, false).markup() : "-", toCek(expend, true).markup(),
          toCek(in - expend, false).markup()};
}

}  // namespace

std::string MoneyCell::markup() const {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%06X", color & 0xFFFFFF);
  return "<font color=\"" + std::string(buf) + "\">" + text + "</font>";
}

// Sign and colour are judged after rounding, so -0.4 is a black $0. An income of 12.6 gives a blue
// $13, the same expense a red one, and -3.2 a red -$3 either way.
MoneyCell toCek(double amount, bool expense) {
  const double a = std::round(amount);
  if (a == 0) return {"$0", 0x000000};
  const std::string abs = "$" + whole(std::fabs(a));
  if (a < 0) return {"-" + abs, 0xFF0000};
  return {abs, expense ? 0xFF0000u : 0x0000FFu};
}

uint32_t signColor(double amount) {
  const double a = std::round(amount);
  return a == 0 ? 0x000000 : a < 0 ? 0xFF0000 : 0x0000FF;
}

// This order is the display order, and ReportBody matches its clips to sheet rows by index. A name
// added here without a computed row would shift the rows after it.
const std::array<const char*, 10>& reportRowNames() {
  static const std::array<const char*, 10> names = {"stat_lobby",   "stat_room",   "stat_facility", "stat_scenery",
                                                    "stat_tiles",   "stat_janitor", "stat_misc",    "stat_bonus",
                                                    "stat_extra",   "stat_expand"};
  return names;
}

// The pointer refers into rows, so it lasts only while the sheet and that vector stay unchanged.
const ReportRow* ReportSheet::row(const std::string& name) const {
  for (const ReportRow& r : rows)
    if (r.name == name) return &r;
  return nullptr;
}

// Gives the same gain makeReportSheet reaches row by row, straight from the day's totals. Income
// 100, Expend 40, Bonus 10, Extra 5 and Expand 15 make 50; salaries of 12 and 8 bring it to 30.
double reportMiscGain(const Value& misc, bool salaries) {
  double gain = misc["Income"].num() - misc["Expend"].num() + misc["Bonus"].num() - misc["Extra"].num() -
                misc["Expand"].num();
  if (salaries) gain -= misc["StaffSalary"].num() + misc["JanitorSalary"].num();
  return gain;
}

ReportSheet makeReportSheet(const Application& app, bool today) {
  ReportSheet s;
  s.today = today;
  // A saved day counts salaries; today counts them only once onEndDay is set.
  s.salaries = app.onEndDay || !today;
  const Value& rec = today ? app.game : app.gameRecord;
  const Value& objects = rec["objects"];
  const Value& misc = rec["MISC"];
  const bool wages = s.salaries;

  auto book = [&s](double in, double out) {
    s.income += in;
    s.expend += out;
    s.gainloss += in - out;
  };
  std::vector<ReportRow> computed;

  // Lobby.
  {
    Figures f = boothFigures(objects["Lobby"], today);
    const double e = f.expend + (wages ? f.gaji : 0);
    computed.push_back({"stat_lobby", {moneyLine(f.name.empty() ? "LOBBY" : f.name, "-", &f.income, e)}});
    book(f.income, e);
  }
  // Rooms: a heading and one line per kind that has rooms.
  {
    ReportRow r{"stat_room", {}};
    const Value& cottages = objects["Cottage"];
    const Value& lodges = objects["Lodge"];
    r.lines.push_back(heading(count("ROOMS", cottages.size() + lodges.size())));
    for (auto [list, label] : {std::pair{&cottages, "#Cottages"}, std::pair{&lodges, "#Lodges"}}) {
      // A kind without rooms gets no line, though the heading still counts both: two cottages and
      // no lodges give ROOMS(2) and #Cottages(2).
      if (list->empty()) continue;
      double in = 0, out = 0;
      for (const Value& e : list->items()) {
        Figures f = boothFigures(e, today);
        in += f.income;
        out += f.expend;
      }
      r.lines.push_back(moneyLine(count(label, list->size()), "-", &in, out));
      book(in, out);
    }
    computed.push_back(std::move(r));
  }
  // Facilities, by the name each line shows, in text order.
  {
    ReportRow r{"stat_facility", {}};
    const Value& list = objects["Facility"];
    std::vector<Figures> fs;
    for (const Value& e : list.items()) fs.push_back(boothFigures(e, today));
    // Compares bytes, so capitals sort before small letters; facilities of the same name keep
    // their list order.
    std::stable_sort(fs.begin(), fs.end(), [](const Figures& a, const Figures& b) { return a.name < b.name; });
    r.lines.push_back(heading(count("FACILITIES", fs.size())));
    for (const Figures& f : fs) {
      const double e = f.expend + (wages ? f.gaji : 0);
      r.lines.push_back(moneyLine(" -" + f.name, whole(f.used), &f.income, e));
      book(f.income, e);
    }
    computed.push_back(std::move(r));
  }
  // Janitor's rooms, each followed by its janitors.
  {
    ReportRow r{"stat_janitor", {}};
    const Value& list = objects["JanitorRoom"];
    r.lines.push_back(heading(count("JANITOR'S ROOMS", list.size())));
    for (const Value& e : list.items()) {
      Figures f = boothFigures(e, today);
      r.lines.push_back(moneyLine(">" + f.name, "-", nullptr, f.expend));
      book(0, f.expend);
      for (const Figures& j : janitorsOf(e, today)) {
        const double je = j.expend + (wages ? j.gaji : 0);
        r.lines.push_back(moneyLine(" -" + j.name, "-", nullptr, je));
        book(0, je);
      }
    }
    computed.push_back(std::move(r));
  }
  auto expenseRow = [&](const char* name, const char* desc, double e) {
    computed.push_back({name, {moneyLine(desc, "-", nullptr, e)}});
    book(0, e);
  };
  expenseRow("stat_scenery", "SCENERIES", misc["Scenery_Expend"].num());
  expenseRow("stat_tiles", "TILES", misc["Tile_Expend"].num());
  // Whatever the day totals hold beyond the rows above.
  {
    // Needs the rows above booked already, and those below not yet, since bonus, upgrade and
    // expansion are separate totals. With Income 500 and 450 booked it shows 50; with Expend 200,
    // salaries 60 and 240 booked it shows 20.
    const double in = misc["Income"].num() - s.income;
    const double out = misc["Expend"].num() +
                       (wages ? misc["StaffSalary"].num() + misc["JanitorSalary"].num() : 0) - s.expend;
    computed.push_back({"stat_misc", {moneyLine("MISCELLANEOUS", "-", &in, out)}});
    // Only the gain takes the remainder; income and expend keep the sums of the booked rows.
    s.gainloss += in - out;
  }
  {
    const double b = misc["Bonus"].num();
    // Built by hand because moneyLine would print an expense of $0 instead of "-".
    computed.push_back({"stat_bonus", {{"BONUS", "-", toCek(b, false).markup(), "-", toCek(b, false).markup()}}});
    s.income += b;
    s.gainloss += b;
  }
  expenseRow("stat_extra", "RESORT UPGRADE", misc["Extra"].num());
  expenseRow("stat_expand", "EXPAND AREA", misc["Expand"].num());

  // A computed row whose name is not in the list is left out of the sheet.
  for (const char* name : reportRowNames())
    for (ReportRow& r : computed)
      if (r.name == name) s.rows.push_back(std::move(r));
  return s;
}

}  // namespace pq
