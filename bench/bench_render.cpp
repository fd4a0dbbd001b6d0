// Drawing whole game-screen frames: the game screen of a new resort at
// scale 1 and 2, and a fully built level-3 resort at scale 2 (every land
// cell paved or planted, buildings, walking guests and trash in the map's
// object layers, the bars around it). Each frame steps the stage (walkers
// move, clips play) and then draws it; only the drawing is timed, and the
// median of the frames is reported as median_ms. draw=0 is the renderer
// that keeps its frame, 1 the same made to paint everything each frame, 2
// the plain full repaint it replaced.
//
// The full resort's buildings, guests and trash are stand-ins of the real
// ones' sizes and counts: cached clip frames in the layers the real ones use.
// The played resort is the game's own: real buildings of every kind, real
// guests going about their visits, by day and by night (when the closed
// buildings are drawn tinted).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include <sys/resource.h>

#include "app/application.h"
#include "app/start.h"
#include "pack/catalogue.h"
#include "pack/eventku.h"
#include "pack/instance/tile.h"
#include "pack/map/map_container.h"
#include "platform/bitmap.h"
#include "platform/clip.h"
#include "platform/contextmenu.h"
#include "platform/painter.h"
#include "platform/random.h"
#include "platform/render_cache.h"
#include "platform/rescale.h"
#include "platform/runtime.h"
#include "platform/stage.h"
#include "platform/store.h"

namespace pq {
namespace {

// ---- The game on a headless stage, brought to the game screen ---------------

struct Scene {
  std::string folder;
  Stage stage;
  std::shared_ptr<Application> app;
  BitmapData screen;
  gfx::StageRenderer renderer;

  explicit Scene(double scale) : screen(STAGE_W, STAGE_H, 0, scale) {
    char tmpl[] = "/tmp/pq-bench-render-XXXXXX";
    folder = mkdtemp(tmpl) ? tmpl : "/tmp";
    setenv("PALMQUAY_HEADLESS", "1", 1);
    Store::setFolder(folder);
    seedRandom(7);
    ContextMenu::get().install(stage);
    RunOptions o;
    o.headless = true;
    app = makeGame(o);
    stage.addChild(app);
    // The title menu: play, new game, the offered name; then the start-up wait.
    const std::pair<int, Point> clicks[] = {{60, {320, 228}}, {120, {320, 237}}, {170, {252, 316}}};
    for (int f = 1; f <= 470; ++f) {
      for (auto& [at, p] : clicks)
        if (f == at) {
          for (auto t : {RawInput::MouseMove, RawInput::MouseDown, RawInput::MouseUp}) {
            RawInput in{};
            in.type = t;
            in.x = p.x;
            in.y = p.y;
            stage.queueInput(in);
          }
        }
      stage.step();
    }
  }
  ~Scene() {
    stage.removeChildren();
    app.reset();
    ContextMenu::get().release();
    Application::cacheBuilder = nullptr;
    std::string cmd = "rm -rf '" + folder + "'";
    if (folder.rfind("/tmp/pq-bench-render-", 0) == 0) (void)std::system(cmd.c_str());
  }
  MapContainer& map() { return *mapOf(*app); }
  void draw() { renderer.render(stage, screen); }
};

// ---- The full resort ---------------------------------------------------------

// Stand-in art: a building block of a footprint (cells along each side)
// with a small animated sign, a guest figure with a four-frame walk, a
// trash pile.
const ClipKind& standInBuildingKind(int size) {
  static std::vector<std::unique_ptr<ClipKind>> kinds(4);
  auto& k = kinds[std::clamp(size, 1, 3)];
  if (!k) {
    const double s = std::clamp(size, 1, 3);
    k = std::make_unique<ClipKind>("StandInBuilding" + std::to_string(size), 1);
    k->art([s](Painter& p, int) {
      // Walls on the footprint's two front sides and a hipped roof.
      const double w = 24 * s, h = 12 * s, tall = 24 + 10 * s;
      p.polygon({{0, -h}, {w, 0}, {w, -tall}, {0, -h - tall}});
      p.fill(0xC89868);
      p.polygon({{w, 0}, {2 * w, -h}, {2 * w, -h - tall}, {w, -tall}});
      p.fill(0xA87848);
      p.polygon({{0, -h - tall}, {w, -tall}, {2 * w, -h - tall}, {w, -2 * h - tall}});
      p.fill(0x3070B0);
    });
  }
  return *k;
}

const ClipKind& standInSignKind() {
  static const ClipKind k = ClipKind("StandInSign", 8).art([](Painter& p, int f) {
    p.circle(0, 0, 2 + f % 4);
    p.fill(f < 5 ? 0xF0D040 : 0xF08040);
  });
  return k;
}

const ClipKind& standInGuestKind() {
  static const ClipKind k = ClipKind("StandInGuest", 4).art([](Painter& p, int f) {
    const double swing = (f - 2.5) * 1.5;
    p.ellipse(24, -12, 8, 4);
    p.fill(0x000000, 0.25);
    p.roundRect(19, -40, 10, 16, 3);
    p.fill(0xE05050);
    p.rect(20 + swing, -25, 3, 12);
    p.rect(25 - swing, -25, 3, 12);
    p.fill(0x303050);
    p.circle(24, -45, 5);
    p.fill(0xF0C090);
  });
  return k;
}

const ClipKind& standInTrashKind() {
  static const ClipKind k = ClipKind("StandInTrash", 1).art([](Painter& p, int) {
    p.ellipse(24, -12, 7, 4);
    p.fill(0x607040);
    p.ellipse(22, -14, 3, 2);
    p.fill(0xD0D0C0);
  });
  return k;
}

// A stand-in of the depth-sorted kinds: a clip in the object layer with an
// entry in the map's main depth list.
class StandIn : public Clip, public MapObject {
 public:
  StandIn(const ClipKind& k, std::string n) : Clip(k), name_(std::move(n)) { name = name_; }
  const std::string& objectName() const override { return name_; }
  DisplayObject* display() override { return this; }
  using MapObject::onOver;

