// The bat: unseen until it swoops at the hero, flying a straight course toward where he
// stood at its launch; two strikes. Out of its window it waits, staying armed.
#pragma once
#include "enemies/flyer.h"

class bat : public flyer {
 public:
  bat(const char* file, int startX, int startY, BITMAP* out, int shared, bat* prototype);

  void animSprite();

 private:
  void swoopAtHero();
};
