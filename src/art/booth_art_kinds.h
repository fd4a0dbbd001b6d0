// The per-kind painters behind the building clip kinds of booth_art.h. Each
// kind's floors, walls and art are drawn by one file (booth_art_<group>.cpp)
// that registers its painters here; booth_art.cpp builds the clip kinds from
// the table.
#pragma once

#include <functional>
#include <map>
#include <string>

#include "platform/painter.h"

namespace pq::art {

struct BoothPainters {
  // Floor of a level (1..3); stands and the janitor's room share frame 19,
  // drawn by the janitor's room's painter with level 1.
  std::function<void(Painter&, int level)> floor;
  // Walls of a level; seeThrough: the doorway look (same shell, faded).
  std::function<void(Painter&, int level, bool seeThrough)> wall;
  // Art clip `mclip_mc`: level 1..3, or 0 for the "_build" frame.
  std::function<void(Painter&, int level)> art;
};

// Kind name -> painters. Files fill it from registerBoothPainters_*().
std::map<std::string, BoothPainters>& boothPainters();

// Each group file defines one of these; booth_art.cpp calls them all once.
void registerBoothPaintersLarge();   // Lobby, Cottage, Lodge, Pool, Golf, Medical, Minimarket, JanitorRoom
void registerBoothPaintersSmall();   // the nine 2x2 facilities and the four stands

}  // namespace pq::art
