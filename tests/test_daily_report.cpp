// The daily report's figures on small hand-made records: the money cells and
// their colours, the rows a resort's books give, the gain identity with and
// without the day's wages, the display order of facilities (which leaves the
// game's lists alone), the previous day read from the saved copy, and the
// scroll geometry at the heights around the view.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/application.h"
#include "screens/panels/report_sheet.h"
#include "screens/panels/stat_dialog.h"

namespace pq {
namespace {

// Checks the figures of the daily report on hand-made books small enough to add up on paper. The
// Books record is written into an Application's game data, makeReportSheet() turns that into rows
// of lines, and the tests compare the cells with text made by toCek() or written out. Whether
// wages count depends on the day chosen and on the onEndDay flag, so both are set before a sheet
// is made. The scroll test at the end needs no books and works on the geometry alone.
TEST(DailyReportCells, MoneyCellTextAndColourBySignAndColumn) {
  struct Case {
    double amount;
    bool expense;
    const char* text;
    uint32_t color;
  };
  // Rounding comes before sign and colour: -0.4 becomes a plain black $0 without a minus, and 99.6
  // becomes $100. Zero is black in both columns. An expense is red whichever sign it has, while
  // income is blue above zero and red below.
  const Case cases[] = {
      {0, false, "$0", 0x000000},     {0, true, "$0", 0x000000},        {1200, false, "$1200", 0x0000FF},
      {-250, false, "-$250", 0xFF0000}, {250, true, "$250", 0xFF0000},   {-40, true, "-$40", 0xFF0000},
      {-0.4, false, "$0", 0x000000},  {99.6, true, "$100", 0xFF0000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.amount) + (c.expense ? " expense" : " income"));
    MoneyCell cell = toCek(c.amount, c.expense);
    EXPECT_EQ(cell.text, c.text);
    EXPECT_EQ(cell.color, c.color);
  }
  EXPECT_EQ(toCek(-250, false).markup(), "<font color=\"#FF0000\">-$250</font>");
  // signColor() knows nothing of columns, so a positive amount is blue here even though toCek()
  // shows a positive expense in red.
  EXPECT_EQ(signColor(0), 0x000000u);
  EXPECT_EQ(signColor(-1), 0xFF0000u);
  EXPECT_EQ(signColor(3), 0x0000FFu);
}

// A resort's books as records (the previous day's form: every entry carries
// its own figures).
Value booth(const std::string& name, double income, double expend, double used, double gaji) {
  // The wage, gaji, is kept apart from the day's expense so that the report can add it at the
  // day's end or leave it out. used takes no part in the money sums below.
  return Value::record({{"nama_tampil", name},
                        {"today_income", income},
                        {"today_expend", expend},
                        {"today_used", used},
                        {"daily_gaji", gaji}});
}

Value listOf(std::vector<Value> items) {
  Value l = Value::list();
  for (Value& v : items) l.push(v);
  return l;
}

// The figures depend on each other. MISC books more than the rows itemise, which leaves a
// remainder for the miscellaneous row, and its two salary entries, 110 + 25, equal the wages of
// the lobby, the two facilities and the janitor, 50 + 30 + 30 + 25 = 135. Changing one amount
// means working out the expected gains again.
struct Books {
  Value lobby = booth("LOBBY", 300, 20, 0, 50);
  Value cottages = listOf({booth("Cottage1", 200, 10, 0, 0), booth("Cottage2", 150, 0, 0, 0)});
  Value lodges = Value::list();
  Value facilities = listOf({booth("Gym2", 80, 5, 4, 30), booth("Gym10", 40, 0, 2, 30)});
  Value rooms = Value::list();
  Value misc = Value::record({{"Income", 900},
                              {"Expend", 400},
                              {"StaffSalary", 110},
                              {"JanitorSalary", 25},
                              {"Scenery_Expend", 60},
                              {"Tile_Expend", 45},
                              {"Bonus", 500},
                              {"Extra", 120},
                              {"Expand", 0}});
  // The janitor sits inside his room's record under myJanitor, which booth() does not fill, so it
  // is added here. His expense of 3 and wage of 25 are separate from the room's own 7.
  Books() {
    Value room = booth("JanitorRoom1", 0, 7, 0, 0);
    room.set("myJanitor", listOf({booth("Janitor1", 0, 3, 0, 25)}));
    rooms.push(room);
  }
  Value objects() const {
    return Value::record({{"Lobby", lobby}, {"Cottage", cottages}, {"Lodge", lodges}, {"Facility", facilities},
                          {"JanitorRoom", rooms}});
  }
  // Writes both parts a report reads. MISC goes in as a clone, so the same books can fill more
  // than one record without those sharing it.
  void into(Value& rec) const {
    rec.set("objects", objects());
    rec.set("MISC", misc.clone());
  }
};

class ReportSheetTest : public ::testing::Test {
 protected:
  std::shared_ptr<Application> app = std::make_shared<Application>();
  Books books;
  // Rewrites the game's books on each call, so a test has to change books before calling it. The
  // flag is set before the sheet is made, because the sheet takes its decision about wages from
  // it.
  ReportSheet today(bool endOfDay) {
    books.into(app->game);
    app->onEndDay = endOfDay;
    return makeReportSheet(*app, true);
  }
  // Returns a reference into the sheet, which therefore has to outlive it. The EXPECTs put the
  // row's name into the failure message, and at() throws when the line does not exist.
  static const ReportLine& line(const ReportSheet& s, const char* row, size_t i) {
    const ReportRow* r = s.row(row);
    EXPECT_NE(r, nullptr) << row;
    EXPECT_LT(i, r->lines.size()) << row;
    return r->lines.at(i);
  }
};

TEST_F(ReportSheetTest, RowsInDisplayOrderWithTheirLines) {
  ReportSheet s = today(false);
  std::vector<std::string> names;
  for (const ReportRow& r : s.rows) names.push_back(r.name);
  // Rows without content keep their place: stat_expand appears although its amount is 0.
  EXPECT_EQ(names, (std::vector<std::string>{"stat_lobby", "stat_room", "stat_facility", "stat_scenery",
                                             "stat_tiles", "stat_janitor", "stat_misc", "stat_bonus", "stat_extra",
                                             "stat_expand"}));
  EXPECT_EQ(line(s, "stat_lobby", 0).desc, "LOBBY");
  EXPECT_EQ(line(s, "stat_lobby", 0).expend, toCek(20, true).markup());  // no wage mid-day

  const ReportRow& rooms = *s.row("stat_room");
  // Heading and cottages only. The heading counts cottages and lodges together, here 2 + 0.
  ASSERT_EQ(rooms.lines.size(), 2u);  // no lodges: no line of theirs
  EXPECT_EQ(rooms.lines[0].desc, "ROOMS(2)");
  EXPECT_EQ(rooms.lines[0].income, "");
  EXPECT_EQ(rooms.lines[1].desc, "#Cottages(2)");
  EXPECT_EQ(rooms.lines[1].visitor, "-");
  // The cottages are summed into one line: 200 + 150 = 350 income, less 10 expense, gives 340.
  EXPECT_EQ(rooms.lines[1].income, toCek(350, false).markup());
  EXPECT_EQ(rooms.lines[1].gainloss, toCek(340, false).markup());

  const ReportRow& staff = *s.row("stat_janitor");
  // A heading, one line for the room and one for its janitor, so a further janitor would add a
  // line and move the indexes used here.
  ASSERT_EQ(staff.lines.size(), 3u);
  EXPECT_EQ(staff.lines[0].desc, "JANITOR'S ROOMS(1)");
  EXPECT_EQ(staff.lines[1].desc, ">JanitorRoom1");
  EXPECT_EQ(staff.lines[1].income, "-");
  EXPECT_EQ(staff.lines[1].gainloss, toCek(-7, false).markup());
  EXPECT_EQ(staff.lines[2].desc, " -Janitor1");
  EXPECT_EQ(staff.lines[2].expend, toCek(3, true).markup());

  EXPECT_EQ(line(s, "stat_scenery", 0).expend, toCek(60, true).markup());
  EXPECT_EQ(line(s, "stat_tiles", 0).gainloss, toCek(-45, false).markup());
  EXPECT_EQ(line(s, "stat_bonus", 0).income, toCek(500, false).markup());
  // A dash marks a column that does not apply to the row. The expansion row, by contrast, has an
  // expense column and shows $0 when nothing was spent.
  EXPECT_EQ(line(s, "stat_bonus", 0).expend, "-");
  EXPECT_EQ(line(s, "stat_extra", 0).desc, "RESORT UPGRADE");
  EXPECT_EQ(line(s, "stat_expand", 0).expend, toCek(0, true).markup());
}

TEST_F(ReportSheetTest, GainIsTheDayTotalsWithAndWithoutWages) {
  struct Case {
    bool endOfDay;
    double lobbyExpend, facilityExpend, janitorExpend, gain;
  };
  // Itemised: income 300 + 350 + 120 = 770; MISC Income 900 leaves 130.
  // Mid-day: expenses 20 + 10 + 5 + 0 + 7 + 3 + 60 + 45 = 150; MISC Expend 400
  // leaves 250; gain 900 - 400 + 500 - 120 = 880.
  // At the day's end the wages (50, 30, 30, 25 itemised; 135 in MISC) come in.
  const Case cases[] = {{false, 20, 5, 3, 880}, {true, 70, 35, 28, 745}};
  // At the day's end the wage joins the expense of its own line: lobby 20 + 50 = 70, Gym2 5 + 30 =
  // 35, janitor 3 + 25 = 28. The gain falls by the 135 of wages, from 880 to 745.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.endOfDay ? "day end" : "mid-day");
    ReportSheet s = today(c.endOfDay);
    EXPECT_EQ(s.salaries, c.endOfDay);
    EXPECT_DOUBLE_EQ(s.gainloss, c.gain);
    // The gain worked out from MISC alone must equal the one on the sheet, in both cases.
    EXPECT_DOUBLE_EQ(s.gainloss, reportMiscGain(app->game["MISC"], c.endOfDay));
    EXPECT_EQ(line(s, "stat_lobby", 0).expend, toCek(c.lobbyExpend, true).markup());
    EXPECT_EQ(line(s, "stat_facility", 2).expend, toCek(c.facilityExpend, true).markup());  // Gym2
    EXPECT_EQ(line(s, "stat_janitor", 2).expend, toCek(c.janitorExpend, true).markup());
    // The miscellaneous row takes what the rows above leave.
    EXPECT_EQ(line(s, "stat_misc", 0).income, toCek(130, false).markup());
    // The wages are added to the booked and to the itemised side, so they cancel out and the
    // remainder is 250 in both cases.
    const double miscExpend = 400 + (c.endOfDay ? 135 : 0) - (150 + (c.endOfDay ? 135 : 0));
    EXPECT_EQ(line(s, "stat_misc", 0).expend, toCek(miscExpend, true).markup());
  }
}

