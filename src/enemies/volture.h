// The volture: a big bird that swoops across the view; two strikes.
#pragma once
#include "enemies/enemy.h"

class volture : public enemy {
 public:
  volture(const char* file, int startX, int startY, BITMAP* out, int shared, volture* prototype);
};
