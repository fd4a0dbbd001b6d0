// The game's colours, and the light rules every drawing follows: light from
// the upper left, top faces lighter, right faces darker, soft shadows to the
// lower right, outlines a darker shade of the fill.
#pragma once

#include "platform/geom.h"

namespace pq::art {

// Ground and nature.
constexpr Color SAND = 0xF2D9A0;
constexpr Color WET_SAND = 0xE3C386;
constexpr Color SEA = 0x3FB7D9;
constexpr Color SHALLOW = 0x7FD8E6;
constexpr Color GRASS = 0x7CC653;
constexpr Color DARK_GRASS = 0x5AA83A;
constexpr Color PALM_LEAF = 0x4E9A2E;
constexpr Color TRUNK = 0x9A6B3F;
constexpr Color SOIL = 0x8A5A36;

// Paving.
constexpr Color TERRACOTTA = 0xD98B5F;
constexpr Color STONE = 0xC9C3B6;
constexpr Color BRICK = 0xB8614A;
constexpr Color WOOD_DECK = 0xC8955C;

// Roofs and walls.
constexpr Color THATCH = 0xD6B26A;
constexpr Color CORAL = 0xF07C5A;
constexpr Color TEAL = 0x3FA6A0;
constexpr Color CREAM = 0xFFF3DC;
constexpr Color WHITE = 0xFAFAF5;
constexpr Color PASTEL_BLUE = 0xBFE3F2;

// Streets.
constexpr Color ASPHALT = 0x6E7073;
constexpr Color SIDEWALK = 0xD8D4CC;
constexpr Color ROAD_MARKING = 0xF5F5F0;

// Interface.
constexpr Color PANEL = 0xFFF8E7;
constexpr Color FRAME = 0xB98A4E;
constexpr Color FRAME_EDGE = 0x7A5530;
constexpr Color ACCENT = 0xF29F3D;
constexpr Color GOOD = 0x3E9B3E;
constexpr Color BAD = 0xD9412B;

// Accents used by flowers, fruit and small props.
constexpr Color FLOWER_RED = 0xE8463A;
constexpr Color FLOWER_PINK = 0xF06BA8;
constexpr Color FLOWER_MAGENTA = 0xD63C8F;
constexpr Color FLOWER_YELLOW = 0xFFD23F;
constexpr Color FLOWER_ORANGE = 0xF5923A;
constexpr Color MAPLE_RED = 0xD9452B;
constexpr Color CEDAR = 0x3F8A4A;
constexpr Color BAMBOO = 0x9CC24A;
constexpr Color ROCK = 0xA9A39A;
constexpr Color GOLD = 0xE9B949;
constexpr Color CRAB = 0xE8553A;
constexpr Color WINDOW_GLOW = 0xFFD27A;

// The three tones of a lit solid.
inline Color topFace(Color c) { return shade(c, 0.15); }
inline Color leftFace(Color c) { return c; }
inline Color rightFace(Color c) { return shade(c, -0.20); }
// Silhouette outline: a darker shade of the fill, never pure black.
inline Color outlineOf(Color c) { return shade(c, -0.45); }
// A softer line for inner details.
inline Color detailOf(Color c) { return shade(c, -0.25); }
inline Color highlightOf(Color c) { return shade(c, 0.35); }

constexpr Color SHADOW = 0x000000;
constexpr double SHADOW_ALPHA = 0.30;

}  // namespace pq::art
