// The program's run: command line, the window loop and the headless loop.
#include "platform/runtime.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "platform/bitmap.h"
#include "platform/contextmenu.h"
#include "platform/render.h"
#include "platform/rescale.h"
#include "platform/sound.h"
#include "platform/text.h"
#include "platform/web.h"

namespace pq {

namespace {

// Set by requestQuit and read at the top of both frame loops, so the frame under way is finished
// first and the final screenshot is still written. run clears it on entry, so a quit asked for
// before that is lost.
std::atomic<bool> g_quit{false};

constexpr const char* PROGRAM = "palmquay";
// The bound parseScale refuses beyond. The help for a bad --scale names the 8 in its own text, and
// requestRenderScale clamps to a maximum of its own, so the three change together.
constexpr double MAX_SCALE = 8;
// The time a window's frame spends drawing art again at a new scale.
constexpr double ART_BUDGET_MS = 8;

// The digit test comes first because strtoull itself accepts spaces and signs, and would turn "-1"
// into a huge count. Nineteen digits reach at most 9999999999999999999, which still fits in 64
// bits. On failure out is left as it was.
bool parseCount(const std::string& s, uint64_t& out) {
  if (s.empty() || s.size() > 19) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  errno = 0;
  unsigned long long v = std::strtoull(s.c_str(), nullptr, 10);
  if (errno != 0) return false;
  out = v;
  return true;
}

// The whole text must be a number: "2x" stops strtod before the end and is refused. strtod also
// reads "inf" and "nan", hence the isfinite test. On failure out is left as it was.
bool parseScale(const std::string& s, double& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  double v = std::strtod(s.c_str(), &end);
  if (end != s.c_str() + s.size() || !std::isfinite(v) || v <= 0 || v > MAX_SCALE) return false;
  out = v;
  return true;
}

// ---- keys ----------------------------------------------------------------

int keyCode(SDL_Keycode k) {
  // SDL names letter keys by their lower-case characters, while the codes here are the upper-case
  // ones: the Q key gives 81 with or without Shift.
  if (k >= SDLK_a && k <= SDLK_z) return 'A' + (k - SDLK_a);
  if (k >= SDLK_0 && k <= SDLK_9) return '0' + (k - SDLK_0);
  // SDL numbers keypad 1 to 9 in a row but puts 0 after 9, so 0 has its own case below. Keypad 5
  // gives 97 + 4 = 101.
  if (k >= SDLK_KP_1 && k <= SDLK_KP_9) return 97 + (k - SDLK_KP_1);
  if (k >= SDLK_F1 && k <= SDLK_F12) return 112 + (k - SDLK_F1);
  switch (k) {
    case SDLK_BACKSPACE: return KEY_BACKSPACE;
    case SDLK_TAB: return KEY_TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KEY_RETURN;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return KEY_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return KEY_CONTROL;
    case SDLK_ESCAPE: return KEY_ESCAPE;
    case SDLK_SPACE: return KEY_SPACE;
    case SDLK_LEFT: return KEY_LEFT;
    case SDLK_UP: return KEY_UP;
    case SDLK_RIGHT: return KEY_RIGHT;
    case SDLK_DOWN: return KEY_DOWN;
    case SDLK_DELETE: return KEY_DELETE;
    case SDLK_HOME: return KEY_HOME;
    case SDLK_END: return KEY_END;
    case SDLK_PAGEUP: return 33;
    case SDLK_PAGEDOWN: return 34;
    case SDLK_INSERT: return 45;
    case SDLK_KP_0: return 96;
    case SDLK_KP_MULTIPLY: return 106;
    case SDLK_KP_PLUS: return 107;
    case SDLK_KP_MINUS: return 109;
    case SDLK_KP_PERIOD: return 110;
    case SDLK_KP_DIVIDE: return 111;
    case SDLK_SEMICOLON: return 186;
    case SDLK_EQUALS: return 187;
    case SDLK_COMMA: return 188;
    case SDLK_MINUS: return 189;
    case SDLK_PERIOD: return 190;
    case SDLK_SLASH: return 191;
    case SDLK_BACKQUOTE: return 192;
    case SDLK_LEFTBRACKET: return 219;
    case SDLK_BACKSLASH: return 220;
    case SDLK_RIGHTBRACKET: return 221;
    case SDLK_QUOTE: return 222;
    // pollInto drops a key that ends here, so the stage gets no event for it.
    default: return KEY_NONE;
  }
}

// The other fields start value-initialised; key and text events fill in their own after the call.
RawInput input(RawInput::Type type, double x = 0, double y = 0) {
  RawInput in{};
  in.type = type;
  in.x = x;
  in.y = y;
  return in;
}

// ---- screenshots -----------------------------------------------------------

bool saveShot(const BitmapData& screen, const std::string& path) {
  // A failed picture does not stop the run: the callers keep the result in Session::shotFailed,
  // which turns the exit code into 1 at the end.
  if (screen.savePng(path)) return true;
  std::cerr << PROGRAM << ": cannot write the screenshot " << path << "\n";
  return false;
}

bool loadScript(const std::string& path, std::vector<ScriptEvent>& events, ScriptSettings& settings) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::cerr << PROGRAM << ": cannot read the script " << path << ": " << std::strerror(errno) << "\n";
    return false;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  std::string error;
  // The parser's error already carries the file and line, so only the program's name is put before
  // it.
  if (!parseScript(ss.str(), path, events, settings, error)) {
    std::cerr << PROGRAM << ": " << error << "\n";
    return false;
  }
  return true;
}

// ---- the loops ---------------------------------------------------------------

// Lets go of the menu's objects before the stage they stand on ends.
struct MenuGuard {
  // Declare the guard after its Stage: locals end in reverse order, which is what makes release
  // run while the stage still exists.
  explicit MenuGuard(Stage& stage) { ContextMenu::get().install(stage); }
  ~MenuGuard() { ContextMenu::get().release(); }
  MenuGuard(const MenuGuard&) = delete;
  MenuGuard& operator=(const MenuGuard&) = delete;
};

// Refers to the options held by run, so it must not outlive them. The player is null when no
// script was given, and shotFailed is never cleared once set.
struct Session {
  const RunOptions& opts;
  std::unique_ptr<ScriptPlayer> player;
  bool shotFailed = false;
};

using Setup = std::function<void(Stage&, const RunOptions&)>;

// The longest start-up the loops wait out before they give up on it.
constexpr uint64_t MAX_STARTUP_FRAMES = 60 * FR;

// Whether this frame belongs to the start-up that the script and --frames
// wait out; false, with a message, when the start-up never ends.
bool startupFrame(const Stage& stage, const RunOptions& opts, uint64_t& startupFrames, bool& stuck) {
  // With clockFromStart the start-up frames count like others, and the limit below is not applied
  // either.
  if (!stage.startingUp || opts.clockFromStart) return false;
  // The count is a total over the run and does not restart. When the limit is passed the result is
  // still true, so callers must look at stuck as well and end the run.
  if (++startupFrames > MAX_STARTUP_FRAMES) {
    std::cerr << PROGRAM << ": the start-up did not end within " << MAX_STARTUP_FRAMES << " frames\n";
    stuck = true;
  }
  return true;
}

// A screenshot shows the scale asked for, however far its drawing got.
double shotScale() {
  // The result is not needed: when nothing is pending, or the game cannot start its work yet, the
  // scale in use is the right answer. Since this call can change the scale, it has to come before
  // the stage is drawn.
  finishRescaleNow();
  return DisplayObject::renderScale();
}

int runHeadless(Session& s, const Setup& setup) {
  const RunOptions& opts = s.opts;
  // Set before the stage is made and setup runs, so both find the final starting scale. An option
  // of 0 means none was given.
  DisplayObject::setRenderScale(opts.scale > 0 ? opts.scale : 1);
  Stage stage;
  MenuGuard menu(stage);
  setup(stage, opts);
  std::optional<uint64_t> doneAt;
  // A script that is done before the first frame still gets one: with doneAt 0 the loop below
  // steps frame 1 and then stops.
  if (s.player && s.player->done(0)) doneAt = 0;
  uint64_t frame = 0, startupFrames = 0;
  bool stuck = false;
  while (!g_quit) {
    // Start-up frames step the stage and the sound but leave frame alone, so frame 1 of a script
    // is the first one after the start-up.
    if (startupFrame(stage, opts, startupFrames, stuck)) {
      if (stuck) return 1;
      stage.step();
      Audio::get().pump();
      continue;
    }
    // --frames wins over the script's end, and as it is tested before stepping, --frames 0 steps
    // no counted frame. Otherwise one more frame follows the script's last: done at 10, the loop
    // stops after 11. With neither, it runs until requestQuit.
    if (opts.frames) {
      if (frame >= *opts.frames) break;
    } else if (doneAt && frame >= *doneAt + 1) {
      break;
    }
    ++frame;
    std::vector<std::string> shots;
    if (s.player) shots = s.player->apply(stage, frame);
    // Comes after the script's events, so that a scale requested by then can start its work in
    // this same frame, and before the step, so that the scale does not change in the middle of
    // one.
    pumpRescale();
    stage.step();
    Audio::get().pump();
    if (!shots.empty()) {
      // Headless frames are drawn only when a picture is wanted. One drawing, made after the step,
      // serves all the shots of the frame.
      BitmapData screen(STAGE_W, STAGE_H, 0, shotScale());
      gfx::renderStage(stage, screen);
      // The |= form calls saveShot for each path even after a failure; a short-circuiting || with
      // the flag first would skip the rest.
      for (auto& path : shots) s.shotFailed |= !saveShot(screen, path);
    }
    if (s.player && !doneAt && s.player->done(frame)) doneAt = frame;
  }
  // Reached after a quit too, but not when the start-up got stuck, which returns earlier.
  // renderStageToPng prints nothing itself, so the message is given here.
  if (!opts.screenshot.empty() && !renderStageToPng(stage, opts.screenshot, shotScale())) {
    std::cerr << PROGRAM << ": cannot write the screenshot " << opts.screenshot << "\n";
    s.shotFailed = true;
  }
  return s.shotFailed ? 1 : 0;
}

// The render scale for a window of w by h pixels: the stage fitted into
// it, to the nearest quarter (so that a few pixels more or less ask for no
// redraw), from 1 to 4.
double windowScale(int w, int h) {
  // The smaller ratio wins, so that the whole stage fits. With a 640 by 480 stage, a window of
  // 1000 by 700 gives 1.5625 and 1.458; the second, times 4 and rounded, is 6, so the scale is
  // 1.5.
  double s = std::min(w / double(STAGE_W), h / double(STAGE_H));
  if (!std::isfinite(s)) s = 1;
  return std::clamp(std::round(s * 4) / 4, 1.0, 4.0);
}

// The stage's place in the window: scaled to fit, centred.
struct Letterbox {
  double scale, x, y;
};

Letterbox letterbox(int w, int h) {
  // On a 640 by 480 stage, 1600 by 960 gives scale 2 and bars 160 wide at the left and right.
  // Callers may pass window points or pixels, and the result is in the same unit.
  double s = std::min(w / double(STAGE_W), h / double(STAGE_H));
  // toStage divides by this scale, so a window of no size must not give 0.
  if (!(s > 0)) s = 1;
  return {s, (w - STAGE_W * s) / 2, (h - STAGE_H * s) / 2};
}

class Window {
 public:
  // Also cleans up after an open that failed halfway, hence the test of each member. The order
  // matters: the texture belongs to the renderer, and the renderer to the window.
  ~Window() {
    if (hand_) SDL_FreeCursor(hand_);
    if (arrow_) SDL_FreeCursor(arrow_);
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (inited_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  }

  bool open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      error = SDL_GetError();
      return false;
    }
    inited_ = true;
    // SDL reads this hint when a texture is created, so it must be set before makeTexture. It
    // smooths the frame when present stretches it.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // Twice the stage by default, smaller when the screen is.
    double fit = 2;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0)
      fit = std::clamp(std::min(usable.w / double(STAGE_W), (usable.h - 40) / double(STAGE_H)), 1.0, 2.0);
    // With 1366 by 768 usable, the height decides: 728 / 480 is about 1.52, which makes a window
    // of roughly 970 by 728.
    int w = static_cast<int>(STAGE_W * fit), h = static_cast<int>(STAGE_H * fit);
    window_ = SDL_CreateWindow("Palm Quay", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
      error = SDL_GetError();
      return false;
    }
    SDL_SetWindowMinimumSize(window_, STAGE_W / 2, STAGE_H / 2);
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Without an accelerated renderer the software one does; it is asked for without vsync, and
    // the loop's own pacing then sets the speed.
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
      error = SDL_GetError();
      return false;
    }
    // A cursor that cannot be made is no error: updateCursor skips a null one and leaves the
    // pointer as it is.
    arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
    // SDL sends SDL_TEXTINPUT events only while text input is on.
    SDL_StartTextInput();
    return true;
  }

  // Pixels per stage unit that fill the window as it is now.
  double pixelScale() const {
    int w = 0, h = 0;
    // Counted in pixels, not window points: on a high-DPI display the two differ, and art drawn
    // for the points would look blurred.
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return windowScale(w, h);
  }

  // The window's size or display changed a while ago and has since held
  // still: a drag-resize asks for one scale at its end, not one per step.
  bool settled() {
    // True once per change, as the time is cleared on the way out. Each new event restarts the
    // wait: with events at 1000 and 1200 ms, the first call from 1450 ms on returns true.
    if (!changedAt_ || SDL_GetTicks64() - changedAt_ < SETTLE_MS) return false;
    changedAt_ = 0;
    return true;
  }

  bool makeTexture(int w, int h, std::string& error) {
    if (texture_) SDL_DestroyTexture(texture_);
    // The size must be that of the screen bitmap, because present uses the same pixel rectangle
    // for both. A new texture has no defined content, so the next frame has to be uploaded whole.
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
    if (!texture_) {
      error = SDL_GetError();
      return false;
    }
    // The frame replaces what lies beneath it; its alpha plays no part.
    SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
    return true;
  }

  // Window points to stage units.
  Point toStage(int wx, int wy) const {
    int w = 0, h = 0;
    // Mouse events come in window points, so the letterbox is worked out from the window size
    // here, not from the pixel size present uses. In a window of 1600 by 960, the point (800, 480)
    // becomes (320, 240).
    SDL_GetWindowSize(window_, &w, &h);
    Letterbox lb = letterbox(w, h);
    return {(wx - lb.x) / lb.scale, (wy - lb.y) / lb.scale};
  }

  // Reads the window's events into the stage; false when the window closes.
  bool pollInto(Stage& stage) {
    SDL_Event e;
    bool open = true;
    // The queue is emptied even after a close event; only then does the caller learn of it.
    while (SDL_PollEvent(&e)) {
      switch (e.type) {
        case SDL_QUIT: open = false; break;
        case SDL_WINDOWEVENT:
          if (e.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
          // Zero means that no change is waiting, so a tick count of 0 is raised to 1.
          if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)
            changedAt_ = std::max<uint64_t>(SDL_GetTicks64(), 1);
          break;
        case SDL_MOUSEMOTION: {
          // A pointer over the bars is held at the stage's edge, so a drag that leaves the picture
          // goes on along its border.
          Point p = clamped(toStage(e.motion.x, e.motion.y));
          stage.queueInput(input(RawInput::MouseMove, p.x, p.y));
          break;
        }
        case SDL_MOUSEBUTTONDOWN: {
          Point p = toStage(e.button.x, e.button.y);
          if (p.x < 0 || p.y < 0 || p.x >= STAGE_W || p.y >= STAGE_H) break;  // on the bars
          if (e.button.button == SDL_BUTTON_LEFT) stage.queueInput(input(RawInput::MouseDown, p.x, p.y));
          if (e.button.button == SDL_BUTTON_RIGHT) stage.queueInput(input(RawInput::RightDown, p.x, p.y));
          break;
        }
        case SDL_MOUSEBUTTONUP:
          if (e.button.button == SDL_BUTTON_LEFT) {
            // Unlike a press, a release over the bars is kept, at the nearest edge; otherwise a
            // button pressed on the stage would seem to stay down.
            Point p = clamped(toStage(e.button.x, e.button.y));
            stage.queueInput(input(RawInput::MouseUp, p.x, p.y));
          }
          break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
          // SDL repeats the key-down event while a key is held, and each repeat is passed on as
          // another KeyDown.
          int code = keyCode(e.key.keysym.sym);
          if (code == KEY_NONE) break;
          RawInput in = input(e.type == SDL_KEYDOWN ? RawInput::KeyDown : RawInput::KeyUp);
          in.key = code;
          stage.queueInput(in);
          break;
        }
        case SDL_TEXTINPUT: {
          // Typed characters come apart from key codes, so one keystroke can queue both a KeyDown
          // and a Text.
          RawInput in = input(RawInput::Text);
          in.text = e.text.text;
          stage.queueInput(in);
          break;
        }
        default: break;
      }
    }
    return open;
  }

  void present(BitmapData& screen) {
    // With nothing dirty the upload is skipped, but the texture is still drawn below, so a resized
    // window is filled even when the stage stands still.
    Rect dirty = screen.takeDirty();
    if (!dirty.empty()) {
      SDL_Rect r{static_cast<int>(dirty.x), static_cast<int>(dirty.y), static_cast<int>(std::ceil(dirty.w)),
                 static_cast<int>(std::ceil(dirty.h))};
      // Rounding the size up can reach past the bitmap's edge, and SDL would then read beyond the
      // pixels.
      r.w = std::min(r.w, screen.pixelWidth() - r.x);
      r.h = std::min(r.h, screen.pixelHeight() - r.y);
      // Points at the rectangle's first pixel: in a screen 1280 wide, x 10 and y 2 give 2 * 1280 +
      // 10 = 2570. SDL steps from row to row by the full stride, not by the rectangle's width.
      const uint32_t* px = screen.pixels() + static_cast<size_t>(r.y) * screen.pixelWidth() + r.x;
      SDL_UpdateTexture(texture_, &r, px, screen.stride());
    }
    int w = 0, h = 0;
    // Read anew each frame, so the old texture is stretched to a new window size at once, long
    // before art at the new scale is ready.
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    Letterbox lb = letterbox(w, h);
    SDL_Rect dst{static_cast<int>(std::lround(lb.x)), static_cast<int>(std::lround(lb.y)),
                 static_cast<int>(std::lround(STAGE_W * lb.scale)), static_cast<int>(std::lround(STAGE_H * lb.scale))};
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
    SDL_RenderPresent(renderer_);
  }

  void updateCursor(const Stage& stage) {
    // SDL is called only when the wish differs from the last one applied, not on every frame.
    if (stage.cursorVisible != cursorShown_) {
      cursorShown_ = stage.cursorVisible;
      SDL_ShowCursor(cursorShown_ ? SDL_ENABLE : SDL_DISABLE);
    }
    bool hand = stage.handCursor();
    if (hand != handShown_) {
      handShown_ = hand;
      if (SDL_Cursor* c = hand ? hand_ : arrow_) SDL_SetCursor(c);
    }
  }

 private:
  static Point clamped(Point p) {
    // The far edge itself counts as outside, as in the press test, so the largest values are
    // 639.99 and 479.99 on a 640 by 480 stage.
    return {std::clamp(p.x, 0.0, double(STAGE_W) - 0.01), std::clamp(p.y, 0.0, double(STAGE_H) - 0.01)};
  }
  bool inited_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  SDL_Cursor* arrow_ = nullptr;
  SDL_Cursor* hand_ = nullptr;
  bool cursorShown_ = true, handShown_ = false;
  static constexpr uint64_t SETTLE_MS = 250;
  uint64_t changedAt_ = 0;  // ticks of the last size or display change not yet settled
};

