/*
 * Turns the assist settings into text and back for their file, and runs the two per-try helps from
 * counters kept here. startAssistedTry arms the counters from ASSISTS, so ASSISTS must be set
 * before it; countAssistedTry then moves them once a frame, takeSpareHit spends the spare, and the
 * small queries and the mark's colour just read them.
 */
#include "core/shell/assists.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "core/base/globals.h"
#include "core/base/paths.h"
#include "core/base/safe_save.h"

assist_settings ASSISTS;

namespace {

const char* const ASSISTS_FILE = "assists.cfg";
int graceLeft = 0;
bool spareLeft = false;
int mendLeft = 0;

// A number field of assists.cfg: "[name]" and its value.
bool readField(std::istream& in, const char* name, int* value) {
  // The name is compared only after both parts are read, so *value may change even when this
  // returns false.
  std::string word;
  return in >> word >> *value && word == name;
}

}  // namespace

bool assist_settings::any() const { return grace || speed != 100 || spareArmour != spare_armour::OFF; }

bool isGameSpeed(int percent) {
  for (int speed : GAME_SPEEDS)
    if (speed == percent) return true;
  return false;
}

bool isSpareArmour(int value) { return value >= 0 && value <= static_cast<int>(spare_armour::MENDS); }

std::string assistsText(const assist_settings& settings) {
  return "[grace]\n" + std::to_string(settings.grace ? 1 : 0) + "\n[speed]\n" + std::to_string(settings.speed) +
         "\n[spare]\n" + std::to_string(static_cast<int>(settings.spareArmour)) + "\n";
}

bool parseAssists(const std::string& text, assist_settings* settings) {
  std::istringstream in(text);
  int grace = -1, speed = 0, spare = 0;
  if (!readField(in, "[grace]", &grace) || !readField(in, "[speed]", &speed)) return false;
  // The spare field came later: a file that ends before it was written without it.
  in >> std::ws;
  if (!in.eof() && !readField(in, "[spare]", &spare)) return false;
  std::string extra;
  // A further word after the last field refuses the whole text; *settings is written only after
  // every check, so a false return leaves it untouched.
  if ((in >> extra) || (grace != 0 && grace != 1) || !isGameSpeed(speed) || !isSpareArmour(spare)) return false;
  settings->grace = grace == 1;
  settings->speed = speed;
  settings->spareArmour = static_cast<spare_armour>(spare);
  return true;
}

assist_settings readAssists() {
  std::ifstream in(userFile(ASSISTS_FILE));
  assist_settings settings;
  if (!in) return settings;
  std::stringstream text;
  text << in.rdbuf();
  return parseAssists(text.str(), &settings) ? settings : assist_settings{};
}

bool writeAssists(const assist_settings& settings) { return saveFile(userFile(ASSISTS_FILE), assistsText(settings)); }

assist_mark assistMark(const assist_settings& settings) {
  assist_mark mark = {};
  if (!settings.any()) return mark;
  // Indexed by the enum's value, so the order must stay OFF, ONCE, MENDS.
  const char* const spareWords[] = {"", " SPARE", " MENDS"};
  snprintf(mark.text, sizeof mark.text, "ASSIST%s%s", settings.grace ? " GRACE" : "",
           spareWords[static_cast<int>(settings.spareArmour)]);
  const size_t used = strlen(mark.text);
  // The longest mark, such as "ASSIST GRACE SPARE 80%", takes 22 characters and the ending zero,
  // within the 32 of the buffer.
  if (settings.speed != 100) snprintf(mark.text + used, sizeof mark.text - used, " %d%%", settings.speed);
  return mark;
}

int assistMarkColour() {
  const bool spareAway = ASSISTS.spareArmour != spare_armour::OFF && !spareLeft;
  return spareAway ? makecol32(64, 96, 128) : makecol32(96, 200, 255);
}

void drawAssistMark(BITMAP* out) {
  if (ASSISTS.any()) textout_right_ex(out, font, assistMark(ASSISTS).c_str(), G_RESX - 4, 4, assistMarkColour(), -1);
}

int pacedFps(const assist_settings& settings) { return MFPS * settings.speed / 100; }

int gameMsOf(int realMs, const assist_settings& settings) {
  if (settings.speed == 100) return realMs;
  // The pace's own frame lengths, so that a frame of play counts as one frame's budget
  // (unpaced, as in the benchmark, a frame's budget rounds to nothing).
  const int64_t normalFrame = std::max(1, 1193 / MFPS), pacedFrame = std::max(1, 1193 / pacedFps(settings));
  // At MFPS 60 and speed 80 the frames last 1193 / 60 = 19 and 1193 / 48 = 24, so 1000 real ms
  // give 19000 / 24 = 791.
  return static_cast<int>(realMs * normalFrame / pacedFrame);
}

void startAssistedTry() {
  graceLeft = ASSISTS.grace ? GRACE_FRAMES : 0;
  spareLeft = ASSISTS.spareArmour != spare_armour::OFF;
  mendLeft = 0;
}

void countAssistedTry(bool readyGoOver) {
  if (!readyGoOver) return;
  if (graceLeft > 0) --graceLeft;
  // A mendLeft of 0 means no wait is running, so the spare returns only on the frame that counts 1
  // down to 0.
  if (mendLeft > 0 && --mendLeft == 0) spareLeft = true;
}

int graceFramesLeft() { return graceLeft; }

bool graceOn() { return graceLeft > 0; }

bool nearForGrace(int x, int heroX) { return abs(x - heroX) < GRACE_DISTANCE; }

bool nearForGrace(int x, int y, int heroX, int heroY) {
  // A square, not a circle: 159 off on both axes is still near, 160 on either is not.
  return nearForGrace(x, heroX) && abs(y - heroY) < GRACE_DISTANCE;
}

bool takeSpareHit() {
  const bool spared = spareLeft;
  spareLeft = false;
  // With ONCE mendLeft stays 0, so the spare stays away until startAssistedTry.
  if (ASSISTS.spareArmour == spare_armour::MENDS) mendLeft = SPARE_MEND_FRAMES;
  return spared;
}

bool spareHitLeft() { return spareLeft; }

int spareMendFramesLeft() { return mendLeft; }
