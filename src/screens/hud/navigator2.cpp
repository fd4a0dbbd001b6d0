/*
 * Builds the left toolbar and turns clicks on it into a selected tool. A click passes through
 * clickNavigator2, which checks that the tool is usable, to selectNavigator, which closes the old
 * tool and opens the new one through onSelected. The selection lives in _select, and the arrow is
 * the fallback that _selectOnDefault returns to. While a build menu or the tips dialog is open,
 * mouse listeners on it show tooltips and start the placing of a bought object. Locks and "new"
 * badges are drawn from the game data, so init must set main first. installBuildUi creates the bar
 * and adds it, its menus and the related notices to the application.
 */
#include "screens/hud/navigator2.h"

#include <algorithm>

#include "app/application.h"
#include "art/build_ui_art.h"
#include "pack/catalogue.h"
#include "pack/instance/notif.h"
#include "platform/painter.h"
#include "platform/tween.h"
#include "screens/hud/build_menus.h"
#include "screens/hud/property_card.h"

namespace pq {

namespace {

constexpr double TOOL_X = 21;
// Opens a colour tag that the tooltips here do not close, so it goes in front of the last piece of
// a text and colours the rest.
const char* const kRed = "<font color = '#FF0000'>";

// Searching backwards from position 0 can match at the very start only, so the rest of the string
// is not scanned.
bool startsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

// Gives "" both when the prefix is absent and when nothing follows it; menuTooltip treats either
// as "not an entry".
std::string afterPrefix(const std::string& s, const std::string& prefix) {
  return startsWith(s, prefix) ? s.substr(prefix.size()) : "";
}

// An unknown kind yields a shared null Value instead of an error, so callers can keep the
// reference and test isNull().
const Value& catalogueEntry(const std::string& section, const std::string& kind) {
  static const Value none;
  const Value& s = serbi().dataOb[section];
  return s.has(kind) ? s.at(kind) : none;
}

// The toolbar's categories with a badge, and the tool each sits beside.
const std::vector<std::pair<std::string, std::string>>& badgeTools() {
  // The capitalised names are also the keys of the game's "UNLOCKED_new" flags; the lower-case
  // ones are tool names as in toolNames().
  static const std::vector<std::pair<std::string, std::string>> b = {
      {"Tips", "tips"},   {"Room", "room"},     {"Facility", "facility"},
      {"Scenery", "scenery"}, {"Extra", "extra"}, {"Expand", "expand"}};
  return b;
}

}  // namespace

// The constructor adds the tools in this order, which makes it their stacking order too. A name
// added here also needs a height in toolY, or the tool lands at y 0.
const std::vector<std::string>& Navigator2::toolNames() {
  static const std::vector<std::string> n = {"tips",        "arrowMouse", "dragMouse", "room",   "facility", "scenery",
                                             "tile",        "janitorRoom", "destroy",  "expand", "extra"};
  return n;
}

double Navigator2::toolY(const std::string& s) {
  static const std::map<std::string, double> y = {
      {"tips", 80},  {"arrowMouse", 107.5}, {"dragMouse", 135},   {"room", 175},    {"facility", 205}, {"scenery", 235},
      {"tile", 262}, {"janitorRoom", 290},  {"destroy", 320},     {"expand", 355},  {"extra", 385}};
  auto it = y.find(s);
  return it == y.end() ? 0 : it->second;
}

// Tools, covers and badges are built once and kept in maps by name; later calls change just their
// frame, visibility and mouse state.
Navigator2::Navigator2() {
  name = "navigator2";
  auto bg = std::make_shared<Shape>([](Painter& p) { art::drawToolbarBack(p); });
  bg->name = "bg";
  addChild(bg);
  for (const std::string& s : toolNames()) {
    auto t = makeClip(art::ToolClip(s), "btn_" + s);
    t->gotoAndStop(1);
    t->buttonMode = true;
    t->x = TOOL_X;
    t->y = toolY(s);
    addChild(t);
    tools_[s] = t;
    // The hover look: the face brightens under the pointer.
    auto glow = std::make_shared<Shape>([](Painter& p) {
      p.newPath();
      p.roundRect(-16, -13.5, 32, 23.5, 11.75);
      p.fill(0xFFFFFF, 0.22, true);
      p.stroke(0xFFF3B0, 1.4, 0.9);
    });
    glow->name = "glow";
    glow->mouseEnabled = false;
    glow->visible = false;
    t->addChild(glow);
    // The handlers hold a plain pointer: the glow is a child of the same tool clip that carries
    // them, so they add no ownership.
    Shape* g = glow.get();
    t->onOver([g](MouseEvent&) { g->visible = true; });
    t->onOut([g](MouseEvent&) { g->visible = false; });
    // The arrow gets no cover, as it is the tool the bar falls back to. cover("arrowMouse") is
    // therefore null, and code looping over covers must leave it out or test for null.
    if (s != "arrowMouse") {
      auto c = makeClip(art::ToolLockCover(), "_locked");
      c->stop();
      // The cover lets the pointer through to the tool, so it is a picture of the lock, not the
      // lock itself.
      c->mouseEnabled = c->mouseChildren = false;
      c->visible = false;
      t->addChild(c);
      covers_[s] = c;
    }
  }
  // Added after the tools so that the badges draw over them. The "Room" badge, for example, sits
  // at x 21 + 14 = 35 and y 175 - 11 = 164.
  for (const auto& [category, s] : badgeTools()) {
    auto b = makeClip(art::NewBadge(), "new_" + category);
    b->stop();
    b->mouseEnabled = b->mouseChildren = false;
    b->x = TOOL_X + 14;
    b->y = toolY(s) - 11;
    b->visible = false;
    addChild(b);
    badges_[category] = b;
  }
  dialog_room = std::make_shared<DialogRoom>();
  dialog_facility = std::make_shared<DialogFacility>();
  dialog_scenery = std::make_shared<DialogScenery>();
  dialog_tile = std::make_shared<DialogTile>();
}

// The dialogs it listens on may be gone already: nothing is released here.
Navigator2::~Navigator2() = default;

// Takes the short name or the clip name: "room" and "btn_room" find the same tool. Anything else,
// such as "bg", gives null.
Clip* Navigator2::tool(const std::string& n) const {
  std::string s = startsWith(n, "btn_") ? n.substr(4) : n;
  auto it = tools_.find(s);
  return it == tools_.end() ? nullptr : it->second.get();
}

DisplayObject* Navigator2::cover(const std::string& s) const {
  auto it = covers_.find(s);
  return it == covers_.end() ? nullptr : it->second.get();
}

DisplayObject* Navigator2::badge(const std::string& category) const {
  auto it = badges_.find(category);
  return it == badges_.end() ? nullptr : it->second.get();
}

// Looks the clip up by address, not by its name, so a display object that is not one of the tools
// gives "".
std::string Navigator2::shortName(const DisplayObject* t) const {
  if (!t) return "";
  for (const auto& [s, c] : tools_)
    if (c.get() == t) return s;
  return "";
}

// ---- Life cycle -------------------------------------------------------------

void Navigator2::init(Application& m, bool) {
  // Set before anything else, because callDefault and the selection calls below it use main
  // without testing it.
  main = &m;
  layer = layer::HUD;
  for (BuildMenu* menu : std::initializer_list<BuildMenu*>{dialog_room.get(), dialog_facility.get(),
                                                           dialog_scenery.get(), dialog_tile.get()}) {
    menu->main = main;
    // Menus already placed by installBuildUi have a parent and are not added twice.
    if (!menu->parent()) addScreen(*main, std::static_pointer_cast<ScreenClip>(menu->shared_from_this()));
  }
  // A slide still running would overwrite the position set next. The bar waits 50 to the left
  // until opening() brings it to 0.
  stopTweens();
  x = -50;
  visible = true;
  // The reset comes first; checkNewOpen then puts the expand cover and the badges back from the
  // game data.
  callDefault();
  checkNewOpen();
  listenClicks();
  listenHover();
}

// Forgets the selection without closing the old tool through onSelected, since the dialogs are
// initialised again here. "expand" is left out of the loop: its cover follows the unlock flag in
// openExpand.
void Navigator2::callDefault() {
  _select = nullptr;
  for (const char* s : {"tips", "room", "facility", "scenery", "tile", "janitorRoom", "destroy", "extra"}) {
    tool(s)->gotoAndStop(1);
    cover(s)->visible = false;
    std::string n = s;
    if (n == "tips") {
      main->dialog_tips->init(*main);
    } else if (n == "extra") {
      main->dialog_extra->init(*main);
    } else if (BuildMenu* menu = menuOf(n)) {
      menu->init(*main);
      // Prices depend on the game's "EXTRA" data, so they are set again once the menu has been
      // initialised.
      if (n == "scenery") settingPrice("Scenery");
    }
  }
  badge("Tips")->visible = false;
  for (auto& [k, b] : badges_) b->mouseEnabled = b->mouseChildren = false;
  // The shop's reset ends on the arrow; a shop that does not yet is met here.
  if (!_select) _selectOnDefault();
}

// "Tips" is missing on purpose from the list: its badge has no flag read here and is switched by
// setNewTipsVisible.
void Navigator2::checkNewOpen() {
  openExpand();
  for (const char* c : {"Room", "Facility", "Scenery", "Extra", "Expand"}) setNewUnlocked(c);
}

void Navigator2::openExpand() {
  if (!main) return;
  // The tool keeps its mouse input while covered, so its tooltip can still tell what is needed;
  // clickNavigator2 tests the same flag to refuse the click.
  cover("expand")->visible = !main->game["UNLOCKED"]["Expand1"].flag();
}

void Navigator2::setNewUnlocked(const std::string& category) {
  if (!main) return;
  if (DisplayObject* b = badge(category)) b->visible = main->game["UNLOCKED_new"][category].flag();
}

void Navigator2::opening() {
  // Ends a slide in progress so that two tweens do not drive x together.
  finishTweens();
  tweenSelf(0.5, {{"x", 0.0}});
}

// Takes the listeners off while their dialogs still exist, since the destructor does not. No
// closing calls are made for the selected tool.
void Navigator2::removingAll() {
  for (auto& [d, l] : dialogListeners_)
    for (int id : l.ids) l.target->removeMouseListener(id);
  dialogListeners_.clear();
  _select = nullptr;
  ScreenClip::removingAll();
}

// ---- Badges ------------------------------------------------------------------

void Navigator2::tampilkanNewIcon(const std::string& category, const std::string& kind) {
  // Stores the flag as well as showing the badge, so checkNewOpen can show it again later. The
  // kind is then handed to the dialog that lists it; "Extra" has just the badge.
  if (!main) return;
  main->game.slot("UNLOCKED_new").set(category, true);
  if (DisplayObject* b = badge(category)) b->visible = true;
  if (category == "Expand") {
    openExpand();
    main->expandD->acceptNewUnlocked(kind);
  } else if (category == "Facility") {
    dialog_facility->acceptNewUnlocked(kind);
  } else if (category == "Room") {
    dialog_room->acceptNewUnlocked(kind);
  } else if (category == "Scenery") {
    dialog_scenery->acceptNewUnlocked(kind);
  }
}

// Clears the stored flag along with the badge; otherwise the next checkNewOpen would bring the
// badge back.
void Navigator2::matikanNewIcon(const std::string& category) {
  if (!main) return;
  main->game.slot("UNLOCKED_new").set(category, false);
  if (DisplayObject* b = badge(category)) b->visible = false;
}

void Navigator2::setNewTipsVisible(bool on) { badge("Tips")->visible = on; }

// ---- Tutorial hooks -------------------------------------------------------------

void Navigator2::introduction1() {
  // Leaves the arrow and the drag tool in view; openIntroduction reveals the others one by one.
  for (const char* s : {"tips", "room", "facility", "scenery", "tile", "janitorRoom", "destroy", "extra", "expand"})
    tool(s)->visible = false;
  dialog_tile->tempLocked();
}

// Lifts the cover even from "expand" while it is still locked. openTempLocked corrects that at its
// end by calling openExpand.
void Navigator2::openIntroduction(const std::string& n) {
  Clip* t = tool(n);
  if (!t) return;
  t->visible = true;
  t->mouseEnabled = true;
  if (DisplayObject* c = cover(shortName(t))) c->visible = false;
}

// Switches the mouse state and the cover together: the first stops clicks and tooltips, the second
// shows why.
void Navigator2::tempLocked(const std::string& n, bool locked) {
  Clip* t = tool(n);
  if (!t) return;
  t->mouseEnabled = !locked;
  if (DisplayObject* c = cover(shortName(t))) c->visible = locked;
}

void Navigator2::openIntroduction_all() {
  for (const char* s :
       {"tips", "dragMouse", "room", "scenery", "tile", "facility", "janitorRoom", "destroy", "extra", "expand"})
    openIntroduction(s);
  openTempLocked();
}

void Navigator2::openTempLocked() {
  for (const char* s :
       {"tips", "dragMouse", "room", "scenery", "tile", "facility", "janitorRoom", "destroy", "extra", "expand"})
    tempLocked(s, false);
  dialog_tile->openTempLocked();
  // Must follow the loop, which hides the expand cover whatever the unlock flag says.
  openExpand();
}

// ---- Tools -----------------------------------------------------------------------

ToolDialogApi* Navigator2::dialogOf(const std::string& s) const {
  // Null for the arrow, drag, janitorRoom and destroy tools, which have no dialog and act
  // directly.
  if (!main) return nullptr;
  if (s == "tips") return main->dialog_tips.get();
  if (s == "expand") return main->expandD.get();
  if (s == "extra") return main->dialog_extra.get();
  return menuOf(s);
}

BuildMenu* Navigator2::menuOf(const std::string& s) const {
  if (s == "room") return dialog_room.get();
  if (s == "facility") return dialog_facility.get();
  if (s == "scenery") return dialog_scenery.get();
  if (s == "tile") return dialog_tile.get();
  return nullptr;
}

void Navigator2::selectNavigatorShortcut(const std::string& n) {
  if (Clip* t = tool(n)) selectNavigator(t);
}

// Choosing the selected tool again goes back to the arrow, which closes a menu on its second
// click. The drag tool is the exception: _selectOnDefault leaves it selected.
void Navigator2::selectNavigator(Clip* t) {
  if (!t || !main) return;
  std::string s = shortName(t);
  if (t == _select) {
    if (s != "dragMouse" && s != "arrowMouse" && s != "extra") main->PlaySound("click3");
    _selectOnDefault();
    return;
  }
  Clip* old = _select;
  if (old) {
    // The old tool is closed while _select still points at it, and before the new one opens.
    onSelected(old, false);
    // Undoes what choosing destroy switched on. Going straight to janitorRoom keeps the grid
    // showing.
    if (old == tool("destroy")) {
      main->ChangeCursor("none");
      if (s != "janitorRoom") main->ShowGridAndAlpha(false);
      main->checkDariNavigator2(true);
    }
  }
  _select = t;
  onSelected(t, true);
  if (s == "destroy") {
    main->PlaySound("click2");
    main->CallAutoPaused();
    main->ShowGridAndAlpha(true);
  } else if (s == "dragMouse") {
    main->PlaySound("click3");
    // An open detail panel keeps its automatic pause.
    if (!main->detailPanelOpen()) main->RemoveAutoPaused();
    main->TampilkanNewTips("shortcut", true);
  } else if (s == "arrowMouse") {
    main->PlaySound("click3");
    if (!main->detailPanelOpen()) main->RemoveAutoPaused();
  } else if (s == "extra") {
    matikanNewIcon("Extra");
    main->PlaySound("pause");
    firstUse("click_extraUpgrade");
  } else if (s == "expand") {
    if (main->game["UNLOCKED"]["Expand1"].flag()) {
      matikanNewIcon("Expand");
      main->PlaySound("pause");
    }
  } else if (s == "tips") {
    main->PlaySound("click2");
    firstUse("click_tips");
  } else {
    main->PlaySound("click2");
    // Reached by room, facility, scenery, tile and janitorRoom. For the four with a menu,
    // onSelected makes the matching call with false on closing.
    main->checkingGuide(t->name, true);
  }
  showFrames();
}

// Derives the frames from _select alone, so at most one tool is lit whatever the calls before it
// did.
void Navigator2::showFrames() {
  for (auto& [s, c] : tools_) c->gotoAndStop(c.get() == _select ? 2 : 1);
}

// Both directions first settle an object still being placed. A caller that wants to create one
// must therefore do so after this returns, as the janitorRoom branch does further down.
void Navigator2::onSelected(Clip* t, bool on) {
  main->CancelOrDoneTempObject();
  std::string s = shortName(t);
  ToolDialogApi* d = dialogOf(s);
  if (on) {
    t->gotoAndStop(2);
    if (d) {
      // Opening a dialog drops the previous automatic pause before opened() runs.
      main->RemoveAutoPaused();
      d->opened();
      if (s == "extra") main->balonD->hiding();
      if (s == "room") matikanNewIcon("Room");
      if (s == "facility") matikanNewIcon("Facility");
      if (s == "scenery") matikanNewIcon("Scenery");
      // The expand and extra dialogs get no listeners, because menuTooltip and the click handler
      // know nothing of their entries.
      if (menuOf(s) || s == "tips") listenDialog(d);
    }
    if (s == "dragMouse") {
      main->ChangeCursor("drag");
    } else if (s == "destroy") {
      main->CloseAll_DB_objects();
      main->ChangeCursor("destroy");
      main->TampilkanNewTips("icon_destroy", true);
    } else {
      main->ChangeCursor("none");
    }
    if (s == "janitorRoom") {
      main->CloseAll_DB_objects();
      // This tool has no menu: selecting it starts placing the room at once, provided the money
      // check passes. If it fails, the tool stays selected with nothing to place.
      if (main->CheckMoney("JanitorRoom")) {
        main->PlaySound("click2");
        main->CreateTemporary("Booth", catalogueEntry("Booth", "JanitorRoom"), "JanitorRoom");
      }
    }
  } else {
    t->gotoAndStop(1);
    // The extra dialog is not closed from here, and expand has its own closing call. Unlistening a
    // dialog that was never listened to does nothing.
    if (d && s != "extra") {
      main->checkingGuide(t->name, false);
      if (s == "expand")
        d->closingAuto();
      else
        d->closing();
      unlistenDialog(d);
    }
  }
}

// Does nothing while the drag tool is selected, so dragging survives resets that come from
// elsewhere. The flag is ignored here. With no selection yet, it simply selects the arrow.
void Navigator2::_selectOnDefault(bool) {
  if (!main) return;
  Clip* drag = tool("dragMouse");
  if (_select == drag) return;
  Clip* old = _select;
  if (old) onSelected(old, false);
  _select = tool("arrowMouse");
  onSelected(_select, true);
  if (old == tool("destroy")) {
    main->ShowGridAndAlpha(false);
    main->checkDariNavigator2(true);
  }
}

// Moves the selection by frames alone. Without onSelected, no object being placed is cancelled and
// no dialog is closed.
void Navigator2::_cekOnDefault() {
  if (_select == tool("dragMouse")) return;
  tool("janitorRoom")->gotoAndStop(1);
  _select = tool("arrowMouse");
  _select->gotoAndStop(2);
}

// Unlike _selectOnDefault, this has no exception for the drag tool and hides the grid whichever
// tool was selected.
void Navigator2::removeOnMouseDestroy() {
  if (!main) return;
  main->checkDariNavigator2(true);
  if (_select) onSelected(_select, false);
  _select = tool("arrowMouse");
  onSelected(_select, true);
  main->ShowGridAndAlpha(false);
}

// Counts a flag a single time: with a "Khusus" total of 2, the first click on the tips makes it 3,
// and later clicks return at the test.
void Navigator2::firstUse(const std::string& flag) {
  Value& khusus = main->game.slot("RP_khusus");
  if (khusus[flag].num() != 0) return;
  khusus.set(flag, 1);
  Value& total = main->game.slot("totalRP");
  total.set("Khusus", total["Khusus"].num() + 1);
  main->hitungTotalRP(false, 1);
}

// ---- Menus -----------------------------------------------------------------------

void Navigator2::updateData(const std::string& group, double n, const std::string& kind) {
  // Room and Facility alone carry count badges; other groups, and kinds without a badge, are
  // ignored.
  BuildMenu* menu = group == "Room" ? static_cast<BuildMenu*>(dialog_room.get())
                    : group == "Facility" ? static_cast<BuildMenu*>(dialog_facility.get())
                                          : nullptr;
  if (!menu) return;
  if (CountBadge* b = menu->countBadge(kind)) b->isi(Value(n).str());
}

void Navigator2::settingPrice(const std::string& group) {
  if (group != "Scenery" || !main) return;
  dialog_scenery->settingPrice(main->game["EXTRA"]);
}

void Navigator2::listenDialog(ToolDialogApi* d) {
  // The dialog interface is not itself a display object, so the cast reaches the screen side of
  // the same object. The map check keeps a reopened dialog from getting its listeners twice.
  auto* target = dynamic_cast<DisplayObject*>(d);
  if (!target || dialogListeners_.count(d)) return;
  DialogListeners l{target, {}};
  // Move is heard as well as Over so the tooltip follows the pointer between entries. The handlers
  // capture this and are removed by the ids kept here.
  l.ids.push_back(target->addMouseListener(MouseEventType::Move, [this](MouseEvent& e) { overOnNavigator2Dialog(e); }));
  l.ids.push_back(target->addMouseListener(MouseEventType::Over, [this](MouseEvent& e) { overOnNavigator2Dialog(e); }));
  l.ids.push_back(target->addMouseListener(MouseEventType::Click, [this](MouseEvent& e) { clickOnNavigator2Dialog(e); }));
  dialogListeners_[d] = l;
}

void Navigator2::unlistenDialog(ToolDialogApi* d) {
  auto it = dialogListeners_.find(d);
  if (it == dialogListeners_.end()) return;
  for (int id : it->second.ids) it->second.target->removeMouseListener(id);
  dialogListeners_.erase(it);
}

// ---- Pointer -----------------------------------------------------------------------

std::string Navigator2::toolTooltip(const std::string& s, bool expandUnlocked) {
  if (s == "tips") return "Show tips";
  if (s == "arrowMouse") return "Select arrow  (Shortcut 'V')";
  if (s == "dragMouse") return "Drag screen with mouse (Shortcut 'H')";
  if (s == "room") return "Build Room";
  if (s == "facility") return "Build Facility";
  if (s == "scenery") return "Create Plant";
  if (s == "tile") return "Create Tile";
  if (s == "janitorRoom")
    return "Create Janitor's Room ($" + catalogueEntry("Booth", "JanitorRoom")["price"][0].str() + ")";
  if (s == "destroy") return "Quick Destroy";
  if (s == "expand")
    return expandUnlocked ? "Expand the Resort"
                          : std::string("Expand the Resort (LOCKED): Need ") + kRed + "'5 Resort's Stars'";
  if (s == "extra") return "Resort Upgrade";
  return "";
}

void Navigator2::clicked(const std::string& childName, DisplayObject&) { clickNavigator2(childName); }

void Navigator2::hovered(const std::string& childName, DisplayObject*) { overNavigator2(childName); }

// Receives the child's full name. Hidden or disabled tools are refused, and expand passes only
// once its flag is set.
void Navigator2::clickNavigator2(const std::string& n) {
  if (!main) return;
  static const std::vector<std::string> free = {"btn_room",  "btn_facility", "btn_scenery", "btn_tile",
                                                "btn_janitorRoom", "btn_destroy", "btn_extra", "btn_tips",
                                                "btn_arrowMouse", "btn_dragMouse"};
  Clip* t = tool(n);
  if (!t || !t->mouseEnabled || !t->visible) return;
  if (std::find(free.begin(), free.end(), n) != free.end() ||
      (n == "btn_expand" && main->game["UNLOCKED"]["Expand1"].flag()))
    selectNavigator(t);
}

void Navigator2::overNavigator2(const std::string& n) {
  if (!main) return;
  Clip* t = tool(n);
  // The prefix is tested too because tool() also accepts short names. A disabled or hidden tool
  // hides the balloon instead of explaining itself.
  if (t && t->mouseEnabled && t->visible && n.rfind("btn_", 0) == 0)
    main->balonD->isi(toolTooltip(shortName(t), main->game["UNLOCKED"]["Expand1"].flag()));
  else
    main->balonD->hiding();
  main->show_mouse(false);
  main->MousingHide();
}

// The menu is the name of the entry's parent; the entry's prefix tells an open one ("btn_") from a
// locked one ("locked_"). An empty result means no tooltip.
std::string Navigator2::menuTooltip(const std::string& menu, const std::string& entry) const {
  if (!main) return "";
  bool isButton = startsWith(entry, "btn_");
  bool isCover = startsWith(entry, "locked_");
  std::string kind = isButton ? afterPrefix(entry, "btn_") : afterPrefix(entry, "locked_");
  if (kind.empty()) return "";
  const Value& unlocked = main->game["UNLOCKED"];
  if (menu == "dialog_room") {
    if (kind != "Cottage" && kind != "Lodge") return "";
    const Value& r = catalogueEntry("Booth", kind);
    // Rooms go by the unlock flag, not by the prefix, unlike facilities and plants.
    if (unlocked[kind].flag()) return r["nama"].text() + " ($" + r["price"][0].str() + ")";
    return r["nama"].text() + " (LOCKED)\nNeed: " + kRed + "5 Resort's Stars";
  }
  if (menu == "dialog_facility") {
    const Value& r = catalogueEntry("Booth", kind);
    if (r.isNull()) return "";
    std::string open = r["nama"].text() + " ($" + r["price"][0].str() + ")";
    if (isButton) return open;
    // Choosing between a reference and a fresh Value() yields a copy, which the const reference
    // keeps alive to the end of the block. A locked facility that names no upgrade shows its plain
    // price.
    const Value& upgrade = r.has("extraUpgrade") ? r.at("extraUpgrade") : Value();
    if (upgrade.isNull()) return open;
    const Value& u = serbi().Extra_Upgrade.has(upgrade.text()) ? serbi().Extra_Upgrade.at(upgrade.text()) : Value();
    return r["nama"].text() + " (LOCKED)\nNeed Resort Upgrade: " + kRed + u["name"].text();
  }
  if (menu == "dialog_scenery") {
    const Value& r = catalogueEntry("Scenery", kind);
    if (r.isNull()) return "";
    std::string nama = r["nama"].text(), price = r["price"].str();
    if (isButton) {
      int d = dialog_scenery->discount(kind);
      if (d <= 0) return nama + " ($" + price + ")";
      return nama + " " + "($" + price + ")\nAfter discount(" + std::to_string(d) + "%) = " + kRed + "$" +
             std::to_string(dialog_scenery->pricing(kind));
    }
    std::string level = r["unlocked_level"].str();
    // With level 3 and a percentage of 40 the text asks for 3 stars and "(reach 40%)"; with 0 it
    // names the stars alone.
    if (r["unlocked_persen"].num() > 0)
      return nama + " (LOCKED)\nNeed: '" + level + " Resort's Stars ' " + kRed + "(reach " + r["unlocked_persen"].str() +
             "%)";
    return nama + " (LOCKED)\nNeed: " + kRed + "'" + level + " Resort's Stars'";
  }
  if (menu == "dialog_tile" && isCover == false && startsWith(entry, "btn_TILE")) {
    const Value& r = catalogueEntry("Tile", kind);
    if (r.isNull()) return "";
    return "Create " + r["nama"].text() + " ($" + r["price"].str() + ")\n" + kRed +
           (r["walkable"].flag() ? "WALKABLE" : "UNWALKABLE");
  }
  return "";
}

void Navigator2::overOnNavigator2Dialog(MouseEvent& e) {
  if (!main) return;
  std::string text;
  // Anything that is not an entry, such as a menu's background, gives an empty text and hides the
  // balloon.
  if (e.target && e.target->parent()) text = menuTooltip(e.target->parent()->name, e.target->name);
  if (text.empty())
    main->balonD->hiding();
  else
    main->balonD->isi(text);
}

// Locked entries lack the "btn_" prefix and are ignored. The names are copied first, since buying
// closes the menu during this very event.
void Navigator2::clickOnNavigator2Dialog(MouseEvent& e) {
  if (!main || !e.target || !e.target->parent()) return;
  const std::string menu = e.target->parent()->name;
  const std::string n = e.target->name;
  if (!startsWith(n, "btn_")) return;
  std::string kind = n.substr(4);
  if ((menu == "dialog_room" && (kind == "Cottage" || kind == "Lodge")) || menu == "dialog_facility") {
    const Value& r = catalogueEntry("Booth", kind);
    if (r.isNull()) return;
    if (main->CheckMoney(kind)) {
      main->PlaySound("click2");
      // Must come before CreateTemporary: selecting the arrow settles any object being placed and
      // would end the new one. It also closes the menu.
      _selectOnDefault();
      main->CreateTemporary("Booth", r, kind);
    }
  } else if (menu == "dialog_scenery" && startsWith(n, "btn_PLANT")) {
    const Value& r = catalogueEntry("Scenery", kind);
    if (r.isNull()) return;
    // The check uses the price from pricing(), the same one the discount tooltip shows.
    if (main->CheckMoney("Scenery", dialog_scenery->pricing(kind), kind)) {
      main->PlaySound("click2");
      _selectOnDefault();
      // The money check goes by the entry's kind, while the new object is given the entry's
      // "jenis".
      main->CreateTemporary("Scenery", r, r["jenis"].str());
    }
  } else if (menu == "dialog_tile" && startsWith(n, "btn_TILE")) {
    const Value& r = catalogueEntry("Tile", kind);
    if (r.isNull()) return;
    if (main->CheckMoney("Tile", 0, kind)) {
      main->PlaySound("click2");
      _selectOnDefault();
      main->CreateTemporary("Tile", r, r["jenis"].str());
    }
  }
}

// ---- Installation -------------------------------------------------------------------

void installBuildUi(Application& app) {
  auto nav = std::make_shared<Navigator2>();
  app.navigator2 = nav;
  app.dialog_scenery = nav->dialog_scenery;
  auto card = std::make_shared<PropertyCard>();
  app.propertyD = card;
  auto notice = std::make_shared<QuickDestroyNotice>();
  app.quickdestroyNotif = notice;
  auto queue = std::make_shared<BannerQueue>(app);
  // Banners come in over the bars and the banners before them, under every
  // panel and dialog: they never cover a dialog's buttons.
  queue->place = [&app](const DisplayPtr& banner) {
    // A banner already on the application is taken off first, or it would count itself and shift
    // the index.
    if (banner->parent() == &app) banner->removeFromParent();
    int index = app.numChildren();
    // Finds the first child above the banner layer, or the end if there is none. With bars A and B
    // and a panel C, the banner gets index 2: A, B, banner, C. This relies on children standing in
    // layer order.
    for (int i = 0; i < app.numChildren(); ++i)
      if (layerOf(app.getChildAt(i)) > layer::BANNERS) {
        index = i;
        break;
      }
    app.addChildAt(banner, index);
  };
  app.notifications = queue;
  nav->layer = layer::HUD;
  // One layer below the bar, so the menus open from behind it.
  for (const ScreenPtr& menu : std::initializer_list<ScreenPtr>{nav->dialog_room, nav->dialog_facility,
                                                                nav->dialog_scenery, nav->dialog_tile})
    addScreen(app, menu, layer::HUD - 1);
  addScreen(app, nav, layer::HUD);
  addScreen(app, card, layer::PANELS);
  addScreen(app, notice, layer::BANNERS);
  // Puts the card in its default state and hides the notice, now that both are on the application.
  card->callDefault();
  notice->hiding();
}

}  // namespace pq
