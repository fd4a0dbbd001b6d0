/*
 * Turns script text into events and plays them into a stage, checking both halves. parseScript
 * reads one event or directive per line, orders the events by frame and, on failure, reports the
 * file and line. ScriptPlayer then takes the parsed events: the caller runs apply for a frame and
 * then steps the stage, and apply returns the names of the screenshots due. A click or a key press
 * is spread over two frames, so the tests step the stage between the two halves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display_fixture.h"
#include "platform/runtime.h"
#include "platform/stage.h"

using namespace pq;

TEST(ScriptParse, GoodLines) {
  struct Row {
    const char* line;
    uint64_t frame;
    ScriptEvent::Kind kind;
    double x, y;
    int key;
    const char* text;
  };
  // A '#' starts a comment except after type, where it belongs to the text. Only one space after
  // type is a separator, so "11 type  two spaces" keeps a leading space in its text. The last row
  // ends in a carriage return, as a file with Windows line ends would, and must still parse.
  const Row rows[] = {
      {"5 move 10 20", 5, ScriptEvent::Move, 10, 20, 0, ""},
      {"  6\tpress 1.5 -2  # trailing comment", 6, ScriptEvent::Press, 1.5, -2, 0, ""},
      {"7 release 639 479", 7, ScriptEvent::Release, 639, 479, 0, ""},
      {"8 click 3 4", 8, ScriptEvent::Click, 3, 4, 0, ""},
      {"9 key Escape", 9, ScriptEvent::Key, 0, 0, KEY_ESCAPE, ""},
      {"9 key a", 9, ScriptEvent::Key, 0, 0, 'A', ""},
      {"10 keydown Left", 10, ScriptEvent::KeyDown, 0, 0, KEY_LEFT, ""},
      {"10 keyup 7", 10, ScriptEvent::KeyUp, 0, 0, '7', ""},
      {"11 type Hello # not a comment", 11, ScriptEvent::Type, 0, 0, 0, "Hello # not a comment"},
      {"11 type  two spaces", 11, ScriptEvent::Type, 0, 0, 0, " two spaces"},
      {"12 screenshot out/shop.png", 12, ScriptEvent::Screenshot, 0, 0, 0, "out/shop.png"},
      {"0 move 0 0\r", 0, ScriptEvent::Move, 0, 0, 0, ""},
  };
  for (const Row& r : rows) {
    std::vector<ScriptEvent> out;
    std::string err;
    ASSERT_TRUE(parseScript(r.line, "s.txt", out, err)) << r.line << ": " << err;
    ASSERT_EQ(out.size(), 1u) << r.line;
    const ScriptEvent& e = out[0];
    EXPECT_EQ(e.frame, r.frame) << r.line;
    EXPECT_EQ(e.kind, r.kind) << r.line;
    EXPECT_EQ(e.x, r.x) << r.line;
    EXPECT_EQ(e.y, r.y) << r.line;
    EXPECT_EQ(e.key, r.key) << r.line;
    EXPECT_EQ(e.text, r.text) << r.line;
    EXPECT_EQ(e.line, 1) << r.line;
  }
}

TEST(ScriptParse, CommentsBlankLinesAndStableOrder) {
  const std::string text =
      "# a script\n"
      "\n"
      "20 key Space\n"
      "   # indented comment\n"
      "10 move 1 1\n"
      "20 key Return\n"
      "10 press 1 1\n";
  std::vector<ScriptEvent> out;
  std::string err;
  ASSERT_TRUE(parseScript(text, "s.txt", out, err)) << err;
  ASSERT_EQ(out.size(), 4u);
  EXPECT_EQ(out[0].line, 5);  // frame 10, in file order
  EXPECT_EQ(out[1].line, 7);
  EXPECT_EQ(out[2].line, 3);  // frame 20
  EXPECT_EQ(out[3].line, 6);
}

TEST(ScriptParse, BadLinesNameFileAndLine) {
  struct Row {
    const char* line;
    const char* message;
  };
  const Row rows[] = {
      {"x move 1 2", "bad frame number \"x\""},
      {"-3 move 1 2", "bad frame number \"-3\""},
      {"12", "missing event after the frame number"},
      {"12 # nothing", "missing event after the frame number"},
      {"12 jump 1 2", "unknown event \"jump\""},
      {"12 move 1", "move needs X and Y"},
      {"12 click 1 2 3", "extra text after click X Y: \"3\""},
      {"12 press one 2", "bad X \"one\""},
      {"12 release 1 nan", "bad Y \"nan\""},
      {"12 key", "key needs a key name"},
      {"12 key Enterprise", "unknown key \"Enterprise\""},
      {"12 keydown A B", "extra text after keydown A: \"B\""},
      {"12 type", "type needs the text to type"},
      {"12 screenshot", "screenshot needs a file name"},
  };
  for (const Row& r : rows) {
    std::vector<ScriptEvent> out{ScriptEvent{}};
    std::string err;
    EXPECT_FALSE(parseScript(std::string("1 move 0 0\n") + r.line + "\n", "run.txt", out, err)) << r.line;
    EXPECT_EQ(err, std::string("run.txt:2: ") + r.message) << r.line;
    EXPECT_EQ(out.size(), 1u) << "output kept on failure: " << r.line;
  }
}

TEST(ScriptParse, DirectivesSetTheRunAndTakeNoFrame) {
  struct Row {
    const char* text;
    bool fromStart, tutorial;
  };
  // Without a directive both settings end up false, whatever they held before. When a directive is
  // repeated the last one wins: "tutorial play" and then "tutorial skip" gives false.
  const Row rows[] = {
      {"1 move 0 0\n", false, false},
      {"clock start\n1 move 0 0\n", true, false},
      {"clock title  # the default\ntutorial play\n", false, true},
      {"tutorial play\ntutorial skip\nclock start\n", true, false},
  };
  for (const Row& r : rows) {
    std::vector<ScriptEvent> out;
    ScriptSettings settings;
    settings.tutorial = settings.clockFromStart = true;  // overwritten
    std::string err;
    ASSERT_TRUE(parseScript(r.text, "s.txt", out, settings, err)) << r.text << err;
    EXPECT_EQ(settings.clockFromStart, r.fromStart) << r.text;
    EXPECT_EQ(settings.tutorial, r.tutorial) << r.text;
  }
  const std::pair<const char*, const char*> bad[] = {
      {"clock soon", "s.txt:1: clock needs title or start"},
      {"tutorial", "s.txt:1: tutorial needs skip or play"},
      {"tutorial play now", "s.txt:1: extra text after tutorial play: \"now\""},
  };
  for (auto& [line, message] : bad) {
    std::vector<ScriptEvent> out;
    ScriptSettings settings;
    std::string err;
    EXPECT_FALSE(parseScript(line, "s.txt", out, settings, err)) << line;
    EXPECT_EQ(err, message);
  }
}

// The listed names are the spellings that keyName gives back. Lookup also takes lower case, so
// "escape" and "q" are found. An unknown or empty name gives KEY_NONE, and a code without a name
// gives an empty string.
TEST(ScriptKeys, NamesRoundTrip) {
  for (const char* n : {"Escape", "Return", "Space", "Left", "Right", "Up", "Down", "Backspace", "Delete", "Tab",
                        "Home", "End", "A", "Z", "0", "9"})
    EXPECT_EQ(keyName(keyFromName(n)), n);
  EXPECT_EQ(keyFromName("escape"), KEY_ESCAPE);
  EXPECT_EQ(keyFromName("q"), 'Q');
  EXPECT_EQ(keyFromName("?"), KEY_NONE);
  EXPECT_EQ(keyFromName(""), KEY_NONE);
  EXPECT_EQ(keyName(12345), "");
}

// The log records what the stage delivers, with "v" for a key going down and "^" for it coming up,
// so one string checks both the events and their order.
TEST(ScriptPlayer, FeedsTheStageAndReleasesNextFrame) {
  std::vector<ScriptEvent> events;
  std::string err;
  ASSERT_TRUE(parseScript("1 click 50 60\n"
                          "1 screenshot a.png\n"
                          "2 key Escape\n"
                          "4 move 7 8\n"
                          "4 screenshot b.png\n",
                          "s", events, err))
      << err;
  Stage stage;
  auto box = pq::testing::makeBox("box", 40, 40, 40, 40);
  stage.addChild(box);
  std::string log;
  box->onDown([&](MouseEvent&) { log += "down "; });
  box->onClick([&](MouseEvent&) { log += "click "; });
  stage.addKeyHandler(&log, [&](const KeyEvent& k) { log += keyName(k.keyCode) + (k.down ? "v " : "^ "); });

  ScriptPlayer player(events);
  EXPECT_EQ(player.apply(stage, 1), (std::vector<std::string>{"a.png"}));
  stage.step();
  EXPECT_EQ(log, "down ");
  EXPECT_EQ(stage.pointerX(), 50);
  EXPECT_TRUE(stage.buttonDown());
  // Frame 2 lets go of the button pressed in frame 1, which completes the click, before it sends
  // its own Escape press.
  EXPECT_TRUE(player.apply(stage, 2).empty());
  stage.step();
  EXPECT_EQ(log, "down click Escapev ");
  // Escape still has to come up in frame 3 and the events of frame 4 are waiting, so the player
  // isn't done.
  EXPECT_FALSE(player.done(3));
  player.apply(stage, 3);
  stage.step();
  EXPECT_EQ(log, "down click Escapev Escape^ ");
  // A skipped frame is caught up.
  EXPECT_EQ(player.apply(stage, 9), (std::vector<std::string>{"b.png"}));
  stage.step();
  EXPECT_EQ(stage.pointerY(), 8);
  EXPECT_TRUE(player.done(10));
}
