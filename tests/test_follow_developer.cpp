// The follow dialog and the developer panel in a loaded resort: a like pays
// its bonus only when the page really opened (a recording opener stands in
// for the browser), once a game and again after a load; the developer panel
// exists only in developer runs, and its trash drop takes only a typed cell
// of the map.
#include <algorithm>
#include <ostream>

#include "hud_fixture.h"
#include "pack/instance/tile.h"
#include "pack/instance/visitor.h"
#include "pack/map/map_container.h"
#include "screens/hud/follow_dialog.h"
#include "screens/hud/navigator_x.h"
#include "web_fixture.h"

namespace pq::hudtest {
namespace {

// Starts a game from the stored day 3 and keeps a raw pointer to its follow dialog. The cast can
// leave that pointer null, and a constructor cannot use a fatal assertion, so a test that wants a
// clear failure has to check follow itself.
class FollowGame : public HudGame {
 public:
  explicit FollowGame(bool developer = false) : HudGame(developer) {
    loadDay(3);
    waitForBanner();
    follow = dynamic_cast<FollowDialog*>(screenNamed(*app, "followD"));
  }
  // The 20 steps give the dialog time to open before a test reads its children.
  void openFollow() {
    press(nav3->btn_follow);
    step(20);
  }
  // The fatal assertion leaves only this helper: when the child is missing, the calling test goes
  // on without the press.
  void pressIn(ScreenClip* s, const std::string& n) {
    ASSERT_TRUE(findNamed(s, n)) << n;
    press(findNamed(s, n));
    step(20);
  }
  // Reads the child's own flag, so it does not tell whether the dialog around it is open. The name
  // must exist, because the result is used unchecked.
  bool shows(const std::string& n) const { return follow->getChildByName(n)->visible; }
  // The child must be a Clip, because the cast is not checked. The like icons stand on frame 1
  // before a paid like and on frame 2 after it.
  int iconFrame(const std::string& n) const { return dynamic_cast<Clip*>(follow->getChildByName(n))->currentFrame(); }
  FollowDialog* follow = nullptr;
};

// The ways a launch can go: the installed opener reports success, it reports failure, or no opener
// is installed.
enum class Opener { Launches, Refuses, None };

struct FollowCase {
  const char* name;
  const char* page;  // "Sponsor" or "QM"
  // Whether the pages' addresses are set while the case runs.
  bool addresses;
  Opener opener;
  // Whether money, research points, flag, sound and icon must all change; one value decides them
  // together.
  bool paid;
};

std::ostream& operator<<(std::ostream& os, const FollowCase& c) { return os << c.name; }

class FollowLikes : public ::testing::TestWithParam<FollowCase> {};

TEST_P(FollowLikes, PayOnlyForAPageThatOpened) {
  const FollowCase& c = GetParam();
  // The addresses and the opener are made before the game and, as locals, destroyed after it, so
  // they cover its whole life.
  webtest::PageAddresses addresses(c.addresses);
  webtest::RecordingOpener opener(c.opener == Opener::Launches);
  // Replaces the recording opener that was just installed; the local object stays alive to show
  // that nothing reached it.
  if (c.opener == Opener::None) setUrlOpener({});
  FollowGame g;
  ASSERT_NE(g.follow, nullptr);
  g.openFollow();
  ASSERT_TRUE(g.follow->visible);
  const std::string page = c.page;
  // The same names serve as keys in the running game's state and as arguments of addOtherBonus.
  const std::string flag = page == "Sponsor" ? "likeSponsor" : "likeQM";
  // Both starting values are read with the dialog already open, so the differences below cover
  // just the press and its steps.
  int32_t money = g.app->money;
  uint32_t rp = g.app->RP;
  // Without this a "coin1" or "seat" played while the game loaded would satisfy the search below.
  g.sound->clear();
  g.pressIn(g.follow, "btn_like" + page);
  EXPECT_EQ(g.app->money, money + (c.paid ? 5000 : 0));
  EXPECT_EQ(g.app->RP, rp + (c.paid ? 10 : 0));
  EXPECT_EQ(g.app->game[flag].flag(), c.paid);
  EXPECT_NE(std::find(g.sound->sounds.begin(), g.sound->sounds.end(), c.paid ? "coin1" : "seat"),
            g.sound->sounds.end());
  // The notice and the like button stay together on failure, so the player can try again; on
  // success the "follow" child takes the button's place.
  EXPECT_EQ(g.follow->failedD->visible, !c.paid);
  EXPECT_EQ(g.shows("btn_like" + page), !c.paid);
  EXPECT_EQ(g.shows("follow" + page), c.paid);
  EXPECT_EQ(g.iconFrame("like" + page), c.paid ? 2 : 1);
  // The other page is left alone.
  const std::string other = page == "Sponsor" ? "QM" : "Sponsor";
  EXPECT_TRUE(g.shows("btn_like" + other));
  // The opener saw the page's address only when one was set.
  const std::string address = page == "Sponsor" ? webtest::kSponsorSocial : webtest::kStudioSocial;
  // A refused launch still leaves the address in the record: LaunchRefused expects one opened
  // address and no pay. With no address or no opener the record stays empty.
  EXPECT_EQ(opener.opened, c.addresses && c.opener != Opener::None ? std::vector<std::string>{address}
                                                                     : std::vector<std::string>{});
  // Its OK hides the notice.
  if (!c.paid) {
    g.pressIn(g.follow, "btn_ok");
    EXPECT_FALSE(g.follow->failedD->visible);
  }
}

// Each unpaid row breaks a single condition: the opener refuses, the address is missing, or the
// opener is absent. Row names become part of the test names, so they must be unique and hold no
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Table, FollowLikes,
    ::testing::Values(FollowCase{"SponsorOpened", "Sponsor", true, Opener::Launches, true},
                      FollowCase{"StudioOpened", "QM", true, Opener::Launches, true},
                      FollowCase{"LaunchRefused", "Sponsor", true, Opener::Refuses, false},
                      FollowCase{"NoAddressSet", "QM", false, Opener::Launches, false},
                      FollowCase{"NoOpener", "Sponsor", true, Opener::None, false}),
    [](const ::testing::TestParamInfo<FollowCase>& info) { return std::string(info.param.name); });

TEST(FollowDialog, EachPagePaysOnceAGameAndAgainAfterALoad) {
  webtest::PageAddresses addresses;
  webtest::RecordingOpener opener;
  FollowGame g;
  g.openFollow();
  int32_t money = g.app->money;
  uint32_t rp = g.app->RP;
  g.pressIn(g.follow, "btn_likeSponsor");
  g.pressIn(g.follow, "btn_likeQM");
  // Two pages at 5000 money and 10 research points each make 10000 and 20.
  EXPECT_EQ(g.app->money, money + 10000);
  EXPECT_EQ(g.app->RP, rp + 20);
  // A second follow of the same page in this game pays nothing.
  EXPECT_TRUE(g.app->addOtherBonus("likeSponsor"));
  // The call above returned true although it paid nothing, so its result is no sign of a payment.
  EXPECT_EQ(g.app->money, money + 10000);
  g.pressIn(g.follow, "btn_close");
  EXPECT_FALSE(g.follow->visible);
  // The flags are not saved: a loaded game offers both pages again.
  g.app->SaveData();
  EXPECT_FALSE(g.app->gameRecord.has("likeSponsor"));
  // A full trip through cover and title, in this order, ends in a running day again. g.follow is
  // not looked up anew: the test relies on the dialog object outliving the trip.
  g.flow->BackToCover();
  g.toTitle();
  g.loadStoredGame();
  g.waitForPlay();
  g.skipReport();
  g.waitForBanner();
  g.openFollow();
  EXPECT_TRUE(g.shows("btn_likeSponsor"));
  EXPECT_TRUE(g.shows("btn_likeQM"));
  // The loaded game has its own balance, so the starting value is read again.
  money = g.app->money;
  g.pressIn(g.follow, "btn_likeSponsor");
  EXPECT_EQ(g.app->money, money + 5000);
}

TEST(FollowDialog, TheCreditsStudioPageOpensWithoutBonus) {
  webtest::PageAddresses addresses;
  webtest::RecordingOpener opener;
  FollowGame g;
  int32_t money = g.app->money;
  // Goes to the page through the application and not through the dialog. The likeQM flag must stay
  // clear, because it marks the bonus as paid.
  EXPECT_TRUE(g.app->gotoDeveloperFB());
  EXPECT_EQ(opener.opened, std::vector<std::string>{webtest::kStudioSocial});
  EXPECT_EQ(g.app->money, money);
  EXPECT_FALSE(g.app->game["likeQM"].flag());
}

// ---- The developer panel ------------------------------------------------------------

TEST(DeveloperPanel, OnlyInDeveloperRuns) {
  {
    // The inner scope destroys the ordinary game before the developer one is built.
    FollowGame g;
    EXPECT_EQ(g.app->navigatorX, nullptr);
    EXPECT_EQ(screenNamed(*g.app, "navigatorX"), nullptr);
  }
  FollowGame g(true);
  auto* panel = dynamic_cast<NavigatorX*>(g.app->navigatorX.get());
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->visible);
  EXPECT_NE(panel->field("size_t")->text().find(" byte"), std::string::npos);
  // Leaving the game releases it.
  g.flow->BackToCover();
  // The panel is still read after the game was left, so releasing it is a state of the object and
  // not its destruction.
  EXPECT_FALSE(panel->visible);
  EXPECT_TRUE(panel->released());
}

