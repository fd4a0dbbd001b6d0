// The destroy confirmation on the real map, driven as the quick-destroy
// tool's click drives it: the state it opens in for each kind of building,
// its description block, the answers (no and OK keep the building, yes
// demolishes it with what goes with it), and where it is placed.
#include <functional>
#include <string>
#include <vector>

#include "pack/instance/booths/booth_kinds.h"
#include "screens/panels/warning_destroy.h"
#include "visit_fixture.h"

namespace pq::guesttest {
namespace {

class DestroyConfirm : public VisitGame {
 public:
  void SetUp() override {
    VisitGame::SetUp();
    installWarningDestroy(app());
    panel = dynamic_cast<WarningDestroy*>(app().warningDestroy.get());
    ASSERT_NE(panel, nullptr);
    panel->init(app());
    app().onMouseDestroy = true;
  }

  // The quick-destroy tool's click on the building under the pointer.
  void clickOn(Booth& b) {
    app().focusing = &b;
    app().clickDB_object(true);
  }
  // The answer buttons shown, in the order yes, no, ok.
  std::vector<std::string> buttons() const {
    std::vector<std::string> out;
    for (const char* n : {"btn_yes", "btn_no", "btn_ok"})
      if (panel->getChildByName(n)->visible) out.push_back(n);
    return out;
  }
  std::vector<std::string>& sounds() { return w->game.sounds->ids; }
  bool standing(const std::string& name) { return m->booths.has(name); }

  Booth& lobbyBooth() { return lobby(); }
  Booth& idleLobby() {
    Booth& l = lobby();
    l.canDestroy = true;  // nobody at its desks: still never demolished
    return l;
  }
  Booth& underConstruction() { return *dynamic_cast<Booth*>(m->creatingBooth("Sauna", 22, 20).get()); }
  Booth& freeCottage() { return w->build("Cottage", 22, 20); }
  Booth& gymInUse() {
    Booth& g = gym();
    Visitor& v = guestAt(2, 17, 24);
    queueAt(v, g);
    g.entering0(&v);
    return g;
  }
  Booth& servingStand() {
    Booth& stand = w->build("Icecream", 17, 20);
    Visitor& served = guestAt(2, 16, 20);
    queueAt(served, stand);
    served.antriAtBoothStand = true;
    stand.entering0(&served);
    stand.entering();
    EXPECT_FALSE(stand.canDestroy) << "it is serving";
    return stand;
  }

