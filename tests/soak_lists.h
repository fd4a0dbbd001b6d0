// The management lists in the soak: the random player opens one of the five
// lists, picks a tab, turns pages and works a row as a player would (a new
// name typed and committed by Enter, by a click elsewhere or by closing the
// list; an upgrade, a demolition, a promotion, a fire, a jump to the map).
// Its invariants: an open list's counter, arrows and rows agree with its
// source, every shown row shows a live object of that source, a given name
// keeps the field's letters and length, and every name given stays with its
// building through saves and reloads.
#pragma once

#include <algorithm>
#include <cctype>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "pack/instance/booths/booth.h"
#include "app/application.h"
#include "pack/map/map_container.h"
#include "screens/panels/list_booths.h"
#include "screens/panels/list_guests.h"
#include "screens/panels/list_plants.h"
#include "screens/panels/list_staff.h"
#include "screens/panels/lists.h"

namespace pq::soak {

class SoakLists {
 public:
  // Puts the lists on a (new or reloaded) game object and sets them up.
  void entered(Application& app) {
    installManagementLists(app);
    for (PagedList* l : lists(app)) l->init(app);
  }

  // One action through a list; its name ("list rename", ...), or "" when
  // the list had nothing to work on. A broken list invariant goes to `failed`.
  std::string act(Application& app, std::mt19937_64& rng, std::string& failed) {
    const std::vector<PagedList*> all = lists(app);
    PagedList* l = all[rng() % all.size()];
    l->opened();
    l->finishTweens();
    static const std::map<std::string, std::vector<std::string>> tabs = {
        {"d_room", {"tab_cottage", "tab_lodge"}},
        {"d_employee", {"tab_janitorRoom", "tab_janitor"}},
        {"d_visitor", {"tab_visitor", "tab_visitorSpecial"}}};
    if (auto t = tabs.find(l->name); t != tabs.end())
      if (Clip* tab = l->tab(t->second[rng() % t->second.size()])) l->clickOn(*tab);
    for (unsigned turns = rng() % 3; turns > 0; --turns) l->clickChild("btn_next");
    if (failed = pageProblem(*l); !failed.empty()) return "list page";
    std::vector<ListRow*> shown;
    for (const auto& c : l->children())
      if (auto* r = dynamic_cast<ListRow*>(c.get()); r && r->visible) shown.push_back(r);
    std::string what;
    problem_.clear();
    if (!shown.empty()) what = work(*l, *shown[rng() % shown.size()], rng);
    if (failed = problem_; !failed.empty()) return what;
    if (l->visible) {
      if (failed = pageProblem(*l); !failed.empty()) return what;
      l->clickChild("btn_close");
    }
    return what;
  }

  // What breaks the names given, or "".
  std::string check(Application& app) {
    MapContainer* m = mapOf(app);
    if (!m) return "";
    for (auto it = names_.begin(); it != names_.end();) {
      Booth* b = nullptr;
      for (MapBooth* mb : m->boothOwners())
        if (auto* x = dynamic_cast<Booth*>(mb); x && x->name == it->first) b = x;
      if (!b) {
        it = names_.erase(it);  // demolished
        continue;
      }
      if (b->nama_tampil != it->second)
        return "the " + b->jenis + " named \"" + it->second + "\" is called \"" + b->nama_tampil + "\"";
      ++it;
    }
    return "";
  }

  uint32_t renames = 0;

 private:
  static std::vector<PagedList*> lists(Application& app) {
    std::vector<PagedList*> out;
    for (auto* slot : {&app.d_room, &app.d_facility, &app.d_employee, &app.d_scenery, &app.d_visitor})
      if (auto* l = dynamic_cast<PagedList*>(slot->get())) out.push_back(l);
    return out;
  }
  static bool usable(const Button* b) { return b && b->visible && b->enabled(); }

