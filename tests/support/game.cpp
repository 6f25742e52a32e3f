#include "support/game.h"

#include "core/game/roster.h"

namespace harness {

void loadGame() {
  static bool loaded = false;
  if (loaded) return;
  initObjects();
  loaded = true;
}

}  // namespace harness
