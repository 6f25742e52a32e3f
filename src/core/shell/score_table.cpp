/*
 * Keeps the best scores as a sorted array in memory and as text on disk. placeFor and insertScore
 * hold the order that parseScoreTable later demands. formatScoreTable serves both saving and
 * checking, since a file is accepted only if formatting what was read gives back the same bytes; a
 * change to the written form therefore changes what loads. loadScoreTable moves a refused file
 * aside before a later save can replace it.
 */
#include "core/shell/score_table.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "core/base/paths.h"
#include "core/base/safe_save.h"
#include "core/base/stage_count.h"

namespace {

const char* const HEADER = "vexmire-scores 1";
// How many set-aside files may pile up before the oldest name is reused.
const int MOST_SET_ASIDE = 99;

std::string marks(const score_entry& e) {
  std::string m;
  if (e.cleared) m += 'c';
  if (e.assisted) m += 'a';
  // The dash keeps the line at the four fields parseEntry requires; a game won with assists gives
  // "ca".
  return m.empty() ? "-" : m;
}

std::string formatEntry(const score_entry& e) {
  char line[64];
  snprintf(line, sizeof line, "%d %d %s %s\n", e.score, e.stage, e.name, marks(e).c_str());
  return line;
}

bool validName(const char* name) {
  if (strlen(name) != SCORE_NAME_LENGTH) return false;
  for (int i = 0; i < SCORE_NAME_LENGTH; ++i)
    if (!((name[i] >= 'A' && name[i] <= 'Z') || name[i] == '.')) return false;
  return true;
}

// One line read loosely; the caller then asks for the whole file to be written the same way.
bool parseEntry(const std::string& line, score_entry* e) {
  char name[8] = "", mark[8] = "";
  // The widths keep the score within an int and each word within its eight bytes. Score and stage
  // are stored before they are checked, so a refused line leaves `e` partly filled.
  if (sscanf(line.c_str(), "%9d %1d %7s %7s", &e->score, &e->stage, name, mark) != 4) return false;
  if (e->score < 0 || e->stage < 1 || e->stage > STAGES || !validName(name)) return false;
  memcpy(e->name, name, SCORE_NAME_LENGTH + 1);
  e->cleared = strchr(mark, 'c') != nullptr;
  e->assisted = strchr(mark, 'a') != nullptr;
  return true;
}

std::string readWhole(const std::string& path, bool* exists) {
  std::ifstream in(path, std::ios::binary);
  *exists = static_cast<bool>(in);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The first free name to keep a damaged file under.
std::string setAsideName(const std::string& path) {
  std::string name = path + ".damaged";
  // With .damaged to .damaged-98 all taken, the loop ends on .damaged-99 without testing it, and
  // the rename then replaces a file of that name.
  for (int n = 2; n <= MOST_SET_ASIDE && access(name.c_str(), F_OK) == 0; ++n)
    name = path + ".damaged-" + std::to_string(n);
  return name;
}

}  // namespace

int placeFor(const score_table& table, int score) {
  if (score <= 0) return -1;
  // Against 900, 500, 500 a score of 500 gets place 3.
  int place = 0;
  while (place < table.count && table.entries[place].score >= score) ++place;
  return place < SCORE_TABLE_SIZE ? place : -1;
}

int insertScore(score_table* table, const score_entry& entry) {
  const int place = placeFor(*table, entry.score);
  if (place < 0) return -1;
  const int last = table->count < SCORE_TABLE_SIZE ? table->count : SCORE_TABLE_SIZE - 1;
  // Works from the bottom up so that no entry is overwritten before it is copied: with four
  // entries and place 1, 3 moves to 4, 2 to 3, then 1 to 2.
  for (int i = last; i > place; --i) table->entries[i] = table->entries[i - 1];
  table->entries[place] = entry;
  if (table->count < SCORE_TABLE_SIZE) ++table->count;
  return place;
}

std::string formatScoreTable(const score_table& table) {
  std::string text = std::string(HEADER) + "\n";
  for (int i = 0; i < table.count; ++i) text += formatEntry(table.entries[i]);
  return text;
}

bool parseScoreTable(const std::string& text, score_table* table) {
  std::istringstream lines(text);
  std::string line;
  if (!std::getline(lines, line) || line != HEADER) return false;
  score_table read;
  while (std::getline(lines, line)) {
    if (read.count == SCORE_TABLE_SIZE) return false;
    score_entry& e = read.entries[read.count];
    if (!parseEntry(line, &e)) return false;
    // Equal scores pass. The byte comparison below cannot catch a wrong order, as formatScoreTable
    // writes entries as they stand.
    if (read.count > 0 && e.score > read.entries[read.count - 1].score) return false;  // out of order
    ++read.count;
  }
  // Only what this game writes, byte for byte: no signs, leading zeros, spaces or marks
  // that it would not write itself.
  if (formatScoreTable(read) != text) return false;
  *table = read;
  return true;
}

score_table loadScoreTable() {
  const std::string path = userFile(SCORE_FILE);
  bool exists = false;
  const std::string text = readWhole(path, &exists);
  score_table table;
  // A missing file gives the empty table without a message; an empty file exists but lacks the
  // header line, so it is set aside.
  if (!exists || parseScoreTable(text, &table)) return table;
  const std::string aside = setAsideName(path);
  if (rename(path.c_str(), aside.c_str()) == 0)
    fprintf(stderr, "vexmire: %s is damaged or not a score table; it is kept as %s and a fresh table starts\n",
            path.c_str(), aside.c_str());
  else
    fprintf(stderr, "vexmire: %s is damaged or not a score table, and cannot be set aside; a fresh table starts\n",
            path.c_str());
  return score_table{};
}

bool saveScoreTable(const score_table& table) {
  const std::string path = userFile(SCORE_FILE);
  if (saveFile(path, formatScoreTable(table))) return true;
  fprintf(stderr, "vexmire: cannot save %s: %s; the old table stays\n", path.c_str(), strerror(errno));
  return false;
}
