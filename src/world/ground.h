// Ground contact, one step for everything that stands: the hero, the items and every
// walker. Ground a little above or below the feet is stepped onto; above the ground a thing
// falls, one pixel a frame faster each frame up to a cap that the landing snap can still
// catch, so that no fall passes through a floor.
#pragma once
#include <algorithm>
#include <cstdlib>

#include "world/map.h"

namespace ground {

// Ground this close above or below the feet is stepped onto.
constexpr int LANDING_SNAP = 8;
// The fastest fall, in pixels a frame.
constexpr int MAX_FALL = 7;
static_assert(MAX_FALL <= LANDING_SNAP, "a fall faster than the landing snap would pass through the ground");

// Puts the feet on `surface` when it lies within the landing snap.
inline void snap(int& y, int surface) {
  if (std::abs(y - surface) <= LANDING_SNAP) y = surface;
}

// One frame of ground contact: the snap, then a fall that speeds up to `maxFall` while the
// feet are above `surface`, or a stand on it. Answers whether the thing falls.
inline bool settle(int& y, int& fallSpeed, int surface, int maxFall = MAX_FALL) {
  snap(y, surface);
  if (y < surface) {
    fallSpeed = std::min(fallSpeed + 1, maxFall);
    return true;
  }
  fallSpeed = 0;
  return false;
}

// The first surface at or below (x, y).
inline int surfaceBelow(const map& layer, int x, int y) { return layer.getActPlatformEnemies(x, y, 0, false); }
// The highest surface of the column at x.
inline int topSurface(const map& layer, int x) { return layer.getActPlatformEnemies(x, 0, 0, false); }
// Whether a wall stands just ahead of (x, y) on the side faced (left or right).
inline int wallAhead(const map& layer, int x, int y, bool left) { return layer.getActPlatformEnemies(x, y, 2, left); }

}  // namespace ground
