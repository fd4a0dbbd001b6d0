/*
 * Asks whether a chosen booth should be demolished, or says why it cannot be. selecting marks the
 * booth, picks the frame and buttons through callCanDestroy or callCannotDestroy, then places the
 * panel and fades it in. The booth is held as a plain pointer paired with the weak pointer alive_,
 * which is tested before the booth is destroyed or unmarked. Answers go through the game object's
 * warningDestroy_active, while closing unmarks the booth and hides the panel.
 */
#include "screens/panels/warning_destroy.h"

#include "app/application.h"
#include "art/warning_destroy_art.h"
#include "pack/instance/booths/booth.h"
#include "pack/map/map_object.h"

namespace pq {

using namespace art;

namespace {

constexpr double BTN_W = 92, BTN_H = 38;
constexpr double BTN_Y = WARN_H - 52;

}  // namespace

// ---- desc ------------------------------------------------------------------------

DestroyDescription::DestroyDescription() {
  name = "desc";
  mouseEnabled = mouseChildren = false;
  icon_ = makeClip(DestroyBoothIcons(), "icon_booth");
  icon_->stop();
  icon_->x = 52;
  icon_->y = 81;
  addChild(icon_);
  TextStyle s = bodyStyle(12, 0x4A3520);
  s.wrapWidth = 150;
  text_ = makeText(s, 150, 60);
  text_->name = "desc_t";
  text_->x = 92;
  text_->y = 56;
  addChild(text_);
  visible = false;
}

void DestroyDescription::isi(const Booth& ob) {
  // A kind without a frame of its own label leaves the picture on its present frame; the text
  // below is set either way.
  if (icon_->kind().frameOfLabel(ob.jenis) > 0) icon_->gotoAndStop(ob.jenis);
  text_->setText("Name : " + ob.nama_tampil + "\nType : " + ob.REF["mainJenis"].text() + "(" + ob.jenis + ")" +
                 "\nLevel : " + std::to_string(ob.boothLevel()));
  visible = true;
}

// ---- warningDestroy --------------------------------------------------------------

WarningDestroy::WarningDestroy() : PanelClip(WarningDestroyFrames()) {
  name = "warningDestroy";
  layer = layer::PANELS;
  stop();
  visible = false;
}

void WarningDestroy::setup() {
  desc_ = std::make_shared<DestroyDescription>();
  addChild(desc_);
  // YES and NO stand 8 to either side of the middle. OK is centred and overlaps both, so
  // showButtons must show either the pair or OK alone.
  addButton("btn_yes", "YES", WARN_W / 2 - BTN_W - 8, BTN_Y, BTN_W, BTN_H, Tone::Bad, 17);
  addButton("btn_no", "NO", WARN_W / 2 + 8, BTN_Y, BTN_W, BTN_H, Tone::Good, 17);
  addButton("btn_ok", "OK", WARN_W / 2 - BTN_W / 2, BTN_Y, BTN_W, BTN_H, Tone::Sea, 17);
}

// Zero in posingx and posingy marks the panel as not yet placed, so after init the next selecting
// puts it back in its default corner.
void WarningDestroy::init(Application& m, bool flag) {
  select = false;
  selectedOb = nullptr;
  alive_.reset();
  posingx = posingy = 0;
  ScreenClip::init(m, flag);
}

void WarningDestroy::showButtons(bool question) {
  getChildByName("btn_yes")->visible = question;
  getChildByName("btn_no")->visible = question;
  getChildByName("btn_ok")->visible = !question;
}

// Anything that is not a booth is ignored, leaving the panel as it was.
void WarningDestroy::selecting(MapObject* building) {
  auto* ob = dynamic_cast<Booth*>(building);
  if (!main || !ob) return;
  finishTweens();
  selectedOb = ob;
  // Taken together with the pointer: selectedOb alone cannot tell whether the booth still exists.
  alive_ = ob->weak_from_this();
  ob->selecting(true);
  select = true;
  // A stand may always go, even while it serves; the lobby never.
  if (ob->demolitionOffered())
    callCanDestroy();
  else
    callCannotDestroy();
  positioning();
  alpha = 0;
  fadeIn(0.25);
  listenClicks();
}

void WarningDestroy::callCanDestroy() {
  if (auto* ob = dynamic_cast<Booth*>(selectedOb)) desc_->isi(*ob);
  gotoAndStop("_booth");
  showButtons(true);
}

void WarningDestroy::callCannotDestroy() {
  auto* ob = dynamic_cast<Booth*>(selectedOb);
  if (!ob) return;
  desc_->isi(*ob);
  // The order decides the reason shown: a default booth gets "_default" even if it is also
  // unbuilt, an unbuilt one gets "_build", and the rest get "_used".
  gotoAndStop(ob->idefault ? "_default" : !ob->builded ? "_build" : "_used");
  showButtons(false);
}

void WarningDestroy::positioning() {
  // The default corner puts the right edge at 625 and the bottom at 400: a panel 300 by 200 lands
  // at 325, 200. Later calls leave x and y alone, and only the position check is repeated.
  if (posingx == 0) posingx = x = 625 - width();
  if (posingy == 0) posingy = y = 400 - height();
  if (main) main->cekDB_objectPos(*this);
}

// The booth is touched only while alive_ still holds, since it may be gone by the time the panel
// closes. Clearing select tells acceptDestroy that the closing has been done.
void WarningDestroy::removeSelectObject() {
  select = false;
  if (selectedOb && !alive_.expired()) {
    selectedOb->selecting(false);
    selectedOb->removeColorSelected();
  }
  selectedOb = nullptr;
  alive_.reset();
}

void WarningDestroy::closing() {
  removeSelectObject();
  closed();
}

// Drops the selection without calling into the booth, unlike closing.
void WarningDestroy::removingAll() {
  ScreenClip::removingAll();
  selectedOb = nullptr;
  alive_.reset();
  select = false;
}

void WarningDestroy::acceptDestroy() {
  auto* ob = dynamic_cast<Booth*>(selectedOb);
  if (!ob || alive_.expired()) return;
  // Copied before destroy, whose effects may reach this panel. If the selection was already
  // removed during that call, select is false and the panel is not closed a second time.
  Application* m = main;
  ob->destroy(false, true);
  // A building that could not go after all (a guest came in meanwhile) stays;
  // the confirmation closes all the same.
  if (m && select) m->warningDestroy_active(false);
}

void WarningDestroy::clicked(const std::string& n, DisplayObject& target) {
  (void)target;
  if (!main) return;
  if (n == "btn_no" || n == "btn_ok") {
    playSound("click3");
    main->warningDestroy_active(false);
  } else if (n == "btn_yes") {
    playSound("destroy1");
    acceptDestroy();
  }
}

void installWarningDestroy(Application& app) {
  addScreenOnce<WarningDestroy>(app, app.warningDestroy);
}

}  // namespace pq
