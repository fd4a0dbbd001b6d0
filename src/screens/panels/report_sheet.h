// The figures of the daily report: ten rows of five columns (description,
// guests served, income, expense, gain) made from today's live records of
// `game` or from the last saved day in `gameRecord`, and the day's total
// gain `gainloss`. The report body `statIsi` shows a sheet; the soak and
// the tests read it directly.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/value.h"

namespace pq {

class Application;

// One money cell `toCek`: a dollar sign and the absolute amount, "-$" where
// the amount is below 0 (expense cells too), black for 0, red for an
// expense or a loss, blue for a gain.
struct MoneyCell {
  std::string text;
  uint32_t color = 0x000000;
  // The cell as marked-up text for its field.
  std::string markup() const;
};
MoneyCell toCek(double amount, bool expense);
// The colour of a whole amount by its sign (earnings and balance).
uint32_t signColor(double amount);

// One line of a row: the five cells; the money cells are marked up, empty
// on a heading line, "-" where the line has nothing to say.
struct ReportLine {
  std::string desc, visitor, income, expend, gainloss;
};

struct ReportRow {
  std::string name;  // `stat_lobby`, `stat_room`, ...
  std::vector<ReportLine> lines;
};

struct ReportSheet {
  // In display order: stat_lobby, stat_room, stat_facility, stat_scenery,
  // stat_tiles, stat_janitor, stat_misc, stat_bonus, stat_extra,
  // stat_expand.
  std::vector<ReportRow> rows;
  double gainloss = 0;  // the day's total gain
  double income = 0, expend = 0;  // the itemised rows' totals
  bool today = true;
  bool salaries = false;  // the day's wages are in the figures
  const ReportRow* row(const std::string& name) const;
};

// The ten row names in display order.
const std::array<const char*, 10>& reportRowNames();

// Today's live figures (`game`) or the last saved day's (`gameRecord`).
// Wages are counted at the day's end (`onEndDay`) and for the saved day.
// Reads only; the game's lists keep their order.
ReportSheet makeReportSheet(const Application& app, bool today);

// What the day's gain must be by the day totals of `MISC`:
// Income - Expend + Bonus - Extra - Expand, less the wages when counted.
double reportMiscGain(const Value& misc, bool salaries);

}  // namespace pq
