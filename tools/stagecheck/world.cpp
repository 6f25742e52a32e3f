/*
 * Loads a stage's three tile layers, adds its platforms as mobiles, and answers ground, wall and
 * camera queries from them. Both platform queries go through the main layer, which holds one
 * current mobile list, so each hands over its own list just before asking.
 */
#include "world.h"

#include <algorithm>
#include <cstdlib>

#include "core/base/data_files.h"
#include "core/base/sheets.h"
#include "hero/hero_moves.h"

namespace {

using namespace data_files::stage_files;
const char* MOBILE_SHEET = sheets::MOBILE.path;
const char* MOBILE_DAT = data_files::MOBILE_FRAMES;

map* loadLayer(const std::string& dir, const char* sheet, const char* file, bool collision) {
  auto path = [&](const char* name) { return dir + "/" + name; };
  return new map(path(sheet).c_str(), path(file).c_str(), nullptr, false, path(PLATFORM_MAP).c_str(),
                 path(PLATFORM_PROFILES).c_str(), path(STAIR_MAP).c_str(), path(WALL_MAP).c_str(),
                 path(WALL_FACES).c_str(), collision);
}

}  // namespace

// The survey is kept by reference, so it must outlive this object. Platforms come from it once,
// here.
stage_world::stage_world(const stage_survey& p) : plan(p), dir(data_files::stageFolder(p.stage)) {
  back = loadLayer(dir, BACK_TILES, BACK_MAP, false);
  main = loadLayer(dir, MAIN_TILES, MAIN_MAP, true);
  top = loadLayer(dir, TOP_TILES, TOP_MAP, false);
  placePlatforms();
}

stage_world::~stage_world() {
  // Backwards, so that the first mobile, handed to the others as their prototype, goes last.
  // stillMobiles only borrows pointers from this list.
  for (auto it = mobiles.rbegin(); it != mobiles.rend(); ++it) delete *it;
  delete back;
  delete main;
  delete top;
}

// A riding platform is stood in for by still copies at every height it passes, highest
// first, so that the first one the hero is above is the one nearest under him: he can
// always wait for the platform to come to him.
void stage_world::placePlatforms() {
  for (const placed_platform& s : plan.platforms) {
    std::vector<int> heights;
    if (s.maxY > s.minY)
      for (int y = s.minY - 1; y <= s.maxY + 1; y += 4) heights.push_back(y);
    else
      heights.push_back(s.y);
    for (int y : heights) {
      mobile* proto = mobiles.empty() ? nullptr : mobiles.front();
      mobiles.push_back(
          new mobile(MOBILE_SHEET, MOBILE_DAT, s.x, y, s.frame, s.frame, mobile::STILL, nullptr, proto ? 1 : 0, proto));
      if (heights.size() == 1) stillMobiles.push_back(mobiles.back());
    }
  }
}

int stage_world::ground(int x, int y) const {
  int tile = main->getActPlatform(x, y);
  main->setMobileP(const_cast<mobile**>(mobiles.data()), int(mobiles.size()));
  int moving = main->getActPlatformMobile(x, y);
  // A tie goes to the tile: at y 150 with a tile at 154, a platform at 147 wins but one at 146
  // does not.
  return std::abs(moving - y) < std::abs(tile - y) ? moving : tile;
}

int stage_world::wall(bool left, int x, int y) const {
  if (main->getActWall(left, x, y)) return 1;
  main->setMobileP(const_cast<mobile**>(stillMobiles.data()), int(stillMobiles.size()));
  return main->getActWallMobile(left, x, y);
}

int stage_world::scrollCentre(int x) const {
  // Zero means the stage has no hold, so this test must come before viewHeld, which only compares
  // x.
  if (plan.heldUntilX == 0) return hero_moves::CENTRE_Y;
  return viewHeld(x) ? hero_moves::HELD_CENTRE_Y : hero_moves::CENTRE_Y_AFTER_HOLD;
}
