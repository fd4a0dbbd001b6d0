// The title screen: its click table, the name box's filter, the load box
// offered only with a readable save, and the developer's money control.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <tuple>

#include "pack/catalogue.h"
#include "platform/bitmap.h"
#include "platform/web.h"
#include "title_fixture.h"
#include "web_fixture.h"

namespace pq::titletest {
namespace {

// Follows parent() up to the root, so one hidden ancestor makes a clip count as hidden even when
// its own flag is set. A null argument skips the loop and returns true, which is why shown() tests
// the pointer first.
bool visibleOnStage(const DisplayObject* o) {
  for (; o; o = o->parent())
    if (!o->visible) return false;
  return true;
}

// Searches from the game object by instance name. A name that isn't found gives false, the same as
// a hidden clip, so a false result alone doesn't tell hidden from absent.
bool shown(TitleGame& g, const std::string& n) {
  DisplayObject* o = findNamed(g.app.get(), n);
  return o && visibleOnStage(o);
}

TEST(TitleMenu, OpensOnTheMainSetWithTheVersionAndTitleMusic) {
  TitleGame g;
  g.toTitle();
  EXPECT_EQ(g.app->currentFrame(), 3);
  EXPECT_EQ(g.flow->mainMenuD->currentFrame(), 27);
  // The main and link sets show together at frame 27, while the game set stays hidden until
  // "btn_playGame" is clicked.
  for (auto& n : TitleMenu::mainSet()) EXPECT_TRUE(shown(g, n)) << n;
  for (auto& n : TitleMenu::linkSet()) EXPECT_TRUE(shown(g, n)) << n;
  for (auto& n : TitleMenu::gameSet()) EXPECT_FALSE(shown(g, n)) << n;
  EXPECT_EQ(g.flow->mainMenuD->child<TextField>("version_t")->text(), "ver.1.1");
  EXPECT_TRUE(shown(g, "btn_music"));
  EXPECT_FALSE(shown(g, "btn_mute"));
  EXPECT_EQ(g.app->jenisMusic, 1u);
  EXPECT_GE(g.sound->musicStarts, 1);
  EXPECT_FALSE(g.app->mouseEnabled);
  EXPECT_TRUE(g.flow->mainMenuListening());
}

// Each row: what to do before, the control clicked (with its box), and what
// must follow.
struct ClickCase {
  // Also becomes the suffix of the generated test's name, so it must stay unique once other
  // characters have turned into underscores.
  const char* name;
  std::vector<std::string> before;  // controls clicked first, waiting for rest after each
  std::string control;
  // Narrows the search for the control: the name box and the load box both have a "btn_cancel".
  std::string box;             // "" or the box whose button it is
  // 27 is where the main set rests, 38 the game set, and 49 the menu while the name box, load box
  // or options are open.
  int menuFrame;               // the title menu's resting frame afterwards
  std::string visibleAfter;    // a clip that shows afterwards ("" none)
  std::string hiddenAfter;     // a clip that is hidden afterwards ("" none)
  // Compared with the first effect after the click only; "" demands that no effect was played at
  // all.
  std::string sound;           // the effect it plays ("" none)
  // Only the first request is compared, and on both its flags: -1 needs out set and in clear, 1
  // the reverse.
  int fade;                    // -1 fade out, 1 fade in, 0 no fade request
  std::string url;             // the page it opens ("" none)
};
// googletest finds this by overload and prints the row with it when a case fails.
void PrintTo(const ClickCase& c, std::ostream* os) {
  *os << c.name << ": click " << c.control << " -> menu frame " << c.menuFrame;
}

class TitleClicks : public ::testing::TestWithParam<ClickCase> {};

TEST_P(TitleClicks, DoWhatTheTableSays) {
  const ClickCase& c = GetParam();
  // Both helpers are declared before the game, so they are destroyed after it and are still there
  // while it shuts down.
  webtest::PageAddresses addresses;
  webtest::RecordingOpener opener;
  TitleGame g;
  g.toTitle();
  for (auto& b : c.before) {
    // An ASSERT, because a setup click that misses would leave the menu in another state and make
    // the checks below meaningless.
    ASSERT_TRUE(g.click(b)) << b;
    g.waitForMenuRest();
  }
  // Drops what the setup clicks recorded. In "cancelName", opening the name box has already asked
  // for a fade out; left in the list, it would be the front entry instead of the fade in that the
  // row expects.
  g.sound->clear();
  DisplayObject* within = c.box.empty() ? nullptr : findNamed(g.app.get(), c.box);
  ASSERT_TRUE(g.click(c.control, within)) << c.control;
  g.waitForMenuRest();
  EXPECT_EQ(g.flow->mainMenuD->currentFrame(), c.menuFrame);
  if (!c.visibleAfter.empty()) {
    EXPECT_TRUE(shown(g, c.visibleAfter)) << c.visibleAfter;
  }
  if (!c.hiddenAfter.empty()) {
    EXPECT_FALSE(shown(g, c.hiddenAfter)) << c.hiddenAfter;
  }
  if (c.sound.empty()) {
    EXPECT_TRUE(g.sound->sounds.empty());
  } else {
    ASSERT_FALSE(g.sound->sounds.empty());
    EXPECT_EQ(g.sound->sounds.front(), c.sound);
  }
  if (c.fade == 0) {
    EXPECT_TRUE(g.sound->fades.empty());
  } else {
    ASSERT_FALSE(g.sound->fades.empty());
    EXPECT_EQ(g.sound->fades.front().in, c.fade > 0);
    EXPECT_EQ(g.sound->fades.front().out, c.fade < 0);
  }
  if (c.url.empty()) {
    EXPECT_TRUE(opener.opened.empty());
  } else {
    EXPECT_EQ(opener.opened, std::vector<std::string>{c.url});
  }
}

// Paths from the main set: the first rests at frame 38, the second goes on to 49 with the name box
// open.
const std::vector<std::string> kGameSet = {"btn_playGame"};
const std::vector<std::string> kNameBox = {"btn_playGame", "btn_newGame"};

// Read "back" as an example: the setup click on "btn_playGame" takes the menu from 27 to 38, then
// "btn_back" must bring it to 27 again with "btn_playGame" shown, "btn_newGame" hidden and
// "click1" played. The "version text" row is the control that does nothing: no sound, no fade, no
// page, same frame.
INSTANTIATE_TEST_SUITE_P(
    Table, TitleClicks,
    ::testing::Values(
        ClickCase{"play", {}, "btn_playGame", "", 38, "btn_newGame", "btn_playGame", "click1", 0, ""},
        ClickCase{"back", kGameSet, "btn_back", "", 27, "btn_playGame", "btn_newGame", "click1", 0, ""},
        ClickCase{"newGame", kGameSet, "btn_newGame", "", 49, "BoxInputName", "btn_load", "click1", -1, ""},
        ClickCase{"cancelName", kNameBox, "btn_cancel", "BoxInputName", 38, "btn_newGame", "BoxInputName", "click1",
                  1, ""},
        ClickCase{"options", {}, "btn_option", "", 49, "optionD1", "btn_playGame", "click1", 0, ""},
        ClickCase{"credits", {}, "btn_credit", "", 27, "creditD", "", "click1", 0, ""},
        ClickCase{"more", {}, "btn_more", "", 27, "", "", "click1", 0, webtest::kSponsorSite},
        ClickCase{"sponsor", {}, "btn_sponsor", "", 27, "", "", "click1", 0, webtest::kSponsorSite},
        ClickCase{"developer", {}, "btn_developer", "", 27, "", "", "click1", 0, webtest::kStudioSite},
        ClickCase{"version text", {}, "version_t", "", 27, "btn_playGame", "", "", 0, ""}),
    [](const ::testing::TestParamInfo<ClickCase>& info) {
      // googletest accepts only letters, digits and underscores here, so "version text" becomes
      // "version_text". The cast matters because isalnum is undefined for negative char values.
      std::string s = info.param.name;
      for (char& ch : s)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return s;
    });

// The credits' text scrolls in their window once they play, and plays from
// the top again when they are opened again.
TEST(TitleMenu, CreditsScrollTheirTextEachTimeTheyOpen) {
  TitleGame g;
  g.toTitle();
  // Copies the pixels, so that an earlier picture can be compared after the bitmap has been
  // redrawn. The clip is looked up anew on each call, and a missing or hidden one gives an empty
  // vector.
  auto window = [&] {
    auto* teks = dynamic_cast<Bitmap*>(findNamed(g.flow->creditD.get(), "teks"));
    return teks && teks->data && shown(g, "teks")
               ? std::vector<uint32_t>(teks->data->pixels(),
                                       teks->data->pixels() + teks->data->pixelWidth() * teks->data->pixelHeight())
               : std::vector<uint32_t>{};
  };
  // False for an empty vector too, so the ASSERT on the first picture also fails when the text
  // isn't showing.
  auto inked = [](const std::vector<uint32_t>& px) {
    return std::any_of(px.begin(), px.end(), [](uint32_t p) { return p != 0; });
  };
  g.click("btn_credit");
  g.step(90);
  const std::vector<uint32_t> first = window();
  ASSERT_TRUE(inked(first));
  g.step(30);
  const std::vector<uint32_t> later = window();
  // Needed beside the comparison below: an empty picture would differ from the first one as well.
  EXPECT_TRUE(inked(later));
  EXPECT_NE(later, first);
  g.click("btn_close", g.flow->creditD.get());
  g.step(30);
  EXPECT_FALSE(shown(g, "teks"));
  g.click("btn_credit");
  // The same 90 steps as after the first opening. The pictures can only match if the scroll
  // restarted from the top and moves by the step.
  g.step(90);
  EXPECT_EQ(window(), first);
}

// A change of render scale while the credits scroll: their text is drawn
// again at the new scale, as sharp as credits opened there.
TEST(TitleMenu, CreditsScrollingThroughAChangeOfScaleAreDrawnAgainAtTheNewScale) {
  TitleGame g;
  g.toTitle();
  g.click("btn_credit");
  g.step(30);
  auto* teks = dynamic_cast<Bitmap*>(findNamed(g.flow->creditD.get(), "teks"));
  ASSERT_TRUE(teks && teks->data);
  // The render scale is static and shared with the other tests in the process, so it is put back
  // before the check. The bitmap's scale must be read before that.
  const double old = DisplayObject::renderScale();
  DisplayObject::setRenderScale(old + 1);
  g.step(1);
  // Reads the bitmap through the clip again, since the redraw may have replaced it. Without one,
  // the 0 fails the check instead of crashing.
  const double now = teks->data ? teks->data->scale() : 0;
  DisplayObject::setRenderScale(old);
  EXPECT_DOUBLE_EQ(now, old + 1);
}

TEST(TitleMenu, ClosingTheTitleOptionsReturnsToTheMainSet) {
  TitleGame g;
  g.toTitle();
  g.click("btn_option");
  g.waitForMenuRest();
  ASSERT_TRUE(g.flow->optionD1->visible);
  EXPECT_TRUE(g.flow->optionD1->child<WaitScreen>("layar")->visible);
  g.click("btn_close", g.flow->optionD1.get());
  g.waitForMenuRest();
  EXPECT_FALSE(g.flow->optionD1->visible);
  EXPECT_EQ(g.flow->mainMenuD->currentFrame(), 27);
  EXPECT_TRUE(shown(g, "btn_playGame"));
}

TEST(TitleMenu, MuteToggleSilencesAndUnmuteRestoresFullVolumes) {
  TitleGame g;
  g.toTitle();
  // Values other than 1, so the checks after unmuting show that full volume is set and the earlier
  // levels don't come back.
  g.app->musicVol = 0.3;
  g.app->sfxVol = 0.6;
  g.click("btn_music");
  EXPECT_TRUE(g.app->isMuteAll);
  EXPECT_TRUE(shown(g, "btn_mute"));
  EXPECT_FALSE(shown(g, "btn_music"));
  EXPECT_EQ(g.sound->soundVolumes.back(), 0);
  EXPECT_EQ(g.sound->musicVolumes.back(), 0);
  // Muted: the click itself is silent.
  EXPECT_TRUE(g.sound->sounds.empty());
  g.click("btn_mute");
  EXPECT_FALSE(g.app->isMuteAll);
  EXPECT_EQ(g.app->musicVol, 1);
  EXPECT_EQ(g.app->sfxVol, 1);
  EXPECT_EQ(g.sound->musicVolumes.back(), 1);
  EXPECT_TRUE(shown(g, "btn_music"));
}

TEST(TitleNameBox, ProposesADefaultNameSelectedWithTheFocus) {
  TitleGame g;
  g.toTitle();
  g.click("btn_playGame");
  g.waitForMenuRest();
  g.click("btn_newGame");
  TextField* input = g.flow->boxInputName->input();
  ASSERT_TRUE(g.flow->boxInputName->visible);
  EXPECT_FALSE(input->text().empty());
  EXPECT_EQ(input->text(), g.app->playerName);
  // The proposal is drawn from the catalogue's resort names, so the test checks membership rather
  // than one fixed name.
  bool known = false;
  for (const Value& n : serbi().resortName.items()) known |= n.text() == input->text();
  EXPECT_TRUE(known) << input->text();
  EXPECT_TRUE(input->focused());
  EXPECT_EQ(input->selectionBegin(), 0);
  EXPECT_EQ(input->selectionEnd(), static_cast<int>(input->text().size()));
}

// Refused characters are dropped one by one and the rest closes up: "Sun 123 Side!" loses its
// digits and "!" but keeps both spaces, hence the double space. The two-byte accented letter goes
// as a whole. Of the 26 letters the first 20 stay, up to T.
TEST(TitleNameBox, AcceptsLettersAndSpacesOnlyUpToTheLimit) {
  struct Case {
    std::string typed, kept;
  } cases[] = {
      {"Coral Bay", "Coral Bay"},
      {"Sun 123 Side!", "Sun  Side"},
      {"caf\xC3\xA9-bar_7", "cafbar"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOPQRST"},
  };
  TitleGame g;
  g.toTitle();
  g.click("btn_playGame");
  g.waitForMenuRest();
  g.click("btn_newGame");
  TextField* input = g.flow->boxInputName->input();
  for (auto& c : cases) {
    // Starts each case from an empty field; leftover text would count towards the limit of 20.
    input->setText("");
    input->setSelection(0, 0);
    input->setFocus();
    g.type(c.typed);
    EXPECT_EQ(input->text(), c.kept) << c.typed;
  }
}

// The columns of a text field's drawn pixels, in the field's own units:
// where its ink begins and ends (begin > end: no ink).
std::pair<double, double> inkColumns(const TextField& f) {
  // The bitmap is drawn at its own scale, so one pixel is 1/scale field units wide. With scale 2
  // and origin 0, ink in pixel columns 10 to 19 gives begin 5 and end 10.
  const Content c = f.content();
  double begin = 1e9, end = -1e9;
  if (!c.bitmap) return {begin, end};
  const double unit = 1 / c.bitmap->scale();
  for (int y = 0; y < c.bitmap->pixelHeight(); ++y)
    for (int x = 0; x < c.bitmap->pixelWidth(); ++x)
      if (c.bitmap->pixels()[y * c.bitmap->pixelWidth() + x] >> 24) {
        // The left edge of the pixel counts for the beginning and its right edge, x + 1, for the
        // end.
        begin = std::min(begin, c.origin.x + x * unit);
        end = std::max(end, c.origin.x + (x + 1) * unit);
      }
  return {begin, end};
}

// The name box opened from the title menu, its whole proposal selected in
// the focused field.
TextField* nameBoxSelected(TitleGame& g) {
  g.toTitle();
  g.click("btn_playGame");
  g.waitForMenuRest();
  g.click("btn_newGame");
  TextField* input = g.flow->boxInputName->input();
  // 100 lies beyond the 20 letters that typing can reach, so the range covers the whole proposal
  // and the next key replaces it.
  input->setSelection(0, 100);
  input->setFocus();
  return input;
}

TEST(TitleNameBox, ALongNameStaysInsideItsFieldWithTheCaretInView) {
  TitleGame g;
  TextField* input = nameBoxSelected(g);
  g.type(std::string(20, 'W'));
  ASSERT_EQ(input->text(), std::string(20, 'W'));
  // Guards the test itself: a name that fits would pass the bounds below without any scrolling.
  ASSERT_GT(input->textWidth(), input->boxWidth + 40) << "the name should be longer than its field";
  // Typed to its end: the end shows, at the right of the field.
  auto [begin, end] = inkColumns(*input);
  EXPECT_GE(begin, 0);
  EXPECT_LE(end, input->boxWidth);
  // Also catches a field with no ink, whose end of -1e9 would pass the two checks above.
  EXPECT_GT(end, input->boxWidth - 30);
  // Back at the start: its first letters show from the left.
  RawInput home = raw(RawInput::KeyDown);
  home.key = KEY_HOME;
  g.stage.queueInput(home);
  g.step();
  ASSERT_EQ(input->caret(), 0);
  std::tie(begin, end) = inkColumns(*input);
  EXPECT_GE(begin, 0);
  EXPECT_LT(begin, 6);
  EXPECT_LE(end, input->boxWidth);
}

TEST(TitleNameBox, TheTypedNameBecomesTheResortNameEvenWhenEmpty) {
  for (std::string name : {std::string("Lagoon Palms"), std::string()}) {
    TitleGame g;
    TextField* input = nameBoxSelected(g);
    // Typing an empty string would leave the proposal in place, so the selection is deleted with a
    // backspace instead.
    if (name.empty()) {
      RawInput back = raw(RawInput::KeyDown);
      back.key = KEY_BACKSPACE;
      g.stage.queueInput(back);
      g.step();
    } else {
      g.type(name);
    }
    ASSERT_EQ(input->text(), name);
    g.click("btn_ok", g.flow->boxInputName.get());
    EXPECT_EQ(g.app->playerName, name);
    EXPECT_FALSE(g.flow->mainMenuListening());
    EXPECT_EQ(g.app->currentLabel(), "pre_load");
  }
}

TEST(TitleNameBox, CancellingAndReopeningDrawsANewName) {
  TitleGame g(false, 11);
  g.toTitle();
  g.click("btn_playGame");
  g.waitForMenuRest();
  // A set, because a draw may repeat an earlier name: eight openings need only give two different
  // ones.
  std::set<std::string> names;
  for (int i = 0; i < 8; ++i) {
    g.click("btn_newGame");
    g.waitForMenuRest();
    names.insert(g.flow->boxInputName->input()->text());
    g.click("btn_cancel", g.flow->boxInputName.get());
    g.waitForMenuRest();
    EXPECT_FALSE(g.flow->boxInputName->visible);
  }
  EXPECT_GT(names.size(), 1u);
}

TEST(TitleLoad, WithoutASaveTheLoadButtonIsDarkAndDead) {
  TitleGame g;
  g.toTitle();
  g.click("btn_playGame");
  g.waitForMenuRest();
  Button* load = g.flow->mainMenuD->button("btn_load");
  EXPECT_FALSE(g.app->adaSave);
  EXPECT_FALSE(load->mouseEnabled);
  EXPECT_EQ(load->colorTransform, darkTint());
  g.sound->clear();
  // The result is left unchecked on purpose: the click is meant to have no effect, which the lines
  // below verify.
  g.click("btn_load");
  g.waitForMenuRest();
  EXPECT_FALSE(g.flow->boxLoadGame->visible);
  EXPECT_EQ(g.flow->mainMenuD->currentFrame(), 38);
  EXPECT_TRUE(g.sound->sounds.empty());
  EXPECT_FALSE(g.flow->saveNote->visible);
}

TEST(TitleLoad, AReadableSaveOffersItsNameAndTheNextDay) {
  TitleGame g;
  // Stored before toTitle(), so the save is already there when the title is entered.
  storeSavedGame(g.folder.path(), "SUNNY SANDS", 3);
  g.toTitle();
  ASSERT_TRUE(g.app->adaSave);
  g.click("btn_playGame");
  g.waitForMenuRest();
  Button* load = g.flow->mainMenuD->button("btn_load");
  EXPECT_TRUE(load->mouseEnabled);
  EXPECT_TRUE(load->colorTransform.identity());
  g.click("btn_load");
  g.waitForMenuRest();
  ASSERT_TRUE(g.flow->boxLoadGame->visible);
  EXPECT_EQ(g.flow->boxLoadGame->player()->text(), "SUNNY SANDS");
  // The save holds day 3 and the box names the day to be played next, 3 + 1.
  EXPECT_EQ(g.flow->boxLoadGame->dayText()->text(), "DAY-4");
  EXPECT_EQ(g.flow->mainMenuD->currentFrame(), 49);
  // Cancel returns to the game set, the load box hidden.
  g.click("btn_cancel", g.flow->boxLoadGame.get());
  g.waitForMenuRest();
  EXPECT_FALSE(g.flow->boxLoadGame->visible);
  EXPECT_EQ(g.flow->mainMenuD->currentFrame(), 38);
}

TEST(TitleLoad, AnUnreadableSaveIsToldAndNotOffered) {
  TitleGame g;
  storeSavedGame(g.folder.path(), "SUNNY SANDS", 3);
  std::string path = g.app->myCookies.path();
  std::string bytes = apptest::readBytes(path);
  // Cut to half its length, the save can't be read. No backup day was passed to storeSavedGame
  // here, and the state becomes Unreadable rather than FromBackup.
  apptest::writeBytes(path, bytes.substr(0, bytes.size() / 2));
  g.toTitle();
  EXPECT_EQ(g.app->savedGameState, SavedGameState::Unreadable);
  EXPECT_FALSE(g.app->adaSave);
  EXPECT_TRUE(shown(g, "saveNote"));
  EXPECT_EQ(g.flow->saveNote->child<TextField>("note_t")->text(), "The saved resort could not be read.");
  g.click("btn_playGame");
  g.waitForMenuRest();
  EXPECT_FALSE(g.flow->mainMenuD->button("btn_load")->mouseEnabled);
  // Nothing was lost: the damaged file was moved aside, not overwritten.
  ASSERT_FALSE(g.app->savedGameSetAside.empty());
  EXPECT_EQ(apptest::readBytes(g.app->savedGameSetAside), bytes.substr(0, bytes.size() / 2));
}

// The stored resort is refused and its backup reads: the title offers the
// backup (the day before) and says so; the refused file stays aside.
TEST(TitleLoad, ARefusedSaveGivesWayToItsBackup) {
  TitleGame g;
  // Day 3 is the save and day 2 its backup. Once the save is cut short, the box offers 2 + 1,
  // "DAY-3".
  storeSavedGame(g.folder.path(), "SUNNY SANDS", 3, 2);
  const std::string path = g.app->myCookies.path();
  const std::string damaged = apptest::readBytes(path).substr(0, 100);
  apptest::writeBytes(path, damaged);
  g.toTitle();
  EXPECT_EQ(g.app->savedGameState, SavedGameState::FromBackup);
  EXPECT_TRUE(g.app->adaSave);
  EXPECT_TRUE(shown(g, "saveNote"));
  EXPECT_EQ(g.flow->saveNote->child<TextField>("note2_t")->text(),
            "It was put aside. The save of the day before is offered.");
  EXPECT_EQ(apptest::readBytes(g.app->savedGameSetAside), damaged);
  g.click("btn_playGame");
  g.waitForMenuRest();
  g.click("btn_load");
  g.waitForMenuRest();
  ASSERT_TRUE(g.flow->boxLoadGame->visible);
  EXPECT_EQ(g.flow->boxLoadGame->dayText()->text(), "DAY-3");
  g.click("btn_ok", g.flow->boxLoadGame.get());
  g.waitForPlay();
  EXPECT_EQ(g.app->day, 2u);  // its report first, then day 3
  EXPECT_EQ(g.app->playerName, "SUNNY SANDS");
}

// While a refused file lies aside, a new resort never overwrites the saves
// of the old one: they are kept under their own names.
TEST(TitleLoad, ANewResortAfterARefusalKeepsTheOldResortsSaves) {
  TitleGame g;
  storeSavedGame(g.folder.path(), "SUNNY SANDS", 3, 2);
  const std::string path = g.app->myCookies.path();
  // Read before the new resort starts saving, as the reference for the kept copy.
  const std::string backup = apptest::readBytes(g.app->myCookies.backupPath());
  apptest::writeBytes(path, "{");
  g.toTitle();
  ASSERT_EQ(g.app->savedGameState, SavedGameState::FromBackup);
  g.startNewGame("NEW SANDS");
  g.waitForPlay();
  // Sets the day by hand and saves three times, enough for the new resort's own saves to reach the
  // backup path.
  for (uint32_t day = 1; day <= 3; ++day) {
    g.app->day = day;
    g.app->autoSaved();
    ASSERT_FALSE(g.app->lastSaveFailed) << g.app->lastSaveError;
  }
  // The old backup's bytes must survive under the ".kept-1" name while the backup path itself now
  // holds something else.
  EXPECT_EQ(apptest::readBytes(path + ".kept-1"), backup);
  EXPECT_NE(apptest::readBytes(g.app->myCookies.backupPath()), backup);
}

TEST(TitleDeveloper, TheMoneyControlExistsOnlyInDeveloperRuns) {
  {
    TitleGame g;
    g.toTitle();
    EXPECT_EQ(findNamed(g.app.get(), "btn_cheat"), nullptr);
    // Calls the click handler directly, past the absent button, to show that the handler refuses
    // the name as well.
    g.flow->clickTitle("btn_cheat");
    EXPECT_EQ(g.app->cheatPlus, 0u);
  }
  TitleGame g(true);
  g.toTitle();
  ASSERT_NE(findNamed(g.app.get(), "btn_cheat"), nullptr);
  g.sound->clear();
  for (int i = 0; i < 3; ++i) g.click("btn_cheat");
  // Three clicks add 10000 each. The new resort then opens with 40000: these 30000 on top of
  // 10000.
  EXPECT_EQ(g.app->cheatPlus, 30000u);
  EXPECT_TRUE(g.sound->sounds.empty());
  g.startNewGame("CHEAT COVE");
  g.waitForPlay();
  EXPECT_EQ(g.app->money, 40000);
  // Cleared at every title entry, also when only leaving a game.
  g.flow->BackToCover();
  EXPECT_EQ(g.app->cheatPlus, 0u);
}

}  // namespace
}  // namespace pq::titletest