// Closes the sound device and SDL when the windowed run ends, however it ends.
struct SdlGuard {
  SdlGuard() = default;
  SdlGuard(const SdlGuard&) = delete;
  SdlGuard& operator=(const SdlGuard&) = delete;
  ~SdlGuard() {
    Audio::get().close();
    SDL_Quit();
  }
};

int runWindowed(Session& s, const Setup& setup) {
  const RunOptions& opts = s.opts;
  // Declared before the window so that it ends after it: the window's SDL objects must be freed
  // before SDL_Quit.
  SdlGuard sdl;
  Window win;
  std::string error;
  if (!win.open(error)) {
    std::cerr << PROGRAM << ": cannot open a window: " << error << " (try --headless)\n";
    return 1;
  }
  DisplayObject::setRenderScale(opts.scale > 0 ? opts.scale : win.pixelScale());
  // Only a player at a window gets pages opened in the browser.
  setUrlOpener(openWithDesktop);
  // The screen at the render scale; made again when the scale changes.
  // Left unwritten: the renderer paints a new screen whole before it is
  // shown, its pages taken as the bands are drawn.
  std::unique_ptr<BitmapData> screenAt;
  // Run this after each change of the render scale, so that bitmap and texture keep the same size.
  // It replaces the bitmap, which leaves any reference to the former one dangling.
  auto makeScreen = [&] {
    screenAt = std::make_unique<BitmapData>(STAGE_W, STAGE_H, 0, DisplayObject::renderScale());
    if (win.makeTexture(screenAt->pixelWidth(), screenAt->pixelHeight(), error)) return true;
    std::cerr << PROGRAM << ": cannot make the screen texture: " << error << "\n";
    return false;
  };
  if (!makeScreen()) return 1;
  Audio::get().open(true);
  int code = 0;
  // Each frame redraws what changed on the kept screen; present uploads that.
  gfx::StageRenderer renderer;
  {
    // The inner block ends the menu and the stage while the renderer, the screen and the window
    // still exist.
    Stage stage;
    MenuGuard menu(stage);
    setup(stage, opts);
    uint64_t frame = 0, shown = 0, startupFrames = 0;
    bool stuck = false;
    const uint64_t start = SDL_GetTicks64();
    uint64_t base = start;  // moved on when the loop falls far behind
    uint64_t baseFrame = 0;
    while (!g_quit) {
      if (!win.pollInto(stage)) break;
      // A window made larger or moved to a sharper display draws its art
      // again at the new scale (unless --scale fixed it); until that is
      // ready the old frame is shown stretched.
      if (win.settled() && !(opts.scale > 0)) requestRenderScale(win.pixelScale());
      // The new bitmap holds nothing of earlier frames, so the renderer must forget what it drew
      // and paint everything. The screen reference is taken only afterwards, because makeScreen
      // replaces the object.
      if (pumpRescale()) {
        if (!makeScreen()) return 1;
        renderer.reset();
      }
      BitmapData& screen = *screenAt;
      const bool startup = startupFrame(stage, opts, startupFrames, stuck);
      if (stuck) return 1;
      // Counts start-up frames as well, unlike frame: the pacing needs every frame, the script and
      // --frames only those after the start-up.
      ++shown;
      std::vector<std::string> shots;
      if (!startup) {
        ++frame;
        if (s.player) shots = s.player->apply(stage, frame);
      }
      stage.step();
      Audio::get().pump();
      {
        // After a change of scale the art is drawn again over a few frames.
        gfx::ArtBudget budget(ART_BUDGET_MS);
        renderer.render(stage, screen);
      }
      for (auto& path : shots) s.shotFailed |= !saveShot(screen, path);
      win.present(screen);
      win.updateCursor(stage);
      // Tested after the frame has been shown, so even --frames 0 shows one counted frame. The end
      // of a script does not close the window; only this, a close or a quit does.
      if (!startup && opts.frames && frame >= *opts.frames) break;
      // Pace to FR frames a second.
      uint64_t due = base + static_cast<uint64_t>((shown - baseFrame) * 1000.0 / FR);
      // The due time is reckoned from base rather than from the previous frame, so rounding to
      // whole milliseconds does not add up.
      uint64_t now = SDL_GetTicks64();
      if (due > now) {
        SDL_Delay(static_cast<Uint32>(due - now));
      } else if (now - due > 250) {
        // Up to 250 ms late, frames follow without delay until the loop has caught up. Beyond that
        // the lost time is given up, so the game does not race after a long stall.
        base = now;
        baseFrame = shown;
      }
    }
    if (!opts.screenshot.empty()) {
      // The stage is drawn once more without a step, this time outside the frame loop's ArtBudget.
      renderer.render(stage, *screenAt);
      s.shotFailed |= !saveShot(*screenAt, opts.screenshot);
    }
    code = s.shotFailed ? 1 : 0;
  }
  return code;
}

}  // namespace

