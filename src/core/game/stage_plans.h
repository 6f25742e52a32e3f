// The placement tables of the five stages, as data: which enemies, moving platforms and
// effects each stage uses, with their start values. placeStage applies them.
#pragma once

#include <climits>

#include "core/game/stages.h"

// A kind is named by its row (enemies/kind_row.h).
struct roster_row;

// How a kind's slots are switched on; most kinds use the first.
enum class placing {
  SET_THEN_ON,     // used slots get their values and are switched on, the rest off
  ALL_OFF_FIRST,   // every slot off, then the used ones set and switched on
  ON_THEN_SET,     // switched on, then given the values that the next try starts from
  ON_SET_ON,       // switched on, given the values, switched on again
  ON_RANGE_PLACE,  // switched on, given the range, then put straight at (x, y)
};

// One enemy slot. a, b, c are the kind's own values, which its `setSpotValues` takes (a
// kind without one takes none).
struct enemy_spot {
  int slot, x, y;
  int a = 0, b = 0, c = 0;
};

const int MAX_SPOTS = 12;

struct kind_plan {
  const roster_row* kind;
  placing how;
  int count;
  enemy_spot spots[MAX_SPOTS];
};

// One moving platform or chest. Chests (slots 0 to 11) use dis; the others their frames,
// type and, for type 4, the y range.
struct platform_spot {
  int slot, x, y;
  int disX, disY;
  int startFrame, endFrame, type;
  int minY, maxY;
  bool behind;
};

constexpr platform_spot chest(int slot, int x, int y, int disX, int disY) {
  return {slot, x, y, disX, disY, 0, 0, 0, 0, 0, false};
}
constexpr platform_spot platform(int slot, int x, int y, int startFrame, int endFrame, int type, bool behind = false) {
  return {slot, x, y, 0, 0, startFrame, endFrame, type, 0, 0, behind};
}
// Type 4 platforms ride up and down between minY and maxY.
constexpr platform_spot lift(int slot, int x, int y, int frame, int minY, int maxY, bool behind = false) {
  return {slot, x, y, 0, 0, frame, frame, 4, minY, maxY, behind};
}

// Platforms given their values; `on` tells whether the stage switches them on.
struct platform_group {
  const platform_spot* spots;
  int count;
  bool on;
};

enum effect_slot {
  FLASH,
  FOG,
  FIRE,
  WATER_0,
  WATER_1,
  RAIN_0,
  RAIN_1,
  SNOW_0,
  SNOW_1,
  THUNDER_0,
  THUNDER_1,
  THUNDER_2,
  THUNDER_3,
  EFFECT_SLOTS
};

const int KEEP = INT_MIN;  // a value the stage does not set

struct effect_spot {
  effect_slot slot;
  int x, y;
  int scrollSpeed, waveSpeed, waterLen, alpha;  // water
  int deep;                                     // thunder
  int power;                                    // fire
  bool fade;
};

constexpr effect_spot effectSpot(effect_slot slot, int x, int y) {
  return {slot, x, y, KEEP, KEEP, KEEP, KEEP, KEEP, KEEP, false};
}
constexpr effect_spot waterSpot(effect_slot slot, int x, int y, int scrollSpeed, int waveSpeed, int waterLen = KEEP,
                                int alpha = KEEP) {
  return {slot, x, y, scrollSpeed, waveSpeed, waterLen, alpha, KEEP, KEEP, false};
}
constexpr effect_spot thunderSpot(effect_slot slot, int x, int y, int deep) {
  return {slot, x, y, KEEP, KEEP, KEEP, KEEP, deep, KEEP, false};
}
constexpr effect_spot fireSpot(int x, int y, int power, bool fade) {
  return {FIRE, x, y, KEEP, KEEP, KEEP, KEEP, KEEP, power, fade};
}

struct stage_plan {
  const kind_plan* enemies;
  int enemyKinds;
  platform_group platforms[3];
  const effect_spot* effects;
  int effectCount;
};

extern const stage_plan STAGE_PLANS[STAGES];
