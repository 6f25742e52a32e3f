/*
 * Gives the program's shared globals their storage and starting values; the video defaults stand
 * until other code overwrites them.
 */
#include "core/base/globals.h"
#include "core/base/view_size.h"

volatile int counter = 0;

bool L_B = true, L_0 = true, L_1 = true, L_S = true, L_H = true, L_OSD = true;
bool DBUG = false;
bool VSYNC = true;

int MS = 0, OMS = 0, FPS = 0, fps = 0;

int READY_GO_TIME = 80;

int SCREENRES = 3, SCANLINES = 0;
int SCREENX = 400, SCREENY = 300, SCREEND = 32;
int G_RESX = VIEW_W, G_RESY = VIEW_H;
int MFPS = PACE_FPS;
bool FSCREEN = false, STRETCH = false, DEBUG = false;

int STAGE = 0, LIVES = 0, SCORE = 0, READY_GO = 0, GAME_OVER = 0, BONUS_SEQ = 0;
int MIN = 0, SEC = 0, TIME_MS = 0, CKPOINT = 0;
bool TIMEOVER = false, RETIME = false;
int RESTART_X = 0, RESTART_Y = 0;
bool GAME_CLEARED = false;

// Null until a bitmap is created for it, so code reading VSCR->w has to run after that.
BITMAP* VSCR = nullptr;
MIDI* music[STAGES] = {};
