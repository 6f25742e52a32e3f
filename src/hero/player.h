// The hero: keyboard controls, walking, jumping, falling, ladders, knock-back, armour,
// shield, death and the end-of-life request, the scroll position that the tile layers
// follow, and the drawing of his body with its overlays. He owns his 52 thrown weapons and
// his magic. World position, facing, current frame and screen position are the component's
// (worldX/worldY, flip, actFrame, screenX/screenY); the rest is his own.
#pragma once
#include <allegro.h>

#include <iterator>

#include "core/base/data_files.h"
#include "hero/hero_moves.h"
#include "world/sprite.h"

class weapon;
class magic;
class bonus;
class osd;
class map;

class player : public sprite {
 public:
  static constexpr int N_WEAPONS = 52;
  // The effect (core/base/data_files.h) of each sound slot, from slot 0, as start-up loads
  // them; slots 8 to 13 are the throws of the six weapon kinds.
  static constexpr const char* SOUNDS[] = {
      data_files::fx::GAUGE_DOWN,    data_files::fx::LAND,      data_files::fx::ARMOUR_HIT,
      data_files::fx::DEAD,          data_files::fx::ARMOUR_UP, data_files::fx::SHIELD_HIT,
      data_files::fx::BONUS,         data_files::fx::GAUGE_UP,  data_files::fx::THROW,
      data_files::fx::THROW_DAGGERS, data_files::fx::THROW,     data_files::fx::SWING_BLADE,
      data_files::fx::THROW,         data_files::fx::THROW,     data_files::fx::STAGE_CLEAR};
  static constexpr int N_SAMPLES = std::size(SOUNDS);

  // Armour states; each picks a block of 25 body frames.
  static constexpr int STEEL = 0, NAKED = 1, GOLD = 2, DYING = 3;

  player(const char* sheet, int x, int y, BITMAP* out);
  ~player();

  // Puts the hero at world (x, y) ready to play; with init false also finds the platform,
  // the walls and the scroll there before the first frame.
  void resetPlayer(int x, int y, bool init);
  // A new game: what one try hands on to the next (the power-up, the weapon, the layer he
  // last stood on, his weapons in flight) starts as in the first game of the program.
  void startGame();

  // The frame's steps, in the order the loop calls them (timeSprite is the component's).
  void animSprite();
  void moveSprite();
  void platformSprite();
  // Before anything is drawn: the scroll and his screen place, the flying pieces of armour
  // and shield, the gauge's glow.
  void place();
  void drawSprite() const;

  void calcMax();
  // Works out the scroll that keeps him in view, and his place on the screen.
  void scrollAndPlace();
  void addGlobX(int d) { worldX += d; }
  void addGlobY(int d) { worldY += d; }

  void shootWeapon();
  void shootMagic();
  void takeBonus(int type, int extra);
  void debug();

  // The collision mask of the body, or of the held shield.
  BITMAP* getActFrameColP(bool shieldMask) const;

  // A hit that counts as written: a fall, the clock's end, and a hit past the spare one.
  void setHitted(bool h);
  // A hit by an enemy, its shot or a trap; the try's spare hit (an assist), while there, knocks
  // him back and takes nothing. Hits of one frame are one hit.
  void takeHit();
  void setShildHit(bool);
  // Leaving a cleared stage, nothing can hurt him.
  bool isHittable() const { return hittable && !keyTaked; }
  bool isGold() const { return gold; }
  bool isMagicFire() const { return magicFire && !jumping && !jumpFalling && !falling && !climbing; }

  int getActPlatLayer() const { return actPlatLayer; }
  int getPosX() const { return posX; }
  int getPosY() const { return posY; }
  int getX() const { return screenX; }
  int getY() const { return screenY; }
  int getGlobX() const { return worldX; }
  int getGlobY() const { return worldY; }
  int getPlatYPos() const { return platY; }
  int getDress() const { return dress; }
  bool getShild() const { return shield; }
  bool getPowerUp() const { return powerUp; }
  bool getReadyGo() const { return readyGo; }
  bool getKeyTaked() const { return keyTaked; }
  // Killed, by a hit or a fall, and not yet restarted.
  bool isDead() const { return dead; }
  bool isClimbing() const { return climbing; }
  weapon* getWeapon(int i) const { return weapons[i]; }
  int getNWeapon() const { return N_WEAPONS; }
  magic* getMagic() const { return magicP; }
  int getActWeapon() const;
  int getNMagic() const;
  int* getScrollXP() { return &scrollX; }
  int* getScrollYP() { return &scrollY; }
  int* getGlobXP() { return &worldX; }
  int* getGlobYP() { return &worldY; }
  bool* getMagicpwP() { return &magicpw; }
  int* getMagicGaugeP() { return &magicGauge; }

