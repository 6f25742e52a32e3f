// The moving-platform table mobile.dat, then the main layer's platform queries over
// platforms that show every frame of the sheet, a weapon's hit test with each frame's
// insets, and the platforms' debug view.
#include <allegro.h>

#include <memory>
#include <string>

#include "core/base/resources.h"
#include "core/base/sheets.h"
#include "fuzz_support.h"
#include "core/base/hittest.h"
#include "world/map.h"
#include "world/mobile.h"

namespace {

const int PLATFORMS = 3;

struct world {
  BITMAP* screen = create_bitmap_ex(32, 384, 224);
  BITMAP* weaponMask = create_bitmap_ex(8, 46, 46);
  std::unique_ptr<map> stage;
  std::unique_ptr<mobile> platform[PLATFORMS];
  mobile* list[PLATFORMS];
};

// The real sheet and stage 1's main layer, loaded once; the platforms share the prototype's
// table, which each input replaces.
world& theWorld() {
  static world* w = nullptr;
  if (w) return *w;
  w = new world;
  clear_to_color(w->weaponMask, 1);
  const std::string run = fuzz::runDir(), dir = run + "data/maps/l1/";
  const auto in = [&dir](const char* name) { return dir + name; };
  w->stage = std::make_unique<map>(in("map1.bmp").c_str(), in("1.map").c_str(), w->screen, false,
                                   in("platform.map").c_str(), in("platform.dat").c_str(), in("stair.map").c_str(),
                                   in("wall.map").c_str(), in("wall.dat").c_str(), true);
  const std::string sheet = run + sheets::MOBILE.path, table = run + "data/obj/mobile/mobile.dat";
  w->platform[0] =
      std::make_unique<mobile>(sheet.c_str(), table.c_str(), 0, 0, 0, 0, mobile::STILL, w->screen, 0, nullptr);
  for (int i = 1; i < PLATFORMS; ++i)
    w->platform[i] =
        std::make_unique<mobile>("", table.c_str(), 0, 0, 0, 0, mobile::STILL, w->screen, i, w->platform[0].get());
  for (int i = 0; i < PLATFORMS; ++i) w->list[i] = w->platform[i].get();
  w->stage->setMobileP(w->list, PLATFORMS);
  return *w;
}

// Every platform shows `frame`, the three side by side and overlapping, drawn once so that
// their screen places are known.
void showFrame(world& w, int frame) {
  for (int i = 0; i < PLATFORMS; ++i) {
    mobile& m = *w.platform[i];
    m.setStartFrame(frame);
    m.setEndFrame(frame);
    m.setStartX(400 + 30 * i);
    m.setStartY(300 - 20 * i);
    m.resetObj(true);
    m.drawSprite(200, 100);
    m.debug();
  }
}

// Every third pixel across and every fifth down over the three platforms: a pixel scan
// of all of them made some 4000 queries a frame, and the target some 200 inputs a second.
void queryAround(world& w, int x0, int y0) {
  for (int x = x0 - 60; x <= x0 + 60; x += 3)
    for (int y = y0 - 80; y <= y0 + 80; y += 5) {
      w.stage->getActPlatformMobile(x, y);
      w.stage->getActWallMobile(false, x, y);
      w.stage->getActWallMobile(true, x, y);
    }
}

void strikeEach(world& w) {
  for (mobile* m : w.list)
    for (int dx = -50; dx <= 50; dx += 10)
      hitTestFast8(w.weaponMask, m->getActFrameColP(), m->getPosX() + dx, m->getPosY() + dx / 2, m->getPosX(),
                   m->getPosY(), 4, m->getHHit(), m->getVHit(), false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::start();
  world& w = theWorld();
  const std::string table = fuzz::scratch("mobile.dat");
  fuzz::writeFile(table, data, size);
  try {
    w.platform[0]->loadMobile(table.c_str());
  } catch (const data_file_error&) {
    return 0;  // rejected by name; the table of the last good input stays
  }
  for (int frame = 0; frame < sheets::MOBILE.grid.frameCount(); ++frame) {
    showFrame(w, frame);
    queryAround(w, 430, 290);
    strikeEach(w);
  }
  return 0;
}
