// The paged list frame the five management lists share (`d_room`,
// `d_facility`, `d_employee`, `d_scenery`, `d_visitor`): opened from the top
// bar's tabs, each shows one of the game's own arrays a page at a time in
// its fixed rows, with tabs over the rows that pick the array, the arrows
// `btn_prev` / `btn_next` and the counter `page_t`, the hover frame
// `box_over`, the highlight `gelip`, and the jump from a row to its object
// on the map. The top bar pauses the game while a list is open.
//
// Rows hold their object weakly (the record's link), so a hidden list keeps
// nothing alive and a row whose object is gone acts as an empty one.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/panels.h"
#include "platform/value.h"
#include "screens/hud/ui_kit.h"

namespace pq {

class MapObject;

// The page arithmetic, signed: `n` entries at `size` a page.
namespace pages {
// Pages that exist (0 for no entries).
int count(int n, int size);
// A page brought within 1 .. total (0 when there is none).
int clamp(int page, int total);
// Rows filled on a page of `total` pages.
int rowsOn(int page, int total, int n, int size);
}  // namespace pages

// The highlight `gelip` (`box_xlip`): frame 1 "stand" hidden and stopped,
// the glow from the label "anime" fading out until frame 26 hides it.
class ListFlash : public Clip {
 public:
  ListFlash(double w, double h);
  void showing();
  void hiding();
};

// The hover frame `box_over`, laid over the row under the pointer.
class ListHover : public Sprite {
 public:
  ListHover(double w, double h);
  void showing(const DisplayObject& target, double dx = 0, double dy = 0);
  void hiding() { visible = false; }
};

// One row place of a list; its object is the entry's link.
class ListRow : public Sprite {
 public:
  ListRow(const std::string& instanceName, double w, double h);
  double rowWidth() const { return w_; }
  double rowHeight() const { return h_; }
  ListFlash* gelip() const { return gelip_; }

  // The object shown, null while hidden or once it is gone.
  template <class T>
  T* ob() const {
    return link_.as<T>();
  }
  MapObject* target() const;

  virtual void init() { hiding(); }
  // Shows the object of an entry of the list's source (a record with `ob`,
  // or the link itself).
  virtual void isi(const Value& entry);
  virtual void hiding();
  virtual void updateData() {}

 protected:
  // Builds the row's parts once the plate is laid (called by the list).
  virtual void build() {}
  Value link_;
  ListFlash* gelip_ = nullptr;
  friend class PagedList;

 private:
  double w_, h_;
};

// A row of one kind of object at the lists' common row size: the guests',
// the janitor's rooms' and the janitors' rows.
template <class T>
class ObjectRow : public ListRow {
 public:
  static constexpr double W = 516, H = 32.5;
  explicit ObjectRow(const std::string& instanceName) : ListRow(instanceName, W, H) {}
  T* dataOb() const { return ob<T>(); }
};

struct ListTabDef {
  std::string clip;   // "tab_cottage"
  std::string label;  // "COTTAGES"
  std::string jenis;  // "Cottage"
};

// How a tab switch shows itself.
struct TabFeedback {
  bool on = false;
  double alpha = 1, seconds = 0;
  bool cubic = false;       // a cubic ease in and out, else a quadratic ease out
  bool soundAfter = false;  // "glick" after the fade, else at once
};

class PagedList : public PanelClip<PanelApi> {
 public:
  PagedList(const std::string& instanceName, const std::string& title, int pageSize, std::vector<ListTabDef> tabs);

  // ---- State --------------------------------------------------------------
  Clip* _select = nullptr;
  std::string _jenis;
  Value _reference;  // the selected tab's array
  int _page = 0, _totalPage = 0, _file = 0, _max_file = 0;
  int pageSize() const { return size_; }
  // Live entries of the source (the entries of objects that are gone left out).
  int entryCount() const;

  // ---- Parts ------------------------------------------------------------------
  Clip* tab(const std::string& clipName) const;
  Button* btn_prev = nullptr;
  Button* btn_next = nullptr;
  TextField* page_t = nullptr;
  ListFlash* gelip = nullptr;
  ListHover* box_over = nullptr;
  const std::vector<ListRow*>& rows() const { return rows_; }

  // ---- Operations -------------------------------------------------------------
  void init(Application& m, bool flag = false) override;
  void opened() override;
  void closing() override;
  void callDefault() override;
  void removingAll() override;
  void selectJenis(Clip* tabClip = nullptr);
  void onSelected(Clip* tabClip, bool on = true);
  virtual void catchData();
  void catchData_update();
  void prevNextData(bool prev = false, bool next = false);
  virtual void gotoTarget(ListRow* row);
  void removeListeners();

  // A click on a part, as the pointer would give it (tests and scripts).
  void clickOn(DisplayObject& part);

 protected:
  void setup() override;
  void resting() override;
  void clicked(const std::string& n, DisplayObject& target) override;
  void hovered(const std::string& n, DisplayObject* target) override;

  // The rows of the list, made once (their parent is set up by addRow).
  virtual void buildRows() = 0;
  void addRow(const std::shared_ptr<ListRow>& row, double x, double y);
  // The rows a page fills (the staff list shows one set of two).
  virtual std::vector<ListRow*> pageRows() const { return rows_; }
  // Rows that are not the page's (hidden before a fill).
  virtual std::vector<ListRow*> otherRows() const { return {}; }
  // The array a tab's kind names (default: the list of `objects`).
  virtual Value sourceOf(const std::string& jenis) const;
  // Hover frame offset over rows.
  virtual Point hoverOffset() const { return {0, 0}; }
  virtual TabFeedback tabFeedback() const { return {}; }
  // A name edit in progress is committed (the building lists).
  virtual void commitEdit() {}
  // Clicks and hovers of the list's own parts; true when taken.
  virtual bool rowClicked(const std::string& n, DisplayObject& target, ListRow* row) {
    (void)n, (void)target, (void)row;
    return false;
  }
  virtual bool rowHovered(const std::string& n, DisplayObject* target, ListRow* row) {
    (void)n, (void)target, (void)row;
    return false;
  }
  // The frame over the row and the tooltip; an empty text hides the tooltip.
  void hoverRow(ListRow* row, const std::string& tip);
  void showTip(const std::string& tip);
  void hideHover();
  void tabClicked(Clip* t);
  // The list's source entries that still have their object, in order.
  std::vector<Value> liveEntries() const;

  std::vector<ListRow*> rows_;
  std::vector<ListTabDef> tabs_;

 private:
  std::string title_;
  int size_;
  std::vector<Clip*> tabClips_;
};

}  // namespace pq