struct CellCase {
  const char* name;
  std::string row, column;  // "" + offset: see the test
  // Whether the press under test adds one pile; otherwise the number of piles must stay the same.
  bool dropped;
};

std::ostream& operator<<(std::ostream& os, const CellCase& c) { return os << c.name; }

class DeveloperTrash : public ::testing::TestWithParam<CellCase> {};

// "@r" / "@c" stand for the row and the column of a walkable clean cell.
TEST_P(DeveloperTrash, DropsOnlyOnATypedCellOfTheMap) {
  const CellCase& c = GetParam();
  FollowGame g(true);
  auto* panel = dynamic_cast<NavigatorX*>(g.app->navigatorX.get());
  auto* map = dynamic_cast<MapContainer*>(g.app->MapSprite.get());
  ASSERT_TRUE(panel && map);
  int row = -1, col = -1;
  // Takes the first match row by row. The break leaves only the inner loop, and row < 0 then ends
  // the outer one. Null tiles are skipped.
  for (int r = 0; r < static_cast<int>(g.app->ROWS) && row < 0; ++r)
    for (int k = 0; k < static_cast<int>(g.app->COLS); ++k)
      if (Tile* t = map->map.tile(r, k); t && t->walkable && !t->adaSampah) {
        row = r;
        col = k;
        break;
      }
  ASSERT_GE(row, 0);
  // Text other than the two placeholders reaches the field as it stands, so "1a" or "0001" is
  // tried literally.
  auto typed = [&](const std::string& s) {
    if (s == "@r") return std::to_string(row);
    if (s == "@c") return std::to_string(col);
    return s;
  };
  size_t piles = g.app->game["sampah"].size();
  panel->field("pos1_t")->setText(typed(c.row));
  panel->field("pos2_t")->setText(typed(c.column));
  // The first press makes the trash itself and raises the expected count by one; the second press
  // on the same cell must then add nothing.
  if (std::string(c.name) == "ACellWithTrashAlready") {
    panel->clickChild("sampahBtn");
    ++piles;
  }
  // Twenty nines exceed a 64-bit integer, so an overflow while reading the number must not escape
  // as an exception.
  EXPECT_NO_THROW(panel->clickChild("sampahBtn"));
  EXPECT_EQ(g.app->game["sampah"].size(), piles + (c.dropped ? 1 : 0));
}

