// The newcomer: a new player's reactions, no going back.
//
// He knows the way (as one who has looked at the stage map), sees what the screen showed a
// reaction time ago, walks on, throws at what comes at him and jumps what he cannot stop;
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

namespace playbot {
namespace {

// About a quarter of a second at the normal pace; a slower game gives him more frames' time,
// so he reacts fewer frames late.
const int REACTION_FRAMES = 13;
const int SIGHT_THINGS = 64;
// What he heeds: harmful things this far ahead (throw) and this near (jump).
const int THROW_RANGE = 150, JUMP_RANGE = 40, HEED_HEIGHT = 48;

struct seen_thing {
  int x, y;
};
struct sight {
  int x = 0, y = 0;
  bool facingLeft = false;
  int count = 0;
  seen_thing things[SIGHT_THINGS];
};

void see(sight* s, int x, int y) {
  if (s->count < SIGHT_THINGS) s->things[s->count++] = {x, y};
}

// The screen of this frame: the hero and every harmful thing near him.
sight lookAtScreen() {
  sight s;
  s.x = PL->getGlobX();
  s.y = PL->getGlobY();
  update_order::forEach([&]<class K, int N>(K*(&kind)[N]) {
    for (K* e : kind) {
      if (!e->isActive()) continue;
      if (e->canHit() || e->isHittable()) see(&s, e->getWorldX(), e->getWorldY());
      for (int b = 0; b < e->getNBullet(); ++b)
        if (e->getBullet(b)->canHit()) see(&s, *e->getBullet(b)->getPosXP(), *e->getBullet(b)->getPosYP());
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
};

// The keys of this frame, from the sight of a reaction time ago.
unsigned reactTo(newcomer& n) {
  const sight& s = n.seen[(n.frame - n.reaction) % (REACTION_FRAMES + 1)];
  const way_point& to = WAY[std::min(nearestWayPlace(s.x, s.y) + 2, WAY.size() - 1)];
  unsigned keys = 0;
  if (to.x > s.x + 6) keys |= R;
  if (to.x < s.x - 6) keys |= L;
  const bool below = abs(to.x - s.x) < 24;
  bool jump = false;
  if (to.y < s.y - 20) {
    if (below) keys |= U;
    jump = !below || PL->isClimbing() == false;
  }
  if (to.y > s.y + 20 && below) keys |= D;
  // What comes at him: thrown at when ahead, jumped when close.
  const bool ahead = (keys & L) == 0;
  for (int i = 0; i < s.count; ++i) {
    const int dx = s.things[i].x - s.x, dy = s.things[i].y - s.y;
    if (abs(dy) > HEED_HEIGHT) continue;
    if (abs(dx) < JUMP_RANGE) jump = true;
    if ((ahead ? dx : -dx) > 0 && abs(dx) < THROW_RANGE && n.frame % 2 == 0) keys |= F;
  }
  // Walking into something for a second: a jump.
  if (abs(s.x - n.lastX) > 2) {
    n.lastX = s.x;
    n.stuckSince = n.frame;
  }
  if (n.frame - n.stuckSince > 52 && (keys & (L | R))) jump = true;
  // A jump is a press: held a while, then let go so that the next one counts.
  if (jump && n.jumpHeld == 0) n.jumpHeld = 16;
  if (n.jumpHeld > 4) keys |= J;
  if (n.jumpHeld > 0) --n.jumpHeld;
  return keys;
}

struct newcomer_result {
  int furthestX = 0;
  bool checkpoint = false, keyTaken = false;
  int livesLost = 0;
};

newcomer_result playAsNewcomer(int stage, unsigned seed, const assist_settings& assists, int lives) {
  replay_log header;
  header.stage = stage;
  header.lives = lives;
  header.seed = seed;
  header.assists = assists;
  startGameOf(header);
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

int reportNewcomer(int stage, int seeds, int lives) {
  findWay(stage);
  struct setting {
    const char* name;
    assist_settings assists;
  } const settings[] = {
      {"as written", {}},
      {"grace", {.grace = true, .speed = 100}},
      {"speed 70 %", {.grace = false, .speed = 70}},
      {"grace + 70 %", {.grace = true, .speed = 70}},
  };
  fprintf(stderr, "| stage | setting | passes the checkpoint | median furthest x | lives lost (median) |\n");
  fprintf(stderr, "|---|---|---|---|---|\n");
  showLooksOnlyLayers(false);
  for (const setting& st : settings) {
    std::vector<int> furthest, lost;
    int passed = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
      const newcomer_result r = playAsNewcomer(stage, static_cast<unsigned>(seed), st.assists, lives);
      furthest.push_back(r.furthestX);
      lost.push_back(r.livesLost);
      if (r.checkpoint) ++passed;
    }
    std::sort(furthest.begin(), furthest.end());
    std::sort(lost.begin(), lost.end());
    fprintf(stderr, "| %d | %s | %d of %d | %d | %d |\n", stage, st.name, passed, seeds, furthest[furthest.size() / 2],
            lost[lost.size() / 2]);
  }
  return 0;
}

// The first hit's time is counted up to 30 s.
int reportStanding(int seeds, const assist_settings& assists, double seconds) {
  int hitEarly = 0;
  std::vector<int> firstHit;
  const int window = static_cast<int>(seconds * 1000 / FRAME_MS), most = 30 * 1000 / FRAME_MS;
  for (int seed = 1; seed <= seeds; ++seed) {
    replay_log header;
    header.stage = 0;
    header.lives = 3;
    header.seed = static_cast<unsigned>(seed);
    header.assists = assists;
    startGameOf(header);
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
