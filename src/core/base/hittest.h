// The one contact test of the game: two 8-bit collision masks at two screen positions.
#pragma once
#include <allegro.h>

// Mask a is sampled every `step` pixels, both masks lose an inset margin on each side.
// The last argument is accepted for the callers' sake and not used.
bool hitTestFast8(BITMAP* a, BITMAP* b, int ax, int ay, int bx, int by, int step, int insetX, int insetY, bool);
