// Name pools and the new-tips queue.
#include <set>

#include "app_harness.h"
#include "pack/catalogue.h"

namespace pq {
namespace {

using apptest::Harness;
using apptest::TempFolder;

// The male pool pairs every first name with all second names, second name running fastest: index
// 31 is first name 1 with second name 0, so there are 31 second names, and 620 / 31 gives 20 first
// names.
TEST(AppNames, PoolsAreBuiltWholeAndNamesRepeatOnlyAfterTheyRunOut) {
  TempFolder dir;
  Harness h(dir.path());
  Application& a = *h.app;
  h.startNewGame();
  const Value& guests = serbi().dataOb["Visitor"];
  Value male = a.raiseName("Male");
  ASSERT_EQ(male.size(), 620u);
  EXPECT_EQ(male[0].text(), guests["FIRSTNAME_MALE"][0].text() + " " + guests["SECONDNAME_MALE"][0].text());
  EXPECT_EQ(male[31].text(), guests["FIRSTNAME_MALE"][1].text() + " " + guests["SECONDNAME_MALE"][0].text());
  EXPECT_EQ(a.raiseName("Female").size(), 527u);
  EXPECT_EQ(a.raiseName("Couple").size(), 31u);
  EXPECT_EQ(a.raiseName("Staff").size(), 100u);

  std::set<std::string> seen;
  // insert().second is false for a name already in the set, so 620 true results mean the whole
  // pool was drawn without a repeat.
  for (int i = 0; i < 620; ++i) EXPECT_TRUE(seen.insert(a.drawName("Male")).second) << i;
  EXPECT_TRUE(a.game["TempData"]["ListName"]["Male"].empty());
  std::string again = a.drawName("Male");  // the 621st: the pool is built again
  EXPECT_TRUE(seen.count(again));
  // The rebuilt pool of 620 has already lost the name just drawn.
  EXPECT_EQ(a.game["TempData"]["ListName"]["Male"].size(), 619u);
  // raiseName returned 527 female names above but did not store them; a pool enters the game
  // record through drawName, and no female name was drawn.
  EXPECT_EQ(a.game["TempData"]["ListName"]["Female"].size(), 0u);
}

TEST(AppTips, QueueBadgeAndReading) {
  TempFolder dir;
  Harness h(dir.path());
  Application& a = *h.app;
  struct Nav2 : Navigator2Api {
    bool badge = false;
    void setNewTipsVisible(bool on) override { badge = on; }
  };
  struct Book : DialogTipsApi {
    std::vector<std::string> shown;
    void showDescription(bool markedNew) override { shown.push_back(markedNew ? "new" : "text"); }
    void hideDescription() override { shown.push_back("placeholder"); }
  };
  auto nav2 = std::make_shared<Nav2>();
  auto book = std::make_shared<Book>();
  a.navigator2 = nav2;
  a.dialog_tips = book;
  // Both fakes must be attached before this call, because the first day's banner queues tips and
  // lights the badge during it.
  h.startNewGame();
  // Held by reference, so the later checks read the live queue rather than a snapshot.
  const Value& queue = a.game["Tips"]["NewOnList"];
  // The first banner of the day queued its two tips.
  EXPECT_TRUE(queue.deepEquals(Value::list({"moveStage", "clickOnObject"})));
  EXPECT_TRUE(nav2->badge);
  a.updateTampilanTips("moveStage");
  a.updateTampilanTips("clickOnObject");
  EXPECT_FALSE(nav2->badge);
  book->shown.clear();

  // During the tutorial only the unconditional tip can be queued.
  a.endTutorial = false;
  // The true argument makes the tip depend on the tutorial being over, so this call is dropped
  // while the next one queues its tip.
  a.TampilkanNewTips("visitor1", true);
  a.TampilkanNewTips("createJanitorRoom");
  EXPECT_TRUE(queue.deepEquals(Value::list({"createJanitorRoom"})));
  EXPECT_TRUE(nav2->badge);
  a.endTutorial = true;
  a.TampilkanNewTips("visitor1", true);
  a.TampilkanNewTips("visitor1", true);  // queued twice stays once
  a.TampilkanNewTips("no_such_tip");
  EXPECT_TRUE(queue.deepEquals(Value::list({"createJanitorRoom", "visitor1"})));

  a.updateTampilanTips("shortcut");  // never queued: only the placeholder
  EXPECT_FALSE(a.game["Tips"]["listing"]["shortcut"]["showed"].flag());
  a.updateTampilanTips("visitor1");
  a.updateTampilanTips("visitor1");
  EXPECT_EQ(book->shown, (std::vector<std::string>{"placeholder", "new", "text"}));
  // Reading visitor1 took it off the queue, but createJanitorRoom is still unread, so the badge
  // stays lit until the queue is empty.
  EXPECT_TRUE(nav2->badge);
  a.updateTampilanTips("createJanitorRoom");
  EXPECT_TRUE(queue.empty());
  EXPECT_FALSE(nav2->badge);
  a.TampilkanNewTips("visitor1");  // once read, never queued again
  EXPECT_TRUE(queue.empty());
}

}  // namespace
}  // namespace pq
