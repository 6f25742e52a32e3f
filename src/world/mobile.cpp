#include "world/mobile.h"

mobile::mobile(const char*, const char*, int, int, int, int, int, BITMAP*, int, mobile*) {}
