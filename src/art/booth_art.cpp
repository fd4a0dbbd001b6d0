// The building clip kinds, built from the per-kind painters.
#include "art/booth_art.h"

#include <array>
#include <memory>

#include "art/booth_art_kinds.h"
#include "pack/catalogue.h"

namespace pq::art {

// A function-local static exists from the first call on, so filling the table does not depend on
// the initialization order of other source files.
std::map<std::string, BoothPainters>& boothPainters() {
  static std::map<std::string, BoothPainters> table;
  return table;
}

namespace {

const std::map<std::string, BoothPainters>& painters() {
  // Both registrations run once, before the first lookup returns. They must not call painters()
  // themselves, since re-entering a static's initialization is undefined; boothPainters() is the
  // way to the table.
  static const bool once = [] {
    registerBoothPaintersLarge();
    registerBoothPaintersSmall();
    return true;
  }();
  (void)once;
  return boothPainters();
}

const BoothPainters* paintersOf(const std::string& kind) {
  auto it = painters().find(kind);
  return it == painters().end() ? nullptr : &it->second;
}

// What a sheet frame shows: the kind, its level and (walls) whether it is
// the see-through look. Read from the catalogue's frame numbers.
struct SheetFrame {
  // Stays empty for a sheet frame that no catalogue entry claims.
  std::string kind;
  int level = 0;
  bool seeThrough = false;
};

// Slot 0 is spare so that frame numbers index directly. The first kind to claim a frame keeps it;
// stand kinds fill one frame, recorded as the janitor's room at level 1.
std::array<SheetFrame, BOOTH_FLOOR_FRAMES + 1> floorFrames() {
  std::array<SheetFrame, BOOTH_FLOOR_FRAMES + 1> out{};
  const Value& booths = serbi().dataOb["Booth"];
  for (const auto& [kind, ref] : booths.entries()) {
    if (!ref.has("fr")) continue;  // the shared mood record
    int fr = ref["fr"].i();
    bool single = ref["standbooth"].flag();
    for (int l = 1; l <= (single ? 1 : 3); ++l)
      if (fr + l - 1 >= 1 && fr + l - 1 <= BOOTH_FLOOR_FRAMES && out[fr + l - 1].kind.empty())
        out[fr + l - 1] = {single ? std::string("JanitorRoom") : kind, l, false};
  }
  return out;
}

std::array<SheetFrame, BOOTH_WALL_FRAMES + 1> wallFrames() {
  std::array<SheetFrame, BOOTH_WALL_FRAMES + 1> out{};
  const Value& booths = serbi().dataOb["Booth"];
  for (const auto& [kind, ref] : booths.entries()) {
    if (!ref.has("wall") || ref["standbooth"].flag()) continue;
    for (int l = 1; l <= 3; ++l) {
      // Level L sits at the base number plus L - 1, so a base of 10 covers frames 10 to 12. Unlike
      // the floor table, a later kind overwrites an earlier one.
      int w = ref["wall"].i() + l - 1, a = ref["wall_alpha"].i() + l - 1;
      if (w >= 1 && w <= BOOTH_WALL_FRAMES) out[w] = {kind, l, false};
      if (a >= 1 && a <= BOOTH_WALL_FRAMES) out[a] = {kind, l, true};
    }
  }
  return out;
}

}  // namespace

// Block images (frames 50..56) are drawn by the large group's file.
void drawBoothBlock(Painter& p, int frame);

const ClipKind& BoothTileClip() {
  static const ClipKind k = [] {
    ClipKind c("BoothTile", BOOTH_FLOOR_FRAMES);
    // The table is read from the catalogue once, when the clip is first requested, and the painter
    // shares ownership of it.
    auto frames = std::make_shared<std::array<SheetFrame, BOOTH_FLOOR_FRAMES + 1>>(floorFrames());
    c.art([frames](Painter& p, int f) {
      // Block images bypass the table, whatever it holds for these frames.
      if (f >= 50) return drawBoothBlock(p, f);
      const SheetFrame& s = (*frames)[f];
      if (const BoothPainters* bp = paintersOf(s.kind); bp && bp->floor) bp->floor(p, s.level);
    });
    return c;
  }();
  return k;
}

const ClipKind& BoothWallClip() {
  static const ClipKind k = [] {
    ClipKind c("BoothWall", BOOTH_WALL_FRAMES);
    auto frames = std::make_shared<std::array<SheetFrame, BOOTH_WALL_FRAMES + 1>>(wallFrames());
    c.art([frames](Painter& p, int f) {
      const SheetFrame& s = (*frames)[f];
      if (const BoothPainters* bp = paintersOf(s.kind); bp && bp->wall) bp->wall(p, s.level, s.seeThrough);
    });
    return c;
  }();
  return k;
}

// Clips are made on demand and cached by name, unknown names included. The unique_ptr keeps each
// clip at a fixed address, so returned references survive later insertions.
const ClipKind& BoothArt(const std::string& kind) {
  static std::map<std::string, std::unique_ptr<ClipKind>> kinds;
  auto it = kinds.find(kind);
  if (it != kinds.end()) return *it->second;
  auto c = std::make_unique<ClipKind>("Booth_" + kind, 4);
  c->label(1, "level_1").label(2, "level_2").label(3, "level_3").label(4, "_build").loops(false);
  if (const BoothPainters* bp = paintersOf(kind); bp && bp->art) {
    auto fn = bp->art;
    // Frame 4, "_build", reaches the painter as level 0; frames 1 to 3 pass through as levels.
    c->art([fn](Painter& p, int f) { fn(p, f == 4 ? 0 : f); });
  }
  return *kinds.emplace(kind, std::move(c)).first->second;
}

}  // namespace pq::art
