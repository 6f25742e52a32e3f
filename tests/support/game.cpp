#include "support/game.h"

#include "core/base/helpers.h"
#include "core/game/roster.h"

namespace harness {

void loadGame() {
  static bool loaded = false;
  if (loaded) return;
  // As the game builds them, from fresh random streams: the bolts draw their intervals when
  // built, and tests that ran before must not change them.
  seedRandomStreams(DEFAULT_PLAY_SEED);
  initObjects();
  loaded = true;
}

std::string recordedRunFile(int stage) {
  return std::string(VEX_SOURCE_ROOT) + "/tests/replays/stage" + std::to_string(stage + 1) + ".vexrec";
}

}  // namespace harness
