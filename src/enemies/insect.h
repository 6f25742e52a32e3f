// The insect: unseen until it swoops at the hero from the side; one strike.
#pragma once
#include "enemies/enemy.h"

class insect : public enemy {
 public:
  insect(const char* file, int startX, int startY, BITMAP* out, int shared, insect* prototype);
};
