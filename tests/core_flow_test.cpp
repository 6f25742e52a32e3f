/*
 * Plays the course of a game through its global state: new games, retries, checkpoint, clock,
 * stage map, exit key and the placing of enemies and items. The Flow fixture starts stage 0 with
 * three lives; tests then move the counter or the hero and call checkTimer(), checkGame() or
 * playFrame() to see the effect. initGame() starts a new game from nothing, while restartStage()
 * goes on from the state the last try left, and several tests depend on that difference.
 * Population calls placeStage() directly, which works from STAGE and CKPOINT.
 */
#include <allegro.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "core/game/flow.h"
#include "core/program/frame.h"
#include "core/base/globals.h"
#include "core/base/helpers.h"
#include "core/game/placement.h"
#include "core/game/roster.h"
#include "core/game/stage_map.h"
#include "core/game/stages.h"
#include "hero/bonus.h"
#include "hero/osd.h"
#include "hero/player.h"
#include "hero/weapon.h"
#include "support/game.h"
#include "world/map.h"
#include "world/mobile.h"
#include "core/game/view.h"

namespace {

// Looks for one pure red pixel in a box of 72 by 8 whose top left corner is (x, y), room for nine
// characters of Allegro's 8 by 8 font. It shows that something red was drawn there, not which
// words.
bool redTextAt(int x, int y) {
  for (int py = y; py < y + 8; ++py)
    for (int px = x; px < x + 72; ++px)
      if (getpixel(VSCR, px, py) == makecol32(255, 0, 0)) return true;
  return false;
}

class Flow : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    TIME_MS = 0;
    initGame(0, 3);
  }
  // playFrame() returns false while GAME_OVER is set, so a value left behind could stop the frames
  // of a later test.
  void TearDown() override { GAME_OVER = 0; }
  // Runs the clock as play does once "Ready Go" is over.
  void secondsPass(int seconds) {
    READY_GO = 0;
    // checkTimer() runs after each added second, so the tests do not depend on how it treats
    // several seconds arriving at once.
    for (int s = 0; s < seconds; ++s) {
      counter = counter + 1000;
      checkTimer();
    }
  }
  void startStage(int stage) {
    initGame(stage, 3);
    READY_GO = 0;
  }
  // addGlobX() takes a distance, so the target is turned into one: from 100 to 2500 it adds 2400.
  // The height is left alone.
  void walkTo(int x) { PL->addGlobX(x - PL->getGlobX()); }
};

TEST_F(Flow, GameStartsWithFreshStateAtTheStageStart) {
  // A score left from before shows that initGame() clears it. The other values are dirtied by the
  // loop itself, as each round starts on what the previous stage left.
  SCORE = 900;
  for (int stage = 0; stage < STAGES; ++stage) {
    initGame(stage, 5);
    const stage_rules& rules = STAGE_RULES[stage];
    EXPECT_EQ(LIVES, 5);
    EXPECT_EQ(SCORE, 0);
    EXPECT_EQ(READY_GO, READY_GO_TIME);
    EXPECT_EQ(CKPOINT, 0);
    EXPECT_TRUE(RETIME);
    EXPECT_EQ(RESTART_X, rules.startX) << "stage " << stage;
    EXPECT_EQ(RESTART_Y, rules.startY) << "stage " << stage;
    EXPECT_EQ(PL->getGlobX(), rules.startX);
    // Minutes and seconds are compared as one number, so 2:30 counts as 150.
    EXPECT_EQ(MIN * 60 + SEC, rules.startTime.min * 60 + rules.startTime.sec) << "stage " << stage;
  }
}

