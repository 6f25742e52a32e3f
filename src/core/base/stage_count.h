// How many stages the game has: the stage flow, the objects built per stage, the songs, the
// tools and the tests all count by it.
#pragma once

const int STAGES = 5;
