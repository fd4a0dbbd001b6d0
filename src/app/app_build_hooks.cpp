// Placement, the money test and the pointer modes as the build toolbar and
// its menus use them: starting and ending a placement with its property
// card, the cursor switch, the grid and transparency view, and sounds.
#include "app/application.h"
#include "pack/catalogue.h"
#include "pack/map/map_container.h"
#include "platform/stage.h"

namespace pq {

bool Application::CheckMoney(const std::string& kind, double amount, const std::string& key) {
  bool ok = true;
  if (amount > 0) {
    ok = money >= amount;
  } else if (kind == "Tile") {
    const Value& tiles = serbi().dataOb["Tile"];
    // A tile kind the catalogue does not know cannot be bought at all.
    if (!tiles.has(key)) return false;
    ok = money >= tiles.at(key).at("price").num();
  }
  if (!ok) createNotif(1);
  return ok;
}

void Application::ChangeCursor(const std::string& mode) {
  onMouseDestroy = mode == "destroy";
  onMouseDrag = mode == "drag";
  if (onMouseDestroy)
    quickdestroyNotif->showing();
  else
    quickdestroyNotif->hiding();
  if (onMouseDestroy || onMouseDrag)
    show_mouse(false);
  else
    show_mouse();
}

void Application::CreateTemporary(const std::string& jenis, const Value& REF, const std::string& sub) {
  TempObjectBase& t = *tempObject;
  t.ada = true;
  t.jenis = jenis;
  t.sub = sub;
  t.REF = REF;
  if (jenis == "Tile") {
    t.price = REF["price"].u32();
  } else if (jenis == "Scenery") {
    int menuPrice = dialog_scenery->pricing("PLANT_" + sub);
    t.price = menuPrice >= 0 ? static_cast<uint32_t>(menuPrice) : REF["price"].u32();
  } else {
    t.price = REF["price"][0].u32();
  }
  MousingHide();
  ShowPropertyTemp();
  CallAutoPaused();
  checkingGuide("temp " + jenis);
}

void Application::ShowPropertyTemp() {
  const TempObjectBase& t = *tempObject;
  const Value& ref = t.REF;
  std::string label, price, desc;
  if (t.jenis == "Tile" || t.jenis == "Scenery") {
    label = ref["lbl"].text();
    price = "$" + ref["price"].str();
    if (t.jenis == "Tile") {
      if (ref["mainJenis"].num() == 1)
        desc = "CAN PLANTED\nUNWALKABLE";
      else if (ref["walkable"].flag())
        desc = "\nWALKABLE";
      else
        desc = "\nUNWALKABLE";
    }
  } else {
    label = t.sub;
    price = "$" + ref["price"][0].str();
  }
  propertyD->fill(ref["nama"].text(), label, price, desc);
  propertyD->callOpen();
  propertyD->wireBack([this] { ClosePropertyTemp(); });
  ShowGridAndAlpha(true);
}

void Application::ClosePropertyTemp() {
  PlaySound("glick");
  CancelOrDoneTempObject();
}

void Application::CancelOrDoneTempObject() {
  if (!tempObject->ada) return;
  if (tempObject->sub == "JanitorRoom") navigator2->_cekOnDefault();
  RemovePropertyTemp();
  RemoveTempObject();
  ShowGridAndAlpha(false);
}

void Application::RemovePropertyTemp() {
  propertyD->callClose();
  propertyD->wireBack(nullptr);
  const TempObjectBase& t = *tempObject;
  bool walkableTile = t.jenis == "Tile" && t.REF["walkable"].flag();
  if (walkableTile || (t.jenis == "Booth" && adaPathBaru)) {
    if (adaPathBaru) waitLayar->showing2("Updating Path");
    lemparPath = true;
  } else {
    RemoveAutoPaused();
  }
}

void Application::RemoveTempObject() {
  TempObjectBase& t = *tempObject;
  t.ada = false;
  t.jenis.clear();
  t.sub.clear();
  t.REF = Value();
  t.price = 0;
  t.visible = false;
  if (mousing) mousing->visible = true;
  checkingGuide("temp");
}

void Application::ShowGridAndAlpha(bool on) {
  onAlphaTransparant = on;
  if (MapContainer* m = mapOf(*this)) m->ShowGrid(on);
}

void Application::checkDariNavigator2(bool) {
  if (adaPathBaru) {
    waitLayar->showing2("Updating Path");
    lemparPath = true;
  } else {
    RemoveAutoPaused();
  }
}

void Application::show_mouse(bool arrow, bool, bool) {
  bool own = !arrow && (onMouseDestroy || onMouseDrag);
  if (Stage* s = frameStage()) s->cursorVisible = !own;
  if (mouseCursor) mouseCursor->visible = own;
}

void Application::MousingHide() {
  if (mousing) mousing->visible = false;
}

void Application::PlaySound(const std::string& id) {
  if (!isMuteAll) sound->playSound(id);
}

void Application::checkingGuide(const std::string& source, bool second, const Value& cell) {
  if (endTutorial) return;
  guide->checkingGuide(source, second, cell);
}

}  // namespace pq
