// The stage checker's model of the hero: his moves frame by frame as the game makes them
// (walking, jumping, falling, ladders, the landing snap, walls, the screen's edges and the
// camera's hold on him), over a stage's collision layers, from the facts of
// hero/hero_moves.h. A test runs a key script through it and through the hero himself.
#pragma once
#include "world.h"

struct keys {
  bool left = false, right = false, up = false, down = false, jump = false;
};

// The hero's state as far as his movement goes.
struct hero {
  int x = 0, y = 0, vx = 0, vy = 0, platY = 0, wall = 0, stair = 0, jumpTime = 0;
  int scrollX = 0, scrollY = 0, posX = 0, posY = 0, drawY = 0;
  bool jumping = false, jumpFalling = false, falling = false, walking = false, climbing = false;
  bool movingLeft = false, facingLeft = false, turn = false, dead = false;

  bool inAir() const { return jumping || jumpFalling || climbing; }
  bool atRest() const { return !inAir() && !falling && !dead && y == platY; }
};

class hero_sim {
 public:
  hero_sim(const stage_world& w, hero h);

  const hero& state() const { return h; }

  // Where a try starts: the ground step and his place in the view as the hero's reset makes
  // them, before the stage's camera rule holds him.
  void start();
  // One frame in the game's order: the view's hold on him, his motion, the keys, the ground.
  void frame(const keys& k);

 private:
  void touchGround();
  // The scroll and his screen place with the view's centre at `centreY`.
  void scroll(int centreY);
  void move();
  void control(const keys& k);
  void walk(bool left);

  const stage_world& w;
  hero h;
  int maxScrollX = 0, maxScrollY = 0;
};