TEST_F(ReportSheetTest, NegativeRemaindersShowTheirSign) {
  // More itemised than booked: the remainder runs below zero in both columns.
  books.misc.set("Income", 700);  // 70 less than the rows
  // Has to precede today(), which copies the books into the game. The rows add up to 770 income
  // and 150 expense, so the remainders are 700 - 770 and 100 - 150.
  books.misc.set("Expend", 100);  // 50 less than the rows
  ReportSheet s = today(false);
  EXPECT_EQ(line(s, "stat_misc", 0).income, "<font color=\"#FF0000\">-$70</font>");
  EXPECT_EQ(line(s, "stat_misc", 0).expend, "<font color=\"#FF0000\">-$50</font>");
  // The gain still follows from MISC when the remainders are negative: 700 - 100 + 500 - 120 =
  // 980.
  EXPECT_DOUBLE_EQ(s.gainloss, reportMiscGain(app->game["MISC"], false));
}

TEST_F(ReportSheetTest, FacilitiesListedByTheirShownNameInTextOrderLeavingTheGameListAlone) {
  // Given in an order that is neither by text nor by number. As text, Gym10 comes before Gym2
  // because 1 sorts before 2.
  books.facilities = listOf({booth("Gym2", 1, 0, 0, 0), booth("Bar1", 2, 0, 0, 0), booth("Gym10", 3, 0, 0, 0)});
  ReportSheet s = today(false);
  const ReportRow& row = *s.row("stat_facility");
  ASSERT_EQ(row.lines.size(), 4u);
  EXPECT_EQ(row.lines[0].desc, "FACILITIES(3)");
  EXPECT_EQ(row.lines[1].desc, " -Bar1");
  EXPECT_EQ(row.lines[2].desc, " -Gym10");
  EXPECT_EQ(row.lines[3].desc, " -Gym2");
  // The income of 3 belongs to Gym10, so this shows that the figures moved together with the name.
  EXPECT_EQ(row.lines[2].income, toCek(3, false).markup());
  // The sorting must not reach the game's own list, which still has the order in which it was
  // filled.
  const Value& kept = app->game["objects"]["Facility"];
  EXPECT_EQ(kept[0]["nama_tampil"].text(), "Gym2");
  EXPECT_EQ(kept[1]["nama_tampil"].text(), "Bar1");
  EXPECT_EQ(kept[2]["nama_tampil"].text(), "Gym10");
}

