// What each stage must offer, read from the game's own stage population and stage flow
// tables (core/game/stage_plans.h, core/game/stages.h): where the hero starts and restarts, where the
// checkpoint and the demon king are, which objects stand on the ground, and the moving
// platforms as they are placed.
#pragma once
#include <string>
#include <vector>

struct spot {
  std::string what;
  int x, y;
};

// A still platform has minY = maxY = 0; a riding one moves between them.
struct placed_platform {
  int x, y, frame;
  int minY = 0, maxY = 0;
};

// Enemies that rise at random places keep to the highest ground of their column.
struct stretch {
  std::string what;
  int minX, maxX;
};

// How a walking enemy finds its height as it goes.
enum class walk_rule {
  AT_HEIGHT,  // keeps its start height whatever is under it (the giants but the first)
  ON_GROUND,  // steps up and down the ground near its height (the boar)
  HIGHEST,    // the highest surface of each column (the fire grizzly, the first giant)
};

// An enemy that walks from its start to its stretch and back and forth inside it.
struct walker {
  std::string what;
  int slot;
  int startX, y;
  int minX, maxX;
  walk_rule rule;
};

// An enemy the stage places, seen where it waits or along the line it flies (x0 to x1).
struct placed {
  std::string what;
  int slot;
  int x0, x1, y;
};

// Where the water effect of play is drawn: from x0 to x1, from `top` down (its wave's
// highest line) to the stage's bottom.
struct water_band {
  int x0, x1, top;
};

struct stage_survey {
  int stage;
  spot start, restart, king;
  int checkpointX;
  // While the hero's x is at most this, the view is held at the bottom (0: never).
  int heldUntilX;
  std::vector<spot> standing;
  std::vector<stretch> highest;
  std::vector<walker> walkers;
  // Every placed enemy but the walkers, which are seen on their stretch.
  std::vector<placed> enemies;
  std::vector<water_band> waters;
  std::vector<placed_platform> platforms;
};

const std::vector<stage_survey>& stagePlans();
