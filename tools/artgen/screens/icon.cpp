// The desktop icon at the sizes desktops ask for: the hero's gold helmet, side view facing
// right, with its red plume, on a night-blue disc. Drawn from shapes on a 64-unit square, so
// every size is drawn sharp rather than scaled; see-through round the disc.
#include "hero/body.h"

namespace {

using namespace art;

void drawIcon(Canvas& c, Context& ctx) {
  const hero::Palette pal = hero::paletteOf(ctx);
  const float u = c.w / 64.0f;  // one unit of the 64-unit design
  auto at = [u](float x, float y) { return Vec{x * u, y * u}; };

  Mask disc(c.w, c.h);
  disc.circle(32 * u - 0.5f, 32 * u - 0.5f, 31.5f * u);
  paint(c, disc, ramp5(rgb(8, 6, 22), rgb(20, 16, 46), rgb(30, 24, 66), rgb(44, 36, 90), rgb(60, 50, 116)),
        Shade{.highlight = false});

  Mask plume(c.w, c.h);
  plume.capsule(at(30, 14), at(20, 8), 4.5f * u, 5.5f * u);
  plume.capsule(at(20, 8), at(9, 20), 5.5f * u, 2.5f * u);
  plume.capsule(at(9, 20), at(8, 30), 2.5f * u, 1.2f * u);
  paint(c, plume, pal.plume);

  Mask helmet(c.w, c.h);
  helmet.circle(32 * u, 32 * u, 17 * u);
  helmet.polygon({at(15, 34), at(15, 48), at(11, 53), at(26, 50), at(26, 40)});  // neck guard
  helmet.polygon({at(34, 38), at(50, 36), at(48, 50), at(34, 52)});              // face plate
  paint(c, helmet, pal.gold);

  // the visor slit and its breathing holes, in the gold's outline colour
  Mask slit(c.w, c.h);
  slit.capsule(at(35, 31), at(49, 30), 1.6f * u, 1.3f * u);
  for (int i = 0; i < 3; ++i) slit.circle((39 + 3.5f * i) * u, 44 * u, 0.9f * u);
  fillMask(c, slit, pal.gold[0]);
  // a ridge along the top of the dome
  Mask ridge(c.w, c.h);
  ridge.capsule(at(22, 21), at(38, 16), 0.9f * u, 0.9f * u);
  fillMask(c, ridge, pal.gold[4]);
}

ARTGEN_ICONS((16, 22, 24, 32, 48, 64, 128, 256), drawIcon);

}  // namespace
