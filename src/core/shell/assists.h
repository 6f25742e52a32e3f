// Assists: settings that make the game kinder to a newcomer, all off by default, so that the
// game as written is unchanged. The title's Assists page sets them and keeps them in
// assists.cfg, beside config.cfg; a recorded run keeps the ones it was played with.
//
// - Grace: for a while after "Ready Go" of every try nothing rises or is put near the hero,
//   and whatever is near him holds still (the rules below).
// - Game speed: the frames are paced slower; what happens in a frame is the same, and the
//   stage clock counts the game's time, so a slower game loses none.
// - Spare armour: the first hit of every try knocks the hero back and takes nothing; set to
//   mend, the spare hit also comes back after a while without a hit.
#pragma once
#include <allegro.h>

#include <string>

// The values are those of assists.cfg and of a recorded run's assists line.
enum class spare_armour { OFF = 0, ONCE = 1, MENDS = 2 };

struct assist_settings {
  bool grace = false;
  int speed = 100;  // percent of the normal pace: one of GAME_SPEEDS
  spare_armour spareArmour = spare_armour::OFF;

  bool any() const;
  bool operator==(const assist_settings&) const = default;
};

const int GAME_SPEEDS[] = {100, 90, 80, 70};
const int GAME_SPEED_COUNT = sizeof GAME_SPEEDS / sizeof GAME_SPEEDS[0];
bool isGameSpeed(int percent);
// A spare armour value of a file, 0 to 2: false for any other.
bool isSpareArmour(int value);

// The settings of the game in play: a game start takes them from the title's page or, for a
// replay, from the recorded run.
extern assist_settings ASSISTS;

// Every try's start (the game's, after a death, each next stage): grace begins afresh and
// the spare hit is given again, with the game's settings.
void startAssistedTry();
// Once per frame of play: grace counts down, and a mending spare hit comes back, only once
// "Ready Go" is over.
void countAssistedTry(bool readyGoOver);

// assists.cfg: a missing or damaged file gives the defaults (all off); a file written before
// spare armour was an assist reads with it off.
assist_settings readAssists();
// False when the file could not be saved.
bool writeAssists(const assist_settings& settings);
// The file's text for these settings, and the settings a text holds (false when damaged).
std::string assistsText(const assist_settings& settings);
bool parseAssists(const std::string& text, assist_settings* settings);

// What the mark on the head-up display and the pause says, e.g. "ASSIST GRACE 80%"; empty
// when no assist is on. Held in place, as it is drawn in every frame of play, which makes
// nothing on the heap.
struct assist_mark {
  char text[32];
  const char* c_str() const { return text; }
};
assist_mark assistMark(const assist_settings& settings);

// The mark of a game played with assists, at the top right of the head-up display.
void drawAssistMark(BITMAP* out);
// The mark's colour: dimmed while the spare hit of spare armour is used up (until it mends
// or the next try), so that the player sees what the next hit will cost.
int assistMarkColour();

// The frames per second that play is paced to at the game's speed.
int pacedFps(const assist_settings& settings);
// The stage clock's milliseconds for real milliseconds of play at the game's speed.
int gameMsOf(int realMs, const assist_settings& settings);

// ---- Grace ---------------------------------------------------------------------------------

// Frames of play after "Ready Go" that grace lasts, and how near the hero it keeps things.
// Measured headless over 200 seeds of stage 0 with the hero standing at the start (see the
// play bot's --stand): the undead, which rise anywhere on the stage's first 2300 pixels,
// otherwise hit him within 3 s in over 40 % of them.
const int GRACE_FRAMES = 5 * 1000 / 19;
const int GRACE_DISTANCE = 160;

int graceFramesLeft();
bool graceOn();
// A place at world x lies within grace's distance of the hero's x.
bool nearForGrace(int x, int heroX);
// Something at (x, y) lies within grace's distance of the hero at (heroX, heroY).
bool nearForGrace(int x, int y, int heroX, int heroY);

// ---- Spare armour --------------------------------------------------------------------------

// Frames of play without a hit after which a mending spare hit comes back: twice the blink
// after a hit, so a second hit soon after the blink still takes armour. Measured with the
// play bot's newcomer on the first three stages: as often as he is hit, a spare that waits
// 10 s hardly ever comes back, one that waits 3 s or less spares nearly every hit.
const int SPARE_MEND_FRAMES = 5 * 1000 / 19;

// A hit by an enemy, its shot or a trap uses the try's spare hit, if the assist gave one and
// it is still there: true when it did, and the hit takes nothing. Every hit that asks, spared
// or not, starts a mending spare's wait afresh. A fall or the clock's end is no hit and never
// asks.
bool takeSpareHit();
bool spareHitLeft();
// Frames until a mending spare hit comes back; 0 when it is there or does not mend.
int spareMendFramesLeft();