  void setStageP(int* p) { stageP = p; }
  void setLivesP(int* p) { livesP = p; }
  void setScoreP(int* p) { scoreP = p; }
  void setShildP(bonus* p) { shildP = p; }
  void setOSD(osd* p) { osdP = p; }
  void setScrollCenterX(int x) { scrollCenterX = x; }
  void setScrollCenterY(int y) { scrollCenterY = y; }
  void setDress(int d) { dress = d; }
  void setShild(bool s) { shield = s; }
  void setPlatformMap(map* m);
  void setHightMap(map* m) { hightMap = m; }
  void setBackgroundMap(map* m) { backgroundMap = m; }

  void resetArmour();
  void moveArmour();
  void resetShild();
  void moveShild();
  void drawShild(bool behind) const;
  void drawCloak() const;
  void drawGauge() const;

 private:
  void createWeapons(BITMAP* out);
  void createMagic(BITMAP* out);
  void stopSample(int slot) const;

  void clearCharge();
  void gaugeStep();
  void climbControl();
  void groundControl();
  void airControl();
  void walkTowards(bool left);
  void grabLadder(int frame);
  void throwPose(bool inAir);
  bool groupFree(int first, int count) const;

  void goldTransformation();
  void castPose();
  void hitReaction();
  // What a hit takes: a layer of armour or his life, and the shield.
  void loseToHit();
  void soundHit();
  void dropShield();
  void knockBackStep();
  void knockBackRise();
  void knockBackFall();
  void deathFrames();
  void movement();
  void walk();
  void airStep();
  bool jumpFall();
  void jumpRise();
  void throwFrames();
  void climbFrames();
  void updatePlatLayer();
  void takeExitKey();
  void victoryPose();
  void startGold();
  void changeWeapon(int kind);

  bool inAir() const;
  bool anyShoot() const;
  void clearShootFlags();

  int bodyFrame() const;
  // Blinking while he cannot be hurt (and is not dying): drawn only on the blink timer.
  bool blinking() const { return !hittable && dress != DYING; }
  void turnGauge();
  void drawOverlay(int frame) const;
  void drawGoldShield() const;
  void drawFlyingPieces() const;

  int actPlatLayer = 0;
  int maxShots = 2;
  int posX = 0, posY = 0;
  int scrollX = 0, scrollY = 0;
  int jumpTime = 0;
  int startX = 0, startY = 0;
  int scrollCenterX = hero_moves::SCROLL_CENTRE_X, scrollCenterY = hero_moves::SCROLL_CENTRE_Y;
  int maxScrollX = 0, maxScrollY = 0;
  int* stageP = nullptr;
  int* livesP = nullptr;
  int* scoreP = nullptr;
  int armourX[6] = {}, armourY[6] = {};
  int shieldX[2] = {}, shieldY[2] = {};
  int platY = 0;
  int stair = 0;
  int wall = 0;
  int vx = 0, vy = 0;
  int dress = STEEL;
  int armourTime = 0, shieldTime = 0;
  int goldFrame = sheets::player_frames::O_SPARKLE;
  int gaugeFrame = sheets::player_frames::GLOW_FIRST;
  int shownGaugeFrame = sheets::player_frames::GLOW_FIRST;  // the glow frame drawn this frame
  bonus* shildP = nullptr;
  int magicGauge = 0;
  bool magicpw = false, fireReady = true, movingLeft = false, standing = true, walking = false;
  bool gold = false, magicFire = false, jumping = false, jumpFalling = false;
  bool hitJump = false, hitFalling = false, crouch = false, climbing = false;
  bool shootStand = false, shootCrouch = false, shootDown = false, shootUp = false;
  bool falling = false, turn = false, dead = false, deathDone = false, readyGo = false;
  bool hittable = true, hitted = false, armourFlying = false, armourFlipped = false;
  bool shieldFlying = false, shieldFlipped = false, shield = false, powerUp = false;
  bool keyTaked = false;
  bool spared = false;  // the hit waiting for hitReaction used the spare hit
  weapon* weapons[N_WEAPONS] = {};
  magic* magicP = nullptr;
  map* platformMap = nullptr;
  map* hightMap = nullptr;
  map* backgroundMap = nullptr;
  osd* osdP = nullptr;
};
