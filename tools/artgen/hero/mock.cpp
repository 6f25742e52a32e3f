// A review picture of a moment of play: the hero in his dresses with shield, cape and glow,
// weapons in flight, items on the ground and the head-up display, on the 384 x 224 screen.
#include "catalog/hero.h"
#include "kit/kit.h"
#include "kit/review.h"

namespace {

using namespace art;

void put(Canvas& c, const Sheets& s, const char* sheet, int frame, int x, int y, bool flip = false) {
  auto it = s.find(sheet);
  if (it != s.end()) c.draw(it->second->frame(frame), x, y, flip);
}

Canvas heroMock(const Sheets& s, Context&) {
  Canvas c(384, 224);
  gradient(c, 0, 0, 384, 180, rgb(24, 28, 70), rgb(110, 80, 120), 8);
  const int ground = 180;  // visible ground line; an anchor standing there is at y 148
  for (int y = ground; y < 224; ++y)
    for (int x = 0; x < 384; ++x)
      c.set(x, y, y < ground + 3 ? rgb(110, 170, 60) : ((x * 5 + y * 3) % 13 ? rgb(92, 62, 42) : rgb(70, 44, 30)));
  const int top = ground - 44;  // frame top of a 46 x 46 frame standing on the ground
  put(c, s, "player", 0, 20, top);                        // steel, standing
  put(c, s, "player", 125, 20, top);                      // with the shield in front
  put(c, s, "player", 100 + 3, 70 - 46, top);             // gold walking with cape
  put(c, s, "player", 53, 70, top);
  put(c, s, "player", 28, 120, top);                      // no armour, walking
  put(c, s, "player", 11, 170, top);                      // throwing
  put(c, s, "weapon", 1, 170 + 4 + 20, top - 4);          // lance leaving the hand
  put(c, s, "player", 121, 250, top);                     // gauge glow behind
  put(c, s, "player", 93, 250, top);                      // gold casting
  put(c, s, "player", 95, 300, top);                      // heap of bones
  put(c, s, "bonus", 25, 330, top);
  put(c, s, "bonus", 7, 350, top);
  put(c, s, "weapon", 84, 120 + 30, top);                 // fire burning
  put(c, s, "player", 58, 210, top - 30);                 // gold jumping
  put(c, s, "player", 108, 210 - 46, top - 30);
  // the display
  put(c, s, "osd", 4, 7, 28);
  put(c, s, "osd", 5, 39, 28);
  put(c, s, "osd", 3, 170, 194);
  put(c, s, "osd", 2, 176, 201);
  put(c, s, "osd", 6 + 66, 178, 201);
  for (int i = 0; i <= 1; ++i) put(c, s, "osd", 1, 363 - 18 * i, 210);
  put(c, s, "osd", 66, 207, 190);
  put(c, s, "osd", 67, 205, 210);
  const int bar[] = {23, 24, 25, 26, 27};
  for (int k = 0; k < 5; ++k) put(c, s, "osd", bar[k], 15 + 32 * k, 204);
  const int pieces[][2] = {{54, 15}, {55, 47}, {56, 47}, {57, 47}, {58, 47}, {59, 79}, {60, 79}, {61, 79},
                           {62, 111}, {29, 111}, {63, 111}, {31, 143}, {64, 143}, {65, 175}};
  for (auto& p : pieces) put(c, s, "osd", p[0], p[1], 204);
  tinyText(c, 8, 1, "PLAYER 1", rgb(255, 0, 0));
  tinyText(c, 16, 13, "12500", rgb(200, 200, 200));
  tinyText(c, 16, 25, "TIME", rgb(255, 0, 0));
  tinyText(c, 16, 36, "2-30", rgb(200, 200, 200));
  return c.scaled(2);
}

}  // namespace

ARTGEN_REVIEW("hero_scene", heroMock);
