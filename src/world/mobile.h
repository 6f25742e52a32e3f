// Moving platforms and chests. Placeholder holding only what the map's queries ask of a
// platform; the full class replaces it.
#pragma once
#include <allegro.h>

class mobile {
 public:
  mobile(const char* sheet, const char* table, int x, int y, int a, int b, int kind, BITMAP* out,
         int shared, mobile* prototype);

  bool isActive() const { return false; }
  int* getPosXP() { return &worldX; }
  int* getPosYP() { return &worldY; }
  int getMobileH() const { return 0; }
  int getWallLeft() const { return 0; }
  int getWallRight() const { return 0; }
  int getWallHLeft() const { return 0; }
  int getWallHRight() const { return 0; }

 private:
  int worldX = 0, worldY = 0;
};
