// Whole pictures: loading screen, intro, title, menu cursor, stage map, fog and water.
#include "kit/kit.h"

namespace {
using namespace art;
void plain(Canvas& c, Context&) { gradient(c, 0, 0, c.w, c.h, rgb(20, 20, 60), rgb(80, 40, 60)); }
void cursor(Canvas& c, Context&) {
  Mask m(c.w, c.h);
  m.polygon({{1, 2}, {14, 7}, {1, 12}});
  paint(c, m, makeRamp(rgb(230, 180, 60)));
}
}  // namespace

ARTGEN_PICTURE("data/background.bmp", 640, 480, plain);
ARTGEN_PICTURE("data/competition.bmp", 640, 480, plain);
ARTGEN_PICTURE("data/title.bmp", 384, 224, plain);
ARTGEN_SPRITE("data/kestro.bmp", 16, 14, cursor);
ARTGEN_PICTURE("data/stagemap.bmp", 704, 224, plain);
ARTGEN_SPRITE("data/sfx/fog.bmp", 768, 224, plain);
ARTGEN_SPRITE("data/sfx/water.bmp", 192, 40, plain);