// The refused rows pair one bad value with a usable one, or repeat a drop. "0001" is the number 1
// in four characters and is still refused.
INSTANTIATE_TEST_SUITE_P(
    Table, DeveloperTrash,
    ::testing::Values(CellCase{"AWalkableCell", "@r", "@c", true}, CellCase{"Empty", "", "@c", false},
                      CellCase{"Junk", "1a", "@c", false}, CellCase{"Negative", "-1", "@c", false},
                      CellCase{"TooLong", "@r", "0001", false}, CellCase{"Huge", "99999999999999999999", "3", false},
                      CellCase{"OutsideTheMap", "49", "@c", false},
                      CellCase{"ACellWithTrashAlready", "@r", "@c", false}),
    [](const ::testing::TestParamInfo<CellCase>& info) { return std::string(info.param.name); });

TEST(DeveloperPanel, TypedFieldsTakeDigitsOnlyAndKeepTheShortcutsOut) {
  FollowGame g(true);
  auto* panel = dynamic_cast<NavigatorX*>(g.app->navigatorX.get());
  ASSERT_NE(panel, nullptr);
  TextField* row = panel->field("pos1_t");
  // Folded at first; its tab unfolds it.
  EXPECT_FALSE(panel->unfolded());
  // The field lies in the folded part, so the panel is unfolded before the field is pressed for
  // focus.
  g.press(panel->getChildByName("btn_devTab"));
  ASSERT_TRUE(panel->unfolded());
  g.press(row);
  ASSERT_TRUE(row->focused());
  bool hidden = g.app->onGeneralAlpha;
  // 81 is the key code of Q. The key is held while the text arrives, so the shortcut and the field
  // both have a chance to react.
  g.stage.queueInput({RawInput::KeyDown, 0, 0, 81, ""});
  g.type("q1x23");
  g.stage.queueInput({RawInput::KeyUp, 0, 0, 81, ""});
  g.step();
  // From "q1x23" the letters are dropped, and the 3 no longer fits after two digits.
  EXPECT_EQ(row->text(), "12");
  EXPECT_EQ(g.app->onGeneralAlpha, hidden);  // Q did not hide the buildings
}

