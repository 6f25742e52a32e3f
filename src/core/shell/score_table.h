// The table of the ten best scores, kept in scores.txt in the player's folder. It is saved
// through saveFile (a temporary file renamed over the old one), so a crash, a kill or a
// full disk never loses the old table; a damaged or foreign file is set aside under another
// name (said in one line on standard error) and a fresh table starts.
//
// The file is text: the line "vexmire-scores 1", then one line per entry, best first:
//   SCORE STAGE NAME MARKS      e.g. "12300 3 ABC -"
// STAGE is the stage reached (1 to 5), NAME three letters (A to Z, '.' for a blank), MARKS
// "-" or the letters of the entry's marks: c (the game was won), a (played with assists).
#pragma once
#include <string>

const int SCORE_TABLE_SIZE = 10;
const int SCORE_NAME_LENGTH = 3;
const char* const SCORE_FILE = "scores.txt";

struct score_entry {
  int score = 0;
  int stage = 1;          // the stage reached, 1 to 5
  bool cleared = false;   // the last stage's key was taken
  bool assisted = false;  // played with assists
  char name[SCORE_NAME_LENGTH + 1] = "...";
};

struct score_table {
  int count = 0;
  score_entry entries[SCORE_TABLE_SIZE];
};

// Where a score would stand (0 at the top) below the equal scores already there, or -1
// when it does not make the table (a table of ten better or equal ones, or no points).
int placeFor(const score_table& table, int score);
// Puts `entry` in its place, the last one dropping off a full table; its place or -1.
int insertScore(score_table* table, const score_entry& entry);

std::string formatScoreTable(const score_table& table);
// False, and `table` untouched, for anything that is not a table this game wrote.
bool parseScoreTable(const std::string& text, score_table* table);

// The player's table: empty when there is none; a damaged or foreign one is renamed to the
// first free "scores.txt.damaged", "scores.txt.damaged-2"... and an empty table returned.
score_table loadScoreTable();
// False when the table could not be saved (the old file then stays as it was).
bool saveScoreTable(const score_table& table);
