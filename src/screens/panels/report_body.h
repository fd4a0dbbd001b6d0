// The daily report's body `statIsi`: ten rows of five columns on ruled
// paper, filled from a report sheet (report_sheet.h). The dialog scrolls it
// behind its window; its paper `backStat` is the handle the player drags.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display.h"
#include "platform/text.h"
#include "screens/panels/report_sheet.h"

namespace pq {

class Application;

// A report row: its five columns, one line per entry, lined up line by
// line. None of it takes the mouse.
class ReportRowClip : public Sprite {
 public:
  explicit ReportRowClip(const std::string& instanceName);
  void init();
  // Description, guests, income, expense, gain: the money columns and the
  // description as marked-up text, the guests as plain text.
  void isi_data(const std::string& desc, const std::string& visitor, const std::string& income,
                const std::string& expend, const std::string& gainloss);
  double rowHeight() const;
  TextField* desc_t() const { return fields_[0].get(); }
  TextField* visitor_t() const { return fields_[1].get(); }
  TextField* income_t() const { return fields_[2].get(); }
  TextField* expend_t() const { return fields_[3].get(); }
  TextField* gainloss_t() const { return fields_[4].get(); }

 private:
  TextPtr fields_[5];
};

class ReportBody : public Sprite {
 public:
  ReportBody();

  Application* main = nullptr;
  bool isToday = true;
  double gainloss = 0, income = 0, expend = 0;

  void init(Application& m);
  // Fills, stacks and measures the body from today's figures or the last
  // saved day's.
  void updateData(bool today = true);
  void removingAll();

  // The height the last fill measured, and whether it overflows the view.
  double bodyHeight() const { return height_; }
  bool scrolls() const;
  ReportRowClip* row(const std::string& instanceName) const;
  Shape* backStat() const { return back_.get(); }
  const ReportSheet& sheet() const { return sheet_; }

 private:
  std::shared_ptr<Shape> back_;
  std::vector<std::shared_ptr<ReportRowClip>> rows_;
  ReportSheet sheet_;
  double height_ = 0;
};

// The report's markup for a player-given text (names may hold < & >).
std::string reportEscape(const std::string& text);

}  // namespace pq
