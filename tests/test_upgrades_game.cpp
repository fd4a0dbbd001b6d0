// The staff upgrades bought in a played resort: the uniform and the
// treadmill reach the lobby, every janitor and every facility at once.
#include <string>

#include "app/progression.h"
#include "janitor_fixture.h"

namespace pq::janitortest {
namespace {

class StaffUpgrades : public JanitorTest {
 protected:
  void SetUp() override {
    JanitorTest::SetUp();
    installProgression(app());
  }
  Lobby& lobby() { return *dynamic_cast<Lobby*>(m->lobby.get()); }
  void buy(const std::string& key) {
    app().game.slot("EXTRA").set(key, true);
    app().acceptPurchaseToGame(key);
  }
};

TEST_F(StaffUpgrades, UniformAndTreadmillReachLobbyJanitorsAndStaffedFacilities) {
  JanitorRoom& r = room();
  Janitor& j = janitor(r);
  Booth& stand = w->build("Icecream", 25, 32);  // one staff member
  Booth& sauna = w->build("Sauna", 24, 14);     // none
  const uint32_t in = lobby().Mwork_in, out = lobby().Mwork_out;
  const double work = j.speedWork, most = j.maxMood;
  // Half of the maximum leaves room, so the treadmill's raise below is not cut off at the top.
  j.mood = 0.5 * most;

  buy("uniform");
  EXPECT_EQ(lobby().Mwork_in, in - 15);
  EXPECT_EQ(lobby().Mwork_out, out - 3);
  EXPECT_EQ(j.speedWork, work + 1);
  // The value depends on staff: 5 for the stand's one member, 0 for the sauna.
  EXPECT_EQ(stand.uniform_val, 5u);
  EXPECT_EQ(sauna.uniform_val, 0u);

  buy("treadmill");
  // Counted from the start, so both upgrades are in it: 15 + 10 = 25 in, 3 + 2 = 5 out.
  EXPECT_EQ(lobby().Mwork_in, in - 25);
  EXPECT_EQ(lobby().Mwork_out, out - 5);
  EXPECT_EQ(j.maxMood, most + 1);
  // The maximum goes up first and the mood then gains a quarter of the new one: from a maximum of
  // 100, 50 + 25.25 = 75.25.
  EXPECT_NEAR(j.mood, 0.5 * most + 0.25 * (most + 1), 1e-9);
  EXPECT_EQ(stand.treadmill_val, 5u);
  EXPECT_EQ(sauna.treadmill_val, 0u);
}

TEST_F(StaffUpgrades, UniformWithNoFacilitiesOrJanitorsStillReachesTheLobby) {
  // Neither room() nor build() is called here; the lobby must change without them.
  const uint32_t in = lobby().Mwork_in, out = lobby().Mwork_out;
  buy("uniform");
  EXPECT_EQ(lobby().Mwork_in, in - 15);
  EXPECT_EQ(lobby().Mwork_out, out - 3);
  EXPECT_TRUE(std::as_const(app().game)["UNLOCKED"]["BaratResto"].flag());
}

}  // namespace
}  // namespace pq::janitortest
