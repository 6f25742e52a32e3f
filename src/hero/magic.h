// The hero's magic: one object with nine sprites, cast in gold armour with a full gauge.
// Its form depends on the weapon kind the hero holds; sprite 8 always sits on the hero.
#pragma once
#include <allegro.h>

#include "world/sprite.h"

class magic : public sprite {
 public:
  static constexpr int N_SPRITES = 9;
  static constexpr int HERO_SPRITE = 8;
  enum { OFF = 0, FALLING = 1, GLIDING = 2, BURSTING = 3, STANDING = 4, RISING = 5, SINKING = 6 };

  magic(const char* sheet, BITMAP* out, int shared, magic* prototype);

  void setActWeapon(int k) { kind = k; }
  // Starts a cast at world (x, y); ignored while a cast is under way.
  void shoot(int x, int y, bool left, int moveDir, int platLayer, bool, bool, bool);

  void animSprite();
  // Before anything is drawn: the sprites' screen places (the hero's own follows him) and
  // their turning frames.
  void place(int scrollX, int scrollY);
  void drawSprite(int scrollX, int scrollY) const;

  int getNSprites() const { return N_SPRITES; }
  int getX(int i) const { return spriteX[i]; }
  int getY(int i) const { return spriteY[i]; }
  BITMAP* getActFrameColP(int i) const { return colFrames[flip ? 1 : 0][spriteFrame[i]]; }
  bool canHit() const { return canHitFlag && timeLeft < range; }
  // Whether sprite i is drawn in the current cast.
  bool isSpriteShown(int i) const;
  // Whether sprite i can strike: every sprite in play, drawn or not (a bursting drop of the
  // rain is hidden but still strikes where it burst).
  bool canSpriteStrike(int i) const;
  // Impact pictures; neither ends the magic.
  void hitSoft(int i);
  void hitHard(int i);

  bool isFired() const { return fired; }
  int getActWeapon() const { return kind; }
  int getMoveDir() const { return moveDir; }
  int getPlatLayer() const { return platLayer; }
  // How long the hero holds his cast pose.
  int getTick() const { return castTick; }
  int* getPosXP() { return spriteWX; }
  int* getPosYP() { return spriteWY; }
  int getState(int i) const { return spriteState[i]; }
  int getFrame(int i) const { return spriteFrame[i]; }
  int getTimeLeft() const { return timeLeft; }
  void setIndex(int i) { index = i; }
  void setPlatLayer(int layer) { platLayer = layer; }
  void setPlayerXP(int* p) { playerXP = p; }
  void setPlayerYP(int* p) { playerYP = p; }

 private:
  // Only the rain, the wall and the fountain (kinds 0, 2, 3) have sprites.
  bool castsSprites() const;
  void setCast(int sample, int range, int castTick, int speedX, int speedY, int baseFrame);
  void startRain(int x, int y);
  void startWall(int x, int y);
  void startFountain(int x, int y);
  void setSprite(int i, int state, int wx, int wy, int frame, int loopStart, int loopEnd);
  void advanceImpacts();
  void moveRain(int i);
  void moveFountain(int i);
  void turnSpriteFrame(int i);
  void drawSpriteFrame(int i) const;

  int index = 0;
  int platLayer = 0;
  int kind = 0;
  int baseFrame = 0;
  int range = 800;
  int power = 1, damage = 1;
  int hardImpactX = 0, hardImpactY = 0, softImpactX = 0, softImpactY = 0;
  int vx = 0, vy = 0;
  int hardFrame = 0, softFrame = 0;
  int timeLeft = 0;
  int speedX = 0, speedY = 0;
  int moveDir = 0;
  int castTick = 70;
  int* playerXP = nullptr;
  int* playerYP = nullptr;
  bool animLoop = false, canHitFlag = false, fired = false, hardAnim = false, softAnim = false;
  int spriteX[N_SPRITES] = {}, spriteY[N_SPRITES] = {};
  int spriteWX[N_SPRITES] = {}, spriteWY[N_SPRITES] = {};
  int spriteState[N_SPRITES] = {};
  int spriteFrame[N_SPRITES] = {};
  int spriteLoopStart[N_SPRITES] = {}, spriteLoopEnd[N_SPRITES] = {};
  int burstTime[N_SPRITES] = {};
};
