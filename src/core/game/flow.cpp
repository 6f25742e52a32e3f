#include "core/game/flow.h"

#include <cstdio>

#include "core/base/data_files.h"
#include "core/shell/assists.h"
#include "core/shell/display.h"
#include "core/game/view.h"
#include "core/base/globals.h"
#include "core/base/helpers.h"
#include "core/shell/frame_input.h"
#include "core/shell/input.h"
#include "core/game/placement.h"
#include "core/base/resources.h"
#include "core/game/roster.h"
#include "core/shell/sound_settings.h"
#include "core/game/stage_map.h"
#include "core/game/stages.h"
#include "hero/hero_moves.h"
#include "hero/player.h"
#include "world/map.h"

namespace {

int red() { return makecol32(255, 0, 0); }

void setClock(clock_time t) {
  MIN = t.min;
  SEC = t.sec;
}

// Stages that open in a low stretch keep the view at the stage's bottom until the hero
// has walked past it; elsewhere the view follows him up and down.
void applyCameraRule() {
  const int holdUntil = STAGE_RULES[STAGE].holdViewUntilX;
  const bool hold = holdUntil >= 0 && PL->getGlobX() <= holdUntil;
  if (hold) {
    PL->setScrollCenterY(hero_moves::HELD_CENTRE_Y);
    MAP1[STAGE]->setVScroll(false, 448);
    MAP0[STAGE]->setVScroll(false, 224);
    MAPH[STAGE]->setVScroll(false, 448);
  } else {
    PL->setScrollCenterY(holdUntil >= 0 ? hero_moves::CENTRE_Y_AFTER_HOLD : hero_moves::CENTRE_Y);
    MAP1[STAGE]->setVScroll(true, 0);
    MAP0[STAGE]->setVScroll(true, 0);
    MAPH[STAGE]->setVScroll(true, 0);
  }
}

void countOffSecond() {
  if (playClock() - TIME_MS > 999) {
    --SEC;
    TIME_MS = playClock();
  }
  if (MIN == 0 && SEC == 0) {
    PL->setDress(player::NAKED);
    PL->setHitted(true);
    TIMEOVER = true;
  }
  if (SEC < 0 && MIN > 0) {
    SEC = 59;
    --MIN;
  }
}

void checkCheckpoint() {
  const stage_rules& rules = STAGE_RULES[STAGE];
  if (PL->getGlobX() <= rules.checkpointX) return;
  CKPOINT = 1;
  if (RETIME) {
    setClock(rules.checkpointTime);
    RETIME = false;
  }
}

void runClock() {
  if (READY_GO == 0 && !TIMEOVER) countOffSecond();
  if (SEC == 0 && MIN == 0 && TIMEOVER) textout_ex(VSCR, font, "Time Over", 150, 106, red(), -1);
  checkCheckpoint();
}

// The layers draw before they scroll, so a try starts with them already following the hero.
void settleView() {
  applyCameraRule();
  PL->scrollAndPlace();
  Scroll();
}

// Where the next stage is set up, and not before: until then the cleared stage is drawn.
void openNextStage() {
  ++STAGE;
  CKPOINT = 0;
}

// While the hero leaves a cleared stage the clock stands and the banner shows his score,
// on a dark band that keeps it readable over any stage.
void showStageClear() {
  const int gold = makecol32(255, 220, 96), white = makecol32(255, 255, 255);
  char score[32];
  snprintf(score, sizeof score, "Score: %d", SCORE);
  drawing_mode(DRAW_MODE_TRANS, nullptr, 0, 0);
  set_trans_blender(0, 0, 0, 150);
  rectfill(VSCR, G_RESX / 2 - 72, 84, G_RESX / 2 + 71, 121, makecol32(0, 0, 0));
  set_trans_blender(0, 0, 0, 255);
  drawing_mode(DRAW_MODE_SOLID, nullptr, 0, 0);
  textout_centre_ex(VSCR, font, "STAGE CLEAR", G_RESX / 2, 92, gold, -1);
  textout_centre_ex(VSCR, font, score, G_RESX / 2, 108, white, -1);
}

bool skipKeyDown() {
  readInput(MENU_INPUT);  // the gamepad's buttons skip it too
  return key[KEY_LCONTROL] || key[KEY_ALT] || key[KEY_SPACE] || key[KEY_ESC];
}

// The key that skipped the screen must not act in the game as well.
void releaseSkipKeys() {
  for (int skip : {KEY_LCONTROL, KEY_ALT, KEY_SPACE, KEY_ESC}) key[skip] = 0;
}

}  // namespace

