// The resort-upgrade shop played with the pointer: opened from the build
// toolbar it pauses and dims; its entries are locked by the star level, for
// sale or bought; a purchase pays, flags the upgrade and hands it to the
// rules, and its kind is offered in the build menu; its three pages; its
// "new" badges; closing resumes on the arrow.
#include "screens/hud/build_menus.h"
#include "test_shop_fixture.h"

namespace pq::shoptest {
namespace {

// The first page's upgrades in the order shown: index i here is entry i + 1 in the shop, since
// note() counts from 1.
const char* kPage1[] = {"treadmill", "leaf", "wallpaper", "heater", "sauce", "wine"};

// Each closer gets a new game, so nothing left by the first can hide a failure of the second. play
// takes the star level and then the money.
TEST(Shop, OpensFromTheToolbarPausedAndDimmedAndEachCloserResumesOnTheArrow) {
  for (const char* closer : {"btn_close", "btn_bg"}) {
    SCOPED_TRACE(closer);
    ShopGame g;
    g.play(1, 10000);
    ASSERT_NE(g.shop, nullptr);
    ASSERT_TRUE(g.clockRuns());
    g.chooseTool("extra");
    EXPECT_TRUE(g.shop->visible);
    EXPECT_DOUBLE_EQ(g.shop->alpha, 1);
    EXPECT_TRUE(g.app->blackD->isVisible());
    EXPECT_FALSE(g.clockRuns());
    EXPECT_EQ(g.selectedTool(), "extra");
    EXPECT_EQ(g.shop->page_t()->text(), "1/3");
    ASSERT_FALSE(g.sound->sounds.empty());
    EXPECT_EQ(g.sound->sounds.front(), "pause");

    // The sounds of opening are dropped here, so that the check after closing can demand click3
    // and nothing else.
    g.sound->clear();
    if (std::string(closer) == "btn_bg")
      g.clickAt(20, 240);  // the dimmed screen beside the shop
    else
      g.pressIn(g.shop, closer);
    EXPECT_FALSE(g.shop->visible);
    EXPECT_FALSE(g.shop->listeningClicks());
    EXPECT_FALSE(g.app->blackD->isVisible());
    EXPECT_EQ(g.selectedTool(), "arrowMouse");
    EXPECT_EQ(g.sound->sounds, std::vector<std::string>{"click3"});
    EXPECT_TRUE(g.clockRuns());
  }
}

TEST(Shop, AnEntryIsLockedBelowItsStarWithItsStarBadge) {
  struct Case {
    uint32_t star;
    int lockedFrom;  // the first entry of page 1 that is locked
  };
  // The entries of page 1 need stars 1, 2, 3, 3, 4 and 4. With star 0 all are locked, from index
  // 0; with star 3 the first four are open, so locking starts at index 4; with star 4 none is
  // locked, and 6 lies past the last index.
  for (Case c : {Case{0, 0}, Case{3, 4}, Case{4, 6}}) {
    SCOPED_TRACE(c.star);
    ShopGame g;
    g.play(c.star, 100000);
    g.chooseTool("extra");
    const char* badges[] = {"1 to unlock", "2 to unlock", "3 to unlock", "3 to unlock", "4 to unlock", "4 to unlock"};
    for (int i = 0; i < 6; ++i) {
      SCOPED_TRACE(kPage1[i]);
      ExtraNote* n = g.shop->note(i + 1);
      ASSERT_TRUE(n->visible);
      EXPECT_EQ(n->temp_str, kPage1[i]);
      bool locked = i >= c.lockedFrom;
      EXPECT_EQ(n->_locked, locked);
      EXPECT_EQ(n->btn_locked()->visible, locked);
      EXPECT_EQ(n->btn_purchase()->visible, !locked);
      EXPECT_EQ(n->price_t()->visible, !locked);
      EXPECT_EQ(n->star_unlock()->visible, locked);
      EXPECT_EQ(n->locked_icon()->visible, locked);
      EXPECT_FALSE(n->checklist()->visible);
      EXPECT_EQ(n->effect_t()->style.color, locked ? 0xCCCCCCu : 0xFFFFFFu);
      EXPECT_EQ(n->back()->currentLabel(), locked ? "locked" : "sale");
      if (locked) {
        EXPECT_EQ(n->star_unlock()->star_t()->text(), badges[i]);
      }
    }
    // The check below needs entry 6 to be locked, which it isn't when the star level opens the
    // whole page.
    if (c.lockedFrom > 5) continue;
    // A locked entry gives no tooltip and takes no purchase.
    ExtraNote* last = g.shop->note(6);
    g.hoverOn(last->btn_locked());
    EXPECT_FALSE(g.app->balonD->isVisible());
    g.press(last->btn_locked());
    EXPECT_EQ(g.app->money, 100000);
    EXPECT_TRUE(g.rules->calls.empty());
  }
}

// The treadmill costs 1500. The "exact" case leaves 0 and guards the boundary: a price equal to
// the money held must still be accepted.
TEST(Shop, APurchaseWithEnoughOrExactMoneyPaysFlagsAndHandsTheUpgradeOn) {
  struct Case {
    const char* name;
    int32_t money;
  };
  for (Case c : {Case{"plenty", 10000}, Case{"exact", 1500}}) {
    SCOPED_TRACE(c.name);
    ShopGame g;
    g.play(1, c.money);
    // Marked new beforehand, so that the test can see the purchase clear both the flag and the
    // badge.
    g.app->game.slot("UNLOCKED_new").set("treadmill", true);
    g.chooseTool("extra");
    ExtraNote* n = g.shop->note(1);
    ASSERT_EQ(n->temp_str, "treadmill");
    EXPECT_EQ(n->price_t()->text(), "$1500");
    EXPECT_TRUE(n->btn_purchase()->enabled());
    EXPECT_TRUE(g.shop->newBadge("note_1")->visible);
    // Spending on upgrades is added to a running sum in MISC, so the test compares the change and
    // not the total.
    double extraBefore = g.app->game["MISC"]["Extra"].num();

    g.sound->clear();
    g.press(n->btn_purchase());
    EXPECT_EQ(g.app->money, c.money - 1500);
    EXPECT_EQ(g.app->game["MISC"]["Extra"].num(), extraBefore + 1500);
    EXPECT_TRUE(g.app->game["EXTRA"]["treadmill"].flag());
    EXPECT_FALSE(g.app->game["UNLOCKED_new"]["treadmill"].flag());
    EXPECT_FALSE(g.shop->newBadge("note_1")->visible);
    EXPECT_EQ(g.rules->calls, std::vector<std::string>{"acceptPurchaseToGame treadmill"});
    // The entry shows it bought; the shop stays open and paused.
    EXPECT_TRUE(n->checklist()->visible);
    EXPECT_FALSE(n->btn_purchase()->visible);
    EXPECT_FALSE(n->price_t()->visible);
    EXPECT_EQ(n->back()->currentLabel(), "bought");
    EXPECT_EQ(g.sound->sounds.back(), "coin1");
    EXPECT_TRUE(g.shop->visible);
    EXPECT_FALSE(g.clockRuns());

    // The facility menu offers the fitness centre, marked new.
    g.pressIn(g.shop, "btn_close");
    g.chooseTool("facility");
    BuildMenu& facilities = *g.nav2->dialog_facility;
    EXPECT_TRUE(g.app->game["UNLOCKED"]["Gym"].flag());
    EXPECT_TRUE(facilities.button("Gym")->visible);
    EXPECT_FALSE(facilities.cover("Gym")->visible);
    EXPECT_TRUE(facilities.newBadge("Gym")->visible);
    g.chooseTool("facility");

    // Opened again, the shop shows it bought and offers nothing.
    g.chooseTool("extra");
    // The entry is looked up afresh, as the page has been filled again since the purchase.
    EXPECT_TRUE(g.shop->note(1)->checklist()->visible);
    EXPECT_FALSE(g.shop->note(1)->btn_purchase()->visible);
  }
}

// Money is checked twice: when a page is filled, to enable or dim the buttons, and again when a
// button is pressed. The second check matters because an earlier purchase on the same page can use
// up the money while the other button stays enabled.
TEST(Shop, TooLittleMoneyDimsTheButtonAndAPurchaseNoLongerCoveredIsRefused) {
  ShopGame g;
  // One dollar short of the treadmill's 1500.
  g.play(2, 1499);
  g.chooseTool("extra");
  Button* treadmill = g.shop->note(1)->btn_purchase();
  EXPECT_TRUE(treadmill->visible);
  EXPECT_FALSE(treadmill->enabled());
  EXPECT_DOUBLE_EQ(treadmill->alpha, 0.5);
  g.press(treadmill);
  EXPECT_EQ(g.app->money, 1499);
  EXPECT_FALSE(g.app->game["EXTRA"]["treadmill"].flag());

  // Enough for either when the page was filled; after the first the
  // second is no longer covered.
  g.pressIn(g.shop, "btn_close");
  // 3000 covers the leaf at 2800 or the treadmill at 1500, but not both. After the leaf 200 is
  // left, and the treadmill's button is still enabled from when the page was filled.
  g.app->setMoney(3000);
  g.chooseTool("extra");
  g.press(g.shop->note(2)->btn_purchase());  // leaf, 2800
  ASSERT_EQ(g.app->money, 200);
  ASSERT_TRUE(treadmill->enabled());
  // Counted before the press, so that the refusal must add exactly one banner, whatever was shown
  // earlier.
  size_t banners = g.bannerTexts().size();
  g.press(treadmill);
  EXPECT_EQ(g.app->money, 200);
  EXPECT_FALSE(g.app->game["EXTRA"]["treadmill"].flag());
  EXPECT_TRUE(g.shop->note(1)->btn_purchase()->visible);
  EXPECT_EQ(g.rules->calls, std::vector<std::string>{"acceptPurchaseToGame leaf"});
  ASSERT_EQ(g.bannerTexts().size(), banners + 1);
  EXPECT_EQ(g.bannerTexts().back(), "NOT ENOUGH MONEY");
}

// Fifteen upgrades fill two pages of six and leave three for the last, where the spare entries
// must be hidden. The previous button is missing on the first page and the next button on the
// last, so paging doesn't wrap around.
TEST(Shop, ThreePagesOfSixThenThree) {
  ShopGame g;
  g.play(10, 100000);
  g.chooseTool("extra");
  struct Page {
    const char* text;
    std::vector<std::string> keys;
    bool prev, next;
  };
  const Page pages[] = {
      {"1/3", {"treadmill", "leaf", "wallpaper", "heater", "sauce", "wine"}, false, true},
      {"2/3", {"palm", "towel", "meat", "bamboo", "aid", "uniform"}, true, true},
      {"3/3", {"irrigation", "wifi", "gardening"}, true, false},
  };
  auto check = [&](const Page& p) {
    SCOPED_TRACE(p.text);
    EXPECT_EQ(g.shop->page_t()->text(), p.text);
    EXPECT_EQ(g.shop->getChildByName("btn_prev")->visible, p.prev);
    EXPECT_EQ(g.shop->getChildByName("btn_next")->visible, p.next);
    for (int i = 0; i < 6; ++i) {
      ExtraNote* n = g.shop->note(i + 1);
      if (i < static_cast<int>(p.keys.size())) {
        EXPECT_TRUE(n->visible) << i;
        EXPECT_EQ(n->temp_str, p.keys[i]);
      } else {
        EXPECT_FALSE(n->visible) << i;
      }
    }
  };
  check(pages[0]);
  g.sound->clear();
  g.pressIn(g.shop, "btn_next");
  EXPECT_EQ(g.sound->sounds, std::vector<std::string>{"glick"});
  EXPECT_LT(g.shop->alpha, 1);  // the page turn's flash
  // Twenty steps let the flash run out before alpha is read. The later page turns need no such
  // wait, as check doesn't look at alpha.
  g.step(20);
  EXPECT_DOUBLE_EQ(g.shop->alpha, 1);
  check(pages[1]);
  g.pressIn(g.shop, "btn_next");
  check(pages[2]);
  g.pressIn(g.shop, "btn_prev");
  check(pages[1]);
  g.pressIn(g.shop, "btn_prev");
  check(pages[0]);

  // Reopened, it starts on page 1 again.
  g.pressIn(g.shop, "btn_next");
  g.pressIn(g.shop, "btn_close");
  g.chooseTool("extra");
  check(pages[0]);
}

// The heater is entry 4 on page 1; the towel and the meat are entries 2 and 3 on page 2. A page
// button carries a badge when something new lies in its direction, so page 1 marks next, page 2
// marks previous and page 3 marks only previous.
TEST(Shop, NewBadgesShowOnTheirEntriesAndPageButtonsAndClosingClearsEveryFlag) {
  ShopGame g;
  g.play(6, 100000);
  Value& fresh = g.app->game.slot("UNLOCKED_new");
  for (const char* k : {"towel", "meat", "heater"}) fresh.set(k, true);
  // The category badge on the toolbar is separate from the flags of the single upgrades, so it is
  // raised by its own call and cleared on its own when the tool is chosen.
  g.nav2->tampilkanNewIcon("Extra");
  ASSERT_TRUE(g.nav2->badge("Extra")->visible);

  g.chooseTool("extra");
  // Choosing the tool clears the toolbar's category badge.
  EXPECT_FALSE(g.app->game["UNLOCKED_new"]["Extra"].flag());
  EXPECT_FALSE(g.nav2->badge("Extra")->visible);
  // Lists the visible badges in the fixed order of the names below, so the expected lists must
  // follow that order too.
  auto shown = [&] {
    std::vector<std::string> out;
    for (const char* b : {"new_note_1", "new_note_2", "new_note_3", "new_note_4", "new_note_5", "new_note_6",
                          "new_prev", "new_next"})
      if (g.shop->getChildByName(b)->visible) out.push_back(b);
    return out;
  };
  EXPECT_EQ(shown(), (std::vector<std::string>{"new_note_4", "new_next"}));
  g.pressIn(g.shop, "btn_next");
  EXPECT_EQ(shown(), (std::vector<std::string>{"new_note_2", "new_note_3", "new_prev"}));
  g.pressIn(g.shop, "btn_next");
  EXPECT_EQ(shown(), std::vector<std::string>{"new_prev"});

  // Closing ends the new state of every upgrade, seen or not.
  g.pressIn(g.shop, "btn_close");
  // Goes through the whole upgrade listing and not just the three set above, so a flag left on any
  // entry is caught.
  for (const Value& k : serbi().Extra_Upgrade["listing"].items())
    EXPECT_FALSE(g.app->game["UNLOCKED_new"][k.text()].flag()) << k.text();
  g.chooseTool("extra");
  EXPECT_TRUE(shown().empty());
}

TEST(Shop, HoveringAPurchaseNamesTheKindItUnlocksOnTheSideAwayFromTheEdge) {
  ShopGame g;
  auto tip = std::make_shared<RecTip>();
  g.play(2, 100000);
  // The recording tooltip takes the place of the game's own after play and before the first hover,
  // so that the text and side of each call can be read back.
  g.app->balonD = tip;
  g.chooseTool("extra");
  g.hoverOn(g.shop->note(1)->btn_purchase());
  EXPECT_EQ(tip->text, "TO UNLOCKED: FITNESS CENTER");
  EXPECT_TRUE(tip->right);
  // Straight from one button onto the next.
  g.hoverOn(g.shop->note(2)->btn_purchase());
  // The expected name is read from the game data, so renaming that building there doesn't break
  // the test.
  EXPECT_EQ(tip->text, "TO UNLOCKED: " + serbi().dataOb["Booth"]["Bar"]["nama"].text());
  EXPECT_FALSE(tip->right);
  // The entry's name has no tooltip of its own, so moving onto it must also hide the one left by
  // the button.
  g.hoverOn(g.shop->note(1)->name_t());
  EXPECT_FALSE(tip->isVisible());
}

// The new price must show in the plant menu without reopening it or moving to another day.
TEST(Shop, APlantDiscountIsPricedInThePlantMenuAtOnce) {
  ShopGame g;
  g.play(3, 100000);
  auto* plants = dynamic_cast<SceneryMenuApi*>(g.app->dialog_scenery.get());
  ASSERT_NE(plants, nullptr);
  // The full price has to be read before the purchase, since pricing gives the reduced one
  // afterwards.
  int palm = plants->pricing("PLANT_7");
  g.chooseTool("extra");
  g.press(g.shop->note(3)->btn_purchase());  // wallpaper: the palm tree 20 % off
  EXPECT_EQ(plants->discount("PLANT_7"), 20);
  // Whole-number arithmetic rounds the discount down, not the price: a plant at 99 would lose 19
  // and cost 80. The menu must round the same way to match.
  EXPECT_EQ(plants->pricing("PLANT_7"), palm - palm * 20 / 100);
}

}  // namespace
}  // namespace pq::shoptest
