// Where the hero can go: his own moves, frame by frame as the game makes them (walking,
// jumping, falling, ladders, the landing snap, walls and the camera's hold on him), run
// over the collision layers of a stage from a standing place to every other one.
#pragma once
#include "world.h"

struct reach_result {
  bool found;
  int furthestX, furthestY;  // the standing place furthest right, when not found
};

// Can the hero stand somewhere with x >= goalX, setting out from (x, y)?
reach_result reachable(const stage_world& w, int x, int y, int goalX);