  // The counter, arrows and rows of an open list against its source.
  static std::string pageProblem(PagedList& l) {
    const int n = l.entryCount(), size = l.pageSize();
    const int total = pages::count(n, size);
    const std::string where = l.name + " (" + l._jenis + ")";
    if (l._totalPage != total || l._page != pages::clamp(l._page, total) || (total > 0 && l._page == 0))
      return where + " is on page " + std::to_string(l._page) + " of " + std::to_string(l._totalPage) + " for " +
             std::to_string(n) + " entries";
    if (l.page_t->text() != std::to_string(l._page) + "/" + std::to_string(total)) return where + " shows " + l.page_t->text();
    if (l.btn_prev->visible != (l._page > 1) || l.btn_next->visible != (l._page < total))
      return where + " shows the wrong arrows";
    int shown = 0;
    for (const auto& c : l.children()) {
      auto* r = dynamic_cast<ListRow*>(c.get());
      if (!r || !r->visible) continue;
      ++shown;
      MapObject* ob = r->target();
      if (!ob) return where + ": the row " + r->name + " shows an object that is gone";
      bool inSource = false;
      for (const Value& e : l._reference.items())
        if ((e.isRecord() ? e["ob"] : e).as<MapObject>() == ob) inSource = true;
      if (!inSource) return where + ": the row " + r->name + " shows an object its list does not hold";
    }
    if (shown != pages::rowsOn(l._page, total, n, size))
      return where + " shows " + std::to_string(shown) + " rows on page " + std::to_string(l._page);
    return "";
  }

  std::string work(PagedList& l, ListRow& row, std::mt19937_64& rng) {
    const unsigned pick = rng() % 4;
    if (auto* b = dynamic_cast<BoothRow*>(&row)) {
      if (pick == 0) return rename(l, *b, rng);
      if (pick == 1 && usable(b->btn_upgrade)) return l.clickOn(*b->btn_upgrade), "list upgrade";
      if (pick == 2 && usable(b->btn_destroy)) return l.clickOn(*b->btn_destroy), "list demolish";
      return l.clickOn(*b->onbutt), "list jump";
    }
    if (auto* r = dynamic_cast<JanitorRoomRow*>(&row)) {
      if (pick == 0 && usable(r->btn_upgrade)) return l.clickOn(*r->btn_upgrade), "list room upgrade";
      if (pick == 1 && usable(r->btn_destroy)) return l.clickOn(*r->btn_destroy), "list room demolish";
      return l.clickOn(*r->pic), "list jump";
    }
    if (auto* j = dynamic_cast<JanitorRow*>(&row)) {
      if (pick == 0 && usable(j->btn_promote)) return l.clickOn(*j->btn_promote), "list promote";
      if (pick == 1 && usable(j->btn_fire)) return l.clickOn(*j->btn_fire), "list fire";
      return l.clickOn(*j), "list jump";
    }
    if (auto* p = dynamic_cast<PlantRow*>(&row)) {
      if (pick == 0) return l.clickOn(*p->btn_destroy), "list plant destroy";
      return l.clickOn(*p), "list jump";
    }
    if (auto* g = dynamic_cast<GuestRow*>(&row)) {
      if (pick == 0 && g->booth1_pic->visible) return l.clickOn(*g->booth1_pic->getChildByName("btn")), "list jump";
      return l.clickOn(*g), "list jump";
    }
    return "";
  }

  // A name typed into the row (letters of either case, digits, spaces and
  // a few the field refuses) and committed one of the three ways.
  std::string rename(PagedList& l, BoothRow& row, std::mt19937_64& rng) {
    Booth* b = row.dataOb();
    if (!b) return "";
    const std::string old = b->nama_tampil;
    l.clickOn(*row.name_t);
    static const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789  -#!";
    std::string typed;
    for (unsigned n = rng() % 18; n > 0; --n) typed += letters[rng() % letters.size()];
    if (typed.empty()) {
      row.name_t->keyBackspace();
    } else {
      row.name_t->typeText(typed);
    }
    switch (rng() % 3) {
      case 0: row.name_t->onEnter(); break;
      case 1: l.clickOn(*row.star_back); break;
      default: l.clickChild("btn_close"); break;
    }
    ++renames;
    // The whole name was selected: the typed letters that pass the field,
    // as capitals, up to fifteen, or the old name when none passed.
    std::string expect;
    for (char c : typed)
      if (std::isalnum(static_cast<unsigned char>(c)) || c == ' ')
        if (expect.size() < 15) expect += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (expect.empty()) expect = old;
    if (b->nama_tampil != expect)
      problem_ = "typing \"" + typed + "\" into \"" + old + "\" named the " + b->jenis + " \"" + b->nama_tampil +
                 "\", not \"" + expect + "\"";
    names_[b->name] = b->nama_tampil;
    return "list rename";
  }

  std::map<std::string, std::string> names_;  // building name -> the name given
  std::string problem_;
};

}  // namespace pq::soak
