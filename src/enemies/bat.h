// The bat: unseen until it swoops at the hero from the side; two strikes.
#pragma once
#include "enemies/enemy.h"

class bat : public enemy {
 public:
  bat(const char* file, int startX, int startY, BITMAP* out, int shared, bat* prototype);
};
