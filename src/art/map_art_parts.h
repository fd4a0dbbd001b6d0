// Drawing functions shared between the map art's kinds (art use only).
#pragma once

#include "platform/painter.h"

namespace pq::art {

// Tile frames (tileframe numbers), in tile-frame coordinates.
void drawTileFrame(Painter& p, int frame);
void drawGridCell(Painter& p);
void drawPlantedGround(Painter& p);
void drawCrab(Painter& p);
// The beach texture over (0, 0)..(w, h), seamless when repeated.
void drawBeachTexture(Painter& p, double w, double h);

// Plant frames (plantframe numbers), in plant-frame coordinates (the cell's
// centre at (24, -13)).
void drawPlantFrame(Painter& p, int frame);

}  // namespace pq::art
