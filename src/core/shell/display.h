// Showing the virtual screen: the scan-line filter, the copy to the real screen (centred or
// stretched) with the frames-per-second count and pacing, and the screens' fade-out. Play,
// the stage flow and the title screens all show their frames through here.
#pragma once
#include <allegro.h>

// Scan lines, then showFrame.
void rePaint(int framesPerSecond);
// Copies VSCR as it is to the screen, counts the frame, saves a screenshot on F12 and paces.
void showFrame(int framesPerSecond);
// While set, showFrame hands it every picture it shows, before the copy: the picture guard
// of the tests hashes them.
extern void (*PICTURE_SHOWN)(BITMAP* picture);
// The screens' fade-out: eighteen darkening steps of `picture`, shown from column srcX.
void fadeOnVirtualScreen(BITMAP* picture, int srcX);
