// A stage loaded through the game's own map and mobile classes, with the queries the
// hero makes of it each frame.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "plans.h"
#include "world/map.h"
#include "world/mobile.h"

class stage_world {
 public:
  // Loads data/maps/l<stage + 1> from the working directory and places the platforms.
  explicit stage_world(const stage_survey& plan);
  ~stage_world();
  stage_world(const stage_world&) = delete;
  stage_world& operator=(const stage_world&) = delete;

  const stage_survey& plan;
  std::string dir;
  map* back;
  map* main;
  map* top;
  int width() const { return main->getTotCol() * main->getTileW(); }
  int height() const { return main->getTotRow() * main->getTileH(); }

  // The hero's ground: the tile platform or the moving one, whichever is nearer.
  int ground(int x, int y) const;
  int wall(bool left, int x, int y) const;
  int stair(int x, int y) const { return main->getActStair(x, y); }
  int noPlatform() const { return main->getNoPlatformY(); }
  // The hero's vertical scroll centre at x (the stage's camera rule).
  int scrollCentre(int x) const;
  bool viewHeld(int x) const { return x <= plan.heldUntilX; }

  // Every platform, riding ones as copies at each height they pass; and the still ones,
  // whose faces the walls test (a copy's faces would bar every height at once).
  std::vector<mobile*> mobiles, stillMobiles;

 private:
  void placePlatforms();
};
