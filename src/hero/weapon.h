// One thrown projectile of the hero. The hero owns a pool of 52; each weapon kind uses its
// own band of the pool, so a band's size is how many of that kind may fly at once.
// Weapon 0 loads the sheet and the two sounds, the others borrow them.
#pragma once
#include <allegro.h>

#include "world/sprite.h"

class map;

class weapon : public sprite {
 public:
  static constexpr int POOL_SIZE = 52;
  static constexpr int KINDS = 6;
  static constexpr int LANCE = 0;         // the kind every game starts with
  static constexpr int SAMPLE_HARD = 0;   // struck something hard
  static constexpr int SAMPLE_FLAME = 1;  // a fire bomb lands
  enum { FORWARD = 0, UPWARD = 1, DOWNWARD = 2 };

  weapon(const char* sheet, BITMAP* out, int shared, weapon* prototype);

  // Switches the kind (and the volley size) and returns how many may fly at once.
  int setActWeapon(int kind, bool powered);
  // Switches the kind and returns the first pool slot of its band.
  int minIndex(int kind, bool powered);
  // Throws from world (x, y); ignored while this projectile is in flight.
  void shoot(int x, int y, bool left, int moveDir, int platLayer, bool crouch, bool up, bool down, bool powered);

  void animSprite();
  // Before anything is drawn: its screen place, its frame in flight, the blade beside the hero.
  void place(int scrollX, int scrollY);
  void drawSprite(int scrollX, int scrollY) const;
  // A forward throw that has sunk more than 10 pixels into the floor of the layer it was
  // thrown on strikes it. The hero's scroll turns the screen position back into the world.
  void strikeFloor(int scrollX, int scrollY);

  // A projectile cannot hit in the frame of its throw.
  bool canHit() const { return canHitFlag && timeLeft < range; }
  void hit(int n);
  void hitSoft();
  void hitHard();
  void hitGround(int groundY);
  // Out of play, with no flight or impact picture left from an earlier game.
  void putAway();

  bool isFired() const { return fired; }
  int getMulti() const { return multi; }
  int getActWeapon() const { return kind; }
  int getMoveDir() const { return moveDir; }
  int getPlatLayer() const { return platLayer; }
  int getX() const { return screenX; }
  int getY() const { return screenY; }
  int* getPosXP() { return &worldX; }
  int* getPosYP() { return &worldY; }
  void setIndex(int i) { index = i; }
  void setPlatLayer(int layer) { platLayer = layer; }
  void setPlayerXP(int* p) { playerXP = p; }
  void setPlayerYP(int* p) { playerYP = p; }
  void setPlatformMap(map* m) { platformMap = m; }

 private:
  void startKind(int x, int y, bool crouch, bool up, bool down);
  void setFlight(int speed, int drift, int range, int power, int baseFrame);
  void setLoop(int start, int end, int tick);
  void startBlade(int x, int y, bool crouch, bool up, bool down);
  void startBladeShot(int x, int y, bool crouch, bool up, bool down);
  void startFan();
  void startFireBomb(int y);
  void fly();
  void advanceImpacts();
  void placeBlade();
  void markImpact();

  int index = 0;
  int platLayer = 0;
  int kind = 0;
  int baseFrame = 0;
  int loopStart = 0, loopEnd = 0;
  int burnStart = 0, burnEnd = 0;
  int range = 80;
  int burnTime = 0;
  int power = 1;
  int landed = 0;
  int impactX = 0, impactY = 0;
  int damage = 0;
  int vx = 0, vy = 0;
  int hardFrame = 0, softFrame = 0;
  int timeLeft = 0;
  int speed = 6;
  int drift = 0;
  int moveDir = FORWARD;
  int gravity = 0;
  int multi = 0;
  int* playerXP = nullptr;
  int* playerYP = nullptr;
  bool animLoop = false, powerUp = false, sword = false, hasGravity = false;
  bool canHitFlag = true, fired = false, hardAnim = false, softAnim = false;
  map* platformMap = nullptr;
};
