// A short run as the game's own writer makes it, played with assists: two runs of keys, and
// hashes on the beat and after the last frame. The replay file tests read it back; the replay fuzz target
// writes it as a seed.
#pragma once
#include "core/shell/frame_input.h"
#include "core/game/replay.h"
#include "core/game/state_hash.h"
#include "hero/player.h"

inline replay_log shortReplayLog() {
  replay_log log;
  log.stage = 2;
  log.lives = 5;
  log.armour = player::GOLD;
  log.seed = 4000000000u;
  log.assists.grace = true;
  log.assists.speed = 80;
  log.assists.spareArmour = spare_armour::MENDS;
  for (int f = 0; f < 130; ++f) log.addFrame(f < 70 ? 1u << PLAY_RIGHT : (1u << PLAY_JUMP) | 1u);
  for (int frame : {60, 120, 130}) {
    hash_mark mark{frame, {}};
    for (int p = 0; p < STATE_PARTS; ++p) mark.hash.part[p] = 0x9E3779B9u * (frame + p);
    log.marks.push_back(mark);
  }
  return log;
}
