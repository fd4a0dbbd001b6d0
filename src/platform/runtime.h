// The program's run: options, the window or headless loop, the scripted
// player and screenshots.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/stage.h"

namespace pq {

struct RunOptions {
  bool headless = false;
  std::optional<uint64_t> frames;  // quit after N frames
  std::string script;              // script file
  std::string screenshot;          // PNG at the end
  std::string userData;
  std::optional<uint64_t> seed;
  double scale = 0;  // render scale; 0: 1 headless, window pixel scale otherwise
  bool developer = false;
  std::vector<std::string> extra;  // options the game reads itself
  // A new game plays its opening and its tutorial (the command line's
  // default); a scripted player has them only with `tutorial play`.
  bool tutorial = false;
  // Scripted frames and --frames count from the program's first frame
  // (`clock start`) instead of from the end of its start-up.
  bool clockFromStart = false;
};

// What a script's directive lines ask of the run (lines without a frame
// number): `clock title` (default) or `clock start`, `tutorial skip`
// (default) or `tutorial play`.
struct ScriptSettings {
  bool clockFromStart = false;
  bool tutorial = false;
};

// Parses the command line; on error returns nullopt and sets message.
// --help and --version set message and return nullopt with exitCode 0.
std::optional<RunOptions> parseOptions(int argc, char** argv, std::string& message, int& exitCode);
std::string usageText();

// One scripted event: applied at the start of its frame.
struct ScriptEvent {
  uint64_t frame;
  enum Kind { Move, Press, Release, Click, Key, KeyDown, KeyUp, Type, Screenshot, Scale } kind;
  double x = 0, y = 0;  // a pointer's place; x: the render scale asked for
  int key = 0;
  std::string text;  // typed text or screenshot path
  int line = 0;
};
// Parses a script; on a bad line returns false with "FILE:LINE: why".
bool parseScript(const std::string& text, const std::string& fileName, std::vector<ScriptEvent>& out,
                 std::string& error);
bool parseScript(const std::string& text, const std::string& fileName, std::vector<ScriptEvent>& out,
                 ScriptSettings& settings, std::string& error);

// Feeds script events into the stage frame by frame.
class ScriptPlayer {
 public:
  explicit ScriptPlayer(std::vector<ScriptEvent> events) : events_(std::move(events)) {}
  // Applies the events of this frame (before the stage steps). Screenshot
  // events are returned for after the frame is drawn.
  std::vector<std::string> apply(Stage& stage, uint64_t frame);
  bool done(uint64_t frame) const;

 private:
  std::vector<ScriptEvent> events_;
  size_t next_ = 0;
  std::vector<RawInput> releaseNext_;
};

// Draws the stage into a bitmap of 640 by 480 units at the given scale.
bool renderStageToPng(Stage& stage, const std::string& path, double scale = 0);

// Runs the program: makes the stage, calls setup to put the game on it
// (with the options as the script's directives leave them), then steps
// frames (in a window, or headless as fast as possible) until quit. While
// the stage is starting up (Stage::startingUp) the scripted player and
// --frames wait, unless the script counts from the start. Returns the exit
// code.
int run(const RunOptions& opts, const std::function<void(Stage&, const RunOptions&)>& setup);
void requestQuit();

}  // namespace pq
