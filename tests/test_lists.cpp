// The management lists on the real map: renaming from a building row (the
// commit table and its first-rename points), typed letters staying in the
// name field, the staff list after a fire and a demolition, the guest row's
// building pictures, and the jumps to the map with their one-time points.
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "lists_fixture.h"
#include "platform/stage.h"

namespace pq::liststest {
namespace {

// ---- Renaming --------------------------------------------------------------------

enum class Commit { Enter, ClickElsewhere, PageTurn, Closing };

// One row of the rename table, run as one test. The flag is the one-time mark of the building's
// category, so points can be 1 only where renamedBefore is false.
struct RenameCase {
  const char* name;
  const char* kind;     // "Cottage", "Lodge", "Icecream"
  bool renamedBefore;   // another building of the category was renamed first
  const char* typed;    // "" empties the field; "=" keeps the name
  Commit commit;
  const char* flag;
  double points;        // research points given
};

// GoogleTest prints a parameter through this operator, so a failing case is reported by its name
// and not as raw bytes.
std::ostream& operator<<(std::ostream& os, const RenameCase& c) { return os << c.name; }

class Rename : public ListGame, public ::testing::WithParamInterface<RenameCase> {};

// The building is picked by kind, its row's name is clicked, typed over and committed in one of
// four ways. The checks after the switch are the same for all four, so each way must leave the
// same end state.
TEST_P(Rename, CommitsOnceWithItsFirstPoint) {
  const RenameCase& c = GetParam();
  const std::string kind = c.kind;
  Booth& b = kind == "Cottage" ? cottage() : kind == "Lodge" ? lodge() : stand();
  BoothList& list = kind == "Icecream" ? *facility : *room;
  // The earlier rename is played out before the points are sampled, so its own point stays out of
  // the difference. For the stand the other building is a Taco: a different kind, but under the
  // same change_facility_name flag.
  if (c.renamedBefore) {
    Booth& other = kind == "Cottage" ? cottage() : kind == "Lodge" ? w->build("Lodge", 18, 24) : w->build("Taco", 17, 16);
    other.changeName("OLD");
    app().giveFirstPoint(c.flag);
  }
  open(list);
  // Lodges have their own tab in the room list, so row 0 holds the lodge only after this click.
  if (kind == "Lodge") click(list, list.tab("tab_lodge"));
  BoothRow* row = list.row(0);
  ASSERT_EQ(row->dataOb(), &b);
  // A copy, since the commit overwrites nama_tampil and the old name is still needed for the empty
  // and unchanged cases.
  const std::string old = b.nama_tampil;
  const double before = khusus();

  click(list, row->name_t);
  ASSERT_TRUE(row->editing());
  EXPECT_EQ(list.onfocus, row);
  EXPECT_TRUE(row->name_t->focused());
  // With the whole name selected, the first key replaces it. That is why one backspace empties the
  // field below and why the typed text alone is expected, not the old name with letters added.
  EXPECT_EQ(row->name_t->selectionEnd(), static_cast<int>(old.size())) << "the whole name is selected";
  const std::string typed = c.typed;
  // Three cases: "" deletes the selection, "=" presses no key at all so that an untouched field is
  // committed, and other text is typed over the name.
  if (typed.empty())
    row->name_t->keyBackspace();
  else if (typed != "=")
    row->name_t->typeText(typed);

  // Only the first case calls the field itself. The others click something else in the list, and
  // the commit has to follow from that click.
  switch (c.commit) {
    case Commit::Enter: row->name_t->onEnter(); break;
    case Commit::ClickElsewhere: click(list, row->star_back); break;
    case Commit::PageTurn: list.clickChild("btn_next"); break;
    case Commit::Closing: list.clickChild("btn_close"); break;
  }
  // An empty field falls back to the old name, so a building can't end up nameless.
  const std::string expect = typed.empty() || typed == "=" ? old : typed;
  EXPECT_EQ(b.nama_tampil, expect);
  EXPECT_FALSE(row->editing());
  EXPECT_EQ(list.onfocus, nullptr);
  EXPECT_FALSE(row->name_t->focused());
  EXPECT_FALSE(row->name_t->input);
  EXPECT_EQ(khusus() - before, c.points);
  // The product turns the condition into 0 or 1. SecondCottageNameGivesNothing has 0 points but an
  // earlier rename, so 1 is expected; EmptyFieldKeepsTheName has neither, so the flag must still
  // be 0.
  EXPECT_EQ(flag(c.flag), 1 * (c.points > 0 || c.renamedBefore));
}

// Names here become part of the test names, so they must be unique and hold only letters, digits
// and underscores. Each of the three flags has a case that earns its point, and each way of
// committing is used at least once.
const RenameCase kRenames[] = {
    {"EmptyFieldKeepsTheName", "Cottage", false, "", Commit::Enter, "change_cottage_name", 0},
    {"UnchangedGivesNothing", "Cottage", false, "=", Commit::Enter, "change_cottage_name", 0},
    {"FirstCottageNameByEnter", "Cottage", false, "PALM 7", Commit::Enter, "change_cottage_name", 1},
    {"SecondCottageNameGivesNothing", "Cottage", true, "PALM 8", Commit::Enter, "change_cottage_name", 0},
    {"FirstLodgeNameByAClickElsewhere", "Lodge", false, "BIG ONE", Commit::ClickElsewhere, "change_lodge_name", 1},
    {"FirstStandNameByAPageTurn", "Icecream", false, "CONES", Commit::PageTurn, "change_facility_name", 1},
    {"AFacilityAfterAnotherGivesNothing", "Icecream", true, "CONES", Commit::Closing, "change_facility_name", 0},
    {"TheListClosingCommits", "Cottage", false, "SEA VIEW", Commit::Closing, "change_cottage_name", 1},
};

INSTANTIATE_TEST_SUITE_P(Lists, Rename, ::testing::ValuesIn(kRenames), [](const auto& i) { return i.param.name; });

// The hyphen and the # are dropped before the length is counted: "SUNSET BAY 2 AND MORE" is cut to
// its first 15 characters, ending in "AN". Were the dropped ones counted, the name would stop
// after the 2.
TEST_F(ListGame, TheNameFieldTakesCapitalsDigitsAndSpacesUpToFifteen) {
  Booth& b = cottage();
  open(*room);
  BoothRow* row = room->row(0);
  click(*room, row->name_t);
  row->name_t->typeText("sun-set bay #2 and more");
  EXPECT_EQ(row->name_t->text(), "SUNSET BAY 2 AN");
  row->name_t->onEnter();
  EXPECT_EQ(b.nama_tampil, "SUNSET BAY 2 AN");
  // A second row's name click commits the first and edits the second.
  Booth& second = cottage();
  // The second cottage is built while the list is open, so the list reads its source again before
  // row 1 is used.
  room->catchData();
  click(*room, room->row(0)->name_t);
  room->row(0)->name_t->typeText("A");
  // No Enter is sent for the "A"; the click on the other row has to commit it and move the focus
  // in one step.
  click(*room, room->row(1)->name_t);
  EXPECT_EQ(b.nama_tampil, "A");
  EXPECT_EQ(room->onfocus, room->row(1));
  EXPECT_EQ(room->row(1)->dataOb(), &second);
}

TEST_F(ListGame, KeysTypedIntoANameChangeNothingElse) {
  cottage();
  open(*room);
  BoothRow* row = room->row(0);
  click(*room, row->name_t);
  Stage& stage = w->stage;
  // Each key takes both routes: through the stage as raw input, which feeds the name field, and
  // straight to the game's handler. The result QVHWA also shows that a key-down and its text event
  // together add one letter, not two.
  for (int key : {'Q', 'V', 'H', 'W', 'A'}) {
    stage.queueInput({RawInput::KeyDown, 0, 0, key, ""});
    stage.queueInput({RawInput::Text, 0, 0, 0, std::string(1, static_cast<char>(key))});
    stage.queueInput({RawInput::KeyUp, 0, 0, key, ""});
    app().PressKey(key);  // the game's key handler, as in play
  }
  // Queued input is handled in a frame, so the field is read only after this.
  w->frame();
  EXPECT_EQ(row->name_t->text(), "QVHWA");
  EXPECT_EQ(topBar->hides, 0) << "Q did not hide the buildings";
  EXPECT_TRUE(toolbar->shortcuts.empty()) << "V and H picked no tool";
  EXPECT_FALSE(app().isLeft || app().isUp);
  // Once the name is committed the keys are the game's again.
  row->name_t->onEnter();
  // The counterpart of the checks above: Q and V do act now, so the earlier silence came from the
  // focused field and not from a handler that ignores them.
  app().PressKey('Q');
  app().PressKey('V');
  EXPECT_EQ(topBar->hides, 1);
  EXPECT_EQ(toolbar->shortcuts, std::vector<std::string>{"arrowMouse"});
}

// ---- Rows and their buttons -------------------------------------------------------

TEST_F(ListGame, UpgradeAndDemolitionFromRoomRowsTestTheBadgeAfterwards) {
  // Four cottages, so that row 3 can be demolished and three rows remain on a single page.
  std::vector<Booth*> cs = cottages(4);
  Booth& b = *cs[0];
  b.expPoint = b.expMax;
  open(*room);
  BoothRow* row = room->row(0);
  EXPECT_TRUE(row->btn_upgrade->enabled());
  EXPECT_TRUE(row->bg_upgrade->visible);
  click(*room, row->btn_upgrade);
  EXPECT_EQ(b.level_, 2u);
  EXPECT_EQ(topBar->calls.back(), "badge Room");
  EXPECT_TRUE(row->gelip()->visible);
  EXPECT_FALSE(row->btn_upgrade->enabled()) << "no experience yet for level 3";
  // The badge of an upgradable room is tested once it is gone.
  Booth& last = *cs[3];
  last.expPoint = last.expMax;
  const std::string lastName = last.name;  // the building is freed by its demolition
  room->catchData();
  // Cleared after the list is read again, so the comparison below covers the calls of the
  // demolition alone and can demand exactly one.
  topBar->calls.clear();
  click(*room, room->row(3)->btn_destroy);
  EXPECT_FALSE(m->booths.has(lastName));
  EXPECT_EQ(topBar->calls, std::vector<std::string>{"badge Room"});
  EXPECT_EQ(room->page_t->text(), "1/1");
  EXPECT_EQ(shownRows(*room, room->rows()), 3);
}

// Rooms and janitors are two tabs of one list, so a change made on one tab must show up on the
// other: the firing turns the room's 2/2 into 1/2, and demolishing the room empties the janitors'
// tab.
TEST_F(ListGame, TheStaffListAfterAFireAndADemolition) {
  JanitorRoom& r = janitorRoom(2);
  ASSERT_EQ(r.myJanitor.size(), 2u);
  open(*staff);
  JanitorRoomRow* roomRow = staff->roomRow(0);
  EXPECT_EQ(roomRow->emp_t->text(), "2/2");
  click(*staff, staff->tab("tab_janitor"));
  EXPECT_EQ(staff->page_t->text(), "1/1");
  // Three rows are passed for two janitors, to show that the row past the last one stays hidden.
  EXPECT_EQ(shownRows(*staff, {staff->janitorRow(0), staff->janitorRow(1), staff->janitorRow(2)}), 2);
  EXPECT_FALSE(roomRow->visible) << "one set of rows at a time";
  // Promote the first to level 2, fire the second.
  JanitorRow* first = staff->janitorRow(0);
  // The janitor is kept by pointer because rows are refilled after the firing; the later check
  // compares row 0 with him.
  Janitor* kept = first->dataOb();
  click(*staff, first->btn_promote);
  EXPECT_EQ(kept->level_, 2u);
  EXPECT_TRUE(first->gelip()->visible);
  EXPECT_EQ(first->promote_t->text(), "Promote: $" + std::to_string(kept->up_price));
  click(*staff, staff->janitorRow(1)->btn_fire);
  EXPECT_EQ(r.myJanitor.size(), 1u);
  EXPECT_EQ(flag("fire_a_janitor"), 1);
  EXPECT_EQ(staff->page_t->text(), "1/1");
  EXPECT_EQ(staff->janitorRow(0)->dataOb(), kept);
  EXPECT_FALSE(staff->janitorRow(1)->visible);
  // The room goes with its janitor.
  click(*staff, staff->tab("tab_janitorRoom"));
  EXPECT_EQ(staff->roomRow(0)->emp_t->text(), "1/2");
  click(*staff, staff->roomRow(0)->btn_destroy);
  EXPECT_EQ(staff->page_t->text(), "0/0");
  click(*staff, staff->tab("tab_janitor"));
  EXPECT_EQ(staff->page_t->text(), "0/0");
  // Const access, so that the lookup can't alter the game data it is checking.
  EXPECT_TRUE(std::as_const(app().game)["janitors"].empty());
}

// ---- The guest row's buildings ----------------------------------------------------

struct GuestCase {
  const char* name;
  bool room;        // it stays in the cottage
  const char* at;   // "" nowhere, "gym" being served at the gym, "lobby" at the desk
  bool entering;    // being admitted into its destination (the gym)
  const char* b1;   // expected pictures ("" hidden)
  const char* b2;
};

std::ostream& operator<<(std::ostream& os, const GuestCase& c) { return os << c.name; }

class GuestRows : public ListGame, public ::testing::WithParamInterface<GuestCase> {};

TEST_P(GuestRows, ShowTheBuildingsItIsTiedTo) {
  const GuestCase& c = GetParam();
  Booth& home = cottage();
  Booth& g = gym();
  Visitor& v = guestAt(2, 16, 20);
  // A link carries a weak reference next to the plain pointer, so it doesn't keep the building
  // alive.
  auto link = [](Booth& b) { return BoothLink{b.weak_from_this(), &b}; };
  if (c.room) v.bookedRoomLink = link(home);
  const std::string at = c.at;
  if (at == "gym") v.myob = link(g);
  if (at == "lobby") v.myob = link(lobby());
  // The gym is the destination in every case, so the expected pictures differ only through the
  // booked room, the current building and the entering mark.
  v.destination = v.targetOf(&g);
  v.memasuki = c.entering;
  GuestRow row("note_1");
  row.isi(Value::link(&v));
  // A hidden picture is read as "", so a label left on it doesn't count.
  EXPECT_EQ(row.booth1_pic->visible ? row.booth1_pic->currentLabel() : "", c.b1);
  EXPECT_EQ(row.booth2_pic->visible ? row.booth2_pic->currentLabel() : "", c.b2);
  row.hiding();
  EXPECT_EQ(row.booth1(), nullptr);
}

// The booked room takes the first picture and the gym the second; without a room the gym moves up
// to the first. Merely walking to the gym shows nothing, and the lobby is never shown.
const GuestCase kGuests[] = {
    {"NoRoomWalkingToTheGym", false, "", false, "", ""},
    {"NoRoomEnteringTheGym", false, "", true, "Gym", ""},
    {"NoRoomServedAtTheGym", false, "gym", false, "Gym", ""},
    {"RoomOnly", true, "", false, "Cottage", ""},
    {"RoomAndEnteringTheGym", true, "", true, "Cottage", "Gym"},
    {"RoomAndServedAtTheGym", true, "gym", false, "Cottage", "Gym"},
    {"RoomCheckingOutAtTheLobby", true, "lobby", false, "Cottage", ""},
};

INSTANTIATE_TEST_SUITE_P(Lists, GuestRows, ::testing::ValuesIn(kGuests), [](const auto& i) { return i.param.name; });

// ---- Jumps to the map ---------------------------------------------------------------

enum class Jump { Cottage, Lodge, Stand, JanitorRoom, Janitor, Plant, Guest, GuestsRoom, GuestsFacility };

struct JumpCase {
  const char* name;
  Jump jump;
  const char* flag;
};

std::ostream& operator<<(std::ostream& os, const JumpCase& c) { return os << c.name; }

class Jumps : public ListGame, public ::testing::WithParamInterface<JumpCase> {
 protected:
  // The resort the jump needs, made once.
  void make() {
    switch (GetParam().jump) {
      case Jump::Cottage: cottage(); break;
      case Jump::Lodge: lodge(); break;
      case Jump::Stand: stand(); break;
      case Jump::JanitorRoom:
      case Jump::Janitor: janitorRoom(1); break;
      case Jump::Plant: plant(8); break;
      case Jump::Guest:
      case Jump::GuestsRoom:
      case Jump::GuestsFacility: {
        Visitor& v = guestAt(2, 16, 20);
        // The building is set as the one the guest is in, not as a booked room, so it appears in
        // the first picture for the cottage and the gym alike.
        Booth& b = GetParam().jump == Jump::GuestsRoom ? cottage() : gym();
        v.myob = BoothLink{b.weak_from_this(), &b};
        Value inside = Value::list();
        inside.push(Value::link(&v));
        app().game.set("visitors_insideResort", inside);
        break;
      }
    }
  }
  // Opens the list and picks the tab afresh each time, because the jump closes the list and an
  // opening starts on the default tab.
  void jumpOnce() {
    switch (GetParam().jump) {
      case Jump::Cottage: open(*room); return click(*room, room->row(0)->onbutt);
      case Jump::Lodge: open(*room); click(*room, room->tab("tab_lodge")); return click(*room, room->row(0)->pic);
      case Jump::Stand: open(*facility); return click(*facility, "btn", facility->row(0)->pic);
      case Jump::JanitorRoom: open(*staff); return click(*staff, staff->roomRow(0)->pic);
      case Jump::Janitor:
        open(*staff);
        click(*staff, staff->tab("tab_janitor"));
        return click(*staff, staff->janitorRow(0));
      case Jump::Plant: open(*plants); return click(*plants, plants->row(0));
      case Jump::Guest: open(*guests); return click(*guests, guests->row(0));
      case Jump::GuestsRoom:
      case Jump::GuestsFacility: open(*guests); return click(*guests, "btn", guests->row(0)->booth1_pic);
    }
  }
};

TEST_P(Jumps, CloseTheListAndGiveTheirPointOnce) {
  make();
  // Sampled after make(), so only points from the jump are counted.
  const double before = khusus();
  jumpOnce();
  EXPECT_EQ(flag(GetParam().flag), 1);
  EXPECT_EQ(khusus() - before, 1);
  for (PagedList* l : all()) EXPECT_FALSE(l->visible);
  EXPECT_FALSE(app().blackD2->isVisible());
  EXPECT_EQ(topBar->calls.back(), "reset");
  EXPECT_NE(app().autoTarget, nullptr) << "the map glides to the object";
  jumpOnce();
  EXPECT_EQ(khusus() - before, 1) << "a second jump gives nothing";
}

const JumpCase kJumps[] = {
    {"ToACottage", Jump::Cottage, "goto_cottage"},
    {"ToALodge", Jump::Lodge, "goto_lodge"},
    {"ToAStand", Jump::Stand, "goto_facility"},
    {"ToAJanitorsRoom", Jump::JanitorRoom, "goto_janitorRoom"},
    {"ToAJanitor", Jump::Janitor, "goto_janitor"},
    {"ToAPlant", Jump::Plant, "goto_scenery"},
    {"ToAGuest", Jump::Guest, "goto_visitor"},
    {"ToAGuestsRoom", Jump::GuestsRoom, "goto_visitor_room"},
    {"ToAGuestsFacility", Jump::GuestsFacility, "goto_visitor_facility"},
};

INSTANTIATE_TEST_SUITE_P(Lists, Jumps, ::testing::ValuesIn(kJumps), [](const auto& i) { return i.param.name; });

}  // namespace
}  // namespace pq::liststest

