// The tips book `dialog_tips`, slid out beside the build toolbar by its tips
// tool: the game's help tips one a page in the catalogue's order, with the
// page counter `page_t` and the arrows `btn_prev` / `btn_next`. A tip the
// game has not raised yet shows the placeholder `markClip`; a new one shows
// its text with the page badge `new_Tips` and is read from then on; the
// badges `new_prev` / `new_next` tell on which side new tips wait. The book
// opens at the oldest new tip, else at page 1. It does not pause the game.
#pragma once

#include <string>

#include "app/panels.h"
#include "screens/hud/page_bar.h"
#include "screens/hud/ui_kit.h"

namespace pq {

class TipsBook : public PanelClip<DialogTipsApi> {
 public:
  TipsBook();
  static constexpr double OPEN_X = 42, CLOSED_X = -85, Y = 67;

  void init(Application& m, bool flag = false) override;
  void opened() override;
  void closing() override;
  void removingAll() override;
  // The page one back, one forward, or the current one.
  void prevNextData(bool back = false, bool forward = false);
  void showDescription(bool isNew = false) override;
  void hideDescription() override;

  int page() const { return _page; }
  int totalPage() const { return _totalPage; }
  const std::string& jenisTips() const { return jenisTips_; }

  TextField* desc_t = nullptr;
  DisplayObject* markClip = nullptr;
  DisplayObject* new_Tips = nullptr;
  DisplayObject* new_prev = nullptr;
  DisplayObject* new_next = nullptr;
  PageBar bar;

 protected:
  void setup() override;
  void resting() override;
  void clicked(const std::string& n, DisplayObject& target) override;

 private:
  // The page of a tip key of the record's listing, kept within the book.
  int pageOf(const std::string& key) const;
  int _page = 1, _totalPage = 0;
  std::string jenisTips_;
};

}  // namespace pq
