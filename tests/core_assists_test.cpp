// Assists: grace keeps the undead and the placed enemies away from the hero for its time
// after "Ready Go" of every try; the game's speed changes the pace of the frames and the
// stage clock counts the game's time; assists.cfg keeps the settings, and a damaged file
// gives them all off.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/shell/assists.h"
#include "core/game/flow.h"
#include "core/program/frame.h"
#include "core/shell/frame_input.h"
#include "core/base/globals.h"
#include "core/base/helpers.h"
#include "core/game/roster.h"
#include "enemies/roster.h"
#include "hero/player.h"
#include "support/game.h"

namespace {

struct near_enemy {
  const enemy* who;
  int x, y;
};

// Every active enemy within grace's distance of the hero, where it stands.
std::vector<near_enemy> enemiesNearHero() {
  std::vector<near_enemy> near;
  update_order::forEach([&]<class K, int N>(K*(&kind)[N]) {
    for (const K* e : kind)
      if (e->isActive() && nearForGrace(e->getWorldX(), e->getWorldY(), PL->getGlobX(), PL->getGlobY()))
        near.push_back({e, e->getWorldX(), e->getWorldY()});
  });
  return near;
}

// An undead that has begun to come out of the ground within grace's distance of the hero.
template <class K>
bool risesNearHero() {
  for (const K* u : ENEMIES<K>)
    if (u->isActive() && u->isRising() && u->getActFrame() > 0 && nearForGrace(u->getWorldX(), PL->getGlobX()))
      return true;
  return false;
}

class Assists : public GameTest {
 protected:
  void TearDown() override {
    GAME_OVER = 0;
    CLOCK_LOCKED = false;
    harness::releaseAllKeys();
  }
  // A try of `stage` (from its checkpoint when asked), the hero standing still.
  void startTry(int stage, bool fromCheckpoint, unsigned seed) {
    initGame(stage, 3, seed);
    if (fromCheckpoint) {
      CKPOINT = 1;
      restartStage(stage);
    }
  }
};

struct grace_case {
  const char* what;
  int stage;
  bool fromCheckpoint;
  unsigned seed;
};

// Where a try starts with enemies about: the undead of the first stage rise anywhere near
// the start, a red demon waits beside its checkpoint, a plant beside the second stage's.
const grace_case GRACE_CASES[] = {
    {"first stage, seed 1", 0, false, 1},  {"first stage, seed 2", 0, false, 2},
    {"first stage, seed 3", 0, false, 3},  {"first stage, seed 4", 0, false, 4},
    {"first stage's checkpoint", 0, true, 5}, {"second stage's checkpoint", 1, true, 6},
    {"third stage, bats about", 2, false, 7}, {"fourth stage's checkpoint", 3, true, 8},
};

TEST_F(Assists, GraceKeepsEverythingAwayFromTheHeroForItsTime) {
  ASSISTS.grace = true;
  for (const grace_case& c : GRACE_CASES) {
    startTry(c.stage, c.fromCheckpoint, c.seed);
    EXPECT_EQ(graceFramesLeft(), GRACE_FRAMES) << c.what;
    int frames = 0;
    while (READY_GO > 0 || graceOn()) {
      const std::vector<near_enemy> near = enemiesNearHero();
      ASSERT_TRUE(playFrame()) << c.what;
      ++frames;
      for (const near_enemy& e : near)
        EXPECT_TRUE(e.who->getWorldX() == e.x && e.who->getWorldY() == e.y) << c.what << ": something near him moved";
      EXPECT_FALSE(risesNearHero<zombie>() || risesNearHero<skeleton>()) << c.what << ", frame " << frames;
      ASSERT_EQ(PL->getDress(), +player::STEEL) << c.what << ": hit at frame " << frames;
    }
    EXPECT_EQ(frames, READY_GO_TIME + GRACE_FRAMES) << c.what << ": grace follows \"Ready Go\"";
  }
}

// Without grace the same starts are not kept safe: an undead comes out near the hero.
TEST_F(Assists, WithoutGraceTheUndeadRiseNearTheHero) {
  int seedsWithARiseNearHim = 0;
  for (unsigned seed = 1; seed <= 4; ++seed) {
    startTry(0, false, seed);
    EXPECT_EQ(graceFramesLeft(), 0);
    bool rose = false;
    for (int f = 0; f < READY_GO_TIME + GRACE_FRAMES && playFrame(); ++f)
      rose = rose || risesNearHero<zombie>() || risesNearHero<skeleton>();
    if (rose) ++seedsWithARiseNearHim;
  }
  EXPECT_GT(seedsWithARiseNearHim, 0);
}

// Grace starts again with every try, after a death as after "Ready Go" of the first.
TEST_F(Assists, GraceStartsAgainAtEveryTry) {
  ASSISTS.grace = true;
  startTry(0, false, 1);
  for (int f = 0; f < READY_GO_TIME + GRACE_FRAMES + 10; ++f) playFrame();
  EXPECT_FALSE(graceOn());
  restartStage(STAGE);
  EXPECT_EQ(graceFramesLeft(), GRACE_FRAMES);
  for (int f = 0; f < READY_GO_TIME; ++f) playFrame();
  EXPECT_EQ(graceFramesLeft(), GRACE_FRAMES) << "it waits for \"Ready Go\" to end";
}

// Milliseconds of the tick that `frames` frames of play take at a game speed; the headless
// clock moves only while the frame's pacing waits.
int paceOf(int speed, int frames) {
  ASSISTS.speed = speed;
  const int start = AR_Clock();
  for (int f = 0; f < frames; ++f) playFrame();
  return AR_Clock() - start;
}

TEST_F(Assists, GameSpeedPacesTheFramesAndTheClockCountsGameTime) {
  initGame(0, 3, 1);
  READY_GO = 1000;
  const int normal = paceOf(100, 100);
  for (int speed : {90, 80, 70}) {
    const int slower = paceOf(speed, 100);
    EXPECT_NEAR(normal * 100.0 / slower, speed, 5) << "the pace at " << speed << " %";
  }
  // Unlocked, the stage clock follows the tick: at 70 % it still counts about a second for
  // each 52 frames of play, not for each second of the slower real time.
  initGame(0, 3, 1);
  const int frames = 20 * 1000 / FRAME_MS, clockBefore = playClock();
  READY_GO = frames + 1;  // nothing happens to the hero meanwhile
  const int realMs = paceOf(70, frames);
  EXPECT_GT(realMs, 27000) << "twenty seconds of play take longer at 70 %";
  EXPECT_NEAR(playClock() - clockBefore, frames * FRAME_MS, 1000) << "the clock counts the game's twenty seconds";
}

TEST_F(Assists, SettingsFileKeepsThemAndDamageGivesThemOff) {
  harness::TempDir dir;
  EXPECT_FALSE(readAssists().any()) << "no file: all off";
  ASSERT_TRUE(writeAssists({.grace = true, .speed = 90}));
  EXPECT_EQ(readAssists(), (assist_settings{true, 90}));
  struct damage {
    const char* what;
    const char* text;
  } damaged[] = {
      {"empty", ""},
      {"grace neither on nor off", "[grace]\n2\n[speed]\n90\n"},
      {"a speed the game has not", "[grace]\n1\n[speed]\n85\n"},
      {"words swapped", "[speed]\n90\n[grace]\n1\n"},
      {"cut short", "[grace]\n1\n[speed]\n"},
      {"more after the end", "[grace]\n1\n[speed]\n90\nmore\n"},
  };
  for (const damage& d : damaged) {
    harness::writeFile("assists.cfg", d.text);
    EXPECT_FALSE(readAssists().any()) << d.what;
  }
}

TEST_F(Assists, AnAssistedGameIsMarked) {
  EXPECT_EQ(assistMark({}), "");
  EXPECT_EQ(assistMark({.grace = true, .speed = 100}), "ASSIST GRACE");
  EXPECT_EQ(assistMark({.grace = true, .speed = 80}), "ASSIST GRACE 80%");
  EXPECT_EQ(assistMark({.grace = false, .speed = 70}), "ASSIST 70%");
  initGame(0, 3, 1);
  const auto markPixels = [] {
    int lit = 0;
    for (int y = 4; y < 12; ++y)
      for (int x = G_RESX - 140; x < G_RESX; ++x)
        if (getpixel(VSCR, x, y) == makecol32(96, 200, 255)) ++lit;
    return lit;
  };
  playFrame();
  EXPECT_EQ(markPixels(), 0) << "a game as written shows no mark";
  ASSISTS.speed = 90;
  playFrame();
  EXPECT_GT(markPixels(), 10) << "on the head-up display";
}

}  // namespace
