// The checks of one stage; each fault is one line of text.
#pragma once
#include <string>
#include <vector>

#include "world.h"

using faults = std::vector<std::string>;

// Sizes, counts and references of the stage files, read as text.
void checkFiles(const stage_survey& plan, faults& out);
// Start, restart and every ground-standing placement on a surface; walkers' ground.
void checkStanding(const stage_world& w, faults& out);
// Every deadly gap (no surface at all, no platform over it) narrow enough for a running
// jump with room to spare.
void checkPits(const stage_world& w, faults& out);
// The water effect drawn over water or open air only, never over drawn ground.
void checkWater(const stage_world& w, faults& out);
// Every walker's whole way, from its start over its stretch, on ground at its height.
void checkWalkers(const stage_world& w, faults& out);
// From the start past the checkpoint to the king, and from the restart to the king; and
// every placed enemy in view from some standing place on the way from the start to the king.
void checkRoutes(const stage_world& w, faults& out);
