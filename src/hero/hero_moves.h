// How the hero moves: the facts his own update and the stage checker's model of him both
// read, so that what the checker finds reachable (and the play bot's sense of progress) is
// what the hero himself can do. A test runs one key script through both, frame by frame.
#pragma once
#include "core/base/sheets.h"
#include "core/base/view_size.h"
#include "world/ground.h"

namespace hero_moves {

// Pixels a frame.
constexpr int WALK_SPEED = 2;
constexpr int CLIMB_SPEED = 2;
constexpr int KNOCK_SPEED = 2;
// A jump rises from this speed for JUMP_RISE_FRAMES frames, then falls from FALL_START_SPEED.
constexpr int JUMP_SPEED = -4;
constexpr int JUMP_RISE_FRAMES = 21;
constexpr int FALL_START_SPEED = 2;
// In a jump the speed grows by one whenever its count (frames risen, or the height while
// falling) lands on a multiple of this, up to the fall cap of the ground step.
constexpr int SPEED_UP_EVERY = 5;
constexpr int MAX_FALL = ground::MAX_FALL;
constexpr int LANDING_SNAP = ground::LANDING_SNAP;

// The view keeps him at this screen place while the stage scrolls under him; the stage's
// camera rule sets the height: HELD_CENTRE_Y while the view is held at the stage's bottom,
// CENTRE_Y_AFTER_HOLD past the hold, CENTRE_Y in a stage without one.
constexpr int SCROLL_CENTRE_X = 192, SCROLL_CENTRE_Y = 112;
constexpr int HELD_CENTRE_Y = 2, CENTRE_Y_AFTER_HOLD = 106, CENTRE_Y = 130;
// Where his anchor may be on the screen: the edges push him back.
constexpr int MIN_POS_X = 22, MAX_POS_X = 366, MIN_POS_Y = 0, MAX_POS_Y = 250;
// His picture's top above the anchor; a picture higher than TOP_PUSH_BELOW pushes him down
// TOP_PUSH pixels a frame, and one whose top is below SCREEN_BOTTOM has fallen out: he dies.
constexpr int DRAW_DY = sheets::PLAYER.dy;
constexpr int TOP_PUSH_BELOW = -4, TOP_PUSH = 2;
constexpr int SCREEN_BOTTOM = VIEW_H;
// A ladder is climbed at the middle of its tile column.
constexpr int LADDER_CENTRE = 16;

// The jump's speed-up: one more, up to the cap, when `count` lands on a multiple.
constexpr int spedUp(int count, int speed) { return count % SPEED_UP_EVERY == 0 && speed < MAX_FALL ? speed + 1 : speed; }

}  // namespace hero_moves
