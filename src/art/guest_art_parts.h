// The pieces guest figures are built from (art use only): each look's
// description, the posed skeleton, and the painters of its parts.
#pragma once

#include "art/guest_art.h"
#include "platform/geom.h"
#include "platform/painter.h"

namespace pq::art::guest {

enum class Build { Slim, Average, Broad, Stout, Tall, Petite };
enum class Hair { Short, Crop, Spiky, HalfBald, Bald, BaldLong, Long, Ponytail, Bun, Bob, Curly, BigCurls, ShortCurls, Updo };
enum class Hat { None, Cap, CapBack, Fedora, SunHat, Visor, FlatCap, TopHat, Scarf };
enum class Eyes { Plain, Sunglasses, Glasses, Monocle };
enum class Wear { ShirtShorts, ShirtTrousers, Tank, Dress, LongDress, TopSkirt, LongSkirt, Suit, Robe };
enum class Pattern { Plain, Floral, Stripes, Dots };
enum class Prop { None, Tote, Handbag, Backpack, Camera, Stick, Cane, Staff, Drink, Surfboard };
enum class Beard { None, Moustache, Curled, Long };

struct Look {
  bool woman = false;
  bool old = false;
  Build build = Build::Average;
  Color skin = 0xF2C8A2;
  Color hairColor = 0x5A3A24;
  Hair hair = Hair::Short;
  Hat hat = Hat::None;
  Color hatColor = 0xFFFFFF;
  Eyes eyes = Eyes::Plain;
  Wear wear = Wear::ShirtShorts;
  Color top = 0xFFFFFF;
  Color bottom = 0x555555;
  Pattern pattern = Pattern::Plain;
  Color patternColor = 0xFFFFFF;
  Color shoes = 0x5A4030;
  Prop prop = Prop::None;
  Color propColor = 0xFFFFFF;
  Beard beard = Beard::None;
  bool longSleeves = false;
  bool necklace = false;
  Color trim = 0;  // a second clothes colour (collar, tie, hem); 0: none
};

// The look of a single kind (1..16, 25..29); nullptr for others.
const Look* lookOf(int kind);

// The posed skeleton of one figure, in its own space (feet or seat at the
// origin). "Near" limbs are on the right of the picture for both sides
// (the figure's left side when it faces front, its right side when back).
struct Rig {
  Side side = Side::Front;
  Pose pose = Pose::Stand;
  double dirX = -1, dirY = 0.5;  // screen direction of "forward"
  Point hipN, hipF, kneeN, kneeF, footN, footF;
  Point shN, shF, elbowN, elbowF, handN, handF;
  double shoulderY = 0, waistY = 0, hipY = 0;
  double shoulderW = 4, waistW = 3.3, hipW = 3.5, belly = 0;
  Point head;
  double headR = 5.6;
  double sway = 0;         // hem and hair swing, -1..1
  bool nearHolds = false;  // the near hand holds a partner's hand
  bool farHolds = false;
  bool eyesClosed = false;
  bool lieFlipped = false;  // lying head at the lower right
};

Rig makeRig(const Look& l, Pose pose, int frame, Side side);

// Part painters (guest_art_looks.cpp), in drawing order of a figure.
void drawBackHair(Painter& p, const Look& l, const Rig& r);        // long hair, tails behind the head
void drawBehindProp(Painter& p, const Look& l, const Rig& r);      // props behind the body
void drawHead(Painter& p, const Look& l, const Rig& r);            // head, face, hair, hat, glasses
void drawFrontProp(Painter& p, const Look& l, const Rig& r);       // props over the body
void torsoPath(Painter& p, const Rig& r, double grow = 0);
void drawClothesPattern(Painter& p, const Look& l, const Rect& area);  // under the current clip
bool propInFarHand(const Look& l, const Rig& r);

// Helpers.
void limb(Painter& p, Point a, Point ctrl, Point b, Color c, double w);
void dot(Painter& p, double x, double y, double r, Color c, double alpha = 1);

}  // namespace pq::art::guest