std::string usageText() {
  return "Usage: palmquay [options] [-- game options]\n"
         "\n"
         "Options:\n"
         "  --help             show this help and exit\n"
         "  --version          show the version and exit\n"
         "  --user-data DIR    keep saved games and settings in DIR\n"
         "  --seed S           seed the random numbers with S (a whole number)\n"
         "  --headless         run without a window or sound, as fast as possible\n"
         "  --frames N         quit after N frames\n"
         "  --script FILE      play the input events in FILE\n"
         "  --screenshot FILE  write a PNG picture of the stage at the end\n"
         "  --scale N          pixels per stage unit of the art and screenshots\n"
         "                     (default: 1 headless, the window's pixel scale otherwise)\n"
         "  --developer        turn on the developer tools\n";
}

std::optional<RunOptions> parseOptions(int argc, char** argv, std::string& message, int& exitCode) {
  RunOptions o;
  o.tutorial = true;
  message.clear();
  // Zero already serves --help and --version, which return nullopt with a message as errors do;
  // callers tell them apart by the exit code, which fail sets to 2.
  exitCode = 0;
  auto fail = [&](const std::string& why) -> std::optional<RunOptions> {
    message = std::string(PROGRAM) + ": " + why + "\nTry 'palmquay --help' for the options.";
    exitCode = 2;
    return std::nullopt;
  };
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i] ? argv[i] : "";
    if (arg == "--") {
      // Everything after a bare "--" goes to the game unread, even text that looks like one of the
      // options here.
      for (int j = i + 1; j < argc; ++j) o.extra.emplace_back(argv[j]);
      break;
    }
    std::string name = arg, value;
    bool inlineValue = false;
    if (arg.rfind("--", 0) == 0) {
      // Splits at the first equals sign only, so "--script=a=b" names the file "a=b".
      size_t eq = arg.find('=');
      if (eq != std::string::npos) {
        name = arg.substr(0, eq);
        value = arg.substr(eq + 1);
        inlineValue = true;
      }
    } else {
      return fail("unexpected argument '" + arg + "'");
    }
    // Keep this list in step with the branches below: an option missing from it would reach its
    // branch with an empty value.
    static const char* const withValue[] = {"--user-data", "--seed", "--frames", "--script", "--screenshot", "--scale"};
    bool takesValue = std::find(std::begin(withValue), std::end(withValue), name) != std::end(withValue);
    if (takesValue && !inlineValue) {
      if (i + 1 >= argc) return fail("option '" + name + "' needs a value");
      // The next argument is taken whatever it looks like: "--script --headless" names a file
      // "--headless" and does not turn headless on.
      value = argv[++i];
    } else if (!takesValue && inlineValue) {
      if (name == "--help" || name == "--version" || name == "--headless" || name == "--developer")
        return fail("option '" + name + "' takes no value");
      return fail("unknown option '" + name + "'");
    }
    if (name == "--help") {
      message = usageText();
      return std::nullopt;
    } else if (name == "--version") {
      message = std::string("Palm Quay ") + PQ_VERSION;
      return std::nullopt;
    } else if (name == "--headless") {
      o.headless = true;
    } else if (name == "--developer") {
      o.developer = true;
    } else if (name == "--user-data") {
      if (value.empty()) return fail("option '--user-data' needs a folder");
      o.userData = value;
    } else if (name == "--seed") {
      uint64_t v;
      if (!parseCount(value, v)) return fail("bad seed '" + value + "' (a whole number from 0 is needed)");
      o.seed = v;
    } else if (name == "--frames") {
      uint64_t v;
      if (!parseCount(value, v)) return fail("bad frame count '" + value + "' (a whole number from 0 is needed)");
      o.frames = v;
    } else if (name == "--script") {
      if (value.empty()) return fail("option '--script' needs a file");
      o.script = value;
    } else if (name == "--screenshot") {
      if (value.empty()) return fail("option '--screenshot' needs a file");
      o.screenshot = value;
    } else if (name == "--scale") {
      double v;
      if (!parseScale(value, v)) return fail("bad scale '" + value + "' (a number above 0 and up to 8 is needed)");
      o.scale = v;
    } else {
      return fail("unknown option '" + name + "'");
    }
  }
  return o;
}

