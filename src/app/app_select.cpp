// The detail-panel dispatch: a click on the focused map object opens the one
// panel of its kind (or, with the destroy tool, destroys it), the panels'
// open-and-close operations with the auto-pause they hold, and the screen
// bounds of a panel.
#include "app/application.h"
#include "pack/instance/plant.h"
#include "pack/instance/tile.h"
#include "pack/map/map_object.h"

namespace pq {

namespace {

const std::string& mainJenisOf(const MapObject* o) { return o->REF["mainJenis"].text(); }

// Janitor rooms, the lobby and stands share the class MapBooth, so they are told apart by the
// object's REF data and not by a cast.
bool isJanitorRoom(const MapBooth* b) { return mainJenisOf(b) == "JanitorRoom"; }
bool isLobby(const MapBooth* b) { return mainJenisOf(b) == "Lobby"; }
bool isStand(const MapBooth* b) { return b->REF["standbooth"].flag(); }

}  // namespace

// With destroyMode no panel of the object opens: a plant, or a tile that allows it, goes at once,
// a booth only brings up the warning, and guests and janitors are left alone. Otherwise the
// object's kind picks its panel, which is closed first if it is open and then opened afresh.
// fromList skips the steps meant for a click on the map itself.
void Application::clickDB_object(bool destroyMode, bool fromList) {
  MapObject* ob = focusing;
  if (!ob) return;
  if (destroyMode) {
    if (warningDestroy->isVisible()) warningDestroy_active(false);
    // The object goes with its hover look; the focus drops without it.
    auto forget = [this, ob] {
      focusing = nullptr;
      if (autoTarget == ob) autoTarget = nullptr;
    };
    if (auto* plant = dynamic_cast<Plant*>(ob)) {
      PlaySound("destroy2");
      // focusing and autoTarget are cleared before destroy, so neither is left pointing at the
      // plant once it is gone; the local pointer still serves for the call.
      forget();
      plant->destroy();
    } else if (auto* tile = dynamic_cast<Tile*>(ob)) {
      tile->checkIfCanDestroy();
      if (tile->canDestroy) {
        PlaySound("pop1");
        forget();
        tile->destroy();
      } else {
        createNotif(6);
      }
    } else if (dynamic_cast<MapBooth*>(ob)) {
      PlaySound("glick");
      warningDestroy_active();
    }
    return;
  }

  if (fromList) TampilkanNewTips("exploreObject", true);
  auto closeIfOpen = [](DetailPanelApi& p, auto&& close) {
    if (p.select()) close();
  };
  auto* booth = dynamic_cast<MapBooth*>(ob);
  if (dynamic_cast<MapGuest*>(ob)) {
    DB_object0_active(false);
    DB_object1_active(false);
    DB_object2_active(false);
    DB_object3_active(false);
    DB_object5_active(false);
    closeIfOpen(*DB_object4, [this] { DB_object4_active(false); });
    DB_object4_active(true, ob);
    if (!fromList) {
      addRP_khususClickOnStage("Visitor");
      TampilkanNewTips("clickVisitor", true);
    }
  } else if (booth && isJanitorRoom(booth)) {
    // Tested before the general booth branch below, which would otherwise take a janitor room as
    // well.
    DB_object0_active(false);
    DB_object1_active(false);
    DB_object2_active(false);
    DB_object3_active(false);
    DB_object4_active(false);
    // A janitor room is shown in DB_object5 once built and in DB_object0 before that, so either
    // may be open from the last click and both are closed.
    closeIfOpen(*DB_object5, [this] { DB_object5_active(false); });
    closeIfOpen(*DB_object0, [this] { DB_object0_active(false); });
    if (booth->builded)
      DB_object5_active(true, ob);
    else
      DB_object0_active(true, ob);
    if (!fromList) addRP_khususClickOnStage("Booth");
  } else if (dynamic_cast<MapJanitor*>(ob)) {
    DB_object0_active(false);
    DB_object1_active(false);
    DB_object2_active(false);
    DB_object4_active(false);
    DB_object5_active(false);
    closeIfOpen(*DB_object3, [this] { DB_object3_active(false); });
    DB_object3_active(true);
    if (!fromList) {
      addRP_khususClickOnStage("Janitor");
      TampilkanNewTips("janitor1", true);
    }
  } else if (dynamic_cast<Plant*>(ob) || dynamic_cast<Tile*>(ob)) {
    DB_object0_active(false);
    DB_object1_active(false);
    DB_object3_active(false);
    DB_object4_active(false);
    DB_object5_active(false);
    closeIfOpen(*DB_object2, [this] { DB_object2_active(false); });
    bool plant = dynamic_cast<Plant*>(ob) != nullptr;
    DB_object2_active(true);
    if (!fromList) addRP_khususClickOnStage(plant ? "Scenery" : "Tile");
  } else if (booth) {
    bool stand = isStand(booth);
    DB_object2_active(false);
    DB_object3_active(false);
    DB_object4_active(false);
    DB_object5_active(false);
    if (stand) {
      DB_object1_active(false);
      closeIfOpen(*DB_object6, [this] { DB_object6_active(false); });
    } else {
      DB_object6_active(false);
      closeIfOpen(*DB_object1, [this] { DB_object1_active(false); });
    }
    closeIfOpen(*DB_object0, [this] { DB_object0_active(false); });
    if (!booth->builded)
      DB_object0_active(true, ob);
    else if (stand)
      DB_object6_active(true, ob);
    else
      DB_object1_active(true, ob);
    if (!fromList) addRP_khususClickOnStage(isLobby(booth) ? "Lobby" : "Booth");
    IfSedangGuideS();
  }
}

// ---- Opening and closing one panel ---------------------------------------------------

namespace {

// The common steps of opening: the arrow tool, the panel, the auto-pause
// once it is open (a click that opens nothing pauses nothing), then no hover
// focus.
template <class Fill>
void openPanel(Application& a, const DetailPanelApi& panel, Fill&& fill) {
  a.navigator2->_selectOnDefault();
  fill();
  if (panel.isVisible()) a.CallAutoPaused();
  // Comes last because the fills of DB_object2 and DB_object3 read focusing.
  a.onFocus(nullptr, false);
}

}  // namespace

void Application::DB_object0_active(bool open, MapObject* object) {
  if (open) {
    openPanel(*this, *DB_object0, [&] { DB_object0->selecting(object); });
  } else {
    RemovePanelPause();
    DB_object0->closing();
  }
}

void Application::DB_object1_active(bool open, MapObject* building) {
  if (!open) {
    // The pair shares one pause, and whichever panel closes second lifts it. Closing this one
    // first finds DB_object4's double_ still set and keeps the pause, then clears its own flag;
    // DB_object4_active(false) later finds that flag clear and removes the pause.
    if (!DB_object4->double_) RemovePanelPause();
    DB_object1->closing();
    DB_object1->double_ = false;
    return;
  }
  openPanel(*this, *DB_object1, [&] { DB_object1->selecting(building); });
  auto* b = dynamic_cast<MapBooth*>(building);
  MapObject* customer = b ? b->customer : nullptr;
  // A building that is no booth, or a booth without a customer, opens alone with both flags
  // cleared, so its closing lifts the pause.
  if (!customer) {
    DB_object1->double_ = DB_object4->double_ = false;
    return;
  }
  // The pair holds the pause while the guest panel is opened again beside it.
  DB_object1->double_ = DB_object4->double_ = true;
  // With DB_object1's double_ set, this close keeps the pause, yet it clears DB_object4's own
  // flag. That is why both are set again after the reopening; without it, closing DB_object1 would
  // lift the pause while the guest panel is still open.
  if (DB_object4->select()) DB_object4_active(false);
  DB_object4_active(true, customer, true);
  DB_object1->double_ = DB_object4->double_ = true;
}

void Application::DB_object2_active(bool open) {
  if (open) {
    openPanel(*this, *DB_object2, [&] {
      if (auto* t = dynamic_cast<Tile*>(focusing)) t->checkIfCanDestroy();
      DB_object2->selecting(focusing);
    });
  } else {
    // While afterDB2_path is set, the pause outlives this panel.
    if (!afterDB2_path) RemovePanelPause();
    DB_object2->closing();
  }
}

void Application::DB_object3_active(bool open) {
  if (open) {
    openPanel(*this, *DB_object3, [&] { DB_object3->selecting(focusing); });
  } else {
    RemovePanelPause();
    DB_object3->closing();
  }
}

void Application::DB_object4_active(bool open, MapObject* guest, bool docked) {
  if (open) {
    openPanel(*this, *DB_object4, [&] { DB_object4->selecting(guest, docked); });
  } else {
    if (!DB_object1->double_) RemovePanelPause();
    DB_object4->closing();
    DB_object4->double_ = false;
  }
}

void Application::DB_object5_active(bool open, MapObject* room) {
  if (open) {
    openPanel(*this, *DB_object5, [&] { DB_object5->selecting(room); });
  } else {
    RemovePanelPause();
    DB_object5->closing();
  }
}

void Application::DB_object6_active(bool open, MapObject* stand) {
  if (open) {
    // Without a stand given, the focused object is taken; it is picked before openPanel drops the
    // focus.
    MapObject* ob = stand ? stand : focusing;
    openPanel(*this, *DB_object6, [&] { DB_object6->selecting(ob); });
  } else {
    RemovePanelPause();
    DB_object6->closing();
  }
}

// Moves a panel, without resizing it, so that one that fits lies between 45 and 625 across and
// between 50 and 400 down. A panel 200 wide at x 500 is past 625 - 200 = 425 and moves to 425; one
// at x 10 moves to 45.
void Application::cekDB_objectPos(DisplayObject& panel) {
  double w = panel.width(), h = panel.height();
  if (panel.x < 45)
    panel.x = 45;
  else if (panel.x > 625 - w)
    panel.x = 625 - w;
  if (panel.y < 50)
    panel.y = 50;
  else if (panel.y > 400 - h)
    panel.y = 400 - h;
}

}  // namespace pq
