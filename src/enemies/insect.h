// The insect: unseen until it swoops at the hero, flying straight across the screen with a
// vertical bob; one strike. Off screen it stays armed while the hero is in its range.
#pragma once
#include "enemies/flyer.h"

class insect : public flyer {
 public:
  static constexpr roster_row ROW = {
      .name = "insect",
      .sheet = sheets::INSECT,
      .count = 5,
      .sounds = {data_files::fx::HIT, data_files::fx::DEATH},
      .followsHero = true,
      .needsMap = false,
      .walksOnGround = false,
      .carriesVases = false,
  };

  insect(const char* file, int startX, int startY, BITMAP* out, int shared, insect* prototype);

  // A new bob amplitude, then back to waiting at the start.
  void resetObj(bool on);
  void animSprite();
  // The bob's turn, which every try keeps, starts over with a new game.
  void startGame() { bobDir = INITIAL_BOB_DIR; }

 private:
  static constexpr int INITIAL_BOB_DIR = -1;

  void swoopFromSide();
  void bob();

  int bobDir = INITIAL_BOB_DIR;  // the way the bob is turning dy; kept over resets
  int bobAmp = 1;
};
