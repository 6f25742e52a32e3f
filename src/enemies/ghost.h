// The ghost: waits out of view, then charges and chases the hero; two strikes.
#pragma once
#include "enemies/enemy.h"

class ghost : public enemy {
 public:
  ghost(const char* file, int startX, int startY, BITMAP* out, int shared, ghost* prototype);
};
