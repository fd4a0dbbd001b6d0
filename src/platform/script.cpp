// Input scripts: a plain-text list of input events played into the stage
// frame by frame, for headless runs and tests.
//
//   # comment
//   12 move 300 200
//   14 click 300 200
//   20 key Escape
//   30 type Hello there
//   31 screenshot out/shop.png
//   40 scale 3
//   tutorial play
//
// Lines without a frame number are directives for the whole run: `clock
// title` (frames count from the end of the program's start-up, the first
// frame of the title: the default) or `clock start` (from the program's
// first frame); `tutorial skip` (a new game starts at once, as a loaded
// one does: the default) or `tutorial play` (its opening and tutorial).
//
// `scale S` asks for the render scale S (1 to 8) as a resized window does:
// the art is drawn again in the background while play goes on; a
// screenshot after it waits for the drawing to end.
//
// A line whose first character (after blanks) is '#' is a comment; on other
// lines '#' starts a trailing comment, except in the text of `type`, which
// is the rest of the line after one space, taken as it stands.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "platform/rescale.h"
#include "platform/runtime.h"

namespace pq {

namespace {

struct KeyNameEntry {
  const char* name;
  int code;
};

constexpr KeyNameEntry kKeyNames[] = {
    {"Escape", KEY_ESCAPE}, {"Return", KEY_RETURN}, {"Space", KEY_SPACE},   {"Left", KEY_LEFT},
    {"Right", KEY_RIGHT},   {"Up", KEY_UP},         {"Down", KEY_DOWN},     {"Backspace", KEY_BACKSPACE},
    {"Delete", KEY_DELETE}, {"Tab", KEY_TAB},       {"Home", KEY_HOME},     {"End", KEY_END},
    {"Shift", KEY_SHIFT},   {"Control", KEY_CONTROL},
};

std::string lower(std::string s) {
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::vector<std::string> words(const std::string& s) {
  std::vector<std::string> out;
  std::istringstream in(s);
  std::string w;
  while (in >> w) out.push_back(w);
  return out;
}

bool parseFrame(const std::string& w, uint64_t& out) {
  if (w.empty() || w.size() > 18) return false;
  for (char c : w)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  out = std::stoull(w);
  return true;
}

bool parseCoord(const std::string& w, double& out) {
  const char* s = w.c_str();
  char* end = nullptr;
  out = std::strtod(s, &end);
  return end != s && *end == 0 && std::isfinite(out);
}

bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

int keyFromName(const std::string& name) {
  if (name.size() == 1) {
    unsigned char c = static_cast<unsigned char>(name[0]);
    if (std::isalpha(c)) return std::toupper(c);
    if (std::isdigit(c)) return c;
    return KEY_NONE;
  }
  std::string l = lower(name);
  for (auto& k : kKeyNames)
    if (lower(k.name) == l) return k.code;
  return KEY_NONE;
}

std::string keyName(int code) {
  if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) return std::string(1, static_cast<char>(code));
  for (auto& k : kKeyNames)
    if (k.code == code) return k.name;
  return {};
}

bool parseScript(const std::string& text, const std::string& fileName, std::vector<ScriptEvent>& out,
                 std::string& error) {
  ScriptSettings ignored;
  return parseScript(text, fileName, out, ignored, error);
}

bool parseScript(const std::string& text, const std::string& fileName, std::vector<ScriptEvent>& out,
                 ScriptSettings& settingsOut, std::string& error) {
  std::vector<ScriptEvent> events;
  ScriptSettings settings;
  std::istringstream in(text);
  std::string raw;
  int lineNo = 0;
  auto fail = [&](const std::string& why) {
    error = fileName + ":" + std::to_string(lineNo) + ": " + why;
    return false;
  };
  while (std::getline(in, raw)) {
    ++lineNo;
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    size_t p = 0;
    while (p < raw.size() && isBlank(raw[p])) ++p;
    if (p == raw.size() || raw[p] == '#') continue;

    // The frame number and the verb.
    size_t q = p;
    while (q < raw.size() && !isBlank(raw[q])) ++q;
    std::string frameWord = raw.substr(p, q - p);
    while (q < raw.size() && isBlank(raw[q])) ++q;
    size_t v = q;
    while (q < raw.size() && !isBlank(raw[q])) ++q;
    std::string verb = raw.substr(v, q - v);

    if (frameWord == "clock" || frameWord == "tutorial") {
      std::string rest = raw.substr(q);
      if (size_t hash = rest.find('#'); hash != std::string::npos) rest.erase(hash);
      std::vector<std::string> extra = words(rest);
      if (!extra.empty()) return fail("extra text after " + frameWord + " " + verb + ": \"" + extra[0] + "\"");
      if (frameWord == "clock" && (verb == "title" || verb == "start"))
        settings.clockFromStart = verb == "start";
      else if (frameWord == "tutorial" && (verb == "skip" || verb == "play"))
        settings.tutorial = verb == "play";
      else
        return fail(frameWord == "clock" ? "clock needs title or start" : "tutorial needs skip or play");
      continue;
    }

    ScriptEvent e{};
    e.line = lineNo;
    if (!parseFrame(frameWord, e.frame)) return fail("bad frame number \"" + frameWord + "\"");
    if (verb.empty()) return fail("missing event after the frame number");
    if (verb.rfind('#', 0) == 0) return fail("missing event after the frame number");

    if (verb == "type") {
      // The rest of the line after one space, as it stands.
      std::string rest = q < raw.size() ? raw.substr(q + 1) : std::string();
      if (rest.empty()) return fail("type needs the text to type");
      e.kind = ScriptEvent::Type;
      e.text = rest;
      events.push_back(e);
      continue;
    }

    std::string rest = raw.substr(q);
    if (size_t hash = rest.find('#'); hash != std::string::npos) rest.erase(hash);
    std::vector<std::string> args = words(rest);

    static const std::pair<const char*, ScriptEvent::Kind> pointerVerbs[] = {
        {"move", ScriptEvent::Move},
        {"press", ScriptEvent::Press},
        {"release", ScriptEvent::Release},
        {"click", ScriptEvent::Click},
    };
    static const std::pair<const char*, ScriptEvent::Kind> keyVerbs[] = {
        {"key", ScriptEvent::Key},
        {"keydown", ScriptEvent::KeyDown},
        {"keyup", ScriptEvent::KeyUp},
    };
    bool known = false;
    for (auto& [name, kind] : pointerVerbs) {
      if (verb != name) continue;
      known = true;
      if (args.size() < 2) return fail(verb + " needs X and Y");
      if (args.size() > 2) return fail("extra text after " + verb + " X Y: \"" + args[2] + "\"");
      if (!parseCoord(args[0], e.x)) return fail("bad X \"" + args[0] + "\"");
      if (!parseCoord(args[1], e.y)) return fail("bad Y \"" + args[1] + "\"");
      e.kind = kind;
    }
    for (auto& [name, kind] : keyVerbs) {
      if (verb != name) continue;
      known = true;
      if (args.empty()) return fail(verb + " needs a key name");
      if (args.size() > 1) return fail("extra text after " + verb + " " + args[0] + ": \"" + args[1] + "\"");
      e.key = keyFromName(args[0]);
      if (e.key == KEY_NONE) return fail("unknown key \"" + args[0] + "\"");
      e.kind = kind;
    }
    if (verb == "scale") {
      known = true;
      if (args.size() != 1) return fail("scale needs one number");
      if (!parseCoord(args[0], e.x) || e.x < 1 || e.x > 8) return fail("bad scale \"" + args[0] + "\" (1 to 8)");
      e.kind = ScriptEvent::Scale;
    }
    if (verb == "screenshot") {
      known = true;
      size_t b = rest.find_first_not_of(" \t");
      size_t t = rest.find_last_not_of(" \t");
      if (b == std::string::npos) return fail("screenshot needs a file name");
      e.kind = ScriptEvent::Screenshot;
      e.text = rest.substr(b, t - b + 1);
    }
    if (!known) return fail("unknown event \"" + verb + "\"");
    events.push_back(e);
  }
  std::stable_sort(events.begin(), events.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
  out = std::move(events);
  settingsOut = settings;
  return true;
}

std::vector<std::string> ScriptPlayer::apply(Stage& stage, uint64_t frame) {
  std::vector<std::string> shots;
  // Releases of last frame's clicks and key presses come first.
  for (auto& r : releaseNext_) stage.queueInput(r);
  releaseNext_.clear();
  // Every event due by this frame (frames the loop skipped are caught up).
  for (; next_ < events_.size() && events_[next_].frame <= frame; ++next_) {
    const ScriptEvent& e = events_[next_];
    RawInput in{};
    in.x = e.x;
    in.y = e.y;
    in.key = e.key;
    switch (e.kind) {
      case ScriptEvent::Move:
        in.type = RawInput::MouseMove;
        stage.queueInput(in);
        break;
      case ScriptEvent::Press:
        in.type = RawInput::MouseDown;
        stage.queueInput(in);
        break;
      case ScriptEvent::Release:
        in.type = RawInput::MouseUp;
        stage.queueInput(in);
        break;
      case ScriptEvent::Click:
        in.type = RawInput::MouseDown;
        stage.queueInput(in);
        in.type = RawInput::MouseUp;
        releaseNext_.push_back(in);
        break;
      case ScriptEvent::Key:
        in.type = RawInput::KeyDown;
        stage.queueInput(in);
        in.type = RawInput::KeyUp;
        releaseNext_.push_back(in);
        break;
      case ScriptEvent::KeyDown:
        in.type = RawInput::KeyDown;
        stage.queueInput(in);
        break;
      case ScriptEvent::KeyUp:
        in.type = RawInput::KeyUp;
        stage.queueInput(in);
        break;
      case ScriptEvent::Type:
        in.type = RawInput::Text;
        in.text = e.text;
        stage.queueInput(in);
        break;
      case ScriptEvent::Screenshot:
        shots.push_back(e.text);
        break;
      case ScriptEvent::Scale:
        requestRenderScale(e.x);
        break;
    }
  }
  return shots;
}

bool ScriptPlayer::done(uint64_t /*frame*/) const { return next_ >= events_.size() && releaseNext_.empty(); }

}  // namespace pq
