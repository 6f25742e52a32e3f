// Full-size pictures of a stage for review without playing.
#pragma once
#include <string>

#include "world.h"

// Writes BASE.png (the three layers, the platforms and the fire as the player sees them) and
// BASE-collision.png (the same with surfaces, walls, ladders and placements marked).
void writeOverviews(const stage_world& w, const std::string& base);