TEST_F(ReportSheetTest, EmptyResortAndThePreviousDayFromTheSavedCopy) {
  // Today: nothing built beyond the lobby.
  app->game.set("objects", Value::record({{"Lobby", booth("LOBBY", 0, 0, 0, 40)}}));
  // The lists of rooms and facilities and most MISC entries are absent here. The report has to
  // take them as empty or zero rather than fail.
  app->game.set("MISC", Value::record({{"StaffSalary", 40}}));
  app->onEndDay = false;
  ReportSheet now = makeReportSheet(*app, true);
  ASSERT_EQ(now.row("stat_room")->lines.size(), 1u);
  EXPECT_EQ(now.row("stat_room")->lines[0].desc, "ROOMS(0)");
  EXPECT_EQ(now.row("stat_facility")->lines[0].desc, "FACILITIES(0)");
  EXPECT_EQ(now.row("stat_janitor")->lines.size(), 1u);
  // The salary of 40 is booked but not counted before the day's end, so the gain is 0 and not -40.
  EXPECT_DOUBLE_EQ(now.gainloss, 0);

  // The saved day always carries its wages, whatever the flag.
  books.into(app->gameRecord);
  // Passing false reads gameRecord instead of game. onEndDay is still false from above, yet the
  // gain is the day-end figure of 745.
  ReportSheet before = makeReportSheet(*app, false);
  EXPECT_FALSE(before.today);
  EXPECT_TRUE(before.salaries);
  EXPECT_DOUBLE_EQ(before.gainloss, 745);
  EXPECT_EQ(before.row("stat_room")->lines[1].desc, "#Cottages(2)");
}