  void place(MapContainer& m, double cx, double cy) {
    x = 24 * (cy - cx);
    y = -12 * (cx + cy);
    bound1 = -y;
    bound2 = cy;
    ydepth = cy;
    if (parent() != m.objContainer.get()) {
      m.objContainer->addChild(shared_from_this());
      m.InsertTabs(*this);
    } else if (auto it = m.tabs.ref.find(name_); it != m.tabs.ref.end() && it->second) {
      it->second->bound1 = std::trunc(bound1);
      it->second->bound2 = bound2;
      it->second->bound3 = ydepth;
    }
  }

 private:
  std::string name_;
};

// A guest walking up and down a street of cells.
struct Walker {
  std::shared_ptr<StandIn> clip;
  double cx, cy, dx, dy;
  int left;
};

struct Resort {
  std::vector<std::shared_ptr<StandIn>> buildings;
  std::vector<Walker> walkers;
  std::vector<DisplayPtr> trash;
};

// The land cells of the level-3 map, in scan order.
std::vector<Point> landCells(MapContainer& m) {
  std::vector<Point> out;
  for (int x = 0; x < m.ROWS; ++x)
    for (int y = 0; y < m.COLS; ++y)
      if (m.map.area[x][y].lahan) out.push_back({double(x), double(y)});
  return out;
}

// Money to spend and both expansions bought.
void expandFully(Scene& s) {
  Application& a = *s.app;
  a.updateRealTime("money", 10000000);
  for (int level = 1; level <= 2; ++level) {
    a.expandD->opened();
    a.acceptPurchaseExpand();
    for (int i = 0; i < 120; ++i) s.stage.step();
  }
}

// Every free land cell paved (streets on every fifth row and column) or
// grass with plants between them.
void layGround(MapContainer& m, const std::vector<Point>& land) {
  auto moneyText = std::move(m.moneyText);  // no floating price over every new tile
  m.moneyText = nullptr;
  for (Point c : land) {
    int x = int(c.x), y = int(c.y);
    if (m.map.area[x][y].isi) continue;
    bool street = x % 5 == 0 || y % 5 == 0;
    m.addNewTile(x, y, street ? 1 + (x + y) % 3 : 6);
    if (!street && (x + 2 * y) % 3 != 0) m.creatingPlant(x, y, 1 + (x * 7 + y) % 12);
  }
  m.moneyText = std::move(moneyText);
}

// The view over the middle of the land.
void centreView(MapContainer& m, const std::vector<Point>& land) {
  double mx = 0, my = 0;
  for (Point c : land) mx += c.x, my += c.y;
  mx /= land.size();
  my /= land.size();
  m.x = 320 - 24 * (my - mx);
  m.y = 240 + 12 * (mx + my);
}

// Buys both expansions, paves every free land cell (streets on every fifth
// row and column, gardens with plants between them), then places 60
// buildings, 150 walking guests and 40 trash piles.
Resort populateResort(Scene& s) {
  Application& a = *s.app;
  MapContainer& m = s.map();
  expandFully(s);
  for (int i = 0; i < 30; ++i) s.stage.step();
  Resort r;
  std::vector<Point> land = landCells(m);
  layGround(m, land);
  auto moneyText = std::move(m.moneyText);
  m.moneyText = nullptr;
  int n = 0;
  for (Point c : land) {
    int x = int(c.x), y = int(c.y);
    if (x % 5 != 2 || y % 5 != 2 || r.buildings.size() >= 60) continue;
    const int size = 1 + n % 3;
    auto b = std::make_shared<StandIn>(standInBuildingKind(size), "StandInBuilding_" + std::to_string(n));
    auto sign = makeClip(standInSignKind());
    sign->x = 12 * size;
    sign->y = -6 * size - 12 - 5 * size;
    sign->gotoAndPlay(1 + n % 8);
    b->addChild(sign);
    b->place(m, x, y);
    r.buildings.push_back(b);
    ++n;
  }
  for (int i = 0; i < 150; ++i) {
    const Point c = land[(i * 131) % land.size()];
    double cx = std::floor(c.x / 5) * 5, cy = c.y;
    bool along = i % 2 == 0;
    if (!along) cx = c.x, cy = std::floor(c.y / 5) * 5;
    auto g = std::make_shared<StandIn>(standInGuestKind(), "StandInGuest_" + std::to_string(i));
    g->gotoAndPlay(1 + i % 4);
    g->place(m, cx, cy);
    r.walkers.push_back({g, cx, cy, along ? 0.0 : 1 / 12.0, along ? 1 / 12.0 : 0.0, 24 + i % 48});
  }
  for (int i = 0; i < 40; ++i) {
    const Point c = land[(i * 397 + 11) % land.size()];
    auto t = makeClip(standInTrashKind(), "StandInTrash_" + std::to_string(i));
    t->x = 24 * (c.y - c.x);
    t->y = -12 * (c.x + c.y);
    m.tileBoothSprite->addChild(t);
    r.trash.push_back(t);
  }
  m.moneyText = std::move(moneyText);
  m.AppliedNewTabs();
  m.updateFindingPath2(false);
  a.adaPathBaru = false;
  a.RemoveAutoPaused();
  centreView(m, land);
  return r;
}

// One frame's movement: each guest takes a step along its street and turns
// around at the end of it.
void walk(MapContainer& m, Resort& r) {
  for (auto& w : r.walkers) {
    if (--w.left <= 0) {
      w.dx = -w.dx;
      w.dy = -w.dy;
      w.left = 48;
    }
    w.cx += w.dx;
    w.cy += w.dy;
    w.clip->place(m, w.cx, w.cy);
  }
  m.AppliedNewTabs();
}

// ---- Timing --------------------------------------------------------------------

double ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// With PQ_BENCH_SHOTS=DIR each benchmark leaves its first and last frame there.
void shot(Scene& s, const std::string& name) {
  if (const char* dir = std::getenv("PQ_BENCH_SHOTS")) s.screen.savePng(std::string(dir) + "/" + name + ".png");
}

// How each benchmark draws a frame: the renderer that keeps its frame, the
// same renderer made to paint everything, or the plain full repaint.
enum class Draw { Kept, Repaint, Uncached };

void draw(Scene& s, Draw how) {
  if (how == Draw::Uncached) return gfx::renderStage(s.stage, s.screen);
  if (how == Draw::Repaint) s.renderer.reset();
  s.draw();
}

// Frames of the living scene: `live` moves it before each step. The first
// frames settle it (the view still); then `pan` moves the view as well and
// the drawing of each frame is timed.
template <class Live, class Pan>
void timeFrames(benchmark::State& state, Scene& s, const std::string& file, Draw how, Live live, Pan pan) {
  std::vector<double> times;
  s.draw();
  shot(s, file + "_first");
  for (int i = 0; i < 40; ++i) {
    live();
    s.stage.step();
    draw(s, how);
  }
  for (auto _ : state) {
    live();
    pan();
    s.stage.step();
    auto t0 = std::chrono::steady_clock::now();
    draw(s, how);
    double t = ms(std::chrono::steady_clock::now() - t0);
    times.push_back(t);
    state.SetIterationTime(t / 1000);
  }
  shot(s, file + "_last");
  std::sort(times.begin(), times.end());
  state.counters["base_entries"] = s.renderer.stats().baseEntries;
  state.counters["entries"] = s.renderer.stats().entries;
  state.counters["median_ms"] = times.empty() ? 0 : times[times.size() / 2];
  state.counters["max_ms"] = times.empty() ? 0 : times.back();
}

const char* drawName(Draw how) { return how == Draw::Kept ? "kept" : how == Draw::Repaint ? "repaint" : "uncached"; }

// The game screen of a new resort: the clock runs, little else moves.
void BM_NewResortScreen(benchmark::State& state) {
  const double scale = double(state.range(0));
  const Draw how = Draw(state.range(1));
  DisplayObject::setRenderScale(scale);
  Scene s(scale);
  timeFrames(state, s, std::string("new_resort_x") + std::to_string(state.range(0)) + "_" + drawName(how), how,
             [] {}, [] {});
}
BENCHMARK(BM_NewResortScreen)
    ->ArgsProduct({{1, 2}, {int(Draw::Kept), int(Draw::Uncached)}})
    ->ArgNames({"scale", "draw"})
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The full resort with its guests walking; with pan, the player also drags
// the view sideways (3 units a frame, turning every 40 frames).
void BM_FullResortScreen(benchmark::State& state) {
  const Draw how = Draw(state.range(0));
  const bool panning = state.range(1) != 0;
  DisplayObject::setRenderScale(2);
  Scene s(2);
  Resort r = populateResort(s);
  MapContainer& m = s.map();
  int f = 0;
  timeFrames(
      state, s, std::string("full_resort_") + drawName(how) + (panning ? "_panning" : ""), how, [&] { walk(m, r); },
      [&] {
        if (panning) m.x += (f++ / 40) % 2 ? -3 : 3;
      });
  int shown = 0;
  for (auto& w : r.walkers) {
    Rect b = w.clip->boundsIn(nullptr);
    if (b.right() > 0 && b.x < STAGE_W && b.bottom() > 0 && b.y < STAGE_H) ++shown;
  }
  state.counters["guests_shown"] = shown;
  state.counters["objects"] = m.objContainer->numChildren();
}
BENCHMARK(BM_FullResortScreen)
    ->ArgsProduct({{int(Draw::Kept), int(Draw::Repaint), int(Draw::Uncached)}, {0, 1}})
    ->ArgNames({"draw", "pan"})
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// ---- The played resort ----------------------------------------------------------

// Both expansions bought, 25 buildings of the catalogue's kinds in the blocks
// between streets (every fifth row and column), the rest of the land paved or
// grass with plants, and 20 guests arriving. Played on until the buildings
// stand and the guests are inside, then set to 10:00 or 22:00.
void playResort(Scene& s, bool night) {
  Application& a = *s.app;
  MapContainer& m = s.map();
  expandFully(s);
  std::vector<Point> land = landCells(m);
  const Value& kinds = serbi().dataOb["listing"];
  int built = 0, k = 0;
  for (Point c : land) {
    const int x = int(c.x), y = int(c.y);
    if (built >= 25 || x % 5 != 1 || y % 5 != 1 || m.map.area[x][y].isi) continue;
    if (m.creatingBooth(kinds[k++ % int(kinds.size())].text(), x, y)) ++built;
  }
  layGround(m, land);
  m.updateFindingPath2(false);
  a.adaPathBaru = false;
  a.RemoveAutoPaused();
  for (int i = 0; i < 20; ++i) m.creatingVisitor(1 + i * 7 % 29);
  for (int i = 0; i < 900; ++i) s.stage.step();
  // The notices that came up meanwhile, closed as their buttons do.
  a.expandD->closing();
  a.uplevelD->closing();
  a.counter = static_cast<uint32_t>((a.day - 1) * 24 * 540 + (night ? 22 : 10) * 540);
  a.CalculateHour();
  for (int i = 0; i < 90; ++i) s.stage.step();
  centreView(m, land);
}

// The played resort at scale 2, still or panned as BM_FullResortScreen pans.
void BM_PlayedResortScreen(benchmark::State& state) {
  const bool night = state.range(0) != 0, panning = state.range(1) != 0;
  const Draw how = Draw(state.range(2));
  DisplayObject::setRenderScale(2);
  Scene s(2);
  playResort(s, night);
  MapContainer& m = s.map();
  int f = 0;
  timeFrames(
      state, s,
      std::string("played_resort_") + (night ? "night_" : "day_") + drawName(how) + (panning ? "_panning" : ""), how,
      [] {},
      [&] {
        if (panning) m.x += (f++ / 40) % 2 ? -3 : 3;
      });
  const Value& g = std::as_const(s.app->game);
  state.counters["buildings"] = static_cast<double>(g["objects"]["booths"].size());
  state.counters["guests"] = static_cast<double>(g["visitors"].size());
  state.counters["hour"] = s.app->hourDay;
}
BENCHMARK(BM_PlayedResortScreen)
    ->ArgsProduct({{0, 1}, {0, 1}, {int(Draw::Kept), int(Draw::Uncached)}})
    ->ArgNames({"night", "pan", "draw"})
    ->Iterations(200)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The played resort at scale 2 played on for three days at the fastest
// speed, a frame drawn in every six, and the peak resident memory of the
// whole run (this benchmark first in its process: --benchmark_filter).
void BM_PlayedResortMemory(benchmark::State& state) {
  DisplayObject::setRenderScale(2);
  Scene s(2);
  playResort(s, false);
  Application& a = *s.app;
  a.SettingSpeed(3, true);
  a.alwaysShowReport = false;
  const uint32_t endDay = a.day + 3;
  long frames = 0;
  for (auto _ : state) {
    while (a.day < endDay && frames < 200000) {
      s.stage.step();
      if (++frames % 6 == 0) s.draw();
      if (a.autoPaused) a.RemoveAutoPaused();
    }
  }
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  state.counters["peak_MiB"] = double(u.ru_maxrss) / 1024;
  state.counters["days"] = a.day;
  state.counters["frames"] = double(frames);
  state.counters["guests"] = static_cast<double>(std::as_const(a.game)["visitors"].size());
}
BENCHMARK(BM_PlayedResortMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pq

// ---- A change of render scale -----------------------------------------------------

namespace pq {
namespace {

// The played resort by day at scale 2, its scale changed to 3 and back, as
// a window maximised and restored asks, while it is played and drawn frame
// after frame as the window draws it (with its art budget). Reported: how
// long the art takes to be drawn again in the background (redraw_ms, from
// the request to the frame that takes it in), the frames played meanwhile
// and their median and longest times (frame_ms, frame_max_ms, beside
// still_frame_ms for frames with no change under way), the frame that takes
// the new art in (swap_ms, of it swap_take_ms for the caches and canvases,
// the rest the first drawing at the new scale), and the frames after it
// until no drawing is put off any more (sharp_after_frames) with the
// longest of them (after_max_ms). Medians over the iterations.
void BM_RescaleWhilePlaying(benchmark::State& state) {
  DisplayObject::setRenderScale(2);
  Scene s(2);
  playResort(s, false);
  auto screen = std::make_unique<BitmapData>(STAGE_W, STAGE_H, 0, 2);
  gfx::StageRenderer renderer;
  int putOff = 0;
  auto frame = [&] {
    s.stage.step();
    gfx::ArtBudget budget(8);  // as the window has it
    renderer.render(s.stage, *screen);
    putOff = budget.putOff();
  };
  using clock = std::chrono::steady_clock;
  auto timed = [](auto&& fn) {
    auto t0 = clock::now();
    fn();
    return ms(clock::now() - t0);
  };
  std::vector<double> still, during, redraw, swap, take, frames, after, afterMax;
  double longest = 0;
  for (int i = 0; i < 30; ++i) still.push_back(timed(frame));
  double to = 3;
  for (auto _ : state) {
    const auto t0 = clock::now();
    requestRenderScale(to);
    int played = 0;
    for (;;) {
      const auto f0 = clock::now();
      bool swapped = false;
      const double t = timed([&] { swapped = pumpRescale(); });
      if (swapped) {
        redraw.push_back(ms(f0 - t0));
        screen = std::make_unique<BitmapData>(STAGE_W, STAGE_H, 0, to);
        renderer.reset();
        frame();
        swap.push_back(ms(clock::now() - f0));
        take.push_back(t);
        double worst = 0;
        int n = 0;
        while (putOff > 0 && n < 300) worst = std::max(worst, timed(frame)), ++n;
        after.push_back(n);
        afterMax.push_back(worst);
        break;
      }
      frame();
      const double d = ms(clock::now() - f0);
      during.push_back(d);
      longest = std::max(longest, d);
      ++played;
    }
    frames.push_back(played);
    state.SetIterationTime(redraw.back() / 1000);
    to = to == 3 ? 2 : 3;
  }
  auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
  };
  state.counters["redraw_ms"] = median(redraw);
  state.counters["frames_meanwhile"] = median(frames);
  state.counters["frame_ms"] = median(during);
  state.counters["frame_max_ms"] = longest;
  state.counters["still_frame_ms"] = median(still);
  state.counters["swap_ms"] = median(swap);
  state.counters["swap_take_ms"] = median(take);
  state.counters["sharp_after_frames"] = median(after);
  state.counters["after_max_ms"] = median(afterMax);
  setRescaleStarter(nullptr);
  DisplayObject::setRenderScale(2);
}
BENCHMARK(BM_RescaleWhilePlaying)->Iterations(6)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace pq
