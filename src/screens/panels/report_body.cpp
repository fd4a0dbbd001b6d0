/*
 * Stacks the report's rows of five text columns over a paper drawn to fit them. updateData takes a
 * sheet from makeReportSheet, joins a sheet row's lines into one text per column, and measures the
 * filled row to place the next. The final offset gives the paper's height, which decides whether
 * the body scrolls. init has to come first, because updateData returns at once without an
 * application.
 */
#include "screens/panels/report_body.h"

#include <algorithm>

#include "art/report_art.h"
#include "art/ui_art.h"

namespace pq {

using namespace art;

namespace {

constexpr double ROW_TOP = 2;     // stat_lobby's place
constexpr double ROW_GAP = 5;     // between rows
constexpr double PAPER_FOOT = 1;  // paper below the last row
constexpr double LINE_SIZE = 9;

TextStyle cellStyle(TextAlign align, bool bold) {
  TextStyle s = numberStyle(LINE_SIZE, 0x3A2A18);
  s.bold = bold;
  s.align = align;
  return s;
}

// An empty cell still gets its line break, so line k of a column belongs to the same entry in all
// five. Three entries where only the last has income give two breaks, then the amount.
std::string joined(const std::vector<ReportLine>& lines, std::string ReportLine::*cell, bool escape) {
  std::string out;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i) out += '\n';
    // Only descriptions are escaped: money cells already carry font markup that must survive, and
    // the guests column is set as plain text.
    out += escape ? reportEscape(lines[i].*cell) : lines[i].*cell;
  }
  return out;
}

}  // namespace

// Works in a single pass, so the ampersand that opens a written entity is not escaped a second
// time.
std::string reportEscape(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '&')
      out += "&amp;";
    else if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else
      out += c;
  }
  return out;
}

// ---- a row -------------------------------------------------------------------------

ReportRowClip::ReportRowClip(const std::string& instanceName) {
  name = instanceName;
  struct Column {
    const char* name;
    double x, w;
    TextAlign align;
    bool bold;
  };
  // The order is the index order the header's accessors rely on. Guests are centred on their x, 24
  // to either side; a money column is placed by its right edge, so an edge at 300 would start the
  // field at 238.
  const Column cols[5] = {
      {"desc_t", REPORT_DESC_X, REPORT_DESC_W, TextAlign::Left, true},
      {"visitor_t", REPORT_GUESTS_X - 24, 48, TextAlign::Center, false},
      {"income_t", REPORT_INCOME_R - 62, 62, TextAlign::Right, false},
      {"expend_t", REPORT_EXPEND_R - 62, 62, TextAlign::Right, false},
      {"gainloss_t", REPORT_GAIN_R - 62, 62, TextAlign::Right, true},
  };
  for (int i = 0; i < 5; ++i) {
    fields_[i] = makeText(cellStyle(cols[i].align, cols[i].bold), cols[i].w, 12);
    fields_[i]->name = cols[i].name;
    fields_[i]->x = cols[i].x;
    addChild(fields_[i]);
  }
  init();
}

void ReportRowClip::init() {
  mouseEnabled = mouseChildren = false;
  for (auto& f : fields_) f->mouseEnabled = false;
}

void ReportRowClip::isi_data(const std::string& desc, const std::string& visitor, const std::string& income,
                             const std::string& expend, const std::string& gainloss) {
  desc_t()->setHtml(desc);
  visitor_t()->setText(visitor);
  income_t()->setHtml(income);
  expend_t()->setHtml(expend);
  gainloss_t()->setHtml(gainloss);
  for (auto& f : fields_) {
    f->boxHeight = f->textHeight();
    f->invalidate();
  }
}

double ReportRowClip::rowHeight() const {
  double h = 0;
  for (const auto& f : fields_) h = std::max(h, f->textHeight());
  return h;
}

// ---- the body ----------------------------------------------------------------------

ReportBody::ReportBody() {
  name = "statIsi";
  back_ = std::make_shared<Shape>();
  back_->name = "backStat";
  addChild(back_);
  // Created in the sheet's row order, because updateData pairs clips with sheet rows by index, not
  // by name.
  for (const char* n : reportRowNames()) {
    auto r = std::make_shared<ReportRowClip>(n);
    rows_.push_back(r);
    addChild(r);
  }
}

void ReportBody::init(Application& m) {
  main = &m;
  // The body lets its paper take the pointer; the rows never do.
  mouseEnabled = false;
  for (auto& r : rows_) {
    r->init();
    r->x = 0;
  }
  rows_.front()->y = ROW_TOP;
  back_->y = 0;
  back_->setDraw([](Painter& p) { drawReportPaper(p, REPORT_VIEW_W, 10, {}); });
  height_ = 10;
}

ReportRowClip* ReportBody::row(const std::string& instanceName) const {
  for (const auto& r : rows_)
    if (r->name == instanceName) return r.get();
  return nullptr;
}

bool ReportBody::scrolls() const { return height_ > REPORT_VIEW_H; }

void ReportBody::updateData(bool today) {
  if (!main) return;
  isToday = today;
  sheet_ = makeReportSheet(*main, today);
  gainloss = sheet_.gainloss;
  income = sheet_.income;
  expend = sheet_.expend;

  std::vector<ReportBand> bands;
  double y = ROW_TOP;
  for (size_t i = 0; i < rows_.size() && i < sheet_.rows.size(); ++i) {
    ReportRowClip& r = *rows_[i];
    const std::vector<ReportLine>& lines = sheet_.rows[i].lines;
    r.isi_data(joined(lines, &ReportLine::desc, true), joined(lines, &ReportLine::visitor, false),
               joined(lines, &ReportLine::income, false), joined(lines, &ReportLine::expend, false),
               joined(lines, &ReportLine::gainloss, false));
    r.y = y;
    // Measures the text isi_data has just set, so it cannot move above that call. Rows 12 and 24
    // high land at 2 and 19 (2 + 12 + 5); y ends at 48 and the paper is 48 - 5 + 1 = 44 high.
    const double h = r.rowHeight();
    bands.push_back({y, h});
    y += h + ROW_GAP;
  }
  // The paper is cut to this fill before it is measured, so a shorter day
  // after a longer one scrolls no further than its own rows.
  height_ = y - ROW_GAP + PAPER_FOOT;
  const double h = height_;
  // Captured by copy, since the painter may run after these locals are gone.
  back_->setDraw([h, bands](Painter& p) { drawReportPaper(p, REPORT_VIEW_W, h, bands); });
  buttonMode = back_->buttonMode = scrolls();
}

void ReportBody::removingAll() {
  // With main null, updateData does nothing until the next init.
  main = nullptr;
  sheet_ = ReportSheet{};
}

}  // namespace pq
