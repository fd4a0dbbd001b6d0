/*
 * The frame keeps a fixed set of rows and moves the data through them: a tab sets _jenis, sourceOf
 * turns that into a list, and prevNextData fills the rows of the current page with its live
 * entries. Each load and page turn ends in prevNextData, which also sets the arrows and the page
 * text. Clicks and hovers arrive with a part name; the frame handles tabs, arrows and closing
 * itself and passes the rest to the subclass through rowClicked and rowHovered. Rows hold links to
 * map objects, so an action asks the row for its target and checks it first.
 */
#include "screens/panels/paged_list.h"

#include <algorithm>

#include "app/application.h"
#include "art/hud_art.h"
#include "art/list_art.h"
#include "pack/map/map_object.h"
#include "platform/stage.h"

namespace pq {

using namespace art::lists;

namespace pages {

// Rounds up: 13 entries at 12 to a page make (13 + 11) / 12 = 2 pages.
int count(int n, int size) { return n <= 0 || size <= 0 ? 0 : (n + size - 1) / size; }

// Page 0 stands for an empty list; otherwise pages run from 1 to total.
int clamp(int page, int total) { return total <= 0 ? 0 : std::clamp(page, 1, total); }

// All pages but the last are full: 13 entries at 12 to a page leave 13 - 12 = 1 row on page 2.
int rowsOn(int page, int total, int n, int size) {
  if (total <= 0 || page < 1 || page > total) return 0;
  return page < total ? size : n - (total - 1) * size;
}

}  // namespace pages

namespace {

// The search starts with the object itself, so a click straight on a row finds that row.
template <class T>
T* ancestor(DisplayObject* o) {
  for (; o; o = o->parent())
    if (auto* t = dynamic_cast<T*>(o)) return t;
  return nullptr;
}

constexpr int FLASH_FRAMES = 26;

// Frame 1 is the resting state and frame 26 the end of the run, where the script stops the clip
// and hides it. Without the stop on frame 1 the flash would not rest there.
const ClipKind& flashKind() {
  static const ClipKind k = ClipKind("box_xlip", FLASH_FRAMES)
                                .label(1, "stand")
                                .label(2, "anime")
                                .script(1, [](Clip& c) { c.stop(); })
                                .script(FLASH_FRAMES, [](Clip& c) {
                                  c.stop();
                                  if (auto* f = dynamic_cast<ListFlash*>(&c)) f->hiding();
                                });
  return k;
}

// A list may hold plain links or records with the link under `ob`; both forms end up as the link
// alone.
Value linkOf(const Value& entry) { return entry.isRecord() ? entry["ob"] : entry; }

}  // namespace

// ---- gelip and box_over ---------------------------------------------------------

ListFlash::ListFlash(double w, double h) : Clip(flashKind()) {
  name = "gelip";
  mouseEnabled = mouseChildren = false;
  auto glow = std::make_shared<Shape>([w, h](Painter& p) { drawFlash(p, w, h); });
  addChild(glow);
  // A quick flare, then a fade to nothing by frame 26.
  for (int f = 2; f <= FLASH_FRAMES; ++f)
    addFrameScript(f, [f](Clip& c) { c.alpha = f <= 4 ? (f - 1) / 3.0 : (FLASH_FRAMES - f) / (FLASH_FRAMES - 4.0); });
  visible = false;
}

// The run starts at frame 2, so alpha goes 1/3, 2/3, 1 on frames 2 to 4, is down to 0.5 on frame
// 15 and reaches 0 on frame 26. A call during a run starts it over.
void ListFlash::showing() {
  visible = true;
  gotoAndPlay("anime");
}

void ListFlash::hiding() {
  gotoAndStop("stand");
  visible = false;
}

ListHover::ListHover(double w, double h) {
  name = "box_over";
  mouseEnabled = mouseChildren = false;
  addChild(std::make_shared<Shape>([w, h](Painter& p) { drawHoverFrame(p, w, h); }));
  visible = false;
}

// Takes the target's own x and y, so the target must be a direct child of the panel, as the rows
// are.
void ListHover::showing(const DisplayObject& target, double dx, double dy) {
  x = target.x + dx;
  y = target.y + dy;
  visible = true;
}

// ---- Rows -------------------------------------------------------------------

ListRow::ListRow(const std::string& instanceName, double w, double h) : w_(w), h_(h) {
  name = instanceName;
  hitArea = Rect{0, 0, w, h};
  auto flash = std::make_shared<ListFlash>(w, h);
  gelip_ = flash.get();
  addChild(flash);
  visible = false;
}

MapObject* ListRow::target() const { return link_.as<MapObject>(); }

// The link is set before updateData, which reads the object through it. A flash still running
// belongs to the entry shown before, so it is ended first.
void ListRow::isi(const Value& entry) {
  link_ = linkOf(entry);
  gelip_->hiding();
  updateData();
  visible = true;
}

// Dropping the link makes target() null, so an action on a hidden row finds nothing to work on.
void ListRow::hiding() {
  link_ = Value();
  visible = false;
}

// ---- The frame ------------------------------------------------------------

PagedList::PagedList(const std::string& instanceName, const std::string& title, int pageSize,
                     std::vector<ListTabDef> tabs)
    : tabs_(std::move(tabs)), title_(title), size_(pageSize) {
  centreDialog(instanceName, layer::LISTS);
  y += LIST_CY;
}

void PagedList::setup() {
  // Clicks round the panel close it; the top bar stays free for its tabs.
  auto bg = std::make_shared<Sprite>();
  bg->name = "btn_bg";
  bg->buttonMode = true;
  // Moves the sprite's origin back to the corner of the stage, so the hit area can be given in
  // stage coordinates. This needs the panel's final position. It is added first and so lies behind
  // the panel, which takes its own clicks.
  bg->x = -x;
  bg->y = -y;
  bg->hitArea = Rect{0, art::hud::TOP_H, STAGE_W, STAGE_H - art::hud::TOP_H};
  addChild(bg);
  addDialogPanel(LIST_W, LIST_H, title_, 210, [](Painter& p) {
    p.translate(LIST_W / 2, LIST_H / 2);
    drawRowsWell(p);
  });
  addCloseButton(LIST_W / 2 - 10, -LIST_H / 2 + 10);

  TextStyle tabText = art::centered(art::buttonStyle(12));
  for (size_t i = 0; i < tabs_.size(); ++i) {
    Clip* t = addClip(ListTab(), tabs_[i].clip, ROWS_X + i * (TAB_W + 6), TABS_Y);
    t->buttonMode = true;
    t->mouseChildren = false;
    auto label = makeText(tabText, TAB_W, 18, tabs_[i].label);
    label->y = 7;
    label->mouseEnabled = false;
    t->addChild(label);
    tabClips_.push_back(t);
  }

  // The rows must exist before the hover frame, which takes its size from the first of them. Frame
  // and flash are added afterwards to lie on top, and both ignore the mouse so the rows still get
  // it.
  buildRows();
  const double rw = rows_.empty() ? ROWS_W : rows_.front()->rowWidth();
  const double rh = rows_.empty() ? 40 : rows_.front()->rowHeight();
  auto hover = std::make_shared<ListHover>(rw, rh);
  box_over = hover.get();
  addChild(hover);
  auto flash = std::make_shared<ListFlash>(ROWS_W, ROWS_H);
  flash->x = ROWS_X;
  flash->y = ROWS_Y;
  gelip = flash.get();
  addChild(flash);

  ButtonStyle arrow;
  arrow.round = true;
  arrow.tone = art::Tone::Sea;
  arrow.icon = [](Painter& p) { drawArrowIcon(p, false); };
  auto prev = std::make_shared<Button>("btn_prev", "", 28, 28, arrow);
  arrow.icon = [](Painter& p) { drawArrowIcon(p, true); };
  auto next = std::make_shared<Button>("btn_next", "", 28, 28, arrow);
  prev->x = -58;
  next->x = 58;
  prev->y = next->y = PAGER_Y;
  btn_prev = prev.get();
  btn_next = next.get();
  addShape([](Painter& p) { drawPagerPlate(p, 64, 22); }, 0, PAGER_Y);
  page_t = addText("page_t", art::centered(art::buttonStyle(13)), -32, PAGER_Y - 9, 64, 18, "0/0");
  addChild(prev);
  addChild(next);
}

// Rows take alternate tones by their place in rows_. The panel holds the shared pointer through
// addChild, while rows_ keeps a plain one.
void PagedList::addRow(const std::shared_ptr<ListRow>& row, double rx, double ry) {
  const int tone = static_cast<int>(rows_.size()) % 2;
  const double w = row->rowWidth(), h = row->rowHeight();
  auto plate = std::make_shared<Shape>([w, h, tone](Painter& p) { drawRowPlate(p, w, h, tone); });
  plate->mouseEnabled = false;
  row->addChildAt(plate, 0);
  // The flash was added by the base constructor, before the subclass added its parts, so it has to
  // be raised to cover them.
  row->setChildIndex(row->gelip_, row->numChildren() - 1);
  row->x = rx;
  row->y = ry;
  addChild(row);
  rows_.push_back(row.get());
}

Clip* PagedList::tab(const std::string& clipName) const {
  for (Clip* t : tabClips_)
    if (t->name == clipName) return t;
  return nullptr;
}

Value PagedList::sourceOf(const std::string& jenis) const {
  if (!main || jenis.empty()) return Value();
  return std::as_const(main->game)["objects"][jenis];
}

// Entries whose link gives no map object are left out, so counts, page numbers and rows all speak
// of the same entries. Subclasses should count with entryCount, not with the raw list.
std::vector<Value> PagedList::liveEntries() const {
  std::vector<Value> out;
  if (!_reference.isList()) return out;
  for (const Value& e : _reference.items())
    if (linkOf(e).as<MapObject>()) out.push_back(e);
  return out;
}

int PagedList::entryCount() const { return static_cast<int>(liveEntries().size()); }

// ---- Life cycle -------------------------------------------------------------------

void PagedList::init(Application& m, bool flag) { ScreenClip::init(m, flag); }

// Puts the panel into its closed state without the steps closing() takes on the balloon and the
// navigator.
void PagedList::resting() {
  gelip->hiding();
  _file = _max_file = _page = _totalPage = 0;
  for (ListRow* r : rows_) r->init();
  for (ListRow* r : otherRows()) r->init();
  // Hidden and reset; the top bar is setting itself up meanwhile.
  visible = false;
  callDefault();
  removeListeners();
}

// Starts on the first tab. selectJenis has to precede onSelected, because loading the data looks
// up _jenis. A fade still running is finished first so it cannot disturb the new one from alpha 0
// to 1.
void PagedList::opened() {
  finishTweens();
  if (tabClips_.empty()) return;
  selectJenis(tabClips_.front());
  onSelected(tabClips_.front());
  if (main) main->blackD2->setVisible(true);
  alpha = 0;
  visible = true;
  TweenOptions o;
  o.ease = ease::cubicInOut;
  tweenSelf(0.5, {{"alpha", 1}}, o);
  listenClicks();
  listenHover();
}

// Hides at once, with no fade. The dim layer blackD2 is not touched here; the close button and
// gotoTarget lower it themselves, and so must any other caller that wants it gone.
void PagedList::closing() {
  visible = false;
  callDefault();
  removeListeners();
  if (!main) return;
  main->balonD->hiding();
  main->navigator1->_selectOnDefault(true);
}

// commitEdit comes first, while the edited row still belongs to the selected tab.
void PagedList::callDefault() {
  commitEdit();
  if (box_over) box_over->hiding();
  _page = 1;
  selectJenis();
  if (!tabClips_.empty()) tabClips_.back()->gotoAndStop(1);
}

void PagedList::removingAll() {
  removeListeners();
  stopTweens();
  for (ListRow* r : rows_) r->hiding();
  for (ListRow* r : otherRows()) r->hiding();
  _select = nullptr;
  _jenis.clear();
  _reference = Value();
  ScreenClip::removingAll();
}

void PagedList::removeListeners() {
  stopClicks();
  stopHover();
}

// ---- Tabs and pages ---------------------------------------------------------------

void PagedList::selectJenis(Clip* tabClip) {
  _select = tabClip;
  _jenis.clear();
  if (!tabClip) return;
  for (size_t i = 0; i < tabClips_.size(); ++i)
    if (tabClips_[i] == tabClip) _jenis = tabs_[i].jenis;
}

// Switching a tab on also loads its data, so _jenis must be set by then; switching it off changes
// only the tab's frame.
void PagedList::onSelected(Clip* tabClip, bool on) {
  if (!tabClip) return;
  tabClip->gotoAndStop(on ? 2 : 1);
  if (on) catchData();
}

// Fetches the source anew and goes to page 1, or to page 0 when nothing is live.
void PagedList::catchData() {
  _reference = sourceOf(_jenis);
  _totalPage = pages::count(entryCount(), size_);
  _page = _totalPage == 0 ? 0 : 1;
  prevNextData();
}

// Recounts the list already held and keeps the page where possible: on page 2 of 13 entries at 12
// to a page, losing one leaves a single page, so the page becomes 1.
void PagedList::catchData_update() {
  _totalPage = pages::count(entryCount(), size_);
  _page = pages::clamp(_page, _totalPage);
  prevNextData();
}

// Called without a direction it just redraws the page. The list is counted afresh each time, as
// objects may have gone since the last call, and the page is clamped before the step so the step
// starts from a page that exists.
void PagedList::prevNextData(bool prev, bool next) {
  const std::vector<Value> live = liveEntries();
  const int n = static_cast<int>(live.size());
  _totalPage = pages::count(n, size_);
  _page = pages::clamp(_page, _totalPage);
  if (prev) {
    if (_page > 1) --_page;
  } else if (next) {
    if (_page < _totalPage) ++_page;
  }
  if (prev || next) gelip->showing();
  btn_prev->visible = _page > 1;
  btn_next->visible = _page < _totalPage;
  page_t->setText(std::to_string(_page) + "/" + std::to_string(_totalPage));
  for (ListRow* r : otherRows()) r->hiding();
  const std::vector<ListRow*> rows = pageRows();
  const int filled = pages::rowsOn(_page, _totalPage, n, size_);
  // _file is the index of the first entry shown and _max_file the one past the last: page 2 of 13
  // entries at 12 to a page gives 12 and 13, so row 0 takes live[12] and the other rows are
  // hidden.
  _file = _totalPage > 0 ? (_page - 1) * size_ : 0;
  _max_file = _totalPage > 0 ? std::min(_page * size_, n) : 0;
  for (int k = 0; k < static_cast<int>(rows.size()); ++k) {
    if (k < filled)
      rows[k]->isi(live[_file + k]);
    else
      rows[k]->hiding();
  }
}

// A click on the tab already open is ignored. The old tab is switched off while _select still
// points to it, then the new one is selected and loaded.
void PagedList::tabClicked(Clip* t) {
  if (!t || t == _select) return;
  if (_select) onSelected(_select, false);
  selectJenis(t);
  onSelected(t);
  const TabFeedback fb = tabFeedback();
  if (!fb.on) return;
  finishTweens();
  alpha = fb.alpha;
  TweenOptions o;
  o.ease = fb.cubic ? ease::cubicInOut : ease::quadOut;
  // The click sound comes either when the fade has finished or right at its start.
  if (fb.soundAfter)
    o.onComplete = [this] { playSound("glick"); };
  else
    playSound("glick");
  tweenSelf(fb.seconds, {{"alpha", 1}}, o);
}

// ---- Pointer ------------------------------------------------------------------------

void PagedList::clickOn(DisplayObject& part) { clicked(nameOf(&part, this), part); }

void PagedList::clicked(const std::string& n, DisplayObject& target) {
  if (!main) return;
  ListRow* row = ancestor<ListRow>(&target);
  // The name field gets its click before commitEdit, so a click into it does not end the edit in
  // progress. If the row declines, the click goes on like any other.
  if (n == "name_t" && row && rowClicked(n, target, row)) return;
  // An open edit is settled before a tab, an arrow or a row button can give the row another entry.
  commitEdit();
  for (Clip* t : tabClips_)
    if (t->contains(&target)) return tabClicked(t);
  if (n == "btn_prev" || n == "btn_next") {
    playSound("glick");
    prevNextData(n == "btn_prev", n == "btn_next");
    return;
  }
  if (n == "btn_close" || n == "btn_bg") {
    Application* m = main;
    m->IfSedangGuide(false);
    playSound("click3");
    m->blackD2->setVisible(false);
    closing();
    return;
  }
  if (row) rowClicked(n, target, row);
}

// Whatever no row claims, including a null target when the pointer is over nothing, clears the
// frame and the tip.
void PagedList::hovered(const std::string& n, DisplayObject* target) {
  if (!main) return;
  ListRow* row = target ? ancestor<ListRow>(target) : nullptr;
  if (row && rowHovered(n, target, row)) return;
  hideHover();
}

// Without a row only the tip changes; hoverOffset lets a list shift the frame against its rows.
void PagedList::hoverRow(ListRow* row, const std::string& tip) {
  const Point off = hoverOffset();
  if (row) box_over->showing(*row, off.x, off.y);
  showTip(tip);
}

void PagedList::showTip(const std::string& tip) {
  if (!main) return;
  // Right of the pointer, or left of it near the list's right side.
  if (tip.empty())
    main->balonD->hiding();
  else
    main->balonD->isi(tip, main->mouseX() < 400);
}

void PagedList::hideHover() {
  box_over->hiding();
  showTip("");
}

// The object is taken from the row before the list closes, so the jump does not depend on what
// closing does to the rows. The list is closed and the dim layer lowered before the view moves.
void PagedList::gotoTarget(ListRow* row) {
  MapObject* ob = row ? row->target() : nullptr;
  if (!ob || !main) return;
  Application* m = main;
  closing();
  m->blackD2->setVisible(false);
  m->gotoTarget(ob);
  ob->acceptGoToTarget();
}

}  // namespace pq
