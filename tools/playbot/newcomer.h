// The play bot's reports on new players: how far a human-paced player gets on a stage's
// first stretch, and how soon a hero standing at the start is hit.
#pragma once

#include <string>

#include "core/shell/assists.h"

namespace playbot {

// Seeds first..first+seeds-1 of a stage from its start, as written and with each assist, or
// with the one setting named (empty: all); the way found first.
int reportNewcomer(int stage, unsigned first, int seeds, int lives, const std::string& only);

// A hero standing at the first stage's start: in how many seeds he is hit within `seconds`
// of "Ready Go", and after how long.
int reportStanding(int seeds, const assist_settings& assists, double seconds);

}  // namespace playbot
