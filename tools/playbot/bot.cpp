// The play bot's shared part: a headless start and the way through the stage.
#include "bot.h"

#include <allegro.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/base/globals.h"
#include "core/game/roster.h"
#include "core/program/launch.h"
#include "core/program/startup.h"
#include "core/shell/frame_input.h"
#include "plans.h"
#include "reach.h"

namespace playbot {

void startHeadless() {
  // Redirected before initHeadless so that what the start prints is dropped too; messages and
  // reports go to stderr, which stays open.
  if (!freopen("/dev/null", "w", stdout)) perror("playbot: /dev/null");
  if (!initHeadless()) {
    fprintf(stderr, "playbot: the library did not start\n");
    exit(1);
  }
  CLOCK_LOCKED = true;
  initObjects();
}

replay_log gameOf(int stage, int lives, unsigned seed, const assist_settings& assists) {
  replay_log header;
  header.stage = stage;
  header.lives = lives;
  header.seed = seed;
  header.assists = assists;
  return header;
}

void showLooksOnlyLayers(bool on) { L_B = L_0 = L_H = L_OSD = on; }

std::vector<way_point> WAY;
// A place 10 across and 5 up is 10 + 3 * 5 = 25 away.
const int CLIMB_COST = 3;

double wayDistance(int x0, int y0, int x1, int y1) { return abs(x1 - x0) + CLIMB_COST * abs(y1 - y0); }

// Appends to WAY without emptying it, so call it once per process, before anything that measures
// along the way.
void findWay(int stage) {
  const stage_survey& plan = stagePlans()[stage];
  stage_world world(plan);
  std::vector<standing_place> places;
  if (!reachable(world, plan.start.x, plan.start.y, plan.king.x - KING_REACH, nullptr, &places).found) {
    fprintf(stderr, "playbot: stage %d: the stage checker finds no way to the king\n", stage);
    exit(1);
  }
  double along = 0;
  for (size_t i = 0; i < places.size(); ++i) {
    // Level places at x 0 and 16, then one 10 higher at x 16, lie 0, 16 and 46 along.
    if (i > 0) along += wayDistance(places[i - 1].x, places[i - 1].y, places[i].x, places[i].y);
    WAY.push_back({places[i].x, places[i].y, along});
  }
  fprintf(stderr, "playbot: stage %d: the way has %zu places, %.0f long\n", stage, WAY.size(), along);
}

// On a tie the earlier place wins.
size_t nearestWayPlace(int x, int y) {
  size_t nearest = 0;
  for (size_t i = 1; i < WAY.size(); ++i)
    if (wayDistance(x, y, WAY[i].x, WAY[i].y) < wayDistance(x, y, WAY[nearest].x, WAY[nearest].y)) nearest = i;
  return nearest;
}

double alongWay(int x, int y) {
  // WAY must not be empty, or size() - 1 wraps around; at the last place, next is that place
  // itself.
  const way_point& next = WAY[std::min(nearestWayPlace(x, y) + 1, WAY.size() - 1)];
  // With level places at x 0, 16 and 32, x = 20 is nearest to 16, so it gives 32 - 12 = 20;
  // standing 10 higher there takes off 30 more, so the result can be negative.
  return next.along - wayDistance(x, y, next.x, next.y);
}

}  // namespace playbot
