// The detail panels on the real map, opened as the arrow tool's click opens
// them: where they are placed, the building panel's texts and buttons, the
// pair of a room and its guest, the end of construction, the janitor's room
// list, and every kind of object leaving the map while its panel is open.
#include <functional>
#include <string>
#include <vector>

#include "art/detail_panel_art.h"
#include "pack/instance/booths/booth_kinds.h"
#include "pack/instance/janitor.h"
#include "pack/instance/plant.h"
#include "pack/instance/tile.h"
#include "screens/panels/detail_booth_panels.h"
#include "screens/panels/detail_guest_panel.h"
#include "screens/panels/detail_janitor_panels.h"
#include "screens/panels/detail_scenery_panel.h"
#include "visit_fixture.h"

namespace pq::guesttest {
namespace {

// The top bar's badge check, with the buildings of the group counted at the
// moment it runs.
class BadgeSpy : public Navigator1Api {
 public:
  // The spy keeps a plain reference to the application and reads it on each check, so the
  // application has to outlive it.
  explicit BadgeSpy(Application& a) : app(a) {}
  void checkMoreUpgrade(const std::string& group) override {
    // The cottages are counted during the call itself, so the recorded text shows which came
    // first, the check or the removal. The count is always that of the cottages, whatever group is
    // passed. A check for "Room" with one cottage still listed would read "Room:1".
    calls.push_back(group + ":" + std::to_string(std::as_const(app.game)["objects"]["Cottage"].size()));
  }
  Application& app;
  std::vector<std::string> calls;
};

// Base of the tests below. It builds on the guest world of VisitGame, puts the real detail panels
// into the application's DB_object slots and opens them through the application's own click
// handling, so a test covers the choice of panel as well as its contents.
class PanelGame : public VisitGame {
 public:
  void SetUp() override {
    VisitGame::SetUp();
    installDetailPanels(app());
    // The slots must be filled by installDetailPanels before this loop, because the cast result is
    // used unchecked. Each panel has to be a ScreenClip as well as a DetailPanelApi.
    for (auto* p : {&app().DB_object0, &app().DB_object1, &app().DB_object2, &app().DB_object3, &app().DB_object4,
                    &app().DB_object5, &app().DB_object6})
      dynamic_cast<ScreenClip*>(p->get())->init(app());
    // During the tutorial the destroy buttons are dimmed, so it counts as finished here. Tests of
    // the tutorial state turn the flag off themselves.
    app().endTutorial = true;
    // Enough for the buildings and level-ups a test pays for. Tests about lack of money lower it
    // afterwards.
    app().money = 100000;
  }
  GuestWorld& world() { return *w; }
  MapContainer& map() { return *m; }
  // Opens the panel that belongs to the object, as a click with the arrow tool does. The panel is
  // chosen from the focused object, so focusing has to be set before clickDB_object runs.
  void click(MapObject& ob) {
    // The tables are recomputed as the world builds: no path change waits.
    app().lemparPath = app().adaPathBaru = false;
    app().focusing = &ob;
    app().clickDB_object();
  }
  template <class T>
  T& panel(std::shared_ptr<DetailPanelApi>& slot) {
    // T must be the real class of the panel in that slot: a wrong pairing makes the cast null, and
    // it is dereferenced without a check. The slots used here are 0 for a building site, 1 for
    // buildings, 2 for scenery, 3 for a janitor, 4 for a guest, 5 for the janitor room and 6 for a
    // stand.
    return *dynamic_cast<T*>(slot.get());
  }
  BoothPanel& db1() { return panel<BoothPanel>(app().DB_object1); }
  GuestPanel& db4() { return panel<GuestPanel>(app().DB_object4); }
  JanitorRoomPanel& db5() { return panel<JanitorRoomPanel>(app().DB_object5); }
  std::string text(DetailPanel& p, const std::string& n) { return p.textNamed(n)->text(); }
  bool enabled(DetailPanel& p, const std::string& n) { return p.buttonNamed(n)->enabled(); }
  // Levels the building up to the level, paying for it.
  void levelTo(Booth& b, uint32_t level) {
    while (b.level_ < level) ASSERT_TRUE(b.upgrade());
  }
};

// ---- Placement ---------------------------------------------------------------------

TEST_F(PanelGame, FirstOpeningAtItsCornerThenWhereDraggedAndClamped) {
  Booth& c = w->build("Cottage", 22, 20);
  click(c);
  BoothPanel& p = db1();
  ASSERT_TRUE(p.select());
  // The first opening is anchored by the panel's right and bottom edges, at 625 and 380, so the
  // expected corner follows from the panel's own size.
  EXPECT_DOUBLE_EQ(p.x, 625 - p.width());
  EXPECT_DOUBLE_EQ(p.y, 380 - p.height());
  // posingx holds the remembered place, which has to agree with the real one from the first
  // opening on.
  EXPECT_DOUBLE_EQ(p.posingx, p.x);
  // Dragged to the middle, closed, opened again: it stays.
  p.x = 200;
  p.y = 90;
  // Closing is what stores the dragged place, or at least must not lose it: the next click has to
  // find the panel at 200, 90 and not back in its corner.
  app().DB_object1_active(false);
  click(c);
  EXPECT_DOUBLE_EQ(p.x, 200);
  EXPECT_DOUBLE_EQ(p.y, 90);
  // Dragged out of the play area: the next opening clamps it.
  p.x = 10;
  p.y = 900;
  app().DB_object1_active(false);
  click(c);
  // Each axis is clamped by itself. An x of 10 is raised to the left limit of 45, and a y of 900
  // is lowered until the panel's bottom edge rests on 400.
  EXPECT_DOUBLE_EQ(p.x, 45);
  EXPECT_DOUBLE_EQ(p.y, 400 - p.height());
}

// ---- The building panel's description and buttons ------------------------------------------

struct DescCase {
  // One building at one level with a given balance, and the texts its panel must show. The name
  // becomes the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  const char* kind;  // "Lobby" for the lobby
  uint32_t level;
  int32_t money;
  const char* price;
  const char* desc;  // "" to skip
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in its messages
// instead of the raw bytes of the struct.
void PrintTo(const DescCase& c, std::ostream* os) { *os << c.name; }

class BoothTexts : public PanelGame, public ::testing::WithParamInterface<DescCase> {};

TEST_P(BoothTexts, PriceAndDescription) {
  const DescCase& c = GetParam();
  // The lobby already stands on the map, while other kinds are built on demand. The cast gives
  // both arms of the conditional the same type, so the result stays a reference to the real
  // building and not a copy.
  Booth& b = std::string(c.kind) == "Lobby" ? static_cast<Booth&>(lobby()) : w->build(c.kind, 22, 20);
  levelTo(b, c.level);
  // The balance is set between levelling and opening. Earlier, levelTo would spend from it or fail
  // on a poor case; later, the panel would already have written its text from the old balance.
  app().money = c.money;
  click(b);
  // Both expectations are optional, and a case that leaves one out still checks the level line.
  if (*c.price) {
    EXPECT_EQ(text(db1(), "price_t"), c.price);
  }
  EXPECT_EQ(text(db1(), "level_t"), "LEVEL. " + std::to_string(c.level));
  if (*c.desc) {
    EXPECT_EQ(text(db1(), "desc_t"), c.desc);
  }
}

// The price line gives what the building takes now, the description what it would take after the
// upgrade: a level 1 cottage takes $100 and would take $120 once $1200 is paid. A balance below
// the upgrade's price, negative ones included, adds the "not enough money" remark, and at level 3
// the offer gives way to "Upgrade is max."
INSTANTIATE_TEST_SUITE_P(
    Kinds, BoothTexts,
    ::testing::Values(
        DescCase{"LobbyRich", "Lobby", 1, 100000, "-",
                 "For check in dan check out room resort.\nGet faster exp. point and service by upgrade this booth "
                 "for $10000"},
        DescCase{"LobbyShort", "Lobby", 1, 50, "-",
                 "For check in dan check out room resort.\nGet faster exp. point and service by upgrade this booth "
                 "for $10000 (not enough money)."},
        DescCase{"CottageRich", "Cottage", 1, 5000, "$100",
                 "Upgrade this booth for $1200.\nGet faster exp. point and boost visitor's mood.\nPrice/used: $120"},
        DescCase{"CottageInTheRed", "Cottage", 1, -300, "$100",
                 "Upgrade this booth for $1200 (not enough money).\nGet faster exp. point and boost visitor's "
                 "mood.\nPrice/used: $120"},
        DescCase{"CottageAtMax", "Cottage", 3, 5000, "", "\nUpgrade is max."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelGame, MinimarketShowsItsRangeNowAndAtTheNextLevel) {
  Booth& b = w->build("Minimarket", 22, 20);
  click(b);
  const std::string d = text(db1(), "desc_t");
  // Only the price part is searched for, as the rest of the description is not the subject here.
  // The upper end comes from the level 2 table, while the price line below uses level 1. The whole
  // text is streamed so that a failure shows what the panel said.
  EXPECT_NE(d.find("Price/used: $6 to $" + numText(b.levelValue("booked_price", 2))), std::string::npos) << d;
  EXPECT_EQ(text(db1(), "price_t"), "$5 - " + dollars(b.levelValue("booked_price", 1)));
}

// The buttons are tested across changes of state, with the panel closed and opened again after
// each one, so what is checked is the state the panel takes on at opening, not a live update while
// it is open.
TEST_F(PanelGame, DestroyAndUpgradeAreOfferedOnlyWhereAllowed) {
  click(lobby());
  EXPECT_FALSE(db1().getChildByName("btn_destroy")->visible) << "the lobby has none";
  Booth& c = w->build("Cottage", 22, 20);
  // Experience is written directly to reach both ends: at 0 the upgrade is refused although there
  // is money enough, and at expMax the bar reads 100% and the upgrade is offered.
  c.expPoint = 0;
  click(c);
  EXPECT_TRUE(db1().getChildByName("btn_destroy")->visible);
  EXPECT_TRUE(enabled(db1(), "btn_destroy"));
  EXPECT_FALSE(enabled(db1(), "btn_upgrade")) << "experience not reached";
  c.expPoint = c.expMax;
  app().DB_object1_active(false);
  click(c);
  EXPECT_TRUE(enabled(db1(), "btn_upgrade"));
  EXPECT_EQ(text(db1(), "persen_t"), "100%");
  app().DB_object1_active(false);
  app().endTutorial = false;
  click(c);
  EXPECT_FALSE(enabled(db1(), "btn_destroy")) << "dimmed during the tutorial";
  app().DB_object1_active(false);
  app().endTutorial = true;
  // Set with the tutorial over again, so that the dimmed button can only come from the building's
  // own flag.
  c.canDestroy = false;
  click(c);
  EXPECT_FALSE(enabled(db1(), "btn_destroy")) << "dimmed while it cannot go";
}

TEST_F(PanelGame, UpgradeFromThePanelRaisesTheLevelAndRefills) {
  Booth& c = w->build("Cottage", 22, 20);
  // Without full experience the upgrade button would be disabled and the click below would have
  // nothing to do.
  c.expPoint = c.expMax;
  click(c);
  db1().clickChild("btn_upgrade");
  // One click raises exactly one level, from 1 to 2, and the open panel must follow without being
  // opened again: the level line changes and the second star appears, but not the third.
  EXPECT_EQ(c.level_, 2u);
  EXPECT_EQ(text(db1(), "level_t"), "LEVEL. 2");
  EXPECT_TRUE(db1().getChildByName("star2")->visible);
  EXPECT_FALSE(db1().getChildByName("star3")->visible);
}

TEST_F(PanelGame, DemolitionRetestsTheBadgeOnceTheBuildingIsGone) {
  auto spy = std::make_shared<BadgeSpy>(app());
  // The spy takes the place of the top bar, so the checks made from here on are recorded instead
  // of changing a badge.
  app().navigator1 = spy;
  Booth& c = w->build("Cottage", 22, 20);
  c.expPoint = c.expMax;
  click(c);
  // The building must be one that is ready to upgrade, otherwise its demolition would have no
  // bearing on the badge and the test would prove nothing.
  ASSERT_TRUE(c.canUpgrade);
  db1().clickChild("btn_destroy");
  // Comparing the whole list checks two things: the badge is tested exactly once, and the cottage
  // has already left the game's object list by then. "Room:1" would mean the check still counted
  // the demolished building.
  EXPECT_EQ(spy->calls, std::vector<std::string>{"Room:0"});
  EXPECT_FALSE(db1().select());
  EXPECT_FALSE(app().autoPaused);
}

// ---- The room and its guest --------------------------------------------------------

class RoomPair : public PanelGame, public ::testing::WithParamInterface<bool> {};

// Runs once for each closing order. The two panels share a single auto-pause, so closing the first
// must leave it on and closing the second must lift it.
TEST_P(RoomPair, ThePauseHoldsUntilBothAreClosed) {
  Booth& c = w->build("Cottage", 22, 20);
  Visitor& v = guestAt(2, 16, 20);
  v.dayEnter = 4;
  // The guest is tied to the room by hand, without walking in. The link is taken off again at the
  // end of the test so that the room is not left pointing at the guest during teardown.
  c.customer = &v;
  click(c);
  ASSERT_TRUE(db1().select());
  ASSERT_TRUE(db4().select()) << "the guest's panel opens beside it";
  EXPECT_EQ(dynamic_cast<TextField*>(db1().getChildByName("checkIn")->getChildByName("day_t"))->text(), "Day 4");
  // The guest's panel goes 290 to the left of the building's, but not past the play area's left
  // limit. With the building's panel at 400 it would stand at 110; at 300 the sum gives 10, so it
  // stands at 45.
  EXPECT_DOUBLE_EQ(db4().x, std::max(45.0, db1().x - 290));
  EXPECT_TRUE(app().autoPaused);
  const bool buildingFirst = GetParam();
  if (buildingFirst)
    db1().clickChild("btn_close");
  else
    db4().clickChild("btn_close");
  EXPECT_TRUE(app().autoPaused) << "one of the pair is still open";
  // After the building's panel is closed its select() is false, and after the guest's is closed it
  // is still true, so in both orders it must differ from buildingFirst.
  EXPECT_NE(db1().select(), buildingFirst);
  if (buildingFirst)
    db4().clickChild("btn_close");
  else
    db1().clickChild("btn_close");
  EXPECT_FALSE(app().autoPaused);
  EXPECT_FALSE(db1().select() || db4().select());
  c.customer = nullptr;
}

INSTANTIATE_TEST_SUITE_P(Order, RoomPair, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "BuildingFirst" : "GuestFirst"; });

// ---- The pause a panel brings ---------------------------------------------------------

enum class PanelClose { Button, EmptyMap, Destroy };

struct PauseCase {
  const char* name;
  bool playerPaused;  // the player pressed pause before the panel opened
  PanelClose how;
};
void PrintTo(const PauseCase& c, std::ostream* os) { *os << c.name; }

class PanelPause : public PanelGame, public ::testing::WithParamInterface<PauseCase> {};

// Closing a panel lifts the auto-pause it brought, and only that: a pause
// the player chose before stays on, with its paused screen.
TEST_P(PanelPause, ClosingLiftsOnlyThePanelsOwnPause) {
  const PauseCase& c = GetParam();
  Booth& b = w->build("Sauna", 22, 20);
  // The player's pause comes first, so that the panel's auto-pause is laid over it and the two can
  // be told apart when the panel closes.
  if (c.playerPaused) app().SettingPauseD(true);
  click(b);
  ASSERT_TRUE(db1().select());
  ASSERT_TRUE(app().autoPaused);
  switch (c.how) {
    case PanelClose::Button:
      db1().clickChild("btn_close");
      break;
    case PanelClose::EmptyMap:
      // With nothing focused, the container's click stands for a click on bare map, which closes
      // the open panel.
      app().focusing = nullptr;
      app().ClickContainer();
      break;
    case PanelClose::Destroy:
      db1().clickChild("btn_destroy");
      break;
  }
  EXPECT_FALSE(db1().select());
  EXPECT_FALSE(app().autoPaused);
  // onPaused is the player's own pause and autoPaused the one brought by the panel. The game runs
  // only when neither holds, which is why tidakPaused() must be the opposite of the player's
  // choice here.
  EXPECT_EQ(app().onPaused, c.playerPaused);
  EXPECT_EQ(app().pauseD->isVisible(), c.playerPaused);
  EXPECT_EQ(app().tidakPaused(), !c.playerPaused);
  if (!c.playerPaused) return;
  // The play button still ends the player's pause.
  app().SettingPauseD(false);
  EXPECT_TRUE(app().tidakPaused());
}

const PauseCase kPauseCases[] = {
    {"CloseButtonRunning", false, PanelClose::Button},
    {"CloseButtonPlayerPaused", true, PanelClose::Button},
    {"EmptyMapRunning", false, PanelClose::EmptyMap},
    {"EmptyMapPlayerPaused", true, PanelClose::EmptyMap},
    {"DemolishedPlayerPaused", true, PanelClose::Destroy},
};

INSTANTIATE_TEST_SUITE_P(Closes, PanelPause, ::testing::ValuesIn(kPauseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelGame, AGuestWithoutARoomShowsNoneAndItsLikes) {
  Visitor& v = guestAt(2, 16, 20);
  click(v);
  GuestPanel& p = db4();
  ASSERT_TRUE(p.select());
  // "null" is the name of a frame label for the empty picture, not a missing clip.
  EXPECT_EQ(p.clipNamed("bookedRoom")->currentLabel(), "null");
  EXPECT_FALSE(p.textNamed("checkIn_t")->visible);
  EXPECT_EQ(p.clipNamed("activityRoom")->currentLabel(), "null");
  EXPECT_EQ(text(p, "likes_t"), guestLikesText(v));
  // rfind with start position 0 can match only at the very beginning, so this checks that the text
  // starts with "- ". It also rules out an empty text, which would pass the comparison above if
  // both sides were empty.
  EXPECT_EQ(text(p, "likes_t").rfind("- ", 0), 0u);
}

// The check-in line stays inside the panel, above the divider, whatever the
// length of its day number.
class CheckInDay : public PanelGame, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(CheckInDay, StaysInsideThePanel) {
  Booth& c = w->build("Cottage", 22, 20);
  Visitor& v = guestAt(2, 16, 20);
  // The link pairs a weak reference with a plain pointer to the same room. Unlike RoomPair, this
  // sets the guest's side of the booking, which is the side the guest's panel reads for its
  // check-in line.
  v.bookedRoomLink = {c.weak_from_this(), &c};
  v.dayEnter = GetParam();
  click(v);
  GuestPanel& p = db4();
  ASSERT_TRUE(p.select());
  TextField* line = p.textNamed("checkIn_t");
  ASSERT_TRUE(line->visible);
  EXPECT_EQ(line->text(), "*Check in @day " + std::to_string(GetParam()));
  // The limits are checked on the measured text, not on the field's box, so a line that wraps or
  // grows with a longer number is caught. The days run from one digit to five.
  EXPECT_LE(line->x + line->textWidth(), art::DB4_W - 16) << "past the panel's inner edge";
  EXPECT_LE(line->y + line->textHeight(), 146) << "over the divider below the room";
  v.bookedRoomLink.reset();
}

INSTANTIATE_TEST_SUITE_P(Days, CheckInDay, ::testing::Values(1u, 12u, 365u, 10000u),
                         [](const auto& info) { return "Day" + std::to_string(info.param); });

// ---- End of construction -------------------------------------------------------------

struct BuildCase {
  const char* kind;
  const char* panel;
};
void PrintTo(const BuildCase& c, std::ostream* os) { *os << c.kind; }

class ConstructionEnds : public PanelGame, public ::testing::WithParamInterface<BuildCase> {};

TEST_P(ConstructionEnds, SwapsTheSitePanelForTheBuiltOne) {
  // creatingBooth only sets up the site, so the building is still under construction when it is
  // clicked and the site panel opens.
  auto* b = dynamic_cast<Booth*>(m->creatingBooth(GetParam().kind, 22, 20).get());
  ASSERT_NE(b, nullptr);
  click(*b);
  ASSERT_TRUE(app().DB_object0->select());
  // The bound turns a construction that never ends into a failed assertion below instead of an
  // endless loop.
  for (int i = 0; i < 400 && !b->builded; ++i) w->frame();
  ASSERT_TRUE(b->builded);
  EXPECT_FALSE(app().DB_object0->select());
  auto* built = dynamic_cast<DetailPanel*>(screenNamed(app(), GetParam().panel));
  ASSERT_NE(built, nullptr);
  EXPECT_TRUE(built->select());
  // The new panel must show the very building whose site was selected, not merely be open.
  EXPECT_EQ(built->selectedObject(), b);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ConstructionEnds,
                         ::testing::Values(BuildCase{"Sauna", "DB_object1"}, BuildCase{"Icecream", "DB_object6"},
                                           BuildCase{"JanitorRoom", "DB_object5"}),
                         [](const auto& info) { return std::string(info.param.kind); });

// ---- The janitor's room list ----------------------------------------------------------

struct ListCase {
  const char* name;
  uint32_t level, janitors;
  std::vector<std::string> shown;  // the rows shown, top to bottom
  std::vector<std::string> hirable;
};
void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

class RoomList : public PanelGame, public ::testing::WithParamInterface<ListCase> {};

TEST_P(RoomList, RowsByLevelAndCount) {
  const ListCase& c = GetParam();
  auto& r = dynamic_cast<JanitorRoom&>(w->build("JanitorRoom", 20, 16));
  // The level is raised before the janitors are counted out, because it sets how many places the
  // room has. The two loops after it then dismiss or add janitors until the case's number is
  // reached.
  levelTo(r, c.level);
  while (roomJanitors(r).size() > c.janitors) roomJanitors(r).back()->destroy();
  while (roomJanitors(r).size() < c.janitors) ASSERT_TRUE(r.addJanitorExt(true));
  click(r);
  JanitorRoomPanel& p = db5();
  p.clickChild("btn_show");
  std::vector<std::string> shown, hirable;
  // Each place has two rows, one for a janitor and one offering to hire. With level 3 and one
  // janitor the walk gives jan1, then addJan2, then addJan3, but only addJan2 can be clicked:
  // places are filled in order, so just the first free one is open for hiring.
  for (int i = 0; i < 3; ++i) {
    if (p.jan(i).visible) shown.push_back(p.jan(i).name);
    if (p.addJan(i).visible) {
      shown.push_back(p.addJan(i).name);
      if (p.addJan(i).getChildByName("btn_janitor")->mouseEnabled) hirable.push_back(p.addJan(i).name);
    }
  }
  EXPECT_EQ(shown, c.shown);
  EXPECT_EQ(hirable, c.hirable);
  EXPECT_EQ(text(p, "janitor_t"),
            "JANITOR(S) : " + std::to_string(c.janitors) + "/" + std::to_string(c.level));
  for (int i = 0; i < 3; ++i) {
    if (!p.addJan(i).visible) continue;
    // The price belongs to the place, not to the case: 150 for the first, 210 for the second and
    // 250 for the third.
    EXPECT_EQ(dynamic_cast<TextField*>(p.addJan(i).getChildByName("price_t"))->text(),
              "Add more janitor: $" + std::to_string(std::vector<int>{150, 210, 250}[static_cast<size_t>(i)]));
  }
  EXPECT_EQ(p.textNamed("upgrade_t")->visible, c.level < 3);
  if (c.level == 3) {
    EXPECT_EQ(text(p, "desc_t"), "Upgrade is MAX.");
  }
  EXPECT_EQ(enabled(p, "btn_upgrade"), c.level < 3);
  // The list stays inside the play area.
  EXPECT_LE(p.y + p.height(), 400.0 + 1e-9);
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, RoomList,
    ::testing::Values(ListCase{"Level1OneJanitor", 1, 1, {"jan1"}, {}},
                      ListCase{"Level1NoJanitor", 1, 0, {"addJan1"}, {"addJan1"}},
                      ListCase{"Level3OneJanitor", 3, 1, {"jan1", "addJan2", "addJan3"}, {"addJan2"}},
                      ListCase{"Level2Full", 2, 2, {"jan1", "jan2"}, {}},
                      ListCase{"Level3Full", 3, 3, {"jan1", "jan2", "jan3"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelGame, RoomListSkipsPlacesKeptForJanitorsBeingRestored) {
  auto& r = dynamic_cast<JanitorRoom&>(w->build("JanitorRoom", 20, 16));
  levelTo(r, 2);
  // A null entry at the front stands for a janitor not yet restored. Counted by raw size the room
  // would seem full at 2/2; the panel must count 1/2, show the real janitor in the first row and
  // still offer the second place.
  r.myJanitor.insert(r.myJanitor.begin(), nullptr);
  click(r);
  db5().clickChild("btn_show");
  EXPECT_EQ(text(db5(), "janitor_t"), "JANITOR(S) : 1/2");
  EXPECT_TRUE(db5().jan(0).visible);
  EXPECT_TRUE(db5().addJan(1).visible);
  // The empty entry is taken out again so that nothing later in the room's life meets it.
  r.myJanitor.erase(r.myJanitor.begin());
}

TEST_F(PanelGame, HiringShortOfMoneyLeavesTheListAndTheFoldIsKept) {
  auto& r = dynamic_cast<JanitorRoom&>(w->build("JanitorRoom", 20, 16));
  levelTo(r, 2);
  click(r);
  db5().clickChild("btn_show");
  // The second place costs 210, so 10 is too little: the hire is refused and its row has to stay
  // on offer.
  app().money = 10;
  db5().addJanitor();
  EXPECT_EQ(roomJanitors(r).size(), 1u);
  EXPECT_TRUE(db5().addJan(1).visible);
  app().money = 100000;
  db5().addJanitor();
  EXPECT_EQ(roomJanitors(r).size(), 2u);
  EXPECT_TRUE(db5().jan(1).visible);
  // Folded, closed, opened again: still folded.
  db5().clickChild("btn_hide");
  app().DB_object5_active(false);
  click(r);
  // The fold is a choice of the player kept in the panel itself, so it must survive closing and
  // opening again.
  EXPECT_TRUE(db5().hideList);
  EXPECT_FALSE(db5().jan(0).visible);
}

TEST_F(PanelGame, FiringFromTheJanitorPanelKeepsTheJanitorUntilFired) {
  auto& r = dynamic_cast<JanitorRoom&>(w->build("JanitorRoom", 20, 16));
  Janitor* j = roomJanitors(r).at(0);
  click(*j);
  auto& p = panel<JanitorPanel>(app().DB_object3);
  ASSERT_TRUE(p.select());
  p.clickChild("btn_fire");
  // Firing closes the panel as well, so the janitor has to be taken from the selection before that
  // is cleared. The pointer j is not read after the click, as the janitor has left the room.
  EXPECT_TRUE(roomJanitors(r).empty()) << "the janitor shown is the one fired";
  EXPECT_FALSE(p.select());
  EXPECT_FALSE(app().autoPaused);
}

// ---- Objects leaving the map while their panel is open -------------------------------------

struct GoneCase {
  // A way to put an object on the map and a way to take it off. The removal goes straight to the
  // object and not through its panel, so the panel has to notice by itself.
  const char* name;
  std::function<MapObject&(PanelGame&)> make;
  std::function<void(MapObject&)> remove;
};
void PrintTo(const GoneCase& c, std::ostream* os) { *os << c.name; }

class ObjectGone : public PanelGame, public ::testing::WithParamInterface<GoneCase> {};

TEST_P(ObjectGone, ClosesItsPanel) {
  MapObject& ob = GetParam().make(*this);
  click(ob);
  DetailPanelApi* open = nullptr;
  // Finds whichever panel the click opened, so that the cases need not name it. The site panel,
  // DB_object0, is left out because these objects are not under construction.
  for (auto* p : {&app().DB_object1, &app().DB_object2, &app().DB_object3, &app().DB_object4, &app().DB_object5,
                  &app().DB_object6})
    if ((*p)->select()) open = p->get();
  ASSERT_NE(open, nullptr);
  GetParam().remove(ob);
  // Two stages are checked. The selection must be dropped during the removal itself, since a panel
  // that kept it would read a dead object in the next frame; the panel may take until the end of
  // that frame to close and lift the pause.
  EXPECT_EQ(open->selectedObject(), nullptr) << "nothing reads the object once it is gone";
  w->frame();
  EXPECT_FALSE(open->select());
  EXPECT_FALSE(open->isVisible());
  EXPECT_FALSE(app().autoPaused);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ObjectGone,
    ::testing::Values(
        GoneCase{"Building", [](PanelGame& t) -> MapObject& { return t.world().build("Cottage", 22, 20); },
                 [](MapObject& o) { o.destroy(false, true); }},
        GoneCase{"Stand", [](PanelGame& t) -> MapObject& { return t.world().build("Icecream", 17, 20); },
                 [](MapObject& o) { o.destroy(); }},
        GoneCase{"JanitorRoom", [](PanelGame& t) -> MapObject& { return t.world().build("JanitorRoom", 20, 16); },
                 [](MapObject& o) { o.destroy(); }},
        GoneCase{"Janitor",
                 [](PanelGame& t) -> MapObject& {
                   // The return type is written out on these lambdas because a deduced one would
                   // drop the reference, and the test would then hold a copy or a dangling object
                   // instead of the one on the map.
                   return *roomJanitors(dynamic_cast<JanitorRoom&>(t.world().build("JanitorRoom", 20, 16))).at(0);
                 },
                 [](MapObject& o) { o.destroy(); }},
        GoneCase{"Plant",
                 [](PanelGame& t) -> MapObject& {
                   // Plants are filed under their tile's position, so column 24 and row 12 give
                   // the key "tile_24_12". Looking it up with at() throws if the plant was not
                   // created.
                   t.map().creatingPlant(24, 12, 3);
                   return *t.map().plants.at("tile_24_12");
                 },
                 [](MapObject& o) { o.destroy(); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelGame, APlantDestroyedFromItsPanelLiftsThePause) {
  m->creatingPlant(24, 12, 3);
  MapObject& plant = *m->plants.at("tile_24_12");
  click(plant);
  auto& p = panel<SceneryPanel>(app().DB_object2);
  ASSERT_TRUE(p.select());
  ASSERT_TRUE(app().autoPaused);
  EXPECT_TRUE(p.buttonNamed("btn_destroy")->enabled());
  p.clickChild("btn_destroy");
  EXPECT_FALSE(p.select());
  EXPECT_FALSE(app().autoPaused) << "the game runs on";
  // Asked by key, because the reference taken above may no longer be used once the plant has been
  // destroyed.
  EXPECT_EQ(m->plants.count("tile_24_12"), 0u);
}

struct TileCase {
  const char* name;
  // The tile's kind as passed to creatingTile. Of those used here, 1 is walkable paving and 5 is
  // grass, which can be planted but not walked on.
  int kind;
  bool tutorial, trash;
  const char* desc;
  bool canDestroy;
};
void PrintTo(const TileCase& c, std::ostream* os) { *os << c.name; }

class TileTexts : public PanelGame, public ::testing::WithParamInterface<TileCase> {};

TEST_P(TileTexts, DescriptionAndDestroy) {
  const TileCase& c = GetParam();
  m->creatingTile(25, 12, c.kind);
  Tile* t = m->map.tile(25, 12);
  // Trash is put on the tile before the click, as it is one of the two things that forbid
  // destroying it. The other is the tutorial, and each has its own explanation in the text.
  if (c.trash) t->createSampah(1);
  app().endTutorial = !c.tutorial;
  click(*t);
  auto& p = panel<SceneryPanel>(app().DB_object2);
  ASSERT_TRUE(p.select());
  EXPECT_EQ(text(p, "desc_t"), c.desc);
  EXPECT_EQ(p.buttonNamed("btn_destroy")->enabled(), c.canDestroy);
  // One panel serves both plants and tiles, so the picture of the other kind has to be hidden.
  EXPECT_TRUE(p.clipNamed("pic_tile")->visible);
  EXPECT_FALSE(p.clipNamed("pic_plant")->visible);
}

INSTANTIATE_TEST_SUITE_P(
    Tiles, TileTexts,
    ::testing::Values(TileCase{"Paving", 1, false, false, "\n\nAvailable to destroy...\n(Walkable Tile)", true},
                      TileCase{"PavingWithTrash", 1, false, true,
                               "Can't destroy!\nThere's another object on that tile.\n(Walkable Tile)", false},
                      TileCase{"PavingInTutorial", 1, true, false,
                               "\nCan't destroy!\nStill on tutorial.\n(Walkable Tile)", false},
                      TileCase{"Grass", 5, false, false,
                               "\n\nAvailable to destroy...\nCan planted.\nUnwalkable Tile", true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pq::guesttest
