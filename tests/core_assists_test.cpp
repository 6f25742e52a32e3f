// Assists: grace keeps the undead and the placed enemies away from the hero for its time
// after "Ready Go" of every try; the game's speed changes the pace of the frames and the
// stage clock counts the game's time; spare armour lets the first hit of every try take
// nothing, and a mending one again after a wait without a hit; assists.cfg keeps the
// settings, and a damaged file gives them all off.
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
#include "hero_player_world.h"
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
    {"first stage, seed 1", 0, false, 1},     {"first stage, seed 2", 0, false, 2},
    {"first stage, seed 3", 0, false, 3},     {"first stage, seed 4", 0, false, 4},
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
  ASSERT_TRUE(writeAssists({.grace = false, .speed = 100, .spareArmour = spare_armour::ONCE}));
  EXPECT_EQ(readAssists(), (assist_settings{.spareArmour = spare_armour::ONCE}));
  ASSERT_TRUE(writeAssists({.grace = true, .speed = 90, .spareArmour = spare_armour::MENDS}));
  EXPECT_EQ(readAssists(), (assist_settings{true, 90, spare_armour::MENDS}));
  harness::writeFile("assists.cfg", "[grace]\n1\n[speed]\n70\n");
  EXPECT_EQ(readAssists(), (assist_settings{true, 70})) << "a file written before spare armour";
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
      {"spare neither off, once nor mending", "[grace]\n1\n[speed]\n90\n[spare]\n3\n"},
      {"spare below off", "[grace]\n1\n[speed]\n90\n[spare]\n-1\n"},
      {"spare without its value", "[grace]\n1\n[speed]\n90\n[spare]\n"},
      {"more after the spare", "[grace]\n1\n[speed]\n90\n[spare]\n1\n1\n"},
  };
  for (const damage& d : damaged) {
    harness::writeFile("assists.cfg", d.text);
    EXPECT_FALSE(readAssists().any()) << d.what;
  }
}

