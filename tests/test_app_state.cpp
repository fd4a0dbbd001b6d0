// The state record of a new game and the empty skeleton.
#include "app_harness.h"
#include "pack/catalogue.h"

namespace pq {
namespace {

using apptest::Harness;
using apptest::TempFolder;

// Starts games through the harness, each test in its own temporary folder, and checks what the
// application and its nested game record hold right afterwards. One test compares the start state
// with fixed sizes and values, so a key added to a counted group needs its count changed here.
// Another dirties the state and starts again in the same application, and the last reads a
// nickname without starting a game. This helper checks that a group is a record of the given size
// whose entries all equal one value; its ASSERT leaves only the helper, so the calling test goes
// on.
void expectAll(const Value& rec, size_t count, const Value& each, const std::string& what) {
  ASSERT_TRUE(rec.isRecord()) << what;
  EXPECT_EQ(rec.size(), count) << what;
  for (const auto& [k, v] : rec.entries()) EXPECT_TRUE(v.deepEquals(each)) << what << "." << k;
}

TEST(AppState, NewGameRecordEqualsItsDefaults) {
  TempFolder dir;
  Harness h(dir.path());
  h.startNewGame();
  Application& a = *h.app;
  const Value& g = a.game;

  EXPECT_EQ(a.money, 10000);
  EXPECT_EQ(a.money_tampil, 10000);
  EXPECT_EQ(a.day, 1u);  // 0 until the first day starts
  // 4320, in step with the hour 8 and minute 0 checked next.
  EXPECT_EQ(a.counter, 540u * 8);
  EXPECT_DOUBLE_EQ(a.hourDay, 8);
  EXPECT_EQ(a.minuteDay, 0u);
  EXPECT_EQ(a.HitungHari(), 1u);
  EXPECT_EQ(a.star, 0u);
  EXPECT_EQ(a.speed, 1u);
  EXPECT_EQ(a.speed_effect, 1u);
  EXPECT_TRUE(a.alwaysShowReport);
  EXPECT_FALSE(a.isDefisit);
  EXPECT_EQ(a.day_defisit, 0u);
  EXPECT_EQ(a.kali_defisit, 0u);
  EXPECT_EQ(a.playerName, "TEST RESORT");
  EXPECT_EQ(a.COLS, 37u);
  EXPECT_EQ(a.ROWS, 37u);
  EXPECT_EQ(a.COLS_MAX, 50u);

  EXPECT_EQ(g["EXPAND"].num(), 0);
  EXPECT_EQ(g["Cottage_booked"].num(), 0);
  EXPECT_EQ(g["Lodge_booked"].num(), 0);
  EXPECT_FALSE(g["likeSponsor"].flag());
  expectAll(g["ID"], 27, Value(1), "ID");
  expectAll(g["SUM"], 18, Value(0), "SUM");
  expectAll(g["popularity"], 28, Value(0), "popularity");
  expectAll(g["MISC"], 21, Value(0), "MISC");
  expectAll(g["UNLOCKED_new"], 22, Value(false), "UNLOCKED_new");
  expectAll(g["EXTRA"], 15, Value(false), "EXTRA");
  expectAll(g["ACV"], 16, Value(false), "ACV");
  expectAll(g["totalRP"], 9, Value(0), "totalRP");
  expectAll(g["RP_khusus"], 32, Value(0), "RP_khusus");

  const Value& unlocked = g["UNLOCKED"];
  EXPECT_EQ(unlocked.size(), 29u);
  std::vector<std::string> open;
  for (const auto& [k, v] : unlocked.entries())
    if (v.flag()) open.push_back(k);
  // Vector equality is ordered, so this fixes which 6 of the 29 are open and also the order in
  // which entries() yields them.
  EXPECT_EQ(open, (std::vector<std::string>{"Cottage", "Sauna", "Icecream", "PLANT_1", "PLANT_2", "PLANT_3"}));

  const Value& special = g["specialVisitor"];
  EXPECT_EQ(special.size(), 5u);
  EXPECT_TRUE(special["Visitor27"].deepEquals(Value::record(
      {{"ada", false}, {"pernah", false}, {"last_mood", 0}, {"last_visit", 0}, {"add_day", 0}})));

  const Value& create = g["RP_createData"];
  EXPECT_TRUE(create.isList());
  EXPECT_EQ(create.size(), 0u);
  // The list counts 0 elements above and still answers to the name "Lodge", so size() does not
  // count named entries.
  EXPECT_TRUE(create["Lodge"].deepEquals(Value::list({0, 0, 0})));
  EXPECT_EQ(create["Golf"].num(), 0);

  const Value& missions = g["Missions"];
  const Value& order = serbi().Mission["listing"];
  // Both sizes must agree before the loop, which walks missions with the listing's indices.
  ASSERT_EQ(missions.size(), order.size());
  ASSERT_EQ(missions.size(), 94u);
  for (size_t i = 0; i < order.size(); ++i) {
    EXPECT_EQ(missions[i]["initial"].text(), order[i].text());
    EXPECT_FALSE(missions[i]["cleared"].flag());
  }
  EXPECT_EQ(a.misi_complete, 0u);
  EXPECT_EQ(a.Mission_Temp.size(), 94u);

  const Value& tips = g["Tips"]["listing"];
  EXPECT_EQ(tips.size(), 20u);
  EXPECT_EQ(tips["upgradeBooth"]["_page"].num(), 16);
  EXPECT_TRUE(g["Tips"]["NewOnList"].isList());

  for (const char* pool : {"Male", "Female", "Couple", "Staff"})
    EXPECT_TRUE(g["TempData"]["ListName"][pool].deepEquals(Value::list())) << pool;

  const Value& objects = g["objects"];
  EXPECT_TRUE(objects["Scenery"]["Sum"].deepEquals(Value::list({0, 0, 0, 0, 0, 0, 0, 0})));
  EXPECT_EQ(objects["TileSum"].size(), 13u);
  EXPECT_EQ(objects["TileSum"]["Sub_Pop"].size(), 13u);
  EXPECT_TRUE(objects["Lobby"].isRecord());
  for (const char* k : {"Cottage", "Lodge", "Facility", "JanitorRoom", "Mobil"}) EXPECT_TRUE(objects[k].isList()) << k;
  EXPECT_EQ(a.TempList_Pop["Facility"].size(), 17u);
  EXPECT_TRUE(a.TempList_Pop["Room"]["Lodge"].isList());
}

TEST(AppState, SecondNewGameStartsFromScratch) {
  TempFolder dir;
  Harness h(dir.path());
  h.startNewGame("FIRST");
  Application& a = *h.app;
  a.drawName("Male");
  // ID starts at 1, so a 9 that outlived the restart would show below.
  a.game.slot("ID").set("Cottage", 9);
  a.TempList_Pop.slot("Room").slot("Cottage").push(1);
  a.game.slot("objects").slot("Cottage").push(Value::record({{"jenis", "Cottage"}}));

  // The reference a was bound before this second start and is read after it, so startNewGame has
  // to reset the same Application object rather than replace it.
  h.startNewGame("SECOND");
  EXPECT_EQ(a.game["ID"]["Cottage"].num(), 1);
  EXPECT_TRUE(a.game["TempData"]["ListName"]["Male"].deepEquals(Value::list()));
  EXPECT_EQ(a.TempList_Pop["Room"]["Cottage"].size(), 0u);
  EXPECT_EQ(a.game["objects"]["Cottage"].size(), 0u);
  EXPECT_EQ(a.playerName, "SECOND");
}

TEST(AppState, NamaSpecialReadsTheNickname) {
  TempFolder dir;
  Harness h(dir.path());
  EXPECT_EQ(h.app->namaSpecial("Visitor25"), serbi().dataOb["Visitor"]["Visitor25"]["nick"].text());
  // The comparison above would also pass with two empty names; this rules that out.
  EXPECT_FALSE(h.app->namaSpecial("Visitor25").empty());
  EXPECT_EQ(h.app->namaSpecial("Visitor3"), "");
}

}  // namespace
}  // namespace pq
