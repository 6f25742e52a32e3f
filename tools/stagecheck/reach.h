// Where the hero can go: his own moves, frame by frame as the game makes them (walking,
// jumping, falling, ladders, the landing snap, walls and the camera's hold on him), run
// over the collision layers of a stage from a standing place to every other one.
#pragma once
#include <vector>

#include "world.h"

struct reach_result {
  bool found;
  int furthestX, furthestY;  // the standing place furthest right, when not found
};

// The top-left corner of the view (the main layer's scroll) at a standing place.
struct view {
  int scrollX, scrollY;
};

// A place where the hero stands, his anchor.
struct standing_place {
  int x, y;
};

// A way to the demon king ends where the hero stands this far left of the king's anchor:
// close enough to strike him when he comes down.
const int KING_REACH = 40;

// Can the hero stand somewhere with x >= goalX, setting out from (x, y)? `route` (if given)
// receives the views of the standing places on the way: every place found no more moves
// away than the goal, so a side path counts but a far corner beyond the goal does not.
// `way` (if given) receives the standing places of one shortest way there, start first.
reach_result reachable(const stage_world& w, int x, int y, int goalX, std::vector<view>* route = nullptr,
                       std::vector<standing_place>* way = nullptr);
