// What each stage must offer, copied from the stage population and stage flow tables:
// where the hero starts and restarts, where the checkpoint and the demon king are, which
// objects stand on the ground, and the moving platforms as they are placed.
#pragma once
#include <string>
#include <vector>

struct spot {
  std::string what;
  int x, y;
};

// A still platform has minY = maxY = 0; a riding one moves between them.
struct platform_spot {
  int x, y, frame;
  int minY = 0, maxY = 0;
};

// A walker that keeps to the highest ground of its column over a stretch.
struct stretch {
  std::string what;
  int minX, maxX;
};

struct stage_plan {
  int stage;
  spot start, restart, king;
  int checkpointX;
  // While the hero's x is at most this, the view is held at the bottom (0: never).
  int heldUntilX;
  std::vector<spot> standing;
  std::vector<stretch> highest;
  std::vector<platform_spot> platforms;
};

const std::vector<stage_plan>& stagePlans();
