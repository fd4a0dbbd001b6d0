// The five management lists on the real map of a headless game: a walkway
// with cottages, a lodge, a sauna, an ice-cream stand, a janitor's room,
// plants and guests built on demand, the lists put on the game object as
// the game's start-up puts them, and helpers to open a list, click its parts
// by name and read its rows.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "pack/instance/booths/booth_kinds.h"
#include "pack/instance/janitor.h"
#include "pack/instance/plant.h"
#include "screens/panels/list_booths.h"
#include "screens/panels/list_guests.h"
#include "screens/panels/list_plants.h"
#include "screens/panels/list_staff.h"
#include "screens/panels/lists.h"
#include "visit_fixture.h"

namespace pq::liststest {

// What the lists ask of the top bar and the toolbar, recorded.
struct TopBar : Navigator1Api {
  std::vector<std::string> calls;
  int hides = 0;
  void _selectOnDefault(bool onlyButton) override { calls.push_back(onlyButton ? "reset" : "close"); }
  void checkMoreUpgrade(const std::string& group) override { calls.push_back("badge " + group); }
  void clickHideObject() override { ++hides; }
};
struct Toolbar : Navigator2Api {
  std::vector<std::string> shortcuts;
  void selectNavigatorShortcut(const std::string& n) override { shortcuts.push_back(n); }
};

class ListGame : public guesttest::VisitGame {
 protected:
  void SetUp() override {
    VisitGame::SetUp();
    topBar = std::make_shared<TopBar>();
    toolbar = std::make_shared<Toolbar>();
    app().navigator1 = topBar;
    app().navigator2 = toolbar;
    installManagementLists(app());
    room = dynamic_cast<BoothList*>(app().d_room.get());
    facility = dynamic_cast<BoothList*>(app().d_facility.get());
    staff = dynamic_cast<StaffList*>(app().d_employee.get());
    plants = dynamic_cast<PlantList*>(app().d_scenery.get());
    guests = dynamic_cast<GuestList*>(app().d_visitor.get());
    ASSERT_TRUE(room && facility && staff && plants && guests);
    for (PagedList* l : all()) l->init(app());
    // The walk the buildings stand on, north of row 16's walkway.
    w->pave(16, 6, 16, 13);
  }
  std::vector<PagedList*> all() const { return {room, facility, staff, plants, guests}; }

  // A list as a tab opens it, its fade brought to its end.
  void open(PagedList& l) {
    l.opened();
    l.finishTweens();
  }
  static void click(PagedList& l, DisplayObject* part) {
    ASSERT_NE(part, nullptr);
    l.clickOn(*part);
  }
  static void click(PagedList& l, const std::string& partName, DisplayObject* within) {
    click(l, findIn(within, partName));
  }
  static DisplayObject* findIn(const DisplayObject* root, const std::string& n) {
    for (const auto& c : root->children()) {
      if (c->name == n) return c.get();
      if (DisplayObject* d = findIn(c.get(), n)) return d;
    }
    return nullptr;
  }
  static int shownRows(const PagedList& l, const std::vector<ListRow*>& rows) {
    (void)l;
    int n = 0;
    for (ListRow* r : rows) n += r->visible ? 1 : 0;
    return n;
  }

  // Cottages side by side south of the walk (front on row 16), from column 6.
  std::vector<Booth*> cottages(int n) {
    std::vector<Booth*> out;
    for (int i = 0; i < n; ++i) out.push_back(&w->build("Cottage", 18, 6 + 2 * static_cast<int>(cottages_++)));
    return out;
  }
  Booth& cottage() { return *cottages(1).front(); }
  Booth& lodge() { return w->build("Lodge", 18, 20); }
  Booth& stand() { return w->build("Icecream", 17, 14); }
  JanitorRoom& janitorRoom(int janitors) {
    auto& r = dynamic_cast<JanitorRoom&>(w->build("JanitorRoom", 17, 15));
    for (int i = 1; i < janitors; ++i) EXPECT_TRUE(r.upgrade());
    for (int i = static_cast<int>(r.myJanitor.size()); i < janitors; ++i) EXPECT_TRUE(r.addJanitorExt(true));
    return r;
  }
  Plant& plant(int col, int kind = 1) {
    m->creatingPlant(14, col, kind);
    Value list = std::as_const(app().game)["objects"]["Scenery"];
    return *list[list.size() - 1]["ob"].as<Plant>();
  }
  double khusus() { return std::as_const(app().game)["totalRP"]["Khusus"].num(); }
  double flag(const std::string& key) { return std::as_const(app().game)["RP_khusus"][key].num(); }

  std::shared_ptr<TopBar> topBar;
  std::shared_ptr<Toolbar> toolbar;
  BoothList* room = nullptr;
  BoothList* facility = nullptr;
  StaffList* staff = nullptr;
  PlantList* plants = nullptr;
  GuestList* guests = nullptr;

 private:
  uint32_t cottages_ = 0;
};

}  // namespace pq::liststest
