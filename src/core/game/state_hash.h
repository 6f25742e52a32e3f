// The state hash: what play depends on, folded into one number per part, so that a replay
// that drifts away from its recording says where it drifted first.
#pragma once
#include <cstdint>

enum state_part { HERO_PART, ENEMY_PART, BULLET_PART, BONUS_PART, PLATFORM_PART, FLOW_PART, RANDOM_PART, STATE_PARTS };

// The part names as reports and replay files give them.
extern const char* const STATE_PART_NAMES[STATE_PARTS];

struct state_hash {
  uint32_t part[STATE_PARTS] = {};
  bool operator==(const state_hash& other) const;
  // The first part that differs from `other`, STATE_PARTS when none.
  int firstDifference(const state_hash& other) const;
};

// The hero (position, armour, pose, weapon, his thrown weapons and magic), every enemy and
// bullet in play, the items and vases, the moving platforms and chests, the score, lives,
// clock and checkpoint, and the play random stream.
state_hash hashState();
