#include "hero/pickups.h"

void collisionPlayerBonus() {}