// A try keeps the weapon and the power-up; a new game from the title does not.
TEST_F(Flow, ANewGameStartsWithTheLanceAndNoPowerUp) {
  // The icon is read before a bonus is taken, while the display still shows the weapon of a new
  // game.
  const int fireBomb = 5, lanceIcon = OSD->getWeaponFrame();
  PL->takeBonus(bonus::WEAPON, fireBomb);
  PL->takeBonus(bonus::POWER_UP, 0);
  restartStage(0);
  EXPECT_EQ(PL->getActWeapon(), fireBomb) << "a try keeps the weapon";
  EXPECT_TRUE(PL->getPowerUp()) << "and the power-up";
  initGame(0, 3);
  EXPECT_EQ(PL->getActWeapon(), weapon::LANCE);
  EXPECT_FALSE(PL->getPowerUp());
  EXPECT_EQ(OSD->getWeaponFrame(), lanceIcon) << "the head-up display shows the lance";
}

TEST_F(Flow, ClockStandsDuringReadyGoAndBorrowsMinutesAtOnce) {
  const int before = MIN * 60 + SEC;
  counter = counter + 5000;
  checkTimer();
  EXPECT_EQ(MIN * 60 + SEC, before) << "no second counted during Ready Go";
  MIN = 1;
  SEC = 0;
  // The five seconds that passed during Ready Go are not made up later: from 1:00 one more second
  // gives 0:59, not 0:54.
  secondsPass(1);
  EXPECT_EQ(MIN, 0);
  EXPECT_EQ(SEC, 59);
}

TEST_F(Flow, TimeOverHitsTheHeroAndStopsTheClock) {
  MIN = 0;
  SEC = 1;
  secondsPass(1);
  EXPECT_TRUE(TIMEOVER);
  // The unary plus makes a plain int of the constant, because EXPECT_EQ takes its arguments by
  // reference.
  EXPECT_EQ(PL->getDress(), +player::NAKED);
  // Cleared after the time ran out, so the red text found below must have been drawn again by the
  // later checkTimer() calls. Those three seconds must also leave the clock at 0:00 instead of
  // borrowing a minute.
  clear_to_color(VSCR, 0);
  secondsPass(3);
  EXPECT_EQ(SEC, 0);
  EXPECT_EQ(MIN, 0);
  EXPECT_TRUE(redTextAt(150, 106)) << "Time Over stays on screen";
}

TEST_F(Flow, CheckpointSetsItsClockOnceAndMovesTheRestart) {
  struct Case {
    int stage;
    // The clock right after crossing, written out here instead of being read from STAGE_RULES.
    clock_time afterPassing;
  } cases[] = {{0, {2, 30}}, {2, {2, 30}}, {3, {2, 0}}};
  for (const Case& c : cases) {
    startStage(c.stage);
    const stage_rules& rules = STAGE_RULES[c.stage];
    // The limit itself does not count as passed: at checkpointX CKPOINT is still 0, and one pixel
    // further it is 1.
    walkTo(rules.checkpointX);
    checkTimer();
    EXPECT_EQ(CKPOINT, 0) << "stage " << c.stage << ": not past it yet";
    walkTo(rules.checkpointX + 1);
    checkTimer();
    EXPECT_EQ(CKPOINT, 1);
    EXPECT_EQ(MIN, c.afterPassing.min) << "stage " << c.stage;
    EXPECT_EQ(SEC, c.afterPassing.sec) << "stage " << c.stage;
    // RETIME is true after initGame() and the first crossing clears it. restartStage() must leave
    // it cleared, or each new try could cross the checkpoint again and get its time back.
    EXPECT_FALSE(RETIME);
    restartStage(c.stage);
    EXPECT_EQ(RESTART_X, rules.restartX);
    EXPECT_EQ(RESTART_Y, rules.restartY);
    EXPECT_EQ(MIN * 60 + SEC, rules.restartTime.min * 60 + rules.restartTime.sec);
    EXPECT_FALSE(RETIME) << "passing again does not reset the clock";
  }
}

TEST_F(Flow, RestartWithNoLivesLeftShowsGameOver) {
  // Forty seconds move the clock away from the stage's starting time; without them a restart that
  // reset the clock would go unnoticed.
  secondsPass(40);
  const int minutes = MIN, seconds = SEC;
  LIVES = 0;
  restartStage(STAGE);
  EXPECT_EQ(GAME_OVER, 1);
  EXPECT_TRUE(redTextAt(150, 106));
  EXPECT_EQ(MIN * 60 + SEC, minutes * 60 + seconds) << "the clock stands as the last try left it";
  EXPECT_FALSE(playFrame()) << "the frame stops right after checkGame";
}

