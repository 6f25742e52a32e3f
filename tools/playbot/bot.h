// What the play bot's search (playbot.cpp) and its newcomer (newcomer.cpp) both need: the
// play keys, a headless start, and the way through the stage as the stage checker finds it.
#pragma once

#include <cstddef>
#include <vector>

#include "core/base/play_keys.h"
#include "core/game/replay.h"

namespace playbot {

const unsigned L = 1u << PLAY_LEFT, R = 1u << PLAY_RIGHT, U = 1u << PLAY_UP, D = 1u << PLAY_DOWN, J = 1u << PLAY_JUMP,
               F = 1u << PLAY_FIRE;

// Starts the game without a display, frame-locked, its trace output thrown away.
void startHeadless();
// The header of a game the bot plays from a stage's start.
replay_log gameOf(int stage, int lives, unsigned seed, const assist_settings& assists = {});

// The back, top and head-up layers only draw: the bot plays faster without them, and the
// check that every run replays with every layer on proves it.
void showLooksOnlyLayers(bool on);

// A standing place on the way and how far along the way it lies.
struct way_point {
  int x, y;
  double along;
};
// The stage checker's shortest way, over the hero's own moves, from the start to the king.
extern std::vector<way_point> WAY;
void findWay(int stage);

// Height costs more than width: a ledge above is further than the same distance ahead.
double wayDistance(int x0, int y0, int x1, int y1);
// The place on the way nearest to (x, y).
size_t nearestWayPlace(int x, int y);
// How far along the way (x, y) lies: the next place's distance along, less the distance
// from it (so coming nearer to it counts).
double alongWay(int x, int y);

}  // namespace playbot
