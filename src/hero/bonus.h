// Everything the hero can pick up: the items released by chests, the vases that some enemies
// carry with a weapon or treasure inside, the dropped shield and the exit key. An item pops
// up from where it is placed, falls onto the platforms and waits to be taken.
#pragma once
#include <allegro.h>

#include "world/sprite.h"

class map;

class bonus : public sprite {
 public:
  enum {
    NOTHING = 0,
    ARMOUR = 1,
    GOLD_ARMOUR = 2,
    WEAPON = 3,
    TREASURE = 4,
    SHIELD = 5,
    TRAP = 6,
    POWER_UP = 7,
    EXIT_KEY = 10,
    VASE = 11
  };

  // The fifth argument is not used.
  bonus(const char* sheet, int x, int y, BITMAP* out, int, int shared, bonus* prototype);

  void resetObj(bool on, int type);
  // The weapon kind of a weapon item, the treasure index of a treasure.
  int getExtra() const;
  void setTaked(bool t);

  void animSprite();
  void platformSprite();
  // Before anything is drawn: its screen place and, on screen, its turning frame.
  void place(int scrollX, int scrollY);
  void drawSprite(int scrollX, int scrollY) const;

  bool isActive() const { return active; }
  bool isTaked() const { return taked != 0; }
  bool isTakeble() const { return takeble != 0; }
  bool isAttached() const { return attached; }
  int getType() const { return type; }
  int getPlatYPos() const { return platY; }
  int* getPosXP() { return &worldX; }
  int* getPosYP() { return &worldY; }
  void setStartX(int x) { startX = x; }
  void setStartY(int y) { startY = y; }
  void setInvaseP(bonus* content) { inVase = content; }
  void setPlatformMap(map* m) { platformMap = m; }
  void setAttached(bool a) { attached = a; }
  void setVaseX(int* p) { vaseXP = p; }
  void setVaseY(int* p) { vaseYP = p; }
  void setVasepx(int dx) { vaseDX = dx; }
  void setVasepy(int dy) { vaseDY = dy; }

 private:
  void setFrames(int type);
  void moveItem();
  void landOnStartSurface();
  void moveVase();
  void breakVase();

  int* vaseXP = nullptr;
  int* vaseYP = nullptr;
  int vaseDX = 0, vaseDY = 0;
  int broken = 0;
  int taked = 0;
  int takeble = 0;
  int type = NOTHING;
  int startX = 0, startY = 0;
  int platY = 0;
  int vy = 0;
  int loopStart = 0, loopEnd = 0;
  bool active = false, started = false, rising = false, falling = false, attached = false;
  map* platformMap = nullptr;
  bonus* inVase = nullptr;
};
