/*
 * Defines a single function with an empty body; calling it changes nothing.
 */
#include "enemies/enemy_pass.h"

void Enemies() {}