TEST_F(Flow, RestartWithLivesLeftStartsANewTry) {
  LIVES = 2;
  // initGame() in SetUp already left READY_GO at its full value. It is cleared here so that the
  // check below can only pass if restartStage() fills it again.
  READY_GO = 0;
  restartStage(STAGE);
  EXPECT_EQ(GAME_OVER, 0);
  EXPECT_EQ(READY_GO, READY_GO_TIME);
  EXPECT_EQ(PL->getDress(), +player::STEEL) << "a death keeps nothing";
}

TEST_F(Flow, ReadyGoLastsItsFramesAndIsPrinted) {
  int frames = 0;
  // Each readyGo() call must take one off READY_GO, or the count at the end is wrong. VSCR is
  // cleared every time so that text from an earlier round cannot satisfy the check.
  while (READY_GO > 0) {
    clear_to_color(VSCR, 0);
    readyGo();
    ASSERT_TRUE(redTextAt(144, 106));
    ++frames;
  }
  EXPECT_EQ(frames, READY_GO_TIME);
}

TEST_F(Flow, SkippingTheStageMapReleasesTheSkipKey) {
  for (int skip : {KEY_SPACE, KEY_LCONTROL, KEY_ALT, KEY_ESC}) {
    key[skip] = 1;
    const int start = AR_Clock();
    stageMap();
    EXPECT_EQ(key[skip], 0);
    // Skipped: no 305 frames of scrolling and no pause of a second and a half.
    EXPECT_LT(AR_Clock() - start, 1500);
  }
}

// The map marks the coming stage, and only it: just above its own landmark.
TEST_F(Flow, TheStageMapMarksTheComingStageAboveItsLandmark) {
  BITMAP* mark = load_bmp("data/stagemark.bmp", nullptr);
  ASSERT_NE(mark, nullptr);
  for (int stage = 0; stage < STAGES; ++stage) {
    BITMAP* plain = load_bmp("data/stagemap.bmp", nullptr);
    BITMAP* marked = load_bmp("data/stagemap.bmp", nullptr);
    ASSERT_NE(plain, nullptr);
    markComingStage(marked, mark, stage);
    // left and top start beyond the bitmap and right and bottom before it, so the first differing
    // pixel sets all four. If right is still -1 afterwards, the two copies are equal and nothing
    // was marked.
    int left = plain->w, right = -1, top = plain->h, bottom = -1;
    for (int y = 0; y < plain->h; ++y)
      for (int x = 0; x < plain->w; ++x)
        if (getpixel(plain, x, y) != getpixel(marked, x, y)) {
          left = std::min(left, x), right = std::max(right, x);
          top = std::min(top, y), bottom = std::max(bottom, y);
        }
    // at.x is the landmark's middle and at.y its foot, so at.y - at.height is its top. With y 100
    // and height 30 the top is 70, and the mark's lowest row must lie from 63 to 69.
    const stage_map::landmark at = stage_map::LANDMARKS[stage];
    ASSERT_GE(right, 0) << "stage " << stage << " is not marked";
    EXPECT_NEAR((left + right) / 2, at.x, 2) << "stage " << stage;
    EXPECT_LT(bottom, at.y - at.height) << "stage " << stage << ": the mark covers its landmark";
    EXPECT_GT(bottom, at.y - at.height - 8) << "stage " << stage << ": the mark is far above it";
    EXPECT_GT(top, 5) << "stage " << stage << ": the mark runs into the border";
    destroy_bitmap(plain);
    destroy_bitmap(marked);
  }
  destroy_bitmap(mark);
}

TEST_F(Flow, StageMapScrollsThenPauses) {
  const int start = AR_Clock();
  stageMap();
  // A frame at 60 per second takes 1193 / 60 = 19 ticks, rounded down, so 305 of them make 5795.
  // With the 500 and 1500 the whole run takes at least 7795.
  EXPECT_GE(AR_Clock() - start, 500 + 305 * 19 + 1500);
}