TEST_F(ReportSheetTest, NamesWithMarkupCharactersStayText) {
  books.facilities = listOf({booth("Fish & <Chips>", 10, 0, 1, 0)});
  ReportSheet s = today(false);
  // The description is plain text while the money cells hold markup, so the name has to arrive
  // unchanged, without escapes.
  EXPECT_EQ(line(s, "stat_facility", 1).desc, " -Fish & <Chips>");
}

TEST(DailyReportScroll, TravelAndBarAgreeAroundTheView) {
  // HT is the body's place when it is not scrolled. Scrolling moves the body up, to smaller
  // values.
  const double HT = ReportScroll::HT;
  struct Case {
    double height;
    bool bar;
    double bodyAtKnobEnd;  // the knob at 145
    double highestBody;    // the body dragged far up
  };
  // The view is 160 high, so the bar appears from 161 on. The body travels by its overflow: at 300
  // that is 140, which ends at HT - 140. At 160 or less there is no travel, and both limits are
  // HT.
  const Case cases[] = {
      {150, false, HT, HT},
      {160, false, HT, HT},
      {161, true, HT - 1, HT - 1},
      {300, true, HT - 140, HT - 140},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.height);
    EXPECT_EQ(ReportScroll::shows(c.height), c.bar);
    EXPECT_DOUBLE_EQ(ReportScroll::bodyForKnob(145, c.height), c.bodyAtKnobEnd);
    // A knob position beyond 145 counts as 145. The checks below do the same at the other end, for
    // a knob at -20 and a body at 50.
    EXPECT_DOUBLE_EQ(ReportScroll::bodyForKnob(400, c.height), c.bodyAtKnobEnd);
    EXPECT_DOUBLE_EQ(ReportScroll::clampBody(-1000, c.height), c.highestBody);
    EXPECT_DOUBLE_EQ(ReportScroll::clampBody(50, c.height), HT);
    EXPECT_DOUBLE_EQ(ReportScroll::bodyForKnob(-20, c.height), HT);
    // Both ends of the knob's travel reach both ends of the body's.
    EXPECT_DOUBLE_EQ(ReportScroll::knobForBody(c.highestBody, c.height), c.bar ? 145 : 0);
    EXPECT_DOUBLE_EQ(ReportScroll::knobForBody(HT, c.height), 0);
  }
  // Half way down the knob shows half the overflow of a 300 high body.
  EXPECT_DOUBLE_EQ(ReportScroll::bodyForKnob(72.5, 300), HT - 70);
  // The reverse conversion must return the same knob: 70 of the 140 overflow is half, and half of
  // 145 is 72.5.
  EXPECT_DOUBLE_EQ(ReportScroll::knobForBody(HT - 70, 300), 72.5);
}

}  // namespace
}  // namespace pq
