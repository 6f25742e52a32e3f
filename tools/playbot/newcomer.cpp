// The newcomer: a new player's reactions, no going back.
//
// He knows the way (as one who has looked at the stage map), sees what the screen showed a
// reaction time ago (its enemies, their shots, where he stood), sees the stage as it is
// drawn, walks on, jumps the steps and pits ahead and throws at the live enemies ahead;
// nothing is tried ahead and nothing is taken back. Each seed plays the stage from its start
// until the game is over, the key is taken or the stage's first stretch (its checkpoint)
// is passed.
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
// He jumps a step up that is more than a walk's 8 pixels and no more than a jump's 56,
// or a pit, this far ahead of where he saw himself.
const int STEP_LOOK = 24, PIT_LOOK = 32;
const int WALKED_STEP = 8, JUMPED_STEP = 56, PIT_DEPTH = 120;
// He makes for a place of the way at least this far from him (the way's places may stand
// a step apart).
const int AIM_DISTANCE = 16;
// Walking and getting nowhere for this long: a jump.
const int STUCK_FRAMES = 52;

struct seen_thing {
  int x, y;
  bool target;  // a live enemy a throw can strike, not a shot or remains
};
struct sight {
  int x = 0, y = 0;
  int foot = 0;  // the ground under him
  bool climbing = false;
  int count = 0;
  seen_thing things[SIGHT_THINGS];
};

void see(sight* s, int x, int y, bool target) {
  if (s->count < SIGHT_THINGS) s->things[s->count++] = {x, y, target};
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
      if (e->canHit() || target) see(&s, e->getWorldX(), e->getWorldY(), target);
      for (int b = 0; b < e->getNBullet(); ++b)
        if (e->getBullet(b)->canHit()) see(&s, *e->getBullet(b)->getPosXP(), *e->getBullet(b)->getPosYP(), false);
    }
  });
  return s;
}

struct newcomer {
  sight seen[REACTION_FRAMES + 1];
  int reaction = REACTION_FRAMES;  // frames late at the game's speed
  int frame = 0;
  int stuckSince = 0, lastX = 0;
  int jumpHeld = 0;
  bool facingLeft = false;  // the way he last pressed: his own keys, known at once
};

// The stage as drawn: the ground (and chests) he would land on at x, from y down.
int groundAt(int x, int y) {
  const map& ground = *MAP1[STAGE];
  return std::min(ground::surfaceBelow(ground, x, y), ground.getActPlatformMobile(x, y));
}

// A step up to jump, or a pit, just ahead of him as he walks `dir`.
bool jumpAhead(const sight& s, int dir) {
  const int step = groundAt(s.x + dir * STEP_LOOK, s.foot - JUMPED_STEP);
  if (step < s.foot - WALKED_STEP && step >= s.foot - JUMPED_STEP) return true;
  const int pit = ground::surfaceBelow(*MAP1[STAGE], s.x + dir * PIT_LOOK, s.foot - WALKED_STEP);
  return pit > s.foot + PIT_DEPTH;
}

// No wall or ledge between him and x at the height a throw flies.
bool clearThrow(const sight& s, int x) {
  for (int at = std::min(x, s.x); at <= std::max(x, s.x); at += 8)
    if (groundAt(at, s.y - 40) < s.y - WALKED_STEP) return false;
  return true;
}

// The nearest live enemy ahead that a throw can reach, or -1.
int targetAhead(const sight& s, bool left) {
  int nearest = -1, nearestDx = THROW_RANGE;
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

// The place of the way he makes for: two places on from the nearest; but one right above
// or below him with no ladder there is reached by a drop off an edge or a jump, so then
// the one after the nearest.
const way_point& aimOf(const sight& s) {
  const size_t at = nearestWayPlace(s.x, s.y);
  const way_point& on = aimFrom(s, at + 2);
  const bool up = on.y < s.y - 20, down = on.y > s.y + 20;
  if (abs(on.x - s.x) >= 24 || !(up || down) || s.climbing || ladderNear(s, up ? 1 : 2)) return on;
  return aimFrom(s, at + 1);
}

// The keys of this frame, from the sight of a reaction time ago: along the way, jumping
// steps and pits, throwing at what stands ahead.
unsigned reactTo(newcomer& n) {
  const sight& s = n.seen[(n.frame - n.reaction) % (REACTION_FRAMES + 1)];
  const way_point& to = aimOf(s);
  unsigned keys = 0;
  if (to.x > s.x + 6) keys |= R;
  if (to.x < s.x - 6) keys |= L;
  // A ladder: climbed when the way goes up or down from right under it.
  const bool below = abs(to.x - s.x) < 24;
  if (to.y < s.y - 20 && below) keys |= U;
  if (to.y > s.y + 20 && below) keys |= D;
  const bool left = (keys & L) != 0;
  bool jump = (keys & (L | R)) && !s.climbing && jumpAhead(s, left ? -1 : 1);
  // He turns to face the way first: a throw flies the way he faces.
  if (targetAhead(s, left) >= 0) {
    if (n.facingLeft != left)
      keys = (keys & ~(L | R)) | (left ? L : R);
    else if (n.frame % 2 == 0)
      keys |= F;
  }
  if (abs(s.x - n.lastX) > 2) {
    n.lastX = s.x;
    n.stuckSince = n.frame;
  }
  if (n.frame - n.stuckSince > STUCK_FRAMES && (keys & (L | R))) jump = true;
  // A jump is a press: held a while, then let go so that the next one counts.
  if (jump && n.jumpHeld == 0) n.jumpHeld = 16;
  if (n.jumpHeld > 4) keys |= J;
  if (n.jumpHeld > 0) --n.jumpHeld;
  if (keys & L) n.facingLeft = true;
  if (keys & R) n.facingLeft = false;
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
  fprintf(stderr, "standing at the start, %s: hit within %.0f s in %d of %d seeds (%.1f %%); first hit after a median %.1f s\n",
         assists.any() ? assistMark(assists).c_str() : "as written", seconds, hitEarly, seeds, 100.0 * hitEarly / seeds,
         firstHit[firstHit.size() / 2] * FRAME_MS / 1000.0);
  return 0;
}

}  // namespace playbot
