// The newcomer: a new player's reactions, no going back.
//
// He knows the way (as one who has looked at the stage map), sees what the screen showed a
// reaction time ago (its enemies, their shots, where he stood), knows his own keys since
// (his steps, and where a jump of his comes down), sees the stage as it is drawn, walks on,
// jumps the steps and pits ahead when his jump comes down beyond them, and throws at the
// live enemies ahead; nothing is tried ahead and nothing is taken back. Each seed plays the
// stage from its start until the game is over, the key is taken or the stage's first
// stretch (its checkpoint) is passed.
#include "newcomer.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bot.h"
#include "core/base/globals.h"
#include "core/game/replay.h"
#include "core/game/roster.h"
#include "core/program/frame.h"
#include "core/program/launch.h"
#include "core/shell/frame_input.h"
#include "enemies/roster.h"
#include "hero/hero_moves.h"
#include "hero/player.h"
#include "world/ground.h"
#include "world/map.h"

namespace playbot {
namespace {

// About a quarter of a second at the normal pace; a slower game gives him more frames' time,
// so he reacts fewer frames late.
const int REACTION_FRAMES = 13;
const int SIGHT_THINGS = 64;
// He throws at a live enemy this far ahead and at most this far above or below his feet,
// when nothing of the stage stands between: a throw flies over one much lower.
const int THROW_RANGE = 150, HEED_ABOVE = 48, HEED_BELOW = 24;
// Every throw holds him still. At one further off than NEAR_THROW_RANGE he throws for this
// long; if it still stands, he walks up to that range before he stands to throw again, until
// nothing stands within THROW_RANGE (standing to throw at a plant across a haunted stretch,
// the ghosts came on for ever and took his throws).
const int NEAR_THROW_RANGE = 100, FAR_VOLLEY_FRAMES = 6;
// He jumps a step up that is more than a walk's 8 pixels and no more than a jump's 56,
// or a pit, this far ahead of where he stands.
const int STEP_LOOK = 24, PIT_LOOK = 32;
const int WALKED_STEP = 8, JUMPED_STEP = 56, PIT_DEPTH = 120;
// Before a pit or a step: how much slack a sure jump has, and how near the edge he waits.
const int LANDING_ROOM = 8, EDGE_STEP = 4;
// Frames a jump may take to come down.
const int LONGEST_JUMP = 90;
// On a raft his feet and the raft's top may part by a pixel or two.
const int RIDE_SLACK = 2;
// The way's places on his height he looks along, and what counts as his height.
const size_t WAY_LOOK = 8;
const int LEVEL = 20;
// He makes for a place of the way at least this far from him (the way's places may stand
// a step apart).
const int AIM_DISTANCE = 16;
// A blade hurts him within this far of its x, when it hangs no higher than this above his
// feet; a blade seen back at its top is trusted for this long when he has not yet seen
// its beat, and he means to be out from under it this many frames before its next drop.
const int BLADE_REACH = 18, BLADE_OVER = 80, BLADE_TRUST = 24, BLADE_SPARE = 8;
// A blade at least this far above his feet passes over his head.
const int BLADE_CLEAR = 36;
const int BLADES = blade::ROW.count;
// Walking and getting nowhere for this long: a jump; but standing to throw at what falls
// to this many strikes or fewer (an undead, a plant) is not being stuck. One that takes
// more (a giant, the red vexmire) he tries to get past.
const int STUCK_FRAMES = 52;
const int FEW_STRIKES = 3;

struct seen_thing {
  int x, y;
  bool target;               // a live enemy a throw can strike, not a shot or remains
  bool stopsThrows = false;  // throws the weapon back (a blade)
  int strikes = 0;           // what its kind takes to fall, as a player learns it
  bool blade = false;        // drops on a beat
};
struct sight {
  int x = 0, y = 0;
  int foot = 0;  // the ground under him
  bool climbing = false;
  int count = 0;
  seen_thing things[SIGHT_THINGS];
};

void see(sight* s, int x, int y, bool target, bool stopsThrows = false, int strikes = 0, bool blade = false) {
  if (s->count < SIGHT_THINGS) s->things[s->count++] = {x, y, target, stopsThrows, strikes, blade};
}

// The screen of this frame: the hero and every harmful or live thing.
sight lookAtScreen() {
  sight s;
  s.x = PL->getGlobX();
  s.y = PL->getGlobY();
  s.foot = PL->getPlatYPos();
  s.climbing = PL->isClimbing();
  update_order::forEach([&]<class K, int N>(K*(&kind)[N]) {
    for (K* e : kind) {
      if (!e->isActive()) continue;
      // A plant's remains can still be struck, but nothing comes of it.
      const bool target = e->isHittable() && e->getEnergy() > 0;
      const bool stops = K::ROW.contact.weapon == weapon_meets::STOP;
      if (e->canHit() || target || stops)
        see(&s, e->getWorldX(), e->getWorldY(), target, stops, e->getEnergy() + e->getWounds(),
            std::is_same_v<K, ::blade>);
      for (int b = 0; b < e->getNBullet(); ++b)
        if (e->getBullet(b)->canHit()) see(&s, *e->getBullet(b)->getPosXP(), *e->getBullet(b)->getPosYP(), false);
    }
  });
  return s;
}

// Where a jump comes down.
struct landing {
  int x, y;
  bool onGround;  // not into a pit
  int frames;     // after the press
};

// What he has seen of a blade: the top it hangs at, when it last dropped and when it came
// back to its top (sight frames).
struct blade_watch {
  int x = 0, y = 0, top = 0;
  int droppedAt = -1, backAt = -1;
  bool atTop = true, rising = false;
};

struct newcomer {
  blade_watch blades[BLADES];
  int bladeCount = 0;
  int bladeBeat = 0;  // frames from one drop of a blade to its next, once he saw two
  sight seen[REACTION_FRAMES + 1];
  int reaction = REACTION_FRAMES;  // frames late at the game's speed
  int frame = 0;
  int stuckSince = 0, lastX = 0;
  int jumpHeld = 0;
  bool facingLeft = false;               // the way he last pressed: his own keys, known at once
  int walked[REACTION_FRAMES + 1] = {};  // his own steps of the last frames: -1, 0 or 1
  int throwingSince = 0, throwingAt = 0;  // when and where he began to stand throwing
  bool walkingUp = false;                 // to the near range, past a volley at one further off
  // The last jump he took from his feet: when he pressed it, which way and where it comes
  // down.
  int jumpedAt = -1, jumpDir = 0;
  landing jumpTo = {0, 0, false, 0};
};

// Where he stands now, as he knows it: where he saw himself, and the steps his own keys
// walked since.
int stepsSinceSight(const newcomer& n) {
  int steps = 0;
  for (int back = 1; back <= n.reaction && back <= n.frame; ++back)
    steps += n.walked[(n.frame - back) % (REACTION_FRAMES + 1)];
  return steps * hero_moves::WALK_SPEED;
}

// The stage as drawn: the ground (and chests) he would land on at x, from y down.
int groundAt(int x, int y) {
  const map& ground = *MAP1[STAGE];
  return std::min(ground::surfaceBelow(ground, x, y), ground.getActPlatformMobile(x, y));
}

// A step up to jump just ahead of him at x as he walks `dir`.
bool stepAhead(int x, int foot, int dir) {
  const int step = groundAt(x + dir * STEP_LOOK, foot - JUMPED_STEP);
  return step < foot - WALKED_STEP && step >= foot - JUMPED_STEP;
}

// No ground of the stage at x: a pit, which may hold a raft or planks.
bool pitAt(int x, int foot) { return ground::surfaceBelow(*MAP1[STAGE], x, foot - WALKED_STEP) > foot + PIT_DEPTH; }
// Nothing at all to stand on at x, rafts and planks included.
bool nothingAt(int x, int foot) { return groundAt(x, foot - WALKED_STEP) > foot + PIT_DEPTH; }
// A pit PIT_LOOK ahead, or a gap with nothing to stand on anywhere before it (the gap from
// the last plank to a shore is narrower than the look).
bool pitAhead(int x, int foot, int dir) {
  if (pitAt(x + dir * PIT_LOOK, foot)) return true;
  for (int ahead = EDGE_STEP; ahead < PIT_LOOK; ahead += EDGE_STEP)
    if (nothingAt(x + dir * ahead, foot)) return true;
  return false;
}

// Where a walking jump taken from his feet at x comes down, flown over the stage as drawn:
// his own jump, which a player knows after a few tries.
landing landingOf(int x, int foot, int dir) {
  int y = foot, vy = hero_moves::JUMP_SPEED, risen = 0;
  for (int frame = 0; frame < LONGEST_JUMP; ++frame) {
    x += dir * hero_moves::WALK_SPEED;
    if (risen < hero_moves::JUMP_RISE_FRAMES) {
      if (++risen == hero_moves::JUMP_RISE_FRAMES) vy = hero_moves::FALL_START_SPEED;
      vy = hero_moves::spedUp(risen, vy);
    } else {
      const int ground = groundAt(x, y);
      if (ground <= y + vy) return {x, ground, ground < foot + PIT_DEPTH, frame + 1};
      vy = hero_moves::spedUp(y, vy);
    }
    y += vy;
  }
  return {x, y, false, LONGEST_JUMP};
}

// A step ahead: jumped when the jump comes down on top of it with room to spare, or when
// he is about to walk into it.
bool ontoStep(int x, int foot, int dir) {
  const landing l = landingOf(x, foot, dir);
  const bool onTop = l.y < foot - WALKED_STEP && groundAt(l.x + dir * LANDING_ROOM, l.y - WALKED_STEP) <= l.y;
  return onTop || groundAt(x + dir * EDGE_STEP * 2, foot - JUMPED_STEP) < foot - WALKED_STEP;
}

enum class stride { WALK, JUMP, WAIT };

// A pit ahead of him at x, walking `dir`: jumped when the jump surely comes down beyond it
// (one taken a little earlier would too), else walked up to its edge and waited at (a raft
// may come).
stride overPit(int x, int foot, int dir) {
  const landing l = landingOf(x, foot, dir), early = landingOf(x - dir * LANDING_ROOM, foot, dir);
  if (l.onGround && early.onGround && abs(early.y - l.y) <= WALKED_STEP) return stride::JUMP;
  return nothingAt(x + dir * EDGE_STEP, foot) ? stride::WAIT : stride::WALK;
}

// How he walks on from x toward `dir`: a pit or a step just ahead judged by where his
// jump would come down.
stride strideAt(int x, int foot, int dir) {
  if (pitAhead(x, foot, dir)) return overPit(x, foot, dir);
  return stepAhead(x, foot, dir) && ontoStep(x, foot, dir) ? stride::JUMP : stride::WALK;
}

// Something on his height that throws a weapon back, between him and x.
bool stopperBetween(const sight& s, int x) {
  for (int i = 0; i < s.count; ++i) {
    const seen_thing& t = s.things[i];
    const bool between = std::min(x, s.x) < t.x && t.x < std::max(x, s.x);
    if (t.stopsThrows && between && s.y - t.y <= HEED_ABOVE && t.y - s.y <= HEED_BELOW) return true;
  }
  return false;
}

// No wall or ledge between him and x at the height a throw flies, and nothing that throws
// it back.
bool clearThrow(const sight& s, int x) {
  for (int at = std::min(x, s.x); at <= std::max(x, s.x); at += 8)
    if (groundAt(at, s.y - 40) < s.y - WALKED_STEP) return false;
  return !stopperBetween(s, x);
}

// The nearest live enemy less than `range` ahead that a throw can reach, or -1.
int targetAhead(const sight& s, bool left, int range) {
  int nearest = -1, nearestDx = range;
  for (int i = 0; i < s.count; ++i) {
    const seen_thing& t = s.things[i];
    const int ahead = left ? s.x - t.x : t.x - s.x;
    if (!t.target || s.y - t.y > HEED_ABOVE || t.y - s.y > HEED_BELOW || ahead <= 0 || ahead >= nearestDx || !clearThrow(s, t.x)) continue;
    nearest = i;
    nearestDx = ahead;
  }
  return nearest;
}

// A ladder's foot (1) or top (2) within a few steps of where he stood.
bool ladderNear(const sight& s, int end) {
  for (int x = s.x - 24; x <= s.x + 24; x += 2)
    if (MAP1[STAGE]->getActStair(x, s.y) == end) return true;
  return false;
}

// The first place of the way from the i-th on that is not at his feet.
const way_point& aimFrom(const sight& s, size_t i) {
  i = std::min(i, WAY.size() - 1);
  while (i + 1 < WAY.size() && wayDistance(s.x, s.y, WAY[i].x, WAY[i].y) < AIM_DISTANCE) ++i;
  return WAY[i];
}

// Along the way on his own height, as far as a few places on: where the way steps back and
// forth waiting for a raft, he goes on to the edge and waits there.
const way_point& furthestOnHisHeight(const sight& s, size_t at) {
  size_t to = std::min(at + 1, WAY.size() - 1);
  while (to + 1 < WAY.size() && to < at + WAY_LOOK && abs(WAY[to + 1].y - s.foot) < LEVEL) ++to;
  return aimFrom(s, to);
}

// Where he is as he knows it: the sight of a reaction ago, moved on by his own steps since;
// in a jump of his own, in the air until it comes down by his reckoning, then where it
// comes down, until he sees himself there.
struct whereabouts {
  sight at;  // the sight, with his place as he reckons it
  bool onFoot, inJump;
};
whereabouts whereHeIs(const newcomer& n, const sight& s) {
  whereabouts w = {s, !s.climbing && abs(s.y - s.foot) <= RIDE_SLACK, false};
  // On a ladder the arrows walk him nowhere.
  if (!s.climbing) w.at.x = s.x + stepsSinceSight(n);
  const int landed = n.jumpedAt + n.jumpTo.frames;
  if (n.jumpedAt < 0 || n.frame - n.reaction > landed) return w;
  w.inJump = n.frame < landed;
  w.onFoot = !w.inJump && n.jumpTo.onGround;
  if (!w.inJump) w.at.y = w.at.foot = n.jumpTo.y;
  return w;
}

// The end of the ladder he climbs: the last place of the way from the i-th on that is still
// on its column.
const way_point& ladderEnd(const sight& s, size_t i) {
  while (i + 1 < WAY.size() && abs(WAY[i + 1].x - s.x) < 24) ++i;
  return WAY[i];
}

// The place of the way he makes for: on a ladder, up or down it to its end on the way; the
// next one when the way climbs a ladder from right where he stands (the one after it would
// walk him past the ladder); the furthest of a few on his own height; where the way leaves
// his height, two places on from the nearest, but one right above or below him with no
// ladder there is reached by a drop off an edge or a jump, so then the one after the
// nearest.
way_point aimOf(const sight& s) {
  const size_t at = nearestWayPlace(s.x, s.y);
  if (s.climbing) return {s.x, ladderEnd(s, at).y, 0};
  const way_point& next = aimFrom(s, at + 1);
  const bool climb = abs(next.x - s.x) < 24 && abs(next.y - s.y) > LEVEL;
  if (climb && ladderNear(s, next.y < s.y ? 1 : 2)) return next;
  const way_point& on = aimFrom(s, at + 2);
  const bool up = on.y < s.y - LEVEL;
  const bool down = on.y > s.y + LEVEL;
  if (!(up || down)) return furthestOnHisHeight(s, at);
  if (abs(on.x - s.x) >= 24 || ladderNear(s, up ? 1 : 2)) return on;
  return aimFrom(s, at + 1);
}

// The way his arrows walk him: -1, 0 or 1.
int walkDir(unsigned keys) { return (keys & L) ? -1 : (keys & R) ? 1 : 0; }

// His watch of the blade at x, begun the first time he sees it.
blade_watch* watchOf(newcomer& n, int x, int y) {
  for (int i = 0; i < n.bladeCount; ++i)
    if (n.blades[i].x == x) return &n.blades[i];
  if (n.bladeCount == BLADES) return nullptr;
  n.blades[n.bladeCount].x = x;
  n.blades[n.bladeCount].y = n.blades[n.bladeCount].top = y;
  return &n.blades[n.bladeCount++];
}

// The blades of this sight, watched from one sight to the next: a drop is a blade leaving
// the top it hangs at; their beat (the crypt's blades chop to one) is the time between two
// drops of one blade.
void watchBlades(newcomer& n, const sight& s, int sightFrame) {
  for (int i = 0; i < s.count; ++i) {
    if (!s.things[i].blade) continue;
    blade_watch* b = watchOf(n, s.things[i].x, s.things[i].y);
    if (b == nullptr) continue;
    b->top = std::min(b->top, s.things[i].y);
    const bool atTop = s.things[i].y <= b->top;
    if (b->atTop && !atTop) {
      if (b->droppedAt >= 0) n.bladeBeat = sightFrame - b->droppedAt;
      b->droppedAt = sightFrame;
    }
    if (!b->atTop && atTop) b->backAt = sightFrame;
    b->atTop = atTop;
    b->rising = s.things[i].y < b->y;
    b->y = s.things[i].y;
  }
}

// The blade hanging over his height that he is under, or about to walk under, walking
// `dir`; `toZone` is how far he is from coming within its reach.
const blade_watch* bladeOnHisWay(const newcomer& n, const sight& s, int dir, int* toZone) {
  for (int i = 0; i < n.bladeCount; ++i) {
    const blade_watch& b = n.blades[i];
    if (b.top < s.foot - BLADE_OVER || b.top >= s.foot) continue;
    const int ahead = dir * (b.x - s.x);
    *toZone = ahead - BLADE_REACH;
    if (ahead + BLADE_REACH > 0 && *toZone <= EDGE_STEP) return &b;
  }
  return nullptr;
}

// Whether he can walk under the blade now and be out before it drops: one that climbs back
// (a pixel a frame) is over his head by the time he comes under it, and stays up a while;
// one at its top is, by the beat, not due to drop before he is out; with the beat not yet
// seen, only when it has just come back up.
bool safeUnder(const newcomer& n, const blade_watch& b, int foot, int toZone, int passFrames) {
  const int sightFrame = n.frame - n.reaction;
  if (b.rising) return b.y - n.reaction - toZone / hero_moves::WALK_SPEED <= foot - BLADE_CLEAR;
  if (!b.atTop) return false;
  if (n.bladeBeat > 0 && b.droppedAt >= 0) {
    int next = b.droppedAt + n.bladeBeat;
    while (next < sightFrame) next += n.bladeBeat;
    return sightFrame + n.reaction + passFrames + BLADE_SPARE <= next;
  }
  return b.backAt >= 0 && sightFrame - b.backAt <= BLADE_TRUST;
}

enum class blade_step { CLEAR, UNDER, WAIT };

// Walking `dir`: under a blade (he hurries on), before one that is not safe to pass (he
// waits), or clear of them.
blade_step bladeStep(const newcomer& n, const sight& s, int dir) {
  int toZone = 0;
  const blade_watch* b = bladeOnHisWay(n, s, dir, &toZone);
  if (b == nullptr) return blade_step::CLEAR;
  if (toZone <= 0) return blade_step::UNDER;
  const int passFrames = (toZone + 2 * BLADE_REACH) / hero_moves::WALK_SPEED;
  return safeUnder(n, *b, s.foot, toZone, passFrames) ? blade_step::CLEAR : blade_step::WAIT;
}

// A jump pressed from his feet: held a while, then let go so that the next one counts; he
// knows where it comes down.
void takeJump(newcomer& n, const sight& s, int dir) {
  n.jumpHeld = 16;
  n.jumpedAt = n.frame;
  n.jumpDir = dir;
  n.jumpTo = landingOf(s.x, s.foot, dir);
}

// What he throws at: the nearest live enemy ahead within range; but one further off that
// stood through a volley he walks up to.
int targetToThrowAt(newcomer& n, const sight& s, bool left) {
  if (targetAhead(s, left, THROW_RANGE) < 0) n.walkingUp = false;
  const int target = targetAhead(s, left, n.walkingUp ? NEAR_THROW_RANGE : THROW_RANGE);
  if (target < 0 || abs(s.x - n.throwingAt) > 2) {
    n.throwingSince = n.frame;
    n.throwingAt = s.x;
  }
  if (n.frame - n.throwingSince > FAR_VOLLEY_FRAMES) n.walkingUp = true;
  return target;
}

// Along the way: toward the place he makes for, and up or down a ladder right under it; in
// the air he holds the way he jumped, as his arc is set.
unsigned wayKeys(const newcomer& n, const whereabouts& w) {
  const sight& s = w.at;
  const way_point to = aimOf(s);
  unsigned keys = 0;
  if (to.x > s.x + 6) keys |= R;
  if (to.x < s.x - 6) keys |= L;
  const bool below = abs(to.x - s.x) < 24;
  // On the ladder he climbs on until he is off it: a stop at its end holds him there.
  if (s.climbing) keys |= to.y <= s.y ? U : D;
  if (!s.climbing && to.y < s.y - LEVEL && below) keys |= U;
  if (!s.climbing && to.y > s.y + LEVEL && below) keys |= D;
  if (w.inJump) keys = (keys & ~(L | R)) | (n.jumpDir < 0 ? L : n.jumpDir > 0 ? R : 0);
  return keys;
}

// On his feet, what the ground and the blades ahead ask of his walk: a jump, a wait (the walk
// let go) or nothing. True when he means to jump.
bool heedTheGround(newcomer& n, const whereabouts& w, unsigned* keys, blade_step* blades) {
  const sight& s = w.at;
  const int dir = walkDir(*keys);
  *blades = blade_step::CLEAR;
  if (dir == 0 || !w.onFoot) return false;
  const stride st = strideAt(s.x, s.foot, dir);
  if (st == stride::WAIT) *keys &= ~(L | R);
  *blades = bladeStep(n, s, dir);
  if (*blades == blade_step::WAIT) {
    *keys &= ~(L | R);
    return false;
  }
  return st == stride::JUMP;
}

// A throw at what stands ahead along the way (to the left or not), turning to face it first
// (a throw flies the way he faces); none under a blade, where a throw would stand him still.
// The target, or -1.
int throwAhead(newcomer& n, const sight& s, bool left, blade_step blades, unsigned* keys) {
  const int target = blades != blade_step::UNDER ? targetToThrowAt(n, s, left) : -1;
  if (target < 0) return target;
  if (n.facingLeft != left)
    *keys = (*keys & ~(L | R)) | (left ? L : R);
  else if (n.frame % 2 == 0)
    *keys |= F;
  return target;
}

// Walking and getting nowhere for long: a jump. Standing to throw at one that falls to a few
// strikes is no getting nowhere; he knows his own throws.
bool stuck(newcomer& n, const sight& s, int target, unsigned keys) {
  const bool throwingAtFew = (keys & F) && s.things[target].strikes <= FEW_STRIKES;
  if (abs(s.x - n.lastX) > 2 || throwingAtFew) {
    n.lastX = s.x;
    n.stuckSince = n.frame;
  }
  return n.frame - n.stuckSince > STUCK_FRAMES && (keys & (L | R));
}

// A jump is pressed from his feet, held a while, then let go so that the next one counts.
void pressJump(newcomer& n, const whereabouts& w, bool jump, unsigned* keys) {
  if (jump && n.jumpHeld == 0 && w.onFoot) takeJump(n, w.at, walkDir(*keys));
  if (n.jumpHeld > 4) *keys |= J;
  if (n.jumpHeld > 0) --n.jumpHeld;
}

// What he knows of his own keys at once: the way he faces, and the step he walked (crouching
// or throwing, he stands).
void rememberOwnKeys(newcomer& n, unsigned keys) {
  if (keys & L) n.facingLeft = true;
  if (keys & R) n.facingLeft = false;
  const bool walks = !(keys & (D | F));
  n.walked[n.frame % (REACTION_FRAMES + 1)] = walks ? walkDir(keys) : 0;
}

// The keys of this frame, from the sight of a reaction time ago: along the way, jumping
// steps and pits, waiting for rafts and blades, throwing at what stands ahead.
unsigned reactTo(newcomer& n) {
  const sight& seen = n.seen[(n.frame - n.reaction) % (REACTION_FRAMES + 1)];
  const whereabouts w = whereHeIs(n, seen);
  watchBlades(n, seen, n.frame - n.reaction);
  unsigned keys = wayKeys(n, w);
  const bool left = (keys & L) != 0;
  blade_step blades;
  bool jump = heedTheGround(n, w, &keys, &blades);
  const int target = throwAhead(n, w.at, left, blades, &keys);
  if (stuck(n, w.at, target, keys)) jump = true;
  pressJump(n, w, jump, &keys);
  rememberOwnKeys(n, keys);
  return keys;
}

struct newcomer_result {
  int furthestX = 0;
  bool checkpoint = false, keyTaken = false;
  int livesLost = 0;
};

newcomer_result playAsNewcomer(int stage, unsigned seed, const assist_settings& assists, int lives) {
  startGameOf(gameOf(stage, lives, seed, assists));
  newcomer n;
  n.reaction = (REACTION_FRAMES * assists.speed + 50) / 100;
  newcomer_result r;
  const int startLives = LIVES;
  // The stage's time and more: a game that stands is over by then.
  const int limit = 60 * 1000 / FRAME_MS * 8;
  for (; n.frame < limit && !GAME_OVER && !PL->getKeyTaked() && CKPOINT == 0; ++n.frame) {
    n.seen[n.frame % (REACTION_FRAMES + 1)] = lookAtScreen();
    setPlayKeys(n.frame >= n.reaction ? reactTo(n) : 0);
    if (!playFrame()) break;
    r.furthestX = std::max(r.furthestX, PL->getGlobX());
  }
  r.checkpoint = CKPOINT != 0;
  r.keyTaken = PL->getKeyTaked();
  r.livesLost = startLives - LIVES;
  GAME_OVER = 0;
  return r;
}

}  // namespace

int reportNewcomer(int stage, unsigned first, int seeds, int lives, const std::string& only) {
  findWay(stage);
  struct setting {
    const char* name;
    assist_settings assists;
  } const settings[] = {
      {"as written", {}},
      {"grace", {.grace = true, .speed = 100}},
      {"speed 90 %", {.grace = false, .speed = 90}},
      {"speed 80 %", {.grace = false, .speed = 80}},
      {"speed 70 %", {.grace = false, .speed = 70}},
      {"grace + 70 %", {.grace = true, .speed = 70}},
      {"spare armour", {.spareArmour = spare_armour::ONCE}},
      {"mending spare", {.spareArmour = spare_armour::MENDS}},
      {"all assists", {.grace = true, .speed = 70, .spareArmour = spare_armour::MENDS}},
  };
  fprintf(stderr, "| stage | setting | passes the checkpoint | median furthest x | lives lost (median) |\n");
  fprintf(stderr, "|---|---|---|---|---|\n");
  showLooksOnlyLayers(false);
  bool known = only.empty();
  for (const setting& st : settings) {
    if (!only.empty() && only != st.name) continue;
    known = true;
    std::vector<int> furthest, lost;
    int passed = 0;
    for (unsigned seed = first; seed < first + static_cast<unsigned>(seeds); ++seed) {
      const newcomer_result r = playAsNewcomer(stage, seed, st.assists, lives);
      furthest.push_back(r.furthestX);
      lost.push_back(r.livesLost);
      if (r.checkpoint) ++passed;
    }
    std::sort(furthest.begin(), furthest.end());
    std::sort(lost.begin(), lost.end());
    fprintf(stderr, "| %d | %s | %d of %d | %d | %d |\n", stage, st.name, passed, seeds, furthest[furthest.size() / 2],
            lost[lost.size() / 2]);
  }
  if (!known) {
    fprintf(stderr, "playbot: no setting named \"%s\"\n", only.c_str());
    return 2;
  }
  return 0;
}

// The first hit's time is counted up to 30 s.
int reportStanding(int seeds, const assist_settings& assists, double seconds) {
  int hitEarly = 0;
  std::vector<int> firstHit;
  const int window = static_cast<int>(seconds * 1000 / FRAME_MS), most = 30 * 1000 / FRAME_MS;
  for (int seed = 1; seed <= seeds; ++seed) {
    startGameOf(gameOf(0, 3, static_cast<unsigned>(seed), assists));
    setPlayKeys(0);
    while (READY_GO > 0) playFrame();
    int f = 0;
    for (; f < most && PL->getDress() == player::STEEL && !GAME_OVER; ++f) playFrame();
    firstHit.push_back(f);
    if (f < window) ++hitEarly;
    GAME_OVER = 0;
  }
  std::sort(firstHit.begin(), firstHit.end());
  fprintf(stderr,
          "standing at the start, %s: hit within %.0f s in %d of %d seeds (%.1f %%); first hit after a median %.1f s\n",
          assists.any() ? assistMark(assists).c_str() : "as written", seconds, hitEarly, seeds,
          100.0 * hitEarly / seeds, firstHit[firstHit.size() / 2] * FRAME_MS / 1000.0);
  return 0;
}

}  // namespace playbot