void initGame(int stage, int lives, unsigned seed) {
  startEverySpriteAsNew();
  seedRandomStreams(seed);
  startPlayClock();
  STAGE = stage;
  LIVES = lives;
  READY_GO = READY_GO_TIME;
  SCORE = 0;
  GAME_OVER = 0;
  BONUS_SEQ = 0;
  CKPOINT = 0;
  GAME_CLEARED = false;
  startAssistedTry();
  placeStage();
  settleView();
  stageMap();
}

void checkGame() {
  if (PL->getReadyGo()) {
    if (GAME_CLEARED) {
      gameCleared();
      GAME_OVER = 1;
      return;
    }
    restartStage(STAGE);
  }
  if (GAME_OVER) return;
  applyCameraRule();
}

void restartStage(int) {
  // The last try's picture and clock stand on the game-over screen.
  if (LIVES == 0) {
    gameOver();
    GAME_OVER = 1;
    return;
  }
  const bool keyTaken = PL->getKeyTaked();
  const int dress = PL->getDress();
  const bool shield = PL->getShild();
  if (keyTaken) openNextStage();
  startAssistedTry();
  placeStage();
  if (keyTaken) {
    if (dress != player::NAKED && dress != player::DYING) PL->setDress(dress);
    PL->setShild(shield);
  }
  READY_GO = READY_GO_TIME;
  settleView();
  if (GAME_OVER == 0) stageMap();
}

void checkTimer() {
  countAssistedTry(READY_GO == 0);
  if (PL->getKeyTaked())
    showStageClear();
  else
    runClock();
  readyGo();
}

void readyGo() {
  if (READY_GO <= 0) return;
  --READY_GO;
  textout_ex(VSCR, font, "Ready Go", 144, 106, red(), -1);
  if (READY_GO == 0) playMusic(music[STAGE], true);
}

void gameOver() {
  clear_to_color(VSCR, makecol(0, 0, 0));
  if (L_B) layer_back();
  if (L_0) layer_0();
  if (L_1) layer_1();
  if (L_H) layer_h();
  if (L_OSD) layer_OSD(50);
  textout_ex(VSCR, font, "GAME OVER", 150, 106, red(), -1);
  rePaint(MFPS);
  wait(2500);
}

void stageMap() {
  stop_midi();
  // Nothing drawn before (the loading screen, say) shows around the map.
  clear_to_color(screen, makecol(0, 0, 0));
  using namespace data_files;
  SAMPLE* jingle = requireSample(effectPath(fx::STAGE_MAP));
  BITMAP* picture = requireBitmap(pictures::STAGE_MAP);
  BITMAP* mark = requireBitmap(pictures::STAGE_MARK);
  markComingStage(picture, mark, STAGE);
  destroy_bitmap(mark);
  play_sample(jingle, effectVolume(), 150, 1000, false);
  blit(picture, VSCR, 0, 0, 0, 0, G_RESX, G_RESY);
  rePaint(MFPS);
  clear_keybuf();
  wait(500);
  int i = 0;
  for (; i <= 304 && !skipKeyDown(); ++i) {
    blit(picture, VSCR, i, 0, 0, 0, G_RESX, G_RESY);
    rePaint(MFPS);
  }
  if (!skipKeyDown()) wait(1500);
  fadeOnVirtualScreen(picture, i);
  clear_to_color(screen, makecol(0, 0, 0));
  destroy_sample(jingle);
  destroy_bitmap(picture);
  clear_keybuf();
  releaseSkipKeys();
}

void markComingStage(BITMAP* picture, BITMAP* mark, int stage) {
  const stage_map::landmark at = stage_map::LANDMARKS[stage];
  draw_sprite(picture, mark, at.x - mark->w / 2, at.y - at.height - stage_map::MARK_GAP - mark->h);
}

void gameCleared() {
  stop_midi();
  const int gold = makecol32(255, 220, 96), white = makecol32(255, 255, 255);
  clear_to_color(VSCR, makecol(0, 0, 0));
  textout_centre_ex(VSCR, font, "CONGRATULATIONS", G_RESX / 2, 80, gold, -1);
  textout_centre_ex(VSCR, font, "The demon castle has fallen.", G_RESX / 2, 104, white, -1);
  textprintf_centre_ex(VSCR, font, G_RESX / 2, 128, gold, -1, "Final score: %d", SCORE);
  rePaint(MFPS);
  wait(5000);
  clear_keybuf();
}
