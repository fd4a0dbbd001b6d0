// The lobby, the rooms, the large facilities and the janitor's room; the
// block images, hover outlines, footprint markers and the lobby's badge.
#include "art/booth_art_large.h"

#include <cmath>
#include <map>
#include <memory>
#include <utility>

#include "art/booth_art.h"

namespace pq::art {

// The functions are taken by value and moved into the result, so nothing refers back to the
// caller's arguments. A null wall leaves the wall member empty, and calling an empty std::function
// throws, so whoever paints walls has to test it first.
BoothPainters makePainters(std::function<void(Painter&, int)> floor, std::function<void(Painter&, int)> wall,
                           std::function<void(Painter&, int)> art) {
  // This local hides the projection function bp() inside this body.
  BoothPainters bp;
  bp.floor = std::move(floor);
  // Without this test the lambda would wrap an empty function and still count as set, so a kind
  // without walls would seem to have some and throw when painted.
  if (wall)
    bp.wall = [wall = std::move(wall)](Painter& p, int level, bool seeThrough) {
      if (!seeThrough) return wall(p, level);
      // The shell's faces overlap, so fading them one by one would show each through the next.
      // Painted solid into a layer, they cover each other first and the result fades once.
      p.beginLayer();
      wall(p, level);
      p.endLayer(SEE_THROUGH_ALPHA);
    };
  bp.art = std::move(art);
  return bp;
}

// Paints from back to front: legs, frame, panel, sheen, text shadow, letters. The height must
// exceed 2.4, because the panel is inset by 1.2 at top and bottom.
void roofSign(Painter& p, const Wall& w, double s0, double s1, double z, double height, const std::string& text,
              Color board, Color letters, Color frame, bool posts) {
  const double lift = posts ? 3 : 0;
  // The legs stand a fifth in from each end, at 0.2 and 0.8 for a board from 0 to 1, and run one
  // unit up under the frame so that no gap shows.
  if (posts)
    for (double s : {s0 + (s1 - s0) * 0.2, s1 - (s1 - s0) * 0.2}) wallRect(p, w, s - 0.04, s + 0.04, z, z + lift + 1, frame);
  wallRect(p, w, s0, s1, z + lift, z + lift + height, frame);
  wallRect(p, w, s0 + 0.06, s1 - 0.06, z + lift + 1.2, z + lift + height - 1.2, board, 1, false);
  // A sheen along the top of the board.
  wallRect(p, w, s0 + 0.06, s1 - 0.06, z + lift + height - 3, z + lift + height - 1.2, highlightOf(board), 0.5, false);
  const double sc = (s0 + s1) / 2, zc = z + lift + height / 2;
  wallText(p, w, sc + 0.02, zc - 0.6, text, height * 0.64, shade(board, -0.35));
  wallText(p, w, sc, zc, text, height * 0.64, letters);
}

// Only the foot is projected. The rest is in flat painter units with y growing downward, so
// negative offsets go up.
void deskBell(Painter& p, P3 at) {
  Point b = bp(at);
  p.newPath();
  p.ellipse(b.x, b.y, 2.6, 1.1);
  p.fill(shade(GOLD, -0.3));
  p.newPath();
  p.moveTo(b.x - 2.2, b.y - 0.2);
  p.curveTo(b.x - 2.2, b.y - 3.4, b.x + 2.2, b.y - 3.4, b.x + 2.2, b.y - 0.2);
  p.closePath();
  p.fillRadial({b.x - 0.8, b.y - 2.2}, 3, {{0, 0xFFF4C2}, {0.6, GOLD}, {1, shade(GOLD, -0.3)}}, true);
  p.stroke(shade(GOLD, -0.5), 0.4);
  p.newPath();
  p.circle(b.x, b.y - 3.2, 0.6);
  p.fill(shade(GOLD, -0.2));
}

// ---- The janitor's room and the shared one-cell pad ----------------------------

namespace {

// The pad under the janitor's room and the four stands: square stone
// slabs inside a kerb.
void onePad(Painter& p) {
  const Color stone = 0xE2DBCB;
  floorSlab(p, 1, 1, stone, shade(stone, -0.25), 2.5);
  p.save();
  clipFootprint(p, 1, 1);
  floorTiles(p, 1, 1, 2, 0xE9E3D5, 0xDCD4C2, shade(stone, -0.2), 0.5);
  p.restore();
  floorBorder(p, 1, 1, 0, 0.08, shade(stone, -0.3));
  // A stud where the slabs meet.
  Point c = bp(0.5, 0.5);
  p.newPath();
  p.ellipse(c.x, c.y, 2.2, 1.1);
  p.fill(shade(stone, -0.12));
}

// A broom leaning on a wall: its foot on the ground, its head up.
void broom(Painter& p, P3 foot, P3 top) {
  Point a = bp(foot), b = bp(top);
  p.setRoundJoins(true);
  p.newPath();
  // The handle starts 3 above the foot because the head, which reaches up to 3.6, is painted over
  // its lower end.
  p.moveTo(a.x, a.y - 3);
  p.lineTo(b.x, b.y);
  p.stroke(outlineOf(WOOD_DECK), 1.8);
  p.newPath();
  p.moveTo(a.x, a.y - 3);
  p.lineTo(b.x, b.y);
  p.stroke(WOOD_DECK, 1.0);
  p.setRoundJoins(false);
  p.newPath();
  p.polygon({{a.x - 2.6, a.y + 0.5}, {a.x + 2.8, a.y + 0.5}, {a.x + 1.4, a.y - 3.6}, {a.x - 1.2, a.y - 3.6}});
  p.fill(FLOWER_YELLOW, 1, true);
  p.stroke(outlineOf(FLOWER_YELLOW), 0.5);
  for (double dx : {-1.2, 0.0, 1.2}) {
    p.newPath();
    p.moveTo(a.x + dx * 0.6, a.y - 3);
    p.lineTo(a.x + dx * 1.6, a.y + 0.3);
    p.stroke(shade(FLOWER_YELLOW, -0.3), 0.4);
  }
}

void bucket(Painter& p, P3 at, Color c) {
  Point b = bp(at);
  softShadow(p, b.x + 1.5, b.y + 0.5, 4, 1.8, 0.25);
  p.newPath();
  p.moveTo(b.x - 3, b.y - 5.5);
  p.lineTo(b.x + 3, b.y - 5.5);
  p.lineTo(b.x + 2.3, b.y);
  p.lineTo(b.x - 2.3, b.y);
  p.closePath();
  // Both gradient points share one y, so the shading runs straight across, light on the left and
  // dark on the right.
  p.fillLinear({b.x - 3, 0}, {b.x + 3, 0}, {{0, shade(c, 0.2)}, {1, shade(c, -0.2)}}, true);
  p.stroke(outlineOf(c), 0.6);
  p.newPath();
  // The rim's half width of 3 matches the top corners of the body, so the ellipse closes it
  // without a step.
  p.ellipse(b.x, b.y - 5.5, 3, 1.1);
  p.fill(shade(c, -0.35), 1, true);
  p.stroke(outlineOf(c), 0.5);
  p.newPath();
  p.ellipse(b.x, b.y - 5.3, 2.3, 0.7);
  p.fill(0x9ED8EA);
  p.newPath();
  p.moveTo(b.x - 3, b.y - 5.5);
  p.curveTo(b.x - 3, b.y - 9, b.x + 3, b.y - 9, b.x + 3, b.y - 5.5);
  p.stroke(0x6A6E74, 0.6);
}

// A wheelie bin with its lid.
void wheelieBin(Painter& p, double i, double j, Color c) {
  // Here (i, j) is the middle of the bin. The lid reaches 0.13 out against the body's 0.11, an
  // overhang of 0.02 all round.
  isoShadow(p, i - 0.12, j - 0.12, i + 0.12, j + 0.12, 0.25);
  isoBox(p, i - 0.11, j - 0.11, i + 0.11, j + 0.11, 0.6, 9, c);
  isoBox(p, i - 0.13, j - 0.13, i + 0.13, j + 0.13, 9, 10.2, shade(c, -0.15));
  Point w = bp(i + 0.11, j - 0.06, 1);
  p.newPath();
  p.circle(w.x, w.y, 1.2);
  p.fill(0x303236);
}

void janitorArt(Painter& p, int level) {
  // Level 0 has to leave here: it draws nothing, and walls[level - 1] below would read before the
  // start of the array.
  if (level == 0) return;
  const Color walls[] = {0xA3B4C2, 0x8FB6CF, 0x7FAFC9};
  const Color wall = walls[level - 1];
  const Color roof = level == 3 ? TEAL : 0x5E6E7E;
  const double i0 = 0.14, i1 = 0.72, j0 = 0.32, j1 = 0.88, h = level == 3 ? 17 : 15;
  isoShadow(p, i0, j0, i1 + 0.1, j1, 0.25);
  isoBox(p, i0, j0, i1, j1, 0, h, wall, false);
  // Boards on the walls.
  for (double s = 0.1; s < 0.56; s += 0.14) {
    // The lines fall at 0.1, 0.24, 0.38 and 0.52 along a wall 0.58 long.
    Point a = bp(i0 + s, j0, 0.5), b = bp(i0 + s, j0, h - 0.5);
    p.newPath();
    p.moveTo(a.x, a.y);
    p.lineTo(b.x, b.y);
    p.stroke(detailOf(wall), 0.4, 0.7);
  }
  // The door ajar on the front-left face, a window on the front-right one.
  Wall front = {{i0, j0 - 0.005, 0}, 1, 0};
  wallRect(p, front, 0.2, 0.48, 0, 11, 0x3A4650);
  // The leaf hangs on the opening's edge at 0.2 and stands straight out from the wall by 0.16,
  // leaving the dark opening in view.
  isoFace(p, {{i0 + 0.2, j0, 0}, {i0 + 0.2, j0 - 0.16, 0}, {i0 + 0.2, j0 - 0.16, 11}, {i0 + 0.2, j0, 11}},
          shade(wall, -0.1));
  Wall side = {{i1 + 0.005, j0, 0}, 0, 1};
  wallWindow(p, side, 0.16, 0.4, 6, 11, WHITE, 0x9ED3EA);
  gableRoof(p, i0, j0, i1, j1, h, 6, roof, wall, 0.06, true);
  if (level >= 2) {
    // A flower box under the window and a wheelie bin beside the door.
    isoBox(p, i1, j0 + 0.14, i1 + 0.06, j0 + 0.42, 4.2, 5.6, WOOD_DECK);
    for (double s : {0.2, 0.3, 0.38}) {
      Point f = bp(i1 + 0.04, j0 + s, 6.2);
      flower(p, f.x, f.y, 1.1, s < 0.25 ? FLOWER_PINK : FLOWER_YELLOW, WHITE);
    }
  }
  if (level == 3) {
    // A sign over the door and a lamp.
    Wall sign = {{i0, j0 - 0.01, 0}, 1, 0};
    wallRect(p, sign, 0.08, 0.56, 11.8, 15, GOLD);
    // The text is centred on the sign: 0.32 is midway between 0.08 and 0.56, and 13.4 midway
    // between 11.8 and 15. Move them together.
    wallText(p, sign, 0.32, 13.4, "STAFF", 2.2, 0x4A3A10);
    wallLamp(p, front, 0.52, 9, WINDOW_GLOW);
  }
  broom(p, {i0 + 0.12, j0 - 0.1, 0}, {i0 + 0.02, j0 - 0.01, 16});
  bucket(p, {i0 + 0.6, j0 - 0.16, 0}, level == 1 ? SEA : FLOWER_ORANGE);
  if (level >= 2) wheelieBin(p, 0.86, 0.62, GOOD);
  if (level == 3) wheelieBin(p, 0.86, 0.86, 0x3E7FC1);
}

}  // namespace

// The null wall leaves the wall painter empty, and the floor lambda drops its level, so the pad
// looks the same at each one.
BoothPainters janitorRoomPainters() {
  return makePainters([](Painter& p, int) { onePad(p); }, nullptr, janitorArt);
}

void registerBoothPaintersLarge() {
  // The reference matters: a plain auto would fill a copy of the table.
  auto& t = boothPainters();
  t["Lobby"] = lobbyPainters();
  t["Cottage"] = cottagePainters();
  t["Lodge"] = lodgePainters();
  t["Pool"] = poolPainters();
  t["Golf"] = golfPainters();
  t["Medical"] = medicalPainters();
  t["Minimarket"] = minimarketPainters();
  t["JanitorRoom"] = janitorRoomPainters();
}

// ---- Block images, hover outlines, markers, the badge ---------------------------

namespace {

struct Footprint {
  int rows, cols;
};

// Block image frames 50..56 and marker frames 1..7 (x1_1 .. x4_2).
Footprint blockFootprint(int frame) {
  static const std::map<int, Footprint> sizes = {{50, {4, 2}}, {51, {2, 2}}, {52, {3, 3}}, {53, {4, 4}},
                                                 {54, {3, 4}}, {55, {1, 1}}, {56, {2, 3}}};
  auto it = sizes.find(frame);
  // An unknown frame gives zero rows, which drawBoothBlock() takes as nothing to draw.
  return it == sizes.end() ? Footprint{0, 0} : it->second;
}

// The position in this table fixes the frame number: entry n is frame n + 1, so frame 3 is "x2_3",
// 2 rows by 3 columns. Both the labels and the painter of BoothBlok() read it.
constexpr std::pair<const char*, Footprint> kBlokFrames[] = {{"x1_1", {1, 1}}, {"x2_2", {2, 2}}, {"x2_3", {2, 3}},
                                                             {"x3_3", {3, 3}}, {"x3_4", {3, 4}}, {"x4_4", {4, 4}},
                                                             {"x4_2", {4, 2}}};

}  // namespace

void drawBoothBlock(Painter& p, int frame) {
  Footprint f = blockFootprint(frame);
  if (f.rows == 0) return;
  const Color slab = 0xD3CDBF;
  floorSlab(p, f.rows, f.cols, slab, shade(slab, -0.22), 3);
  // An inset line and the outline, so neighbouring blocks stay apart.
  footprintPath(p, f.rows, f.cols, -2.2);
  p.stroke(shade(slab, 0.3), 1.0);
  footprintPath(p, f.rows, f.cols, -0.4);
  p.stroke(outlineOf(slab), 0.9);
}

// Each size is built on first request and kept in a static map, so the returned reference stays
// good for later calls. The key is ordered: 2 by 3 and 3 by 2 are separate kinds.
const ClipKind& BoothOnFocus(int rows, int cols) {
  static std::map<std::pair<int, int>, std::unique_ptr<ClipKind>> kinds;
  auto& k = kinds[{rows, cols}];
  if (!k) {
    k = std::make_unique<ClipKind>("BoothOnFocus_x" + std::to_string(rows) + "_" + std::to_string(cols), 2);
    // The size is captured by value, because these parameters are gone by the time a frame is
    // painted after this call.
    k->label(1, "showing").label(2, "hiding").loops(false).art([rows, cols](Painter& p, int frame) {
      if (frame != 1) return;
      p.setRoundJoins(true);
      // The widest and faintest stroke goes first. The narrower ones pile up over it, so the line
      // brightens toward its middle like a glow.
      for (auto [w, a] : {std::pair{5.0, 0.18}, {3.2, 0.3}}) {
        footprintPath(p, rows, cols, 0.2);
        p.stroke(0xFFF2A8, w, a);
      }
      footprintPath(p, rows, cols, 0.2);
      p.stroke(0xFFE15A, 1.5);
      footprintPath(p, rows, cols, 0.2);
      p.stroke(0xFFFFFF, 0.6, 0.9);
      p.setRoundJoins(false);
    });
  }
  return *k;
}

const ClipKind& BoothBlok() {
  static const ClipKind k = [] {
    ClipKind c("BoothBlok", 7);
    for (int n = 0; n < 7; ++n) c.label(n + 1, kBlokFrames[n].first);
    c.loops(false).art([](Painter& p, int frame) {
      // Frames outside 1..7 would index past the table.
      if (frame < 1 || frame > 7) return;
      Footprint f = kBlokFrames[frame - 1].second;
      footprintPath(p, f.rows, f.cols, 0);
      p.fill(0xFFFBE6, 0.55);
      footprintPath(p, f.rows, f.cols, -2.2);
      p.stroke(0xFFFFFF, 1.0, 0.9);
      p.setRoundJoins(true);
      footprintPath(p, f.rows, f.cols, 0);
      p.stroke(0xFFC93C, 1.8);
      p.setRoundJoins(false);
    });
    return c;
  }();
  return k;
}

const ClipKind& LobbyNotif() {
  static const ClipKind k = [] {
    ClipKind c("LobbyNotif", 2);
    c.loops(false).art([](Painter& p, int frame) {
      const bool over = frame == 2;
      const double cx = 72, cy = -112, r = over ? 9.5 : 8.5;
      softShadow(p, cx + 1.5, cy + r + 3, r * 0.8, 2.2, 0.25);
      p.newPath();
      p.circle(cx, cy, r + 1.4);
      p.fill(0xFFFFFF, over ? 1 : 0.9);
      p.newPath();
      p.circle(cx, cy, r);
      Color body = over ? shade(ACCENT, 0.15) : ACCENT;
      p.fillRadial({cx - r * 0.35, cy - r * 0.4}, r * 1.3, {{0, highlightOf(body)}, {0.5, body}, {1, shade(body, -0.2)}},
                   true);
      p.stroke(outlineOf(ACCENT), 0.9);
      // The up-arrow.
      const double s = r / 8.5;
      p.newPath();
      // The arrow scales with the badge: s is 1 at radius 8.5 and about 1.12 at the hover radius
      // 9.5, which moves the tip from 5.6 to about 6.3 above the centre.
      p.polygon({{cx, cy - 5.6 * s},
                 {cx + 4.6 * s, cy - 0.6 * s},
                 {cx + 1.8 * s, cy - 0.6 * s},
                 {cx + 1.8 * s, cy + 5 * s},
                 {cx - 1.8 * s, cy + 5 * s},
                 {cx - 1.8 * s, cy - 0.6 * s},
                 {cx - 4.6 * s, cy - 0.6 * s}});
      p.fill(0xFFFFFF, 1, true);
      p.stroke(shade(ACCENT, -0.35), 0.6);
    });
    return c;
  }();
  return k;
}

}  // namespace pq::art