TEST_F(Flow, LowStagesHoldTheViewAtTheBottomUntilTheirX) {
  struct Case {
    int stage, x;
    bool held;
  } cases[] = {{0, 4367, true}, {0, 4368, false}, {3, 3599, true}, {3, 3600, false}, {1, 200, false}};
  for (const Case& c : cases) {
    startStage(c.stage);
    walkTo(c.x);
    // Several frames run because a view that let go would drift away step by step. While it is
    // held, the back layer's vertical scroll is half that of MAP1: 224 against 448.
    for (int frame = 0; frame < 3; ++frame) {
      checkGame();
      Scroll();
    }
    if (c.held) {
      EXPECT_EQ(MAP1[c.stage]->getScrollY(), 448) << "stage " << c.stage << " x " << c.x;
      EXPECT_EQ(MAP0[c.stage]->getScrollY(), 224) << "stage " << c.stage << " x " << c.x;
    }
  }
}

// The three layers' scroll: what a frame draws them with.
std::array<int, 6> viewOf(int stage) {
  return {MAP0[stage]->getScrollX(), MAP0[stage]->getScrollY(), MAP1[stage]->getScrollX(),
          MAP1[stage]->getScrollY(), MAPH[stage]->getScrollX(), MAPH[stage]->getScrollY()};
}

// The layers are drawn before they scroll, so a try must begin with them already where the
// hero stands, not where the last try or another stage left them.
TEST_F(Flow, EveryTryDrawsItsFirstFrameWhereTheHeroStands) {
  for (int stage = 0; stage < STAGES; ++stage) {
    // Another stage is played first, well away from its start, so the layers are left in a wrong
    // place that startStage() has to correct. The remainder makes the last stage use stage 0.
    startStage((stage + 1) % STAGES);
    walkTo(2500);
    playFrame();
    startStage(stage);
    // Taken before playFrame(), this is the scroll the first frame draws with; the frame then
    // scrolls. Equal values before and after mean there was nothing left to catch up.
    std::array<int, 6> drawn = viewOf(stage);
    playFrame();
    EXPECT_EQ(drawn, viewOf(stage)) << "first frame of stage " << stage;
    walkTo(2500);
    for (int frame = 0; frame < 3; ++frame) playFrame();
    restartStage(stage);
    drawn = viewOf(stage);
    playFrame();
    EXPECT_EQ(drawn, viewOf(stage)) << "first frame after a restart of stage " << stage;
  }
}

TEST_F(Flow, EscapeThatSkippedTheStageMapDoesNotEndTheGame) {
  key[KEY_ESC] = 1;
  // initGame() shows the stage map, and the map has to use up the key. Otherwise playFrame() would
  // find it still down and end the game at once.
  initGame(1, 3);
  EXPECT_EQ(key[KEY_ESC], 0);
  EXPECT_TRUE(playFrame());
}

// Plays frames until the game leaves its frame loop; returns how many ran.
int playUntilTheGameEnds(int limit) {
  // The call that returns false is not counted, and the limit keeps a game that does not end from
  // hanging the test.
  int frames = 0;
  while (frames < limit && playFrame()) ++frames;
  return frames;
}

TEST_F(Flow, TheKeyLeadsToTheNextStageKeepingArmourAndShield) {
  startStage(0);
  // With a single life, one wrongly taken would leave 0, and the restart would end in GAME_OVER
  // instead of stage 1.
  LIVES = 1;
  PL->setDress(player::GOLD);
  PL->setShild(true);
  PL->takeBonus(bonus::EXIT_KEY, 0);
  for (int frame = 0; frame < 2000 && !PL->getReadyGo(); ++frame) playFrame();
  ASSERT_TRUE(PL->getReadyGo()) << "the hero never asked for the next stage";
  EXPECT_EQ(STAGE, 0) << "the cleared stage is drawn until the restart";
  // getReadyGo() only reports the wish for the next stage. It takes this one further frame to
  // carry out the restart and raise STAGE from 0 to 1.
  playFrame();
  EXPECT_EQ(STAGE, 1);
  EXPECT_EQ(CKPOINT, 0);
  EXPECT_EQ(LIVES, 1) << "the key costs no life";
  EXPECT_EQ(GAME_OVER, 0);
  EXPECT_EQ(PL->getGlobX(), STAGE_RULES[1].startX);
  EXPECT_EQ(PL->getDress(), +player::GOLD);
  EXPECT_TRUE(PL->getShild());
}

