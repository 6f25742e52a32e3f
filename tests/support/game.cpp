#include "support/game.h"

#include "core/game/roster.h"

namespace harness {

void loadGame() {
  static bool loaded = false;
  if (loaded) return;
  initObjects();
  loaded = true;
}

std::string recordedRunFile(int stage) {
  return std::string(VEX_SOURCE_ROOT) + "/tests/replays/stage" + std::to_string(stage + 1) + ".vexrec";
}

}  // namespace harness
