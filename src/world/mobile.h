// Stage objects that are not part of the tile grid: still, animated and riding platforms the
// hero stands on or runs into, and the chests that rise out of the ground as he passes, take
// three hits and open to release a bonus. Slots 0 to 11 are chests, 12 to 29 platforms.
#pragma once
#include <allegro.h>

#include "world/sprite.h"

class mobile : public sprite {
 public:
  static constexpr int MAX_RECORDS = 100;
  enum { STILL = 0, ANIMATED = 1, CHEST = 2, ANIMATED_RIDING = 3, RIDING = 4 };

  // One line of the frame table: the faces, hit insets and standing height of a frame.
  struct frame_record {
    int wallLeft, wallRight, wallHLeft, wallHRight, hHit, vHit, mobileH;
  };

  // For a chest a and b are its trigger distances, otherwise the first and last frame.
  mobile(const char* sheet, const char* datFile, int x, int y, int a, int b, int type, BITMAP* out, int shared,
         mobile* prototype);

  // Reads the frame table; a malformed table stops start-up with a message naming it.
  void loadMobile(const char* datFile);
  void resetObj(bool on);
  void animSprite();
  // Before anything is drawn: its screen place, whether it can be struck, a riding
  // platform's ride.
  void place(int scrollX, int scrollY);
  void drawSprite(int scrollX, int scrollY) const;
  void debug();
  // The bonus type a chest releases; only its place in the sequence and the dress decide.
  int getBonusSeq(int dress, bool shield, bool powerUp) const;

  int getWallLeft() const { return record().wallLeft; }
  int getWallRight() const { return record().wallRight; }
  int getWallHLeft() const { return record().wallHLeft; }
  int getWallHRight() const { return record().wallHRight; }
  int getHHit() const { return record().hHit; }
  int getVHit() const { return record().vHit; }
  int getMobileH() const { return record().mobileH; }

  void setStartX(int x) { startX = x; }
  void setStartY(int y) { startY = y; }
  void setDisX(int d) { disX = d; }
  void setDisY(int d) { disY = d; }
  void setMinY(int y) { minY = y; }
  void setMaxY(int y) { maxY = y; }
  void setStartFrame(int f) { startFrame = f; }
  void setEndFrame(int f) { endFrame = f; }
  void setType(int t) { type = t; }
  void setFGround(bool f) { fGround = f; }
  bool getFGround() const { return fGround; }
  void setBonusSeqP(int* p) { bonusSeqP = p; }
  void setCtrlXP(int* p) { ctrlXP = p; }
  void setCtrlYP(int* p) { ctrlYP = p; }
  void setHitted(bool h) { hitted = h; }
  bool isHittable() const { return hittable; }
  bool isActive() const { return active; }
  bool isDone() const { return done; }
  int getEnergy() const { return energy; }
  int getType() const { return type; }
  int* getPosXP() { return &worldX; }
  int* getPosYP() { return &worldY; }

 private:
  const frame_record& record() const { return records[actFrame]; }
  void animChest();
  void riseWhenPassed();
  void takeHit();
  void ride();

  int seqNo = 0;
  int startX = 0, startY = 0;
  int* bonusSeqP = nullptr;
  int disX = 0, disY = 0;
  int dirY = 1;
  int maxY = 0, minY = 0;
  int* ctrlXP = nullptr;
  int* ctrlYP = nullptr;
  int startFrame = 0, loopStart = 0, endFrame = 0;
  int energy = 0;
  int type = STILL;
  bool hittable = false, fGround = false, done = false, active = false, waiting = true;
  bool rising = false, hitted = false, opening = false;
  // The prototype reads the table; the others borrow it.
  frame_record table[MAX_RECORDS] = {};
  const frame_record* records = table;
};