// The frames between the key and the restart show the cleared stage as it was: its own
// layers where the hero stands, the hero where he took the key, the clock standing, the
// banner with the score; the leaving sequence lasts as long as it always did.
TEST_F(Flow, LeavingAClearedStageShowsThatStageWithTheClockStopped) {
  // The last stage is left out because its key ends the game instead of leading on.
  for (int stage = 0; stage < STAGES - 1; ++stage) {
    startStage(stage);
    // These frames let the hero and the layers settle, so that the position and view stored next
    // are not still changing by themselves.
    for (int frame = 0; frame < 10; ++frame) playFrame();
    const int x = PL->getGlobX(), y = PL->getGlobY();
    const std::array<int, 6> view = viewOf(stage);
    const int clock = MIN * 60 + SEC;
    PL->takeBonus(bonus::EXIT_KEY, 0);
    int frames = 0;
    for (; frames < 2000 && !PL->getReadyGo(); ++frames) {
      // Adds time on top of what the frames take. Over at least 100 frames that is at least ten
      // seconds, which a running clock could not hide.
      counter = counter + 100;
      playFrame();
    }
    EXPECT_EQ(STAGE, stage);
    EXPECT_EQ(viewOf(stage), view) << "stage " << stage;
    EXPECT_EQ(PL->getGlobX(), x) << "stage " << stage;
    EXPECT_EQ(PL->getGlobY(), y) << "stage " << stage;
    EXPECT_EQ(MIN * 60 + SEC, clock) << "the clock stands, stage " << stage;
    EXPECT_GE(frames, 100) << "the leaving sequence takes its two and a half seconds";
    EXPECT_LE(frames, 140);
  }
}

// What the frame draws: the cleared stage's own back layer, not the next stage's.
TEST_F(Flow, TheFrameAfterTheKeyDrawsTheClearedStagesLayers) {
  startStage(0);
  walkTo(3000);
  // The layers trail the hero after the jump to 3000. Once they have caught up, the back layer
  // drawn separately below lines up with the one in the stored frame.
  for (int frame = 0; frame < 20; ++frame) playFrame();
  PL->takeBonus(bonus::EXIT_KEY, 0);
  playFrame();
  // The finished frame is copied because VSCR is reused to draw the back layer alone for
  // comparison.
  BITMAP* shown = create_bitmap_ex(32, G_RESX, G_RESY);
  blit(VSCR, shown, 0, 0, 0, 0, G_RESX, G_RESY);
  clear_to_color(VSCR, 0);
  MAP0[0]->drawMap();
  int same = 0, total = 0;
  for (int y = 0; y < G_RESY; y += 4)
    for (int x = 0; x < G_RESX; x += 4) {
      const int drawn = getpixel(VSCR, x, y);
      // Black is the colour VSCR was cleared to, so such a pixel says nothing about the layer and
      // is not counted.
      if (drawn == 0) continue;
      ++total;
      if (getpixel(shown, x, y) == drawn) ++same;
    }
  destroy_bitmap(shown);
  ASSERT_GT(total, 0);
  // Other layers and figures cover part of the back layer, so more than a quarter of the samples
  // is enough: of 1000, 250 fail and 251 pass.
  EXPECT_GT(same * 4, total) << "the back layer of stage 0 shows through the frame";
  EXPECT_EQ(STAGE, 0);
}

