// Small shared helpers: the millisecond clock, random draws and a few drawing routines.
#pragma once
#include <allegro.h>

// The tick callback: one call per millisecond from the library's timer thread.
void count();
int AR_Clock();
// Waits until counter has advanced by ms, sleeping meanwhile.
void wait(int ms);
// While set, wait() calls this on every spin instead of relying on the timer thread:
// the headless test harness advances the clock this way, deterministically.
extern void (*WAIT_TICK)();

// True once per press: the key's state is set back to up when it is seen down, so that the
// library reports it again only when it is pressed again.
bool keyPressedOnce(int scancode);

// A random integer from 0 to n inclusive (rand() is never seeded).
int random(int n);

// play_midi, when a MIDI driver is there to play it (headless, there is none, nor the
// timer that play_midi would need).
void playMusic(MIDI* song, bool loop);

// textprintf_ex without the library's heap allocation: play draws texts every frame.
void textPrint(BITMAP* bmp, int x, int y, int colour, const char* format, ...)
    __attribute__((format(printf, 5, 6)));

void fade32(BITMAP* bmp);
void drawBar(int percent, int colour, int width);
void _scanline(BITMAP* bmp, int mode);
// Direction from point 1 to point 2 in the library's angle units (256 to the turn, 64 up).
int angle2P(int x1, int y1, int x2, int y2);