bool renderStageToPng(Stage& stage, const std::string& path, double scale) {
  // A scale of 0 or less means the one in use. The bitmap alone takes the given scale; the global
  // render scale stays as it is.
  BitmapData screen(STAGE_W, STAGE_H, 0, scale > 0 ? scale : DisplayObject::renderScale());
  gfx::renderStage(stage, screen);
  return screen.savePng(path);
}

void requestQuit() { g_quit = true; }

int run(const RunOptions& given, const Setup& setup) {
  g_quit = false;
  startFontSetUp();
  // A copy, because a script's settings overwrite two of its fields. It is declared before the
  // session, which refers to it.
  RunOptions opts = given;
  Session s{opts, nullptr};
  if (!opts.script.empty()) {
    std::vector<ScriptEvent> events;
    ScriptSettings settings;
    if (!loadScript(opts.script, events, settings)) return 1;
    // Both fields are replaced even if the script names neither, so the tutorial that parseOptions
    // turned on is off in a scripted run unless the script asks for it.
    opts.tutorial = settings.tutorial;
    opts.clockFromStart = settings.clockFromStart;
    s.player = std::make_unique<ScriptPlayer>(std::move(events));
  }
  // The platform's services read this to stay quiet (no sound).
  if (opts.headless) setenv("PALMQUAY_HEADLESS", "1", 1);
  // Stays 1 when an exception ends the run. By the time it is caught below, the guards have
  // already closed the window and the sound.
  int rc = 1;
  try {
    rc = opts.headless ? runHeadless(s, setup) : runWindowed(s, setup);
  } catch (const std::exception& e) {
    std::cerr << PROGRAM << ": stopped by an error: " << e.what() << "\n";
  }
  // No worker may still draw once the program's statics go.
  dropRescaleWork();
  return rc;
}

}  // namespace pq
