// The red vexmire king: the stage's end guardian; twelve strikes; drops the exit key.
#pragma once
#include "enemies/enemy.h"

class red_vexmire_king : public enemy {
 public:
  red_vexmire_king(const char* file, int startX, int startY, BITMAP* out, int shared, red_vexmire_king* prototype);

  // The key it places where it dies.
  void setExitKeyP(bonus* key) { exitKey = key; }

 private:
  bonus* exitKey = nullptr;
};
