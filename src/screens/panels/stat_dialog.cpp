/*
 * Shows one day's books in a modal, scrollable report and hands control back to the game when it
 * closes. init must come first: it builds the parts and sets `main`, without which opened and
 * temporaryStat return at once. Both choose the current day and go through refresh, which fills
 * the body, sums and buttons and then refits the scroll; the day buttons reach refresh through
 * switchDay. Pointer events move either the knob or the body, and bind clamps the moved one and
 * derives the other from it.
 */
#include "screens/panels/stat_dialog.h"

#include <algorithm>
#include <cmath>

#include "app/application.h"
#include "art/report_art.h"
#include "art/ui_art.h"

namespace pq {

using namespace art;

namespace {

constexpr double DAY_BTN_W = 104, DAY_BTN_H = 28;
// Right edges of the two sums, each 12 in from the edge of its column. The figures are
// right-aligned in boxes 110 wide that end here.
constexpr double SUM_RIGHT_EARN = REPORT_BODY_X + 200 - 12;
constexpr double SUM_RIGHT_BALANCE = REPORT_BAR_X + REPORT_BAR_W - 12;

// With the mouse off the shape is not a click target itself, so art laid over the body or over a
// button does not take its clicks.
std::shared_ptr<Shape> quietShape(std::function<void(Painter&)> draw, const std::string& name = "") {
  auto s = std::make_shared<Shape>(std::move(draw));
  s->name = name;
  s->mouseEnabled = false;
  return s;
}

std::shared_ptr<Button> dayButton(const std::string& name, const std::string& label, bool left) {
  ButtonStyle st;
  st.tone = Tone::Sea;
  st.fontSize = 13;
  st.icon = [left](Painter& p) { drawReportArrow(p, left, 11); };
  st.iconX = left ? 15 : DAY_BTN_W - 15;
  // The three spaces pad the side where the arrow lies, so the label keeps clear of it.
  auto b = std::make_shared<Button>(name, left ? "   " + label : label + "   ", DAY_BTN_W, DAY_BTN_H, st);
  b->y = REPORT_DAY_Y - DAY_BTN_H / 2;
  b->x = left ? REPORT_BODY_X : REPORT_BAR_X + REPORT_BAR_W - DAY_BTN_W;
  return b;
}

// Rounds halves away from zero: 2.5 gives "3" and -2.5 gives "-3". Going through an integer also
// makes -0.4 read "0" rather than "-0".
std::string wholeText(double v) {
  const long long n = std::llround(v);
  return std::to_string(n);
}

}  // namespace

// ---- scroll geometry ---------------------------------------------------------------

double ReportScroll::clampKnob(double knobY) { return std::clamp(knobY, 0.0, TRAVEL); }

// The body may rise only until its bottom meets the view's bottom. At a height of 260 the range is
// -168.65 to -68.65. The early return also keeps the lower bound below the upper one, which
// std::clamp requires.
double ReportScroll::clampBody(double bodyY, double bodyH) {
  if (!shows(bodyH)) return HT;
  return std::clamp(bodyY, HT + H - bodyH, HT);
}

// Maps the knob's share of its travel to the same share of the overflow. With a body 260 high the
// overflow is 100, so a knob at 72.5 (half of 145) puts the body at -118.65.
double ReportScroll::bodyForKnob(double knobY, double bodyH) {
  if (!shows(bodyH)) return HT;
  return HT - clampKnob(knobY) / TRAVEL * (bodyH - H);
}

// The inverse of bodyForKnob: a body at -118.65 and 260 high gives 50 * 145 / 100 = 72.5. The
// early return rules out a division by zero when the body is exactly as high as the view.
double ReportScroll::knobForBody(double bodyY, double bodyH) {
  if (!shows(bodyH)) return 0;
  return (HT - clampBody(bodyY, bodyH)) * TRAVEL / (bodyH - H);
}

// ---- statD -------------------------------------------------------------------------

StatDialog::StatDialog() {
  centreDialog("statD");
}

void StatDialog::setup() {
  // The dimmed screen around the report closes it.
  addBackgroundButton();
  // Children stack in the order they are added, so the shade and the frame must follow the view
  // they cover, and the bar, buttons and texts must follow the frame.
  addChild(quietShape([](Painter& p) { drawReportPanel(p, false); }, "window"));

  // The body scrolls behind the window and shows nowhere else.
  auto view = std::make_shared<Sprite>();
  view->name = "view";
  view->clipRect = Rect{REPORT_BODY_X, HT, REPORT_VIEW_W, H};
  body_ = std::make_shared<ReportBody>();
  body_->x = REPORT_BODY_X;
  body_->y = HT;
  view->addChild(body_);
  addChild(view);
  addChild(quietShape([](Painter& p) { drawReportWindowShade(p); }, "shade"));

  // The frame over the body: only the window lets it through. It takes the
  // pointer, so a click on the panel closes nothing.
  auto front = std::make_shared<Shape>([](Painter& p) { drawReportPanel(p, true); });
  front->name = "panel";
  addChild(front);

  slide_ = std::make_shared<Sprite>();
  slide_->name = "MSlide";
  slide_->x = REPORT_BAR_X;
  slide_->y = HT;
  slide_->mouseEnabled = false;
  slide_->addChild(quietShape([](Painter& p) { drawReportTrack(p); }, "track"));
  knob_ = std::make_shared<Sprite>();
  knob_->name = "slider";
  auto grip = std::make_shared<Shape>([](Painter& p) { drawReportKnob(p, false); });
  // pressed and moved recognise the grip by this name and keep it in drag_, as does bind; a change
  // here alone would stop the bar from dragging.
  grip->name = "btn_slide";
  grip->buttonMode = true;
  knob_->addChild(grip);
  slide_->addChild(knob_);
  addChild(slide_);

  addChild(dayButton("btn_prev", "PREVIOUS", true));
  addChild(dayButton("btn_today", "TODAY", false));
  addText("day_t", centered(titleStyle(16, 0x5A3F22)), -46, REPORT_DAY_Y - 11, 120, 22, "");

  TextStyle sum = titleStyle(18, 0x000000);
  sum.align = TextAlign::Right;
  addText("earning_t", sum, SUM_RIGHT_EARN - 110, REPORT_SUM_Y + 8, 110, 24, "0");
  // This x is only a starting place: showSign moves the sign next to the figure whenever the
  // amount is set.
  addText("dollar", sum, SUM_RIGHT_EARN - 130, REPORT_SUM_Y + 8, 14, 24, "$");
  addText("balance_t", sum, SUM_RIGHT_BALANCE - 110, REPORT_SUM_Y + 8, 110, 24, "0");
  addText("dollar2", sum, SUM_RIGHT_BALANCE - 130, REPORT_SUM_Y + 8, 14, 24, "$");

  // The option: its box and label are one button; the tick lies over it.
  auto option = std::make_shared<Sprite>();
  option->name = "btn_alwaysReport";
  option->x = REPORT_BODY_X + 2;
  option->y = REPORT_OPTION_Y + 6;
  option->addChild(quietShape([](Painter& p) { drawReportCheckBox(p); }));
  auto label = makeText(bodyStyle(13, 0x5A3F22), 300, 18, "Show this report at the end of every day");
  label->x = 24;
  label->y = -1;
  label->mouseEnabled = false;
  option->addChild(label);
  // One rectangle spans the box and most of the label, gaps included, so a click between them
  // still counts as the option.
  option->hitArea = Rect{-2, -2, 290, 20};
  option->buttonMode = true;
  addChild(option);
  // A child of the dialog, not of the option, because opened and clicked look it up by name on the
  // dialog to show or hide it.
  auto tick = quietShape([](Painter& p) { drawReportTick(p); }, "cek_alwaysReport");
  tick->x = option->x;
  tick->y = option->y;
  addChild(tick);

  addCloseButton(REPORT_W / 2 - 10, -REPORT_H / 2 + 10);
}

void StatDialog::init(Application& m, bool flag) {
  (void)flag;
  main = &m;
  // Must precede the lines below, since setup creates body_ and the tick.
  ensureSetup();
  drag_.clear();
  _saved = _nextDay = false;
  closing_ = false;
  quiet(getChildByName("cek_alwaysReport"));
  body_->init(m);
  closed();
}

void StatDialog::opened(bool saved, bool nextDay) {
  if (!main) return;
  Application& a = *main;
  // The three flags are kept for the whole time the report is up, because clicked passes them to
  // closingStatFunction on closing.
  onEndDay = a.onEndDay;
  _saved = saved;
  _nextDay = nextDay;
  a.balonD->hiding();
  playSound("pause");
  finishTweens();
  closing_ = false;
  a.CallAutoPaused();
  a.blackD->setVisible(true);
  // Each opening starts at the top of the rows and on the current day, whatever was scrolled or
  // looked up before.
  body_->y = HT;
  knob_->y = 0;
  day = day_report = a.day;
  refresh();
  getChildByName("cek_alwaysReport")->visible = a.alwaysShowReport;
  popIn(0.5, ease::cubicInOut);
  listenClicks();
  listenPointer();
}

void StatDialog::temporaryStat() {
  if (!main) return;
  body_->y = HT;
  knob_->y = 0;
  day = main->day;
  onEndDay = main->onEndDay;
  day_report = day;
  refresh();
}

// Equal day numbers mean live figures and the current money; otherwise both the rows and the
// balance come from the saved record, so they belong to the same day.
void StatDialog::refresh() {
  Application& a = *main;
  DisplayObject* prev = getChildByName("btn_prev");
  DisplayObject* today = getChildByName("btn_today");
  if (day_report == day) {
    today->visible = false;
    // Looking back is offered neither at the day's end nor on day 1, which has no day before it.
    prev->visible = !a.onEndDay && day > 1;
    body_->updateData(true);
    balance = a.money;
  } else {
    today->visible = true;
    prev->visible = false;
    body_->updateData(false);
    balance = std::as_const(a.gameRecord)["money"].num();
  }
  child<TextField>("day_t")->setText("DAY - " + std::to_string(day_report));
  showSign("earning_t", "dollar", body_->gainloss);
  showSign("balance_t", "dollar2", balance);
  // A shorter day than the one before keeps the scroll inside its rows.
  slide_->visible = body_->scrolls();
  // Needs the height that updateData has just produced. A body left at -168.65 when 260 high moves
  // to -108.65 if the new day is only 200 high, and the knob is then set to 145, the end of its
  // travel.
  body_->y = ReportScroll::clampBody(body_->y, body_->bodyHeight());
  knob_->y = ReportScroll::knobForBody(body_->y, body_->bodyHeight());
  if (onEndDay) a.checkProfit(body_->gainloss);
}

void StatDialog::showSign(const std::string& field, const std::string& sign, double amount) {
  auto* t = child<TextField>(field);
  auto* d = child<TextField>(sign);
  const Color c = signColor(amount);
  // The text is set before the sign is placed, because the sign's position depends on the new
  // text's width.
  t->setText(wholeText(amount));
  for (TextField* f : {t, d})
    if (f->style.color != c) {
      f->style.color = c;
      f->invalidate();
    }
  // The sign sits just left of the figure.
  d->x = t->x + t->boxWidth - t->textWidth() - d->textWidth() - 2;
}

// The step is added as a signed number so that -1 works on the unsigned day. A running tween is
// finished first so that two tweens do not drive the scale together, and refresh changes the
// figures at once while the dialog grows from 0.9 back to full size.
void StatDialog::switchDay(int step) {
  finishTweens();
  day_report = static_cast<uint32_t>(static_cast<int>(day_report) + step);
  scaleX = scaleY = 0.9;
  TweenOptions o;
  o.ease = ease::cubicInOut;
  tweens().to(this, 0.5, {{"scale", 1}}, o);
  refresh();
}

void StatDialog::clicked(const std::string& n, DisplayObject& target) {
  (void)target;
  // One close per opening: the shrinking report takes no more clicks.
  if (!main || closing_) return;
  Application& a = *main;
  if (n == "btn_close" || n == "btn_bg") {
    closing_ = true;
    playSound("click3");
    closing();
    a.blackD->setVisible(false);
    // Called straight away, not after the shrinking ends, so the game moves on while the report is
    // still on its way out.
    a.closingStatFunction(onEndDay, _saved, _nextDay);
    a.CallFadeInOutMusic(true, false, a.fadeChangeMusic);
  } else if (n == "btn_prev" && day_report == day) {
    playSound("click2");
    switchDay(-1);
  } else if (n == "btn_today" && day_report != day) {
    playSound("click2");
    switchDay(1);
  } else if (n == "btn_alwaysReport") {
    playSound(a.alwaysShowReport ? "click3" : "click2");
    a.alwaysShowReport = !a.alwaysShowReport;
    getChildByName("cek_alwaysReport")->visible = a.alwaysShowReport;
  }
}

// The listeners go before the half-second shrink starts, so nothing can be dragged during it;
// closed runs when it ends.
void StatDialog::closing() {
  finishTweens();
  stopPointer();
  popOut(0.5, ease::cubicInOut, [this] { closed(); });
}

// Stops the pointer again because init and removingAll come here without passing through closing.
// A second stop does nothing, as the ids are already 0.
void StatDialog::closed() {
  ScreenClip::closed();
  stopPointer();
}

void StatDialog::removingAll() {
  stopTweens();
  closed();
  // body_ is null until setup has run, so removal before the first init must skip it.
  if (body_) body_->removingAll();
  ScreenClip::removingAll();
  downId_ = upId_ = moveId_ = 0;
  closing_ = false;
}

// ---- dragging ------------------------------------------------------------------------

void StatDialog::listenPointer() {
  // An id of 0 means no listener. Opening the report again while it still listens therefore adds
  // no second set.
  if (downId_) return;
  downId_ = addMouseListener(MouseEventType::Down, [this](MouseEvent& e) { pressed(e); });
  upId_ = addMouseListener(MouseEventType::Up, [this](MouseEvent&) {
    // bind acts only while drag_ names a part, so it has to run before endDrag clears it.
    bind();
    endDrag();
  });
  moveId_ = addMouseListener(MouseEventType::Move, [this](MouseEvent& e) { moved(e); });
}

void StatDialog::stopPointer() {
  for (int* id : {&downId_, &upId_, &moveId_}) {
    if (*id) removeMouseListener(*id);
    *id = 0;
  }
  drag_.clear();
}

double StatDialog::pointerY(const MouseEvent& e) const { return globalToLocal({e.stageX, e.stageY}).y; }

void StatDialog::pressed(MouseEvent& e) {
  if (!slide_->visible || !e.target || closing_) return;
  const std::string n = nameOf(e.target, this);
  if (n == "btn_slide") {
    endDrag();
    drag_ = n;
    // The grip keeps its place under the pointer. With the bar at -68.65, the knob at 20 and a
    // press at -40, the offset is 8.65; moving the pointer to -30 then gives a knob y of 30, the
    // same 10 down.
    grab_ = pointerY(e) - slide_->y - knob_->y;
  } else if (n == "backStat") {
    endDrag();
    drag_ = n;
    grab_ = pointerY(e) - body_->y;
  }
}

void StatDialog::moved(MouseEvent& e) {
  if (drag_.empty()) return;
  const double py = pointerY(e);
  if (drag_ == "btn_slide")
    knob_->y = py - slide_->y - grab_;
  else
    body_->y = py - grab_;
  bind();
  const std::string over = e.target ? nameOf(e.target, this) : "";
  // Checked after the move has been applied, so the last step counts even when the pointer has
  // left the dragged part. With no target the name is empty, which ends the drag too.
  if (over != drag_) endDrag();
}

void StatDialog::endDrag() { drag_.clear(); }

// The dragged part leads: it is clamped first and the other is computed from the result, so the
// two stay in step. Its x is pinned, since dragging is vertical only.
void StatDialog::bind() {
  const double h = body_->bodyHeight();
  if (drag_ == "btn_slide") {
    knob_->x = 0;
    knob_->y = ReportScroll::clampKnob(knob_->y);
    body_->y = ReportScroll::bodyForKnob(knob_->y, h);
  } else if (drag_ == "backStat") {
    body_->x = REPORT_BODY_X;
    body_->y = ReportScroll::clampBody(body_->y, h);
    knob_->y = ReportScroll::knobForBody(body_->y, h);
  }
}

// ---- installation ----------------------------------------------------------------------

void installStatDialog(Application& app) {
  addScreenOnce<StatDialog>(app, app.statD);
}

}  // namespace pq
