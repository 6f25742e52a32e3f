// The zombie: the slow undead walker, one step per firing of its step timer.
#pragma once
#include "enemies/undead.h"

class zombie : public undead {
 public:
  zombie(const char* file, int startX, int startY, BITMAP* out, int shared, zombie* prototype);
};
