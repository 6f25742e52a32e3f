// The game's global state: plain globals that every part of the program reads and writes.
#pragma once
#include <allegro.h>

#include "core/base/stage_count.h"

// Milliseconds since the tick was installed; written only by count() on the timer thread.
extern volatile int counter;

// Layer switches.
extern bool L_B, L_0, L_1, L_S, L_H, L_OSD;
extern bool DBUG;
extern bool VSYNC;

// Frames-per-second window and pacing marks.
extern int MS, OMS, FPS, fps;

extern int READY_GO_TIME;

// The pace of play: frames per second, and one frame's budget in milliseconds.
const int PACE_FPS = 60;
const int FRAME_MS = 1193 / PACE_FPS;

// Video settings (config.cfg) and the virtual screen's size.
extern int SCREENRES, SCANLINES;
extern int SCREENX, SCREENY, SCREEND;
extern int G_RESX, G_RESY;
extern int MFPS;
extern bool FSCREEN, STRETCH, DEBUG;

// The game in progress.
extern int STAGE, LIVES, SCORE, READY_GO, GAME_OVER, BONUS_SEQ;
extern int MIN, SEC, TIME_MS, CKPOINT;
extern bool TIMEOVER, RETIME;
extern int RESTART_X, RESTART_Y;
// The key of the last stage has been taken: the restart request ends the game in triumph.
extern bool GAME_CLEARED;

extern BITMAP* VSCR;
extern MIDI* music[STAGES];