TEST_F(Assists, AnAssistedGameIsMarked) {
  EXPECT_STREQ(assistMark({}).c_str(), "");
  EXPECT_STREQ(assistMark({.grace = true, .speed = 100}).c_str(), "ASSIST GRACE");
  EXPECT_STREQ(assistMark({.grace = true, .speed = 80}).c_str(), "ASSIST GRACE 80%");
  EXPECT_STREQ(assistMark({.grace = false, .speed = 70}).c_str(), "ASSIST 70%");
  EXPECT_STREQ(assistMark({.spareArmour = spare_armour::ONCE}).c_str(), "ASSIST SPARE");
  EXPECT_STREQ(assistMark({.spareArmour = spare_armour::MENDS}).c_str(), "ASSIST MENDS");
  EXPECT_STREQ(assistMark({.grace = true, .speed = 70, .spareArmour = spare_armour::ONCE}).c_str(), "ASSIST GRACE SPARE 70%");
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

// ---- Spare armour ------------------------------------------------------------------------

// The hero alone on a flat stage, a try begun with the assists of the moment.
class SpareArmour : public HeroWorld {
 protected:
  void SetUp() override {
    HeroWorld::SetUp();
    build(hero_stage(24), 300, hero_stage::FLOOR_Y);
    frames(2);
  }
  void TearDown() override { ASSISTS = assist_settings{}; }
  void startTry(spare_armour spare) {
    ASSISTS.spareArmour = spare;
    startAssistedTry();
  }
  // Frames of play, counted for the assists as the stage flow does.
  void playFrames(int count, bool readyGoOver) {
    for (int f = 0; f < count; ++f) {
      countAssistedTry(readyGoOver);
      frame();
    }
  }
  // A hit, and the frames until he can be hit again.
  void hitAndRecover() {
    hero->takeHit();
    frame();
    framesUntil([&] { return hero->isHittable(); });
  }
};

struct spare_case {
  const char* what;
  int dress;
  bool shield;
  int afterSecondHit;
};

const spare_case SPARE_CASES[] = {
    {"steel", player::STEEL, false, player::NAKED},
    {"gold", player::GOLD, false, player::STEEL},
    {"naked", player::NAKED, false, player::DYING},
    {"steel and shield", player::STEEL, true, player::NAKED},
};

TEST_F(SpareArmour, TheFirstHitOfATryTakesNothingAndTheNextCountAsWritten) {
  for (const spare_case& c : SPARE_CASES) {
    build(hero_stage(24), 300, hero_stage::FLOOR_Y);
    frames(2);
    startTry(spare_armour::ONCE);
    hero->setDress(c.dress);
    hero->setShild(c.shield);
    EXPECT_TRUE(spareHitLeft()) << c.what;
    hero->takeHit();
    hero->takeHit();  // a second touch in the same frame is the same hit
    frame();
    EXPECT_FALSE(spareHitLeft()) << c.what << ": taken";
    EXPECT_FALSE(hero->isHittable()) << c.what << ": he blinks as after any hit";
    EXPECT_EQ(hero->getGlobX(), 298) << c.what << ": thrown back";
    EXPECT_EQ(hero->getDress(), c.dress) << c.what << ": no armour lost";
    EXPECT_EQ(hero->getShild(), c.shield) << c.what << ": nor the shield";
    framesUntil([&] { return hero->isHittable(); });
    hero->takeHit();
    frame();
    EXPECT_EQ(hero->getDress(), c.afterSecondHit) << c.what << ": the next hit counts";
    EXPECT_FALSE(hero->getShild()) << c.what;
  }
}

TEST_F(SpareArmour, OffEveryHitCountsAsWritten) {
  startTry(spare_armour::OFF);
  EXPECT_FALSE(spareHitLeft());
  hitAndRecover();
  EXPECT_EQ(hero->getDress(), +player::NAKED);
}

// A fall and the clock's end are no hits: the spare does not save him, and stays unused.
TEST_F(SpareArmour, NeitherAFallNorTheClockIsSpared) {
  startTry(spare_armour::MENDS);
  hero->setDress(player::NAKED);  // the clock's end, as the stage flow does it
  hero->setHitted(true);
  frame();
  EXPECT_EQ(hero->getDress(), +player::DYING);
  EXPECT_TRUE(spareHitLeft());

  hero_stage pit(24);
  for (int c = 11; c < 14; ++c) pit.platform(c, hero_stage::FLOOR_ROW) = -1;
  build(pit, 300, hero_stage::FLOOR_Y);
  startTry(spare_armour::ONCE);
  press(KEY_RIGHT);
  framesUntil([&] { return hero->getY() > 224; }, 200);
  release(KEY_RIGHT);
  framesUntil([&] { return hero->getReadyGo(); }, 600);
  EXPECT_EQ(lives, 2) << "the fall kills";
  EXPECT_TRUE(spareHitLeft());
}

// The mark's colour while the spare hit is there.
int spareThereColour() { return makecol32(96, 200, 255); }

struct mend_case {
  const char* what;
  spare_armour spare;
  int wait;  // frames of play after the spared hit
  bool readyGoOver;
  int afterSecondHit;
};

// The spare hit comes back only to a mending spare, and only once its wait is played out.
const mend_case MEND_CASES[] = {
    {"mending, the whole wait", spare_armour::MENDS, SPARE_MEND_FRAMES, true, player::STEEL},
    {"mending, a frame short", spare_armour::MENDS, SPARE_MEND_FRAMES - 1, true, player::NAKED},
    {"mending, waited under \"Ready Go\"", spare_armour::MENDS, SPARE_MEND_FRAMES, false, player::NAKED},
    {"once a try, however long", spare_armour::ONCE, 3 * SPARE_MEND_FRAMES, true, player::NAKED},
};

TEST_F(SpareArmour, AMendingSpareComesBackAfterItsWaitWithoutAHit) {
  for (const mend_case& c : MEND_CASES) {
    build(hero_stage(24), 300, hero_stage::FLOOR_Y);
    frames(2);
    startTry(c.spare);
    EXPECT_EQ(assistMarkColour(), spareThereColour()) << c.what << ": the mark shows the spare there";
    hero->takeHit();
    playFrames(1, c.readyGoOver);
    EXPECT_NE(assistMarkColour(), spareThereColour()) << c.what << ": the mark dims while it is away";
    playFrames(c.wait - 1, c.readyGoOver);
    ASSERT_TRUE(hero->isHittable()) << c.what << ": the blink is shorter than the wait";
    const bool back = c.afterSecondHit == player::STEEL;
    EXPECT_EQ(spareHitLeft(), back) << c.what;
    EXPECT_EQ(assistMarkColour() == spareThereColour(), back) << c.what << ": the mark shows it back";
    hero->takeHit();
    frame();
    EXPECT_EQ(hero->getDress(), c.afterSecondHit) << c.what;
  }
}

// A hit while the spare is away takes armour and starts the wait afresh.
TEST_F(SpareArmour, AHitDuringTheWaitStartsItAgain) {
  startTry(spare_armour::MENDS);
  hero->takeHit();
  playFrames(1, true);
  framesUntil([&] { return hero->isHittable(); });
  const int waited = 1 + SPARE_MEND_FRAMES - spareMendFramesLeft();
  hero->takeHit();
  playFrames(1, true);
  EXPECT_EQ(hero->getDress(), +player::NAKED);
  playFrames(SPARE_MEND_FRAMES - waited, true);
  EXPECT_FALSE(spareHitLeft()) << "not at the end of the first wait";
  playFrames(waited - 1, true);
  EXPECT_TRUE(spareHitLeft()) << "at the end of the second";
  EXPECT_EQ(spareMendFramesLeft(), 0);
}

// Every try gives the spare hit again: a restart after a death, and the next stage.
TEST_F(Assists, SpareArmourIsGivenAgainAtEveryTry) {
  ASSISTS.spareArmour = spare_armour::ONCE;
  startTry(0, false, 1);
  EXPECT_TRUE(spareHitLeft()) << "the game's first try";
  EXPECT_TRUE(takeSpareHit());
  EXPECT_FALSE(takeSpareHit()) << "one a try";
  restartStage(STAGE);
  EXPECT_TRUE(spareHitLeft()) << "after a death";
  takeSpareHit();
  PL->takeBonus(bonus::EXIT_KEY, 0);
  for (int frame = 0; frame < 2000 && !PL->getReadyGo(); ++frame) playFrame();
  playFrame();
  ASSERT_EQ(STAGE, 1);
  EXPECT_TRUE(spareHitLeft()) << "on the next stage";
  ASSISTS.spareArmour = spare_armour::MENDS;
  takeSpareHit();
  restartStage(STAGE);
  EXPECT_TRUE(spareHitLeft()) << "a mending one at once, not after its wait";
  EXPECT_EQ(spareMendFramesLeft(), 0);
  ASSISTS.spareArmour = spare_armour::OFF;
  restartStage(STAGE);
  EXPECT_FALSE(spareHitLeft()) << "none without the assist";
}

}  // namespace