namespace pq::liststest {
namespace {

TEST_F(ListGame, ThePointerOverARowsPictureFramesTheRow) {
  cottage();
  cottage();
  open(*room);
  // Row 1 is used, not row 0, so a frame that stayed at the first row would fail the position
  // check.
  BoothRow* row = room->row(1);
  const Point p = row->pic->localToGlobal({0, 0});
  DisplayObject* hit = w->stage.hitObject(p.x, p.y);
  EXPECT_EQ(hit ? hit->name : "none", "btn") << "the picture's go-to button takes the pointer";
  w->stage.queueInput({RawInput::MouseMove, p.x, p.y, 0, ""});
  w->frame();
  EXPECT_TRUE(room->box_over->visible);
  EXPECT_EQ(room->box_over->x, row->x + 2);
  EXPECT_EQ(room->box_over->y, row->y);
  // Over the name the frame goes.
  const Point q = row->name_t->localToGlobal({4, 4});
  w->stage.queueInput({RawInput::MouseMove, q.x, q.y, 0, ""});
  w->frame();
  EXPECT_FALSE(room->box_over->visible);
}

}  // namespace
}  // namespace pq::liststest

namespace pq::liststest {
namespace {

TEST_F(ListGame, BuildingRowsOfASiteAndOfAStand) {
  Booth& ice = stand();
  auto site = m->creatingBooth("Sauna", 18, 8);
  Booth& sauna = *dynamic_cast<Booth*>(site.get());
  // The checks on the site row mean something only while the sauna is still unfinished.
  ASSERT_FALSE(sauna.builded);
  open(*facility);
  BoothRow* siteRow = facility->row(1);
  ASSERT_EQ(siteRow->dataOb(), &sauna);
  EXPECT_TRUE(siteRow->onbuild->visible);
  EXPECT_FALSE(siteRow->btn_destroy->visible || siteRow->btn_upgrade->visible || siteRow->bg_upgrade->visible);
  EXPECT_TRUE(siteRow->star[0]->visible);
  EXPECT_FALSE(siteRow->star[1]->visible);
  EXPECT_EQ(siteRow->bar_exp->barWidth(), 0);
  EXPECT_EQ(siteRow->todayIncome_t->text(), "$0");
  BoothRow* standRow = facility->row(0);
  ASSERT_EQ(standRow->dataOb(), &ice);
  // A stand is an exception among finished buildings: no upgrade button, stars or experience bar,
  // yet it can be demolished.
  EXPECT_TRUE(standRow->kecuali);
  EXPECT_FALSE(standRow->btn_upgrade->visible || standRow->star_back->visible || standRow->star[0]->visible);
  EXPECT_FALSE(standRow->bar_exp->visible);
  EXPECT_TRUE(standRow->btn_destroy->visible && standRow->btn_destroy->enabled());
  EXPECT_EQ(standRow->tag_t->text(), "ICE CREAM");
}

TEST_F(ListGame, JanitorsRoomRowBeforeAndAfterItsUpgrade) {
  JanitorRoom& r = janitorRoom(1);
  open(*staff);
  JanitorRoomRow* row = staff->roomRow(0);
  EXPECT_EQ(row->emp_t->text(), "1/1");
  EXPECT_EQ(row->desc_up, "$500 = Upgrade area (7x7), Max hire (2)");
  EXPECT_EQ(row->pic->currentLabel(), "level_1");
  click(*staff, row->btn_upgrade);
  EXPECT_EQ(r.level_, 2u);
  // The upgrade raises the room's limit from 1 to 2 but hires nobody.
  EXPECT_EQ(row->emp_t->text(), "1/2");
  EXPECT_EQ(row->pic->currentLabel(), "level_2");
  EXPECT_TRUE(row->star[1]->visible);
  EXPECT_FALSE(row->star[2]->visible);
  EXPECT_TRUE(row->gelip()->visible);
}

// The bar is 50 wide when full, so the expected width is half the stamina: 30 gives 15.
struct JanitorCase {
  const char* name;
  double stamina;
  bool inside, asleep, onBreak;
  double bar;
  bool sign;
  const char* signTip;  // "" when no sign
};

std::ostream& operator<<(std::ostream& os, const JanitorCase& c) { return os << c.name; }

class JanitorRows : public ListGame, public ::testing::WithParamInterface<JanitorCase> {};

TEST_P(JanitorRows, StaminaBarAndRestSign) {
  const JanitorCase& c = GetParam();
  JanitorRoom& r = janitorRoom(1);
  auto* j = dynamic_cast<Janitor*>(r.myJanitor.at(0));
  ASSERT_NE(j, nullptr);
  j->moodPersen = c.stamina;
  j->insideRoom = c.inside;
  j->bubu = c.asleep;
  j->istirahat = c.onBreak;
  j->smiley_fix = "happy";
  // The sleepy face replaces smiley while resting, but smiley_fix stays "happy", and that is the
  // one the row must show.
  j->smiley = c.inside || c.asleep || c.onBreak ? "sleepy" : "happy";
  JanitorRow row("note_1");
  row.isi(Value::link(j));
  EXPECT_DOUBLE_EQ(row.bar_stamina->barWidth(), c.bar);
  EXPECT_EQ(row.act->visible, c.sign);
  EXPECT_EQ(row.mood->currentLabel(), "happy") << "the face without the sleepy one";
  EXPECT_EQ(row.smiley, "HAPPY");
  if (c.sign) {
    // The tip depends on being in the room, not on sleeping: AsleepOutside expects "sleepy/tired",
    // while RestingInItsRoom, who isn't asleep, expects "sleeping/rest".
    EXPECT_EQ(row.rest ? "sleeping/rest" : "sleepy/tired", std::string(c.signTip));
  }
}

const JanitorCase kJanitors[] = {
    {"AtWorkFullStamina", 100, false, false, false, 50, false, ""},
    {"AtWorkThirtyPercent", 30, false, false, false, 15, false, ""},
    {"RestingInItsRoom", 60, true, false, false, 30, true, "sleeping/rest"},
    {"AsleepOutside", 20, false, true, false, 10, true, "sleepy/tired"},
    {"OnABreakOutside", 40, false, false, true, 20, true, "sleepy/tired"},
};

INSTANTIATE_TEST_SUITE_P(Lists, JanitorRows, ::testing::ValuesIn(kJanitors), [](const auto& i) { return i.param.name; });

}  // namespace
}  // namespace pq::liststest
