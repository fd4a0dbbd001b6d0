/*
 * Starts a new game either at once or through a guided tutorial; both run a reduced main loop,
 * begin the first day and finish by setting `endTutorial`. The guided form keeps its remaining
 * steps in `tutorial["urutan"]`, with the current one in front. `checkingGuide` compares what the
 * player did with the step on show, and `ShowedGuide` then drops that step and shows the next,
 * until `forcingEndTutorial` closes the dialog and opens the full game. The last function decides
 * whether the held object may be placed on the tutorial's tiles.
 */
#include "app/app_tutorial.h"

#include "app/application.h"
#include "pack/instance/temporary_object.h"
#include "pack/instance/tile.h"
#include "pack/map/map_container.h"
#include "screens/guide/guide_dialog.h"

namespace pq {

namespace {

// Under the cursor, below the custom cursor that stays on top.
void addOnTop(Application& a, const DisplayPtr& o) {
  // Inserting at the cursor's own index moves the cursor one up, so it stays on top. Without a
  // cursor in the list the object goes to the end.
  int at = a.mouseCursor ? a.getChildIndex(a.mouseCursor.get()) : -1;
  a.addChildAt(o, at < 0 ? a.numChildren() : at);
}

bool hasAny(const Application& a, const char* kind) { return !a.game["objects"][kind].empty(); }

}  // namespace

// ---- The quick start ----------------------------------------------------------------

void SkipTutorial::CreateTutorial() {
  Application& a = app_;
  // Start: the reduced loop runs until the first day banner ends.
  a.useTileTutorial = false;
  a.endTutorial = false;
  a.attachTempMainLoop();
  a.navigator3->toSiang();
  a.FirstCallNextDay();
  a.tambahEvent();
  // End at once.
  a.sedangGuide = false;
  a.endTutorial = true;
  a.navigator2->openIntroduction_all();
  a.anime_startNewDay();
  a.setNextMissions();
}

void SkipTutorial::createGuideInGame() {
  Application& a = app_;
  // One popup at a time. The test also keeps the pause paired: one call here, and one release in
  // `removeGuideInGame`, which does nothing without a popup.
  if (a.GuideIn) return;
  auto g = std::make_shared<GuideInGame>();
  a.GuideIn = g;
  g->init(a);
  a.CallAutoPaused();
}

void SkipTutorial::removeGuideInGame() {
  Application& a = app_;
  if (!a.GuideIn) return;
  a.GuideIn.reset();
  a.RemoveAutoPaused();
}

bool SkipTutorial::guidePopupShown() const { return static_cast<bool>(app_.GuideIn); }

void SkipTutorial::removeGuide() {
  Application& a = app_;
  if (auto* g = dynamic_cast<GuideInGame*>(a.GuideIn.get())) {
    g->main = nullptr;  // leaving: nothing to tell the game
    g->removingAll();
  }
  a.GuideIn.reset();
}

// ---- The guided tutorial --------------------------------------------------------------

const std::vector<std::string>& GuideTutorial::steps() {
  // The order of this list is the order of the tutorial. The last entry, `endGuide`, only marks
  // the end: once `to_top` is done it alone remains, and the tutorial closes without showing it.
  static const std::vector<std::string> s = {
      "introduction", "introduction2", "intro_area",    "intro_room",   "open_room",    "navi_room",  "intro_tiles",
      "intro_tiles2", "open_tiles",    "navi_tiles",    "intro_scenery", "open_scenery", "navi_scenery", "intro_extra",
      "intro_tips",   "intro_drag",    "navi_all",      "guide_bye",    "to_top",       "endGuide"};
  return s;
}

GuideDialog* GuideTutorial::dialog() const { return dynamic_cast<GuideDialog*>(app_.GuideD.get()); }

// Gives empty text when the list is missing or used up; `ShowedGuide` refuses an empty step, so
// the two never match by accident.
std::string GuideTutorial::current() const {
  const Value& u = app_.tutorial["urutan"];
  return u.isList() && !u.empty() ? u[0].text() : std::string();
}

void GuideTutorial::CreateTutorial() {
  Application& a = app_;
  auto d = std::make_shared<GuideDialog>();
  a.GuideD = d;
  addOnTop(a, d);
  d->init(a);
  a.useTileTutorial = true;
  a.endTutorial = false;
  if (MapContainer* m = mapOf(a)) m->ObjectForTutorial();
  a.attachTempMainLoop();
  // Comes last because showing a step needs the dialog made above. This first step also builds the
  // step list.
  ShowGuide("introduction");
}

// The record holds a false flag for each step and, under `urutan`, the steps still to come.
void GuideTutorial::newGuide() {
  Value t = Value::record();
  Value order = Value::list();
  for (const std::string& s : steps()) {
    order.push(s);
    t.set(s, false);
  }
  t.set("urutan", order);
  app_.tutorial = t;
}

void GuideTutorial::ShowGuide(const std::string& step) {
  Application& a = app_;
  if (step == "introduction") {
    a.navigator3->toSiang();
    a.FirstCallNextDay();
    a.tambahEvent();
    newGuide();
    a.navigator2->introduction1();
  }
  if (GuideDialog* d = dialog()) d->showing(step);
}

void GuideTutorial::ShowedGuide(const std::string& step) {
  Application& a = app_;
  // Only the current step moves the tutorial on: a late or repeated call
  // never skips one.
  if (a.endTutorial || step.empty() || step != current()) return;
  a.tutorial.set(step, true);
  Value& order = a.tutorial.slot("urutan");
  order.removeAt(0);
  // With one entry left only the end marker remains, so the tutorial finishes here.
  if (order.size() <= 1) return forcingEndTutorial();
  const std::string next = current();
  ShowGuide(next);
  MapContainer* m = mapOf(a);
  // The map follows the step now beginning, not the one just done: the room border set at
  // `open_room` stays through `navi_room` and is cleared when `intro_tiles` starts.
  if (next == "intro_room") {
    a.setNextMissions();
  } else if (next == "open_room") {
    if (m) m->setBorderGuide("room");
  } else if (next == "intro_tiles") {
    if (m) m->setBorderGuide("");
  } else if (next == "open_tiles") {
    if (m) m->setBorderGuide("tiles");
  } else if (next == "intro_scenery") {
    if (m) m->setBorderGuide("");
    a.useTileTutorial = false;
  }
}

void GuideTutorial::forcingEndTutorial() {
  Application& a = app_;
  if (a.endTutorial) return;
  a.PlaySound("zip");
  a.sedangGuide = false;
  // Set before the dialog is taken down, so a call to `ShowedGuide` or to this method during the
  // removal returns at once.
  a.endTutorial = true;
  a.useTileTutorial = false;
  if (MapContainer* m = mapOf(a)) m->setBorderGuide("");
  a.animeDay = true;
  a.navigator2->openIntroduction_all();
  if (a.tutorial.isRecord()) a.tutorial.set("urutan", Value::list());
  if (GuideDialog* d = dialog()) {
    // Holds the dialog alive through its own `removingAll`, even if `GuideD` is cleared meanwhile.
    auto keep = a.GuideD;
    d->removingAll();
  }
  a.GuideD.reset();
  a.anime_startNewDay();
  a.setNextMissions();
  if (a.misi_complete > 5) a.TampilkanNewTips("clearedMission");
}

void GuideTutorial::naviCheck(const std::string& kind, const std::string& tool, bool advance,
                              const std::string& source, bool second) {
  Application& a = app_;
  GuideDialog* d = dialog();
  const TempObjectBase& ghost = *a.tempObject;
  if (ghost.ada) {
    // A room is recognised by its `sub`, as Cottage or Lodge; tiles and scenery are compared by
    // `jenis`. Holding the wrong object points the player back to the tool.
    bool fits = kind == "Room" ? (ghost.sub == "Cottage" || ghost.sub == "Lodge") : ghost.jenis == kind;
    if (!fits) return d->panahNav(tool);
    d->panah->visible = false;
    if (!advance) return;
    const std::string step = d->spesifikasi;
    ShowedGuide(step);
    a.CancelOrDoneTempObject();
    // Shows the new step again once the held object is put away, unless that step ended the
    // tutorial.
    if (!a.endTutorial) ShowGuide(current());
    return;
  }
  // The flag is true only for a second action on the tool's own button, such as `btn_room` for the
  // tool "room".
  d->panahNav(tool, source == "btn_" + tool && second);
}

void GuideTutorial::checkingGuide(const std::string& source, bool second, const Value& cell) {
  Application& a = app_;
  GuideDialog* d = dialog();
  if (!d || a.endTutorial) return;
  const std::string step = d->spesifikasi;
  // These steps end with the action itself, while the `navi_` steps below also need a result on
  // the map.
  if (step == "open_room" || step == "open_tiles" || step == "intro_scenery" || step == "open_scenery") {
    ShowedGuide(step);
  } else if (step == "navi_room") {
    naviCheck("Room", "room", hasAny(a, "Cottage"), source, second);
  } else if (step == "navi_tiles") {
    // Needs a cell and at least two tiles in the count, so the first tile laid does not end the
    // step.
    naviCheck("Tile", "tile", !cell.isNull() && a.game["SUM"]["Tile"].num() >= 2, source, second);
  } else if (step == "navi_scenery") {
    naviCheck("Scenery", "scenery", !cell.isNull() && hasAny(a, "Scenery"), source, second);
  }
}

void GuideTutorial::IfSedangGuide(bool on) {
  // The argument is turned round: `on` shows the dialog, so the hide call gets its opposite.
  if (GuideDialog* d = dialog(); d && !app_.endTutorial) d->hideSementara(!on);
}

void GuideTutorial::IfSedangGuideS(bool on) {
  if (GuideDialog* d = dialog(); d && !app_.endTutorial) d->hideSementara2(!on);
}

void GuideTutorial::removeGuide() {
  Application& a = app_;
  if (GuideDialog* d = dialog()) {
    auto keep = a.GuideD;
    d->removingAll();
  }
  a.GuideD.reset();
  SkipTutorial::removeGuide();
}

// ---- The tutorial's placing test ---------------------------------------------------------

void Application::CheckTempObjectVal_Guide(int row, int column) {
  TemporaryObject& ghost = TemporaryObject::of(*this);
  MapContainer* m = mapOf(*this);
  if (!m) return;
  auto tutorialCell = [&](int r, int c) {
    // Cells past the edge are refused before the tile is looked up by name, as in "tile_3_5" for
    // row 3, column 5.
    if (r < 0 || c < 0 || r >= static_cast<int>(ROWS) || c >= static_cast<int>(COLS)) return false;
    Tile* t = m->map.tiles("tile_" + std::to_string(r) + "_" + std::to_string(c));
    return t && t->tile_tutorial;
  };
  AreaCell* anchor = m->map.areaAt(row, column);
  if (ghost.single) {
    // While the player is removing things the last verdict stays as it was.
    if (onMouseDestroy) return;
    ghost.truePos = !anchor->isi && tutorialCell(row, column);
    return;
  }
  if (anchor->isi) {
    ghost.truePos = false;
    return;
  }
  const int rows = ghost.REF["ROWS"].i(), cols = ghost.REF["COLS"].i();
  ghost.truePos = true;
  // The object reaches from its anchor to lower rows and higher columns: 2 rows by 3 columns at
  // row 5, column 4 covers rows 5 and 4, columns 4 to 6. The first cell outside the tutorial area
  // ends both loops.
  for (int r = 0; r < rows && ghost.truePos; ++r)
    for (int c = 0; c < cols && ghost.truePos; ++c) ghost.truePos = tutorialCell(row - r, column + c);
}

}  // namespace pq