  WarningDestroy* panel = nullptr;
};

struct StateCase {
  const char* name;
  std::function<Booth&(DestroyConfirm&)> make;
  const char* label;
  std::vector<std::string> buttons;
};
void PrintTo(const StateCase& c, std::ostream* os) {
  *os << c.name << " -> \"" << c.label << "\", " << c.buttons.size() << " buttons";
}

class DestroyStates : public DestroyConfirm, public ::testing::WithParamInterface<StateCase> {};

TEST_P(DestroyStates, OpensInTheStateOfTheBuilding) {
  const StateCase& c = GetParam();
  Booth& b = c.make(*this);
  sounds().clear();
  clickOn(b);
  EXPECT_TRUE(panel->visible);
  EXPECT_TRUE(panel->select);
  EXPECT_EQ(panel->selectedOb, &b);
  EXPECT_TRUE(b.onSelected) << "the map's selection marker";
  EXPECT_EQ(app().focusing, nullptr) << "the hover focus is cleared";
  EXPECT_EQ(panel->currentLabel(), c.label);
  EXPECT_EQ(buttons(), c.buttons);
  EXPECT_EQ(sounds(), std::vector<std::string>{"glick"});
  EXPECT_TRUE(panel->desc()->visible);
  EXPECT_EQ(panel->desc()->icon_booth()->currentLabel(), b.jenis);
  EXPECT_FALSE(panel->desc()->mouseEnabled || panel->desc()->mouseChildren) << "the block ignores the mouse";
  EXPECT_FALSE(app().autoPaused) << "it does not pause the game";
  // The first opening sits at the default corner.
  EXPECT_DOUBLE_EQ(panel->x, 625 - panel->width());
  EXPECT_DOUBLE_EQ(panel->y, 400 - panel->height());
}

const std::vector<std::string> kYesNo = {"btn_yes", "btn_no"};
const std::vector<std::string> kOk = {"btn_ok"};

INSTANTIATE_TEST_SUITE_P(
    Buildings, DestroyStates,
    ::testing::Values(StateCase{"Lobby", &DestroyConfirm::lobbyBooth, "_default", kOk},
                      StateCase{"IdleLobby", &DestroyConfirm::idleLobby, "_default", kOk},
                      StateCase{"UnderConstruction", &DestroyConfirm::underConstruction, "_build", kOk},
                      StateCase{"FacilityWithAGuestInside", &DestroyConfirm::gymInUse, "_used", kOk},
                      StateCase{"FreeCottage", &DestroyConfirm::freeCottage, "_booth", kYesNo},
                      StateCase{"ServingStand", &DestroyConfirm::servingStand, "_booth", kYesNo}),
    [](const auto& info) { return std::string(info.param.name); });

// OK and no close it and keep the building; once the guest has left, the
// same facility may go.
TEST_F(DestroyConfirm, AFacilityInUseMayGoOnceItsGuestHasLeft) {
  Booth& g = gymInUse();
  clickOn(g);
  ASSERT_EQ(panel->currentLabel(), "_used");
  sounds().clear();
  panel->clickChild("btn_ok");
  EXPECT_EQ(sounds(), std::vector<std::string>{"click3"});
  EXPECT_FALSE(panel->visible || panel->select);
  EXPECT_EQ(panel->selectedOb, nullptr);
  EXPECT_FALSE(g.onSelected) << "the selection marker goes";
  EXPECT_TRUE(standing(g.name));

  g.entering();
  g.out(nullptr);
  ASSERT_TRUE(g.canDestroy);
  clickOn(g);
  EXPECT_EQ(panel->currentLabel(), "_booth");
  EXPECT_EQ(buttons(), kYesNo);
  panel->clickChild("btn_no");
  EXPECT_FALSE(panel->visible);
  EXPECT_TRUE(standing(g.name)) << "no keeps it";
}

// Yes on a serving stand demolishes it; its guest gives the visit up.
TEST_F(DestroyConfirm, YesOnAServingStandSendsItsGuestAway) {
  Booth& stand = servingStand();
  auto* served = dynamic_cast<Visitor*>(stand.customer);
  ASSERT_NE(served, nullptr);
  const std::string name = stand.name;
  const double money = app().money;
  clickOn(stand);
  sounds().clear();
  panel->clickChild("btn_yes");
  EXPECT_EQ(sounds().front(), "destroy1");
  EXPECT_FALSE(standing(name));
  EXPECT_FALSE(panel->visible || panel->select);
  EXPECT_EQ(panel->selectedOb, nullptr);
  EXPECT_FALSE(served->punyaTujuan || served->destination);
  EXPECT_FALSE(served->onStand || served->antriAtBoothStand);
  EXPECT_EQ(app().money, money) << "nothing is refunded";
  for (int i = 0; i < 60; ++i) w->tick();
}

// Yes on a janitor's room fires its janitors with it.
TEST_F(DestroyConfirm, YesOnAJanitorsRoomFiresItsJanitors) {
  auto& room = dynamic_cast<JanitorRoom&>(w->build("JanitorRoom", 22, 20));
  ASSERT_FALSE(room.myJanitor.empty());
  auto misc = [this] { return std::as_const(app().game)["MISC"]["JanitorSalary"].num(); };
  ASSERT_GT(misc(), 0);
  const std::string name = room.name;
  clickOn(room);
  ASSERT_EQ(panel->currentLabel(), "_booth");
  panel->clickChild("btn_yes");
  EXPECT_FALSE(standing(name));
  EXPECT_EQ(misc(), 0) << "no janitor is paid any more";
  EXPECT_FALSE(panel->visible);
  for (int i = 0; i < 60; ++i) w->tick();
}

TEST_F(DestroyConfirm, TheBlockNamesTheBuildingItsTypeAndLevel) {
  Booth& lodge = w->build("Lodge", 22, 20);
  lodge.expPoint = lodge.expMax;
  ASSERT_TRUE(lodge.upgrade());
  ASSERT_EQ(lodge.boothLevel(), 2u);
  clickOn(lodge);
  EXPECT_EQ(panel->desc()->desc_t()->text(), "Name : " + lodge.nama_tampil + "\nType : Room(Lodge)\nLevel : 2");
  EXPECT_EQ(panel->desc()->icon_booth()->currentLabel(), "Lodge");
}

// After the player dragged it away, the next opening keeps the place,
// clamped to the play area; a click on another building reopens it for that
// one; the game resuming from an auto-pause closes it.
TEST_F(DestroyConfirm, PlacingReopeningAndClosingOnResume) {
  Booth& cottage = freeCottage();
  clickOn(cottage);
  const double w0 = panel->width(), h0 = panel->height();
  panel->x = 10;
  panel->y = 900;
  app().warningDestroy_active(false);
  clickOn(cottage);
  EXPECT_DOUBLE_EQ(panel->x, 45);
  EXPECT_DOUBLE_EQ(panel->y, 400 - h0);
  EXPECT_DOUBLE_EQ(panel->posingx, 625 - w0) << "the first placing is kept";

  Booth& stand = w->build("Icecream", 17, 20);
  clickOn(stand);
  EXPECT_EQ(panel->selectedOb, &stand);
  EXPECT_FALSE(cottage.onSelected) << "the first building is let go";
  EXPECT_TRUE(stand.onSelected);

  // The recompute the new stand asked for has run.
  if (app().pathPending()) m->doLemparAfterPath();
  ASSERT_FALSE(app().pathPending());
  app().CallAutoPaused();
  app().RemoveAutoPaused();
  EXPECT_FALSE(panel->visible || panel->select);
  EXPECT_FALSE(stand.onSelected);
}

}  // namespace
}  // namespace pq::guesttest
