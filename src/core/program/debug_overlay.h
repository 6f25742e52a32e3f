// The debug overlay: texts, collision views and debug keys, when config.cfg turns it on.
#pragma once
#include <allegro.h>

void debug(BITMAP* bmp, int);