// A detail panel is no modal dialog: the developer's guest key acts under
// it. The guest waits at its entry while the panel holds the pause, like
// every walker, and sets off once the panel closes.
TEST(DeveloperPanel, TheGuestKeyActsUnderADetailPanel) {
  FollowGame g(true);
  installGuestSpawner(g.stage, *g.app);
  Application& a = *g.app;
  a.focusing = mapOf(a)->lobby.get();
  a.clickDB_object();
  ASSERT_TRUE(a.DB_object1->isVisible());
  // The premise of the test: the detail panel is open, yet it does not count as a modal dialog.
  ASSERT_FALSE(a.modalDialogOpen());
  // This reference stays bound to the live list, so the size read after the key press includes the
  // new guest.
  const Value& guests = std::as_const(a.game)["visitors"];
  const size_t before = guests.size();
  g.stage.queueInput({RawInput::KeyDown, 0, 0, 'K', ""});
  g.stage.queueInput({RawInput::KeyUp, 0, 0, 'K', ""});
  g.step();
  ASSERT_EQ(guests.size(), before + 1) << "K brought no guest";
  // A new guest is appended, so it is the last entry.
  auto* v = guests[guests.size() - 1]["ob"].as<Visitor>();
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->jenis, 1u) << "the first of the kinds in turn";
  // A copy of the coordinates; the guest itself may move on.
  const Point at{v->x, v->y};
  g.step(30);
  EXPECT_EQ((Point{v->x, v->y}), at) << "it walks while the panel holds the pause";
  a.DB_object1_active(false);
  g.step(30);
  EXPECT_NE((Point{v->x, v->y}), at) << "it stays at its entry once the panel is closed";
}

TEST(DeveloperPanel, TheTitleMenusMoneyCannotWrapTheMoney) {
  titletest::TitleGame g(true);
  Application& a = *g.app;
  struct Case {
    int32_t money;
    uint32_t cheat, add;
    uint32_t cheatAfter;
    int32_t start;
  };
  // Both sums stop at INT32_MAX. 100 + 10000 gives 10100 and -500 + 10000 gives 9500. In the last
  // row 4294967290 + 10000 would wrap to 9994 in 32 bits; instead the cheat money is held at
  // INT32_MAX, and so is the starting money.
  for (Case c : {Case{100, 0, 10000, 10000, 10100}, Case{-500, 0, 10000, 10000, 9500},
                 Case{INT32_MAX - 5, 0, 10000, 10000, INT32_MAX},
                 Case{10000, 4294967290u, 10000, INT32_MAX, INT32_MAX}}) {
    SCOPED_TRACE(c.money);
    a.money = c.money;
    a.cheatPlus = c.cheat;
    a.addCheatPlus(c.add);
    EXPECT_EQ(a.cheatPlus, c.cheatAfter);
    EXPECT_EQ(a.moneyWithCheat(), c.start);
  }
}

TEST(DeveloperPanel, ClearWipesTheStoredGameOnlyAndSaveStoresTheDay) {
  FollowGame g(true);
  auto* panel = dynamic_cast<NavigatorX*>(g.app->navigatorX.get());
  ASSERT_NE(panel, nullptr);
  // Something must be stored first, or the empty store after the clearing would prove nothing.
  ASSERT_GT(g.app->myCookies.sizeBytes(), 0u);
  int32_t money = g.app->money;
  uint32_t day = g.app->day;
  size_t objects = g.app->game["objects"]["Cottage"].size();
  panel->clickChild("btn_clear");
  EXPECT_EQ(g.app->myCookies.sizeBytes(), 0u);
  EXPECT_FALSE(g.app->adaSave);
  EXPECT_EQ(panel->field("size_t")->text(), "0 byte");
  // The running game goes on as it was.
  EXPECT_EQ(g.app->money, money);
  EXPECT_EQ(g.app->day, day);
  EXPECT_EQ(g.app->game["objects"]["Cottage"].size(), objects);
  // Lets the game run on without its stored copy before saving, so the save has to write a
  // complete new one.
  g.step(30);
  panel->clickChild("btn_save");
  EXPECT_GT(g.app->myCookies.sizeBytes(), 0u);
  EXPECT_NE(panel->field("size_t")->text(), "0 byte");
}

}  // namespace
}  // namespace pq::hudtest
