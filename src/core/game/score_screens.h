// The screens of the best scores: the three-letter name asked for a score that makes the
// table (after the game-over picture and after the closing screen), and the table itself,
// which the title shows in turn with the demo when left alone.
#pragma once
#include <allegro.h>

#include "core/shell/score_table.h"

// The player's table, read once at start-up (a damaged file is set aside then).
void loadBestScores();
const score_table& bestScores();

// A name being entered, one frame at a time, so that tests drive it without the screen's
// loop. Up and Down (the stick) turn the letter under the cursor, Left and Right move it;
// a letter key sets it and moves on; Enter, Space, Left Control or Alt (the pad's buttons)
// move on, and on the last letter finish.
class name_entry {
 public:
  name_entry(const score_entry& entry, int place);
  // Draws the screen on `out` and handles this frame's keys; true once the name is done.
  bool frame(BITMAP* out);

  score_entry entry;
  int place;
  int cursor = 0;

 private:
  void turnLetter(int step);
  void draw(BITMAP* out) const;
};

// After a game that ended at game over or at the closing screen: a score that makes the
// table asks for the name, goes into the table, is saved and shown.
void offerBestScore(const score_entry& finished);
// The table over the title picture until a key or the pad, or ten seconds; `highlight` is
// the row to mark (-1 for none).
void showBestScores(int highlight);
// The table on `out` (what showBestScores draws over its background).
void drawScoreTable(BITMAP* out, const score_table& table, int highlight);
