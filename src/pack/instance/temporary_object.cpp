/*
 * Keeps the half-transparent ghost of the thing being placed. A caller gets it through of(), which
 * also sets its layer above the map, and loads it with CathTemp(), which checks the catalogue row,
 * works out the price, picks a footprint and then draws. drawOnCanvas() and footprint display read
 * the stored kind, row and ground, so those are set before either runs. groundAnim() then switches
 * between the valid and invalid looks, and empty() returns the ghost to its hidden, unloaded
 * state.
 */
#include "pack/instance/temporary_object.h"

#include <cstdio>

#include "art/build_art.h"
#include "pack/bitmap/bitmap_utility.h"
#include "pack/bitmap/blitting_single.h"
#include "pack/catalogue.h"
#include "pack/catalogue_lookup.h"

namespace pq {

namespace {

void trace(const std::string& s) { std::fprintf(stderr, "placing: %s\n", s.c_str()); }

// rows x cols of a footprint clip name "groundRxC".
std::pair<int, int> sizeOf(const std::string& name) {
  // Reads the characters at fixed places 6 and 8, so only one-digit sizes work: "ground2x3" gives
  // {2, 3}.
  return {name[6] - '0', name[8] - '0'};
}

}  // namespace

// grounds_ is filled in this same order, so one index serves both arrays; entry 0, the 1x1 clip,
// is also the fallback footprint.
const std::array<std::string, 6> TemporaryObject::groundR = {"ground1x1", "ground2x2", "ground2x3",
                                                             "ground3x3", "ground3x4", "ground4x4"};

TemporaryObject::TemporaryObject() {
  name = "tempObject";
  mouseEnabled = false;
  mouseChildren = false;
  // The work area lies under everything else of the ghost.
  area_janitor = makeClip(art::JanitorAreaPreview(), "area_janitor");
  area_janitor->stop();
  area_janitor->visible = false;
  addChild(area_janitor);
  for (size_t i = 0; i < groundR.size(); ++i) {
    auto [r, c] = sizeOf(groundR[i]);
    grounds_[i] = makeClip(art::GroundFootprint(r, c), groundR[i]);
    grounds_[i]->gotoAndStop("none");
    grounds_[i]->visible = false;
    addChild(grounds_[i]);
  }
  ground = grounds_[0];
  visible = false;
}

// The tests run in order of precedence: a row flagged standbooth gets one cell whatever its sub
// kind, and a booth sub kind not named here gets 2x2.
std::string TemporaryObject::footprintOf(const std::string& jenis, const std::string& sub, const Value& REF) {
  if (jenis != "Booth") return "ground1x1";
  if (REF.isRecord() && REF.has("standbooth") && REF["standbooth"].flag()) return "ground1x1";
  if (sub == "Lodge") return "ground2x3";
  if (sub == "Medical" || sub == "Minimarket") return "ground3x3";
  if (sub == "Pool") return "ground3x4";
  if (sub == "Golf") return "ground4x4";
  return "ground2x2";
}

// The pointer is borrowed from grounds_; a name outside groundR gives null.
Clip* TemporaryObject::groundClip(const std::string& clipName) const {
  for (size_t i = 0; i < groundR.size(); ++i)
    if (groundR[i] == clipName) return grounds_[i].get();
  return nullptr;
}

void TemporaryObject::init(Application& game) {
  main = &game;
  SIZE_ = Application::SIZE_;
  mtile = {0, 0};
  CPOINT = {0, 0};
  mouseEnabled = false;
  mouseChildren = false;
  empty();
}

// The cost is worked out in a local first, and each refusal returns before a member is written, so
// a failed call leaves the previous load as it was.
bool TemporaryObject::CathTemp(const Value& ref, const std::string& kind, const std::string& subKind) {
  uint32_t cost = 0;
  if (!ref.isRecord() || !ref.has("price")) {
    trace("no catalogue record for " + kind + " \"" + subKind + "\"; nothing to place");
    return false;
  }
  if (kind == "Tile") {
    cost = ref["price"].u32();
  } else if (kind == "Scenery") {
    const std::string key = "PLANT_" + subKind;
    // A negative answer means the menu gave no price, which is also the result used when there is
    // no game object.
    int menu = main ? main->dialog_scenery->pricing(key) : -1;
    if (menu < 0) {
      // No menu to ask: the price the plant itself will charge.
      try {
        const Value& g = main ? main->game : Value();
        menu = plantPrice(serbi(), key, g["EXTRA"]);
      } catch (const ValueError&) {
        menu = ref["price"].i();
      }
    }
    // Clamped before the cast, since a negative price would wrap to a huge unsigned one.
    cost = menu > 0 ? static_cast<uint32_t>(menu) : 0;
  } else if (kind == "Booth") {
    const Value& prices = ref["price"];
    if (!prices.isList() || prices.empty()) {
      trace("building kind \"" + subKind + "\" has no price list; nothing to place");
      return false;
    }
    // A building's price is a list, and the ghost takes its first entry.
    cost = prices[0].u32();
  } else {
    trace("unknown kind to place \"" + kind + "\"");
    return false;
  }

  ada = true;
  REF = ref;
  jenis = kind;
  sub = subKind;
  price = cost;
  single = kind != "Booth";
  area_janitor->visible = false;
  ground = grounds_[0];
  // groundClip() gives a raw pointer, so the loop finds the shared pointer to the same clip for
  // `ground` to hold.
  if (Clip* g = groundClip(footprintOf(kind, subKind, ref))) {
    for (auto& c : grounds_)
      if (c.get() == g) ground = c;
  }
  if (kind == "Booth" && subKind == "JanitorRoom") area_janitor->visible = true;
  CPOINT = {0, 0};
  drawOnCanvas();
  SetGround();
  visible = true;
  return true;
}

// The old bitmap goes first, so repeated calls never stack two pictures; without a game object
// none is drawn.
void TemporaryObject::drawOnCanvas() {
  clearBitmap();
  if (!main) return;
  if (jenis == "Tile") {
    clipBitmap = BitmapUtility::Canvas(50, 26);
    stampFrame(*clipBitmap->data, main->RenderTile, REF["fr"].i(), {0, 0});
    clipBitmap->alpha = 0.7;
    clipBitmap->x = -24;
    clipBitmap->y = -12;
    addChildAt(clipBitmap, 0);
  } else if (jenis == "Scenery") {
    clipBitmap = BitmapUtility::Canvas(70, 50);
    stampFrame(*clipBitmap->data, main->RenderPlant, REF["fr"].i(), {0, 0});
    clipBitmap->alpha = 0.7;
    clipBitmap->x = -24;
    // The canvas is 50 high, so y is 12 - 50 = -38 and its bottom edge lies 12 below the origin.
    clipBitmap->y = 12 - clipBitmap->data->height();
    // With the constructor's seven clips the index is 6: the plant lies over its 1x1 footprint and
    // under only the hidden 4x4 clip.
    addChildAt(clipBitmap, numChildren() - 1);
  } else if (jenis == "Booth") {
    clipBitmap = BitmapUtility::Canvas(240, 136);
    if (REF.has("fr")) stampFrame(*clipBitmap->data, main->RenderBoothTile, REF["fr"].i(), {0, 0});
    if (REF.has("wall")) stampFrame(*clipBitmap->data, main->RenderWall, REF["wall"].i(), {0, 0});
    clipBitmap->alpha = 0.5;
    clipBitmap->x = -48;
    clipBitmap->y = 60 - clipBitmap->data->height();
    // A one-cell stand is drawn over its footprint, while a larger building goes to the bottom so
    // that the footprint stays visible on top of it.
    bool oneCell = REF.has("standbooth") && REF["standbooth"].flag();
    if (oneCell)
      addChild(clipBitmap);
    else
      addChildAt(clipBitmap, 0);
  }
}

void TemporaryObject::SetGround() {
  for (auto& c : grounds_) c->visible = c == ground;
}

void TemporaryObject::groundAnim(bool valid) {
  if (ground) ground->gotoAndStop(valid ? "true" : "false");
  area_janitor->visible = valid && sub == "JanitorRoom";
}

void TemporaryObject::ontileDefault() { truePos = false; }

void TemporaryObject::clearBitmap() {
  if (!clipBitmap) return;
  if (clipBitmap->data) clipBitmap->data->fillRect({0, 0, double(clipBitmap->data->width()),
                                                    double(clipBitmap->data->height())}, 0);
  clipBitmap->removeFromParent();
  clipBitmap->data.reset();
  clipBitmap.reset();
}

void TemporaryObject::empty() {
  // A bitmap is made only while a kind is set, so this test has to come before jenis is cleared
  // below.
  if (!jenis.empty()) clearBitmap();
  REF = Value();
  ada = false;
  truePos = false;
  overMap = false;
  single = true;
  price = 0;
  mtile = {0, 0};
  jenis.clear();
  sub.clear();
  area_janitor->visible = false;
  for (auto& c : grounds_) {
    c->gotoAndStop("none");
    c->visible = false;
  }
  visible = false;
}

// Clearing main marks the ghost as released, which makes of() initialise it again on the next use.
void TemporaryObject::removingAll() {
  clearBitmap();
  REF = Value();
  ada = false;
  jenis.clear();
  sub.clear();
  main = nullptr;
}

TemporaryObject& TemporaryObject::of(Application& app) {
  // The cast gives null both for an empty pointer and for an object of another type; either one is
  // replaced by a new ghost.
  auto* g = dynamic_cast<TemporaryObject*>(app.tempObject.get());
  if (!g) {
    auto made = std::make_shared<TemporaryObject>();
    made->init(app);
    app.tempObject = made;
    g = made.get();
  } else if (!g->main) {
    g->init(app);
  }
  // Just above the map sprite, so it is drawn over the map and under the bars.
  if (app.MapSprite && app.MapSprite->parent() == &app) {
    int mapAt = app.getChildIndex(app.MapSprite.get());
    if (g->parent() != &app || app.getChildIndex(g) != mapAt + 1) {
      // Taking the ghost out from below the map moves the map down one place. With the ghost at 2
      // and the map at 5, the map drops to 4 and the ghost belongs at 5.
      if (g->parent() == &app && app.getChildIndex(g) < mapAt) --mapAt;
      app.addChildAt(app.tempObject, mapAt + 1);
    }
  }
  return *g;
}

}  // namespace pq
