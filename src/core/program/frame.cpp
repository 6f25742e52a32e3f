#include "core/program/frame.h"

#include <allegro.h>

#include "core/base/globals.h"
#include "core/game/collision.h"
#include "core/game/enemy_pass.h"
#include "core/game/flow.h"
#include "core/game/hero_pass.h"
#include "core/game/replay.h"
#include "core/game/view.h"
#include "core/program/debug_overlay.h"
#include "core/shell/assists.h"
#include "core/shell/display.h"
#include "core/shell/input.h"
#include "core/shell/pause.h"

namespace {

// The debug keys are not play keys: a recorded or replayed game goes without them.
void debugStep() {
  if (DEBUG && !recording() && !replaying()) debug(VSCR, 50);
}

// The game's speed paces the frames; what happens in a frame stays the same.
void showStep() { rePaint(pacedFps(ASSISTS)); }

// Drawing comes before moving: objects are drawn as the last frame left them, and the
// screen positions placed for the drawing are the ones the collision passes test.
const play_step PLAY_STEPS[] = {
    {"placing", placeForDrawing}, {"layers", drawLayers}, {"bullets", afterDrawing}, {"hero", Player},
    {"enemies", Enemies},         {"collisions", Collision}, {"debug", debugStep},    {"scroll", Scroll},
    {"clock", checkTimer},        {"show", showStep},
};

}  // namespace

std::span<const play_step> playSteps() { return PLAY_STEPS; }

bool playFrame() {
  checkGame();
  if (GAME_OVER) return false;
  readFrameInput();
  for (const play_step& step : PLAY_STEPS) step.run();
  markFrame();
  return true;
}

bool gameStep() {
  readInput(PLAY_INPUT);
  if (pauseStep()) return true;
  return playFrame();
}

void playGame() {
  while (!key[KEY_ESC] && !GAME_OVER && gameStep()) {
  }
  leavePause();
}

