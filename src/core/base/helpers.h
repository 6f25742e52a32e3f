// Small shared helpers: the millisecond clock, random draws and a few drawing routines.
#pragma once
#include <allegro.h>

// One millisecond more on `counter`: how the headless harness and the benchmark move the
// clock on (see WAIT_TICK).
void count();
// Milliseconds: `counter`, or once startLiveClock has run, the system's steady clock since
// then (from where `counter` stood). The live clock needs no timer waking every millisecond.
int AR_Clock();
void startLiveClock();
// Waits until counter has advanced by ms, sleeping meanwhile.
void wait(int ms);
// While set, wait() calls this on every spin instead of relying on the timer thread:
// the headless test harness advances the clock this way, deterministically.
extern void (*WAIT_TICK)();

// True once per press: the key's state is set back to up when it is seen down, so that the
// library reports it again only when it is pressed again.
bool keyPressedOnce(int scancode);

// A seedable stream of pseudo-random integers. Play (enemies, items, weapons) draws from
// one stream and the effects from another: what the effects draw is only looks, so it must
// not shift what the enemies do.
class random_stream {
 public:
  explicit random_stream(unsigned seed = 1) : state(seed) {}
  // An integer from 0 to n inclusive; n must be 0 or more.
  int draw(int n);
  unsigned getState() const { return state; }

 private:
  unsigned state;
};

// The seed of a game started without one (tests, the benchmark).
const unsigned DEFAULT_PLAY_SEED = 1;

// A random integer from 0 to n inclusive from the play stream.
int random(int n);
// The same from the effects' stream.
int effectRandom(int n);
// Every game start: the play stream from the game's seed, the effects' from their fixed one.
void seedRandomStreams(unsigned playSeed);
unsigned playRandomState();

// play_midi, when a MIDI driver is there to play it (headless, there is none, nor the
// timer that play_midi would need).
void playMusic(MIDI* song, bool loop);

// textprintf_ex without the library's heap allocation: play draws texts every frame.
void textPrint(BITMAP* bmp, int x, int y, int colour, const char* format, ...) __attribute__((format(printf, 5, 6)));

void fade32(BITMAP* bmp);
void drawBar(int percent, int colour, int width);
void _scanline(BITMAP* bmp, int mode);
// Direction from point 1 to point 2 in the library's angle units (256 to the turn, 64 up).
int angle2P(int x1, int y1, int x2, int y2);