TEST_F(Flow, TheKeyOfTheLastStageEndsTheGameWithoutAFifthStage) {
  startStage(4);
  PL->takeBonus(bonus::EXIT_KEY, 0);
  EXPECT_EQ(STAGE, 4);
  // Taking the last key sets GAME_CLEARED at once. GAME_OVER follows only after the closing frames
  // have been played.
  EXPECT_TRUE(GAME_CLEARED);
  playUntilTheGameEnds(2000);
  EXPECT_EQ(GAME_OVER, 1);
  EXPECT_EQ(STAGE, 4);
}

TEST_F(Flow, AKeyDroppedFromHighUpLandsWhereTheHeroCanTakeIt) {
  struct Case {
    int stage, x, y;
  } cases[] = {{0, 6042, 100}, {4, 6050, 30}};
  for (const Case& c : cases) {
    startStage(c.stage);
    KEY->setStartX(c.x);
    KEY->setStartY(c.y);
    KEY->resetObj(true, bonus::EXIT_KEY);
    for (int frame = 0; frame < 300; ++frame) playFrame();
    // The landing height is asked of the map at the drop point, so the test follows the ground of
    // each stage. The 300 frames before it give the key time to fall.
    const int ground = MAP1[c.stage]->getActPlatformEnemies(c.x, c.y, 0, false);
    EXPECT_TRUE(KEY->isActive()) << "stage " << c.stage;
    EXPECT_EQ(*KEY->getPosYP(), ground) << "stage " << c.stage;
    EXPECT_TRUE(KEY->isTakeble()) << "stage " << c.stage;
  }
}

class Population : public GameTest {};

TEST_F(Population, RestartingTwicePlacesTheSameWay) {
  for (int stage = 0; stage < STAGES; ++stage) {
    STAGE = stage;
    CKPOINT = 0;
    placeStage();
    int first[MOBILES][2];
    for (int i = 0; i < MOBILES; ++i) {
      first[i][0] = *MOBILE[i]->getPosXP();
      first[i][1] = MOBILE[i]->isActive();
    }
    const int kingX = ENEMIES<red_vexmire_king>[0] -> getStartX();
    // Nothing changes between the two calls, so positions must be set and not added to. A
    // placement that shifted objects from where they already were would move them twice.
    placeStage();
    for (int i = 0; i < MOBILES; ++i) {
      EXPECT_EQ(*MOBILE[i]->getPosXP(), first[i][0]) << "stage " << stage << " platform " << i;
      EXPECT_EQ(MOBILE[i]->isActive(), first[i][1] != 0) << "stage " << stage << " platform " << i;
    }
    EXPECT_EQ(ENEMIES<red_vexmire_king>[0] -> getStartX(), kingX);
  }
}

TEST_F(Population, EveryBonusIsOffAfterAReset) {
  placeStage();
  for (bonus* b : BONUSB) EXPECT_FALSE(b->isActive());
  for (bonus* v : BVASE) EXPECT_FALSE(v->isActive());
  EXPECT_FALSE(KEY->isActive());
  EXPECT_FALSE(SHILD->isActive());
}

TEST_F(Population, StagesSwitchOnTheirOwnKinds) {
  struct Case {
    int stage;
    bool zombies, firewalls, giants, king;
  } cases[] = {{0, true, false, false, true},
               {1, false, true, false, true},
               {2, false, false, true, true},
               {4, false, false, true, true}};
  for (const Case& c : cases) {
    STAGE = c.stage;
    CKPOINT = 0;
    placeStage();
    const zombie& firstZombie = *ENEMIES<zombie>[0];
    const firewall& firstColumn = *ENEMIES<firewall>[0];
    const giant& lastGiant = *ENEMIES<giant>[5];
    EXPECT_EQ(firstZombie.isActive(), c.zombies) << "stage " << c.stage;
    EXPECT_EQ(firstColumn.isActive(), c.firewalls) << "stage " << c.stage;
    EXPECT_EQ(lastGiant.isActive(), c.giants) << "stage " << c.stage;
    EXPECT_EQ(ENEMIES<red_vexmire_king>[0] -> isActive(), c.king) << "stage " << c.stage;
  }
  // STAGE is a global, so it is put back for the tests that follow.
  STAGE = 0;
}

}  // namespace
