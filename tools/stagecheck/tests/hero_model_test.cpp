// The stage checker's model of the hero against the hero himself: one key script played
// through both over a real stage, their positions compared frame by frame. The checker's
// "the king can be reached" and the play bot's sense of progress rest on the model.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/globals.h"
#include "core/game/flow.h"
#include "core/game/hero_pass.h"
#include "core/game/roster.h"
#include "core/game/view.h"
#include "core/shell/frame_input.h"
#include "hero/player.h"
#include "hero_sim.h"
#include "plans.h"
#include "support/game.h"
#include "world.h"

namespace {

struct script_step {
  int frames;
  keys held;
};

keys press(bool left, bool right, bool up, bool down, bool jump) { return {left, right, up, down, jump}; }

unsigned maskOf(const keys& k) {
  return (k.left ? 1u << PLAY_LEFT : 0) | (k.right ? 1u << PLAY_RIGHT : 0) | (k.up ? 1u << PLAY_UP : 0) |
         (k.down ? 1u << PLAY_DOWN : 0) | (k.jump ? 1u << PLAY_JUMP : 0);
}

class HeroModel : public GameTest {
 protected:
  void TearDown() override { GAME_OVER = 0; }

  // The hero's own frame without the enemies: the camera rule, his place in the view, his
  // step, the view's scroll.
  static void heroFrame(unsigned keys) {
    setPlayKeys(keys);
    checkGame();
    PL->place();
    runHero(*PL);
    Scroll();
  }

  // Plays `script` from the stage's start (`lift` pixels above it) through both; the first
  // frame where they part.
  static std::string compare(int stage, const std::vector<script_step>& script, int lift = 0) {
    initGame(stage, 3, DEFAULT_PLAY_SEED);
    READY_GO = 0;
    if (lift > 0) PL->resetPlayer(PL->getGlobX(), PL->getGlobY() - lift, false);
    const stage_survey& plan = stagePlans()[stage];
    stage_world world(plan);
    hero start;
    start.x = start.posX = PL->getGlobX();
    start.y = start.posY = start.platY = PL->getGlobY();
    hero_sim sim(world, start);
    sim.start();
    int frame = 0;
    for (const script_step& step : script)
      for (int i = 0; i < step.frames; ++i, ++frame) {
        heroFrame(maskOf(step.held));
        sim.frame(step.held);
        const hero& h = sim.state();
        const std::string at = "stage " + std::to_string(stage + 1) + " frame " + std::to_string(frame) + ": ";
        if (h.dead != PL->isDead()) return at + (h.dead ? "the model dies, the hero not" : "the hero dies, the model not");
        // A fall out of the view ends the script: what follows is the stage's restart.
        if (h.dead) return "";
        if (h.x != PL->getGlobX() || h.y != PL->getGlobY())
          return at + "the hero at (" + std::to_string(PL->getGlobX()) + ", " + std::to_string(PL->getGlobY()) +
                 "), the model at (" + std::to_string(h.x) + ", " + std::to_string(h.y) + ")";
      }
    return "";
  }
};

// Walks both ways, stands and jumps, jumps forward and back, holds the jump through
// landings, crouches and presses up where there may be a ladder: every move the checker
// tries, over each stage's opening stretch.
TEST_F(HeroModel, MovesAsTheHeroFrameByFrame) {
  const keys none, left = press(true, false, false, false, false), right = press(false, true, false, false, false);
  const keys jump = press(false, false, false, false, true), jumpRight = press(false, true, false, false, true);
  const keys jumpLeft = press(true, false, false, false, true), up = press(false, false, true, false, false);
  const keys down = press(false, false, false, true, false), both = press(true, true, false, false, false);
  const std::vector<script_step> script = {
      {20, none}, {90, right},  {1, jump},      {60, none},  {1, jumpRight}, {50, right},  {120, jumpRight},
      {30, both}, {40, left},   {1, jumpLeft},  {45, left},  {20, down},     {20, up},     {80, right},
      {60, jump}, {90, right},  {30, up},       {60, right}, {40, jumpRight}, {30, none},
  };
  for (int stage = 0; stage < STAGES; ++stage) EXPECT_EQ(compare(stage, script), "");
}

// A long fall from above each stage's start, past the speed cap of the ground step, and the
// jumps that follow the landing.
TEST_F(HeroModel, FallsAsTheHero) {
  const keys none, jump = press(false, false, false, false, true);
  const std::vector<script_step> script = {{60, none}, {1, jump}, {40, none}};
  for (int stage = 0; stage < STAGES; ++stage) EXPECT_EQ(compare(stage, script, 100), "");
}

}  // namespace
