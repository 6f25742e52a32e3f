/*
 * Calling debug has no effect: it ignores both its arguments.
 */
#include "core/debug_overlay.h"

void debug(BITMAP*, int) {}
