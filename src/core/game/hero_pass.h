// The hero's pass of a frame of play.
#pragma once

class player;

// The hero's step of a frame: his weapons, his magic, then himself.
void Player();
// The same for the given hero; the keyboard only once "Ready Go" is over.
void runHero(player& hero);
