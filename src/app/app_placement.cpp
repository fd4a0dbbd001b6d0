// Placing tiles, plants and buildings: the ghost that follows the pointer
// over the grid, its validity test, the placing click, drag-painting of
// tiles, the property card and the end of placing, which hands a changed
// map over to the deferred path recompute.
#include "app/application.h"
#include "pack/instance/mouse1.h"
#include "pack/instance/temporary_object.h"
#include "pack/instance/tile.h"
#include "pack/map/map_container.h"
#include "pack/rumus.h"

namespace pq {

namespace {

Value cellValue(Point p) { return Value::point(p.x, p.y); }

// The map's money texts become floating texts of the game object.
void useMoneyTexts(Application& a, bool replace) {
  MapContainer* m = mapOf(a);
  if (!m || (m->moneyText && !replace)) return;
  m->moneyText = [&a](const Value& amount, Point at, bool tip) { a.insertMoneyClip(amount, at, tip); };
}

}  // namespace

void Application::initBuildTools() {
  TemporaryObject& ghost = TemporaryObject::of(*this);
  ghost.init(*this);
  RemoveTempObject();
  auto cursor = std::dynamic_pointer_cast<Mouse1>(mouseCursor);
  if (!cursor) {
    cursor = std::make_shared<Mouse1>();
    mouseCursor = cursor;
  }
  cursor->init(*this);
  addChild(cursor);  // on top of everything
  useMoneyTexts(*this, true);
}

void Application::CreateTemporary(const std::string& jenis, const Value& REF, const std::string& sub) {
  TemporaryObject& ghost = TemporaryObject::of(*this);
  useMoneyTexts(*this, false);
  if (!ghost.CathTemp(REF, jenis, sub)) return;
  ghost.x = mouseX();
  ghost.y = mouseY();
  MousingHide();
  ShowPropertyTemp();
  CallAutoPaused();
  checkingGuide("temp " + jenis);
}

void Application::tempObject_falsePosition() {
  TemporaryObject& ghost = TemporaryObject::of(*this);
  ghost.x = mouseX();
  ghost.y = mouseY();
  ghost.truePos = false;
}

void Application::CheckTempObjectVal(const DisplayObject* target, const DisplayObject* parent,
                                     const DisplayObject* grandparent) {
  TemporaryObject& ghost = TemporaryObject::of(*this);
  if (!ghost.ada) return;
  const DisplayObject* map = MapSprite.get();
  ghost.overMap = map && (target == map || parent == map || grandparent == map);
  MapContainer* m = mapOf(*this);
  auto done = [&] { ghost.groundAnim(ghost.truePos); };
  if (!ghost.overMap || !m) {
    tempObject_falsePosition();
    return done();
  }

  // The anchor is the pointer's cell; the ghost sits on the highlight's spot.
  CPOINT = {mouseTile.x - ghost.CPOINT.x, mouseTile.y - ghost.CPOINT.y};
  ghost.mtile = CPOINT;
  Point local = rumus::findTileCoord_point(CPOINT, SIZE_, true);
  Point at = globalToLocal(MapSprite->localToGlobal(local));
  ghost.x = at.x;
  ghost.y = at.y;

  const int ax = static_cast<int>(CPOINT.x), ay = static_cast<int>(CPOINT.y);
  AreaCell* anchor = m->map.areaAt(ax, ay);
  if (ax < 0 || ay < 0 || ax >= static_cast<int>(ROWS) || ay >= static_cast<int>(COLS) || !anchor || !anchor->lahan) {
    tempObject_falsePosition();
    return done();
  }
  if (useTileTutorial) {
    CheckTempObjectVal_Guide(ax, ay);
    return done();
  }

  if (ghost.single) {
    bool ok = false;
    if (!anchor->idefault) {
      if (!anchor->isi) {
        ok = true;
      } else if (ghost.jenis == "Scenery") {
        // A plant may go on a laid ground tile that carries plants and none yet.
        auto* t = dynamic_cast<Tile*>(anchor->isi_apa);
        ok = t && t->plenty && !t->planted;
      }
    }
    if (ok)
      ghost.truePos = true;
    else
      ghost.ontileDefault();
    return done();
  }

  if (anchor->isi) {
    tempObject_falsePosition();
    return done();
  }
  const int rows = ghost.REF["ROWS"].i(), cols = ghost.REF["COLS"].i();
  ghost.truePos = true;
  for (int r = 0; r < rows && ghost.truePos; ++r)
    for (int c = 0; c < cols; ++c) {
      AreaCell* cell = m->map.areaAt(ax - r, ay + c);
      if (!cell || !cell->lahan || cell->idefault || cell->isi) {
        ghost.truePos = false;
        break;
      }
    }
  done();
}

void Application::ClickContainerPlacing() {
  TemporaryObject& ghost = TemporaryObject::of(*this);
  MapContainer* m = mapOf(*this);
  if (!ghost.ada || !ghost.truePos || !m) return;
  bool ok;
  if (ghost.jenis == "Tile")
    ok = CheckMoney("Tile", ghost.price, "TILE_" + ghost.sub);
  else if (ghost.jenis == "Scenery")
    ok = CheckMoney("Scenery", ghost.price, "PLANT_" + ghost.sub);
  else
    ok = CheckMoney(ghost.sub, ghost.price);
  if (!ok) return;
  Point built = ghost.mtile;
  m->CreateNewObject(ghost.jenis, ghost.sub, built);
  // The cell is taken now: the same pointer finds the ghost invalid.
  CheckTempObjectVal(ghost.overMap ? MapSprite.get() : nullptr);
  checkingGuide("newObject", true, cellValue(built));
}

void Application::OnDrawTile(bool buttonDown) {
  TemporaryObject& ghost = TemporaryObject::of(*this);
  MapContainer* m = mapOf(*this);
  if (!buttonDown || !ghost.ada || ghost.jenis != "Tile" || !ghost.truePos || !m) return;
  if (money < ghost.REF["price"].num()) return;  // painting just stops
  Point built = ghost.mtile;
  m->CreateNewObject("Tile", ghost.sub, built);
  // This cell is done: it is never painted twice, even when no validity
  // test runs before the next move.
  ghost.ontileDefault();
  checkingGuide("newObject", true, cellValue(built));
}

void Application::ShowPropertyTemp() {
  InsideProp(*tempObject, tempObject->jenis != "Booth");
  propertyD->callOpen();
  propertyD->wireBack([this] { ClosePropertyTemp(); });
  ShowGridAndAlpha(true);
}

void Application::InsideProp(const TempObjectBase& t, bool tileOrPlant) {
  const Value& ref = t.REF;
  std::string label, price, desc;
  if (tileOrPlant) {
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
    const Value& prices = ref["price"];
    price = "$" + (prices.isList() && !prices.empty() ? prices[0].str() : std::string("0"));
  }
  propertyD->fill(ref["nama"].text(), label, price, desc);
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
  const bool walkableTile = t.jenis == "Tile" && t.REF["walkable"].flag();
  const bool building = t.jenis == "Booth";
  if (walkableTile || (building && adaPathBaru)) {
    // A full recompute is asked for even when nothing changed.
    requestPathRecompute();
  } else {
    RemoveAutoPaused();
  }
}

void Application::RemoveTempObject() {
  TemporaryObject::of(*this).empty();
  setMousing("none");
  if (mousing) mousing->visible = true;
  checkingGuide("temp");
}

}  // namespace pq
