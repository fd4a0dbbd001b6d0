// The build menus: a click tests the money and starts placing (or shows
// "NOT ENOUGH MONEY" and starts nothing), the plant price tables, entries
// set from the unlocks, the entry tooltips, the "new" and count badges, and
// the property card that placing opens.
#include "build_ui_fixture.h"

namespace pq::builduitest {
namespace {

using Names = std::vector<std::string>;

// A tool name other than the three tested here gets the tile menu, so a mistyped name in a case
// table fails on a missing entry or a wrong price rather than here. The reference points into the
// fixture's toolbar and must not outlive it.
BuildMenu& menuOf(BuildUi& u, const std::string& tool) {
  if (tool == "room") return *u.nav->dialog_room;
  if (tool == "facility") return *u.nav->dialog_facility;
  if (tool == "scenery") return *u.nav->dialog_scenery;
  return *u.nav->dialog_tile;
}

// Each case holds exactly one coin less than the entry's price, so money + 1 serves both as the
// balance that just passes and as the price placing must start with. For the discounted palm that
// is 71 + 1 = 72, which would fail if the click still tested the full 90.
TEST(BuildUiMenus, AClickWithTooLittleMoneyShowsTheBannerAndStartsNothing) {
  struct Case {
    std::string tool, entry;
    int32_t money;
    bool wallpaper;
  };
  const std::vector<Case> cases = {
      {"tile", "btn_TILE_1", 24, false},     // paving costs 25
      {"tile", "btn_TILE_9", 34, false},     // grass costs 35
      {"scenery", "btn_PLANT_1", 34, false}, // canna costs 35
      {"scenery", "btn_PLANT_7", 71, true},  // the palm tree after its discount costs 72
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry + " with " + std::to_string(c.money));
    BuildUi u(c.money);
    // The palm is not among the plants open in a new game. The flag has to be set before the tool
    // is clicked, because opening the menu is what turns an unlocked kind into a button.
    u.app().game.slot("UNLOCKED").set("PLANT_7", true);
    if (c.wallpaper) {
      u.app().game.slot("EXTRA").set("wallpaper", true);
      // The fixture has already built the menus when the upgrade is set, so the scenery prices are
      // worked out again with it here.
      u.nav->settingPrice("Scenery");
    }
    u.click(c.tool);
    // Sounds of opening the menu are dropped, so the empty list below speaks for the refused click
    // alone and the later front() is the accepted click's own sound.
    u.sounds().clear();
    BuildMenu& menu = menuOf(u, c.tool);
    u.clickEntry(menu, c.entry);
    EXPECT_EQ(u.bannerTexts(), Names{"NOT ENOUGH MONEY"});
    EXPECT_FALSE(u.placing());
    // A refused click changes nothing in the toolbar: the tool stays selected and its menu stays
    // up, so the player can choose a cheaper entry.
    EXPECT_EQ(u.selected(), c.tool);
    EXPECT_TRUE(menu.visible);
    EXPECT_TRUE(u.sounds().empty());
    EXPECT_FALSE(u.app().propertyD->isVisible());

    // One more coin and the same click starts placing.
    u.app().setMoney(c.money + 1);
    u.clickEntry(menu, c.entry);
    EXPECT_TRUE(u.placing());
    // Still one, the banner of the refused click: the accepted one adds none.
    EXPECT_EQ(u.bannerTexts().size(), 1u);
    EXPECT_EQ(u.sounds().front(), "click2");
    EXPECT_EQ(u.selected(), "arrowMouse");
    EXPECT_EQ(u.app().tempObject->price, static_cast<uint32_t>(c.money + 1));
    EXPECT_TRUE(u.app().propertyD->isVisible());
    EXPECT_TRUE(u.app().autoPaused);
    // The menu is given eight frames to go away; how soon within them it does is not tested.
    u.frames(8);
    EXPECT_FALSE(menu.visible);
  }
}

// With a balance of 0 these entries still start placing, unlike tiles and plants, whose menus
// refuse the click. A money test added to the room or facility menus would break this.
TEST(BuildUiMenus, RoomsAndFacilitiesAreOnlyPricedWhenPlaced) {
  for (const auto& [tool, entry] : std::vector<std::pair<std::string, std::string>>{
           {"room", "btn_Cottage"}, {"facility", "btn_Sauna"}, {"facility", "btn_Icecream"}}) {
    SCOPED_TRACE(entry);
    BuildUi u(0);
    u.click(tool);
    u.clickEntry(menuOf(u, tool), entry);
    EXPECT_TRUE(u.placing());
    // substr(4) drops the "btn_" prefix, so "btn_Cottage" must be placed as "Cottage".
    EXPECT_EQ(u.app().tempObject->sub, entry.substr(4));
    EXPECT_TRUE(u.bannerTexts().empty());
  }
  // A cover takes no click.
  BuildUi u;
  u.click("facility");
  u.clickEntry(*u.nav->dialog_facility, "locked_Golf");
  EXPECT_FALSE(u.placing());
  EXPECT_EQ(u.selected(), "facility");
}

// A discount is taken off the base price and a fraction of a dollar is dropped: PLANT_5 at 10% off
// 75 is 67.5 and must come out as 67. The treadmill case stands for an upgrade that touches no
// plant.
TEST(BuildUiMenus, PlantPricesFollowTheBoughtDiscounts) {
  struct Case {
    std::string upgrade;
    // Holds just the kinds an upgrade changes; a kind not listed is expected at its base price
    // with 0 percent.
    std::map<std::string, std::pair<int, int>> changed;  // kind -> price, percent
  };
  const std::map<std::string, int> base = {{"PLANT_1", 35}, {"PLANT_2", 40}, {"PLANT_3", 40}, {"PLANT_4", 50},
                                           {"PLANT_5", 75}, {"PLANT_6", 90}, {"PLANT_7", 90}, {"PLANT_8", 100}};
  const std::vector<Case> cases = {
      {"", {}},
      {"wallpaper", {{"PLANT_7", {72, 20}}}},
      {"leaf", {{"PLANT_5", {67, 10}}, {"PLANT_6", {81, 10}}}},
      {"sauce", {{"PLANT_4", {45, 10}}}},
      {"treadmill", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.upgrade.empty() ? "nothing bought" : c.upgrade);
    BuildUi u;
    // With nothing bought settingPrice is not called, so the first case also checks the prices the
    // menus start with.
    if (!c.upgrade.empty()) {
      u.app().game.slot("EXTRA").set(c.upgrade, true);
      u.nav->settingPrice("Scenery");
    }
    DialogScenery& plants = *u.nav->dialog_scenery;
    for (const auto& [kind, price] : base) {
      auto it = c.changed.find(kind);
      int want = it == c.changed.end() ? price : it->second.first;
      int percent = it == c.changed.end() ? 0 : it->second.second;
      EXPECT_EQ(plants.pricing(kind), want) << kind;
      EXPECT_EQ(plants.discount(kind), percent) << kind;
      // The application's own link to the scenery dialog has to give the same price as the
      // toolbar's.
      EXPECT_EQ(u.app().dialog_scenery->pricing(kind), want) << kind;
      EXPECT_EQ(plants.priceText(kind)->text(), "$" + std::to_string(want)) << kind;
    }
  }
}

TEST(BuildUiMenus, OpeningShowsUnlockedKindsAsButtonsAndTheRestCovered) {
  BuildUi u;
  const std::map<std::string, Names> open = {
      {"room", {"Cottage"}}, {"facility", {"Icecream", "Sauna"}}, {"scenery", {"PLANT_1", "PLANT_2", "PLANT_3"}}};
  // The map runs in key order: facility, room, scenery. Scenery is therefore the menu left open,
  // and the later click on "room" opens that menu; a click on the tool of an open menu would close
  // it.
  for (const auto& [tool, kinds] : open) {
    u.click(tool);
    BuildMenu& menu = menuOf(u, tool);
    Names buttons;
    for (const std::string& k : menu.kinds()) {
      // An entry counts as a button only if it is both visible and clickable, and its cover must
      // show in exactly the other cases, so a kind never shows both or neither.
      bool b = menu.button(k)->visible && menu.button(k)->mouseEnabled;
      EXPECT_EQ(menu.cover(k)->visible, !b) << k;
      if (b) buttons.push_back(k);
    }
    // The lists are compared in the order of kinds(), so a reordered menu fails as well as a wrong
    // unlock.
    EXPECT_EQ(buttons, kinds) << tool;
  }
  // Unlocked later, shown as a button the next time the menu opens.
  u.app().game.slot("UNLOCKED").set("Lodge", true);
  u.click("room");
  EXPECT_TRUE(u.nav->dialog_room->button("Lodge")->visible);
  EXPECT_FALSE(u.nav->dialog_room->cover("Lodge")->visible);
  u.frames(15);
  EXPECT_DOUBLE_EQ(u.nav->dialog_room->x, 42);
  EXPECT_DOUBLE_EQ(u.nav->dialog_room->y, 137);
}

TEST(BuildUiMenus, EntryTooltips) {
  BuildUi u;
  // This sets the upgrade's flag but no unlock, so the palm shows its discount while the hotdog,
  // which needs the same upgrade, still reads as locked.
  u.app().game.slot("EXTRA").set("wallpaper", true);
  u.nav->settingPrice("Scenery");
  u.app().game.slot("UNLOCKED").set("PLANT_7", true);
  struct Case {
    std::string tool, entry, text;
  };
  const std::vector<Case> cases = {
      {"room", "btn_Cottage", "COTTAGE ($1000)"},
      {"room", "locked_Lodge", "LODGE (LOCKED)\nNeed: <font color = '#FF0000'>5 Resort's Stars"},
      {"facility", "btn_Sauna", "SAUNA ($1200)"},
      {"facility", "locked_Icecream", "ICE CREAM ($750)"},
      {"facility", "locked_Pool", "SWIMMING POOL (LOCKED)\nNeed Resort Upgrade: <font color = '#FF0000'>Wi Fi Access"},
      {"facility", "locked_Hotdog", "HOTDOG (LOCKED)\nNeed Resort Upgrade: <font color = '#FF0000'>Wallpaper"},
      {"scenery", "btn_PLANT_1", "CANNA ($35)"},
      {"scenery", "btn_PLANT_7",
       "PALM TREE ($90)\nAfter discount(20%) = <font color = '#FF0000'>$72"},
      {"scenery", "locked_PLANT_4",
       "BAMBOO TREE (LOCKED)\nNeed: '0 Resort's Stars ' <font color = '#FF0000'>(reach 50%)"},
      {"scenery", "locked_PLANT_8", "MAPLE TREE (LOCKED)\nNeed: <font color = '#FF0000'>'3 Resort's Stars'"},
      {"tile", "btn_TILE_2", "Create TILE 2 ($25)\n<font color = '#FF0000'>WALKABLE"},
      {"tile", "btn_TILE_5", "Create GRASS (NO CORNER) ($35)\n<font color = '#FF0000'>UNWALKABLE"},
      {"tile", "bg", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    u.click(c.tool);
    // The text is compared raw, font tags included. An entry without text, such as the menu's
    // background, must leave the tooltip hidden.
    EXPECT_EQ(u.hoverEntry(menuOf(u, c.tool), c.entry), c.text);
    EXPECT_EQ(u.tip->isVisible(), !c.text.empty());
  }
}

TEST(BuildUiMenus, NewBadgesFollowTheUnlockFlags) {
  BuildUi u;
  DialogFacility& fac = *u.nav->dialog_facility;
  // An unlock while the menu is closed: the toolbar badge and the entry's.
  u.app().game.slot("UNLOCKED").set("Hotdog", true);
  u.nav->tampilkanNewIcon("Facility", "Hotdog");
  EXPECT_TRUE(u.nav->badge("Facility")->visible);
  EXPECT_TRUE(fac.newBadge("Hotdog")->visible);
  EXPECT_FALSE(fac.newBadge("Taco")->visible);
  u.click("facility");
  // Opening clears the toolbar's badge and its stored flag, but the entry keeps its own badge so
  // the player can find what is new; closing the menu clears that one.
  EXPECT_FALSE(u.nav->badge("Facility")->visible);
  EXPECT_FALSE(u.app().game["UNLOCKED_new"]["Facility"].flag());
  EXPECT_TRUE(fac.newBadge("Hotdog")->visible);
  u.click("facility");
  for (const std::string& k : fac.kinds()) EXPECT_FALSE(fac.newBadge(k)->visible) << k;

  // A plant unlocked while its menu is open: its badge at once, and every
  // plant's badge after closing, until the menu is opened and closed again.
  DialogScenery& plants = *u.nav->dialog_scenery;
  u.click("scenery");
  u.nav->tampilkanNewIcon("Scenery", "PLANT_4");
  EXPECT_TRUE(plants.newBadge("PLANT_4")->visible);
  EXPECT_FALSE(plants.newBadge("PLANT_5")->visible);
  u.click("scenery");
  for (const std::string& k : plants.kinds()) EXPECT_TRUE(plants.newBadge(k)->visible) << k;
  // This pair of clicks opens and closes the menu once more, now with no unlock in between.
  u.click("scenery");
  u.click("scenery");
  for (const std::string& k : plants.kinds()) EXPECT_FALSE(plants.newBadge(k)->visible) << k;
}

TEST(BuildUiMenus, CountBadgesShowTheBuiltNumbers) {
  BuildUi u;
  // updateData takes the number to show, not a change to it, and only the named kind's badge
  // moves: Lodge stays at 0.
  u.nav->updateData("Room", 3, "Cottage");
  u.nav->updateData("Facility", 2, "Sauna");
  u.nav->updateData("JanitorRoom", 1, "JanitorRoom");
  EXPECT_EQ(u.nav->dialog_room->countBadge("Cottage")->isi_t->text(), "3");
  EXPECT_EQ(u.nav->dialog_room->countBadge("Lodge")->isi_t->text(), "0");
  EXPECT_EQ(u.nav->dialog_facility->countBadge("Sauna")->isi_t->text(), "2");
  // The game object's counters feed them.
  u.app().game.slot("SUM").set("Gym", 4);
  // Here the 1 is a change: added to the 4 stored under SUM it makes the 5 on the badge.
  u.app().updateRealTime("Facility", 1, "Gym");
  EXPECT_EQ(u.nav->dialog_facility->countBadge("Gym")->isi_t->text(), "5");
}

TEST(BuildUiMenus, PropertyCardOfWhatIsBeingPlaced) {
  struct Case {
    std::string tool, entry, title, price, desc;
    bool palm;
  };
  const std::vector<Case> cases = {
      {"tile", "btn_TILE_7", "GRASS 2", "$35", "CAN PLANTED\nUNWALKABLE", false},
      {"tile", "btn_TILE_3", "TILE 3", "$25", "\nWALKABLE", false},
      {"scenery", "btn_PLANT_7", "PALM TREE", "$90", "", true},
      {"room", "btn_Lodge", "LODGE", "$2500", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry);
    BuildUi u;
    u.app().game.slot("UNLOCKED").set("Lodge", true);
    u.app().game.slot("UNLOCKED").set("PLANT_7", true);
    // With the discount bought, placing would cost 72, yet the card is expected to show the
    // catalogue's $90.
    if (c.palm) {
      u.app().game.slot("EXTRA").set("wallpaper", true);
      u.nav->settingPrice("Scenery");
    }
    u.click(c.tool);
    u.clickEntry(menuOf(u, c.tool), c.entry);
    auto* card = dynamic_cast<PropertyCard*>(u.app().propertyD.get());
    // Stops the test if the application holds some other kind of card, before the pointer is used.
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->title_t->text(), c.title);
    EXPECT_EQ(card->price_t->text(), c.price);
    EXPECT_EQ(card->desc_t->text(), c.desc);
    // A room's picture frame is labelled with its own name; tiles and plants take theirs from the
    // "lbl" field of the data table, looked up without the "btn_" prefix.
    const std::string label = c.tool == "room" ? "Lodge" : serbi().dataOb[c.tool == "tile" ? "Tile" : "Scenery"]
                                                               .at(c.entry.substr(4))
                                                               .at("lbl")
                                                               .text();
    EXPECT_EQ(card->pic->currentLabel(), label);
    EXPECT_TRUE(card->visible);
    // The card is visible at once but starts at its hidden place, and needs frames to slide in.
    EXPECT_DOUBLE_EQ(card->x, PropertyCard::HIDDEN_X);
    u.frames(15);
    EXPECT_DOUBLE_EQ(card->x, PropertyCard::SHOWN_X);
    EXPECT_DOUBLE_EQ(card->y, PropertyCard::SHOWN_Y);

    // Its back button ends placing with "glick"; the card is gone 0.5 s later.
    u.sounds().clear();
    MouseEvent e{MouseEventType::Click, 0, 0, card->btn_back.get(), card->btn_back.get()};
    card->btn_back->dispatchMouse(e);
    EXPECT_EQ(u.sounds().front(), "glick");
    EXPECT_FALSE(u.placing());
    // Placing ends with the click itself, while the card stays visible until its slide out is
    // over.
    EXPECT_TRUE(card->visible);
    u.frames(15);
    EXPECT_FALSE(card->visible);
  }
}

}  // namespace
}  // namespace pq::builduitest
