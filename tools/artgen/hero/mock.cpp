// A review picture of a moment of play: the hero in his dresses with shield, cape and glow,
// weapons in flight, items on the ground and the head-up display, on the 384 x 224 screen.
#include "catalog/hero.h"
#include "core/base/view_size.h"
#include "kit/kit.h"
#include "kit/review.h"

namespace {

using namespace art;

void put(Canvas& c, const Sheets& s, const char* sheet, int frame, int x, int y, bool flip = false) {
  auto it = s.find(sheet);
  if (it != s.end()) c.draw(it->second->frame(frame), x, y, flip);
}

Canvas heroMock(const Sheets& s, Context&) {
  Canvas c(VIEW_W, VIEW_H);
  gradient(c, 0, 0, VIEW_W, 180, rgb(24, 28, 70), rgb(110, 80, 120), 8);
  const int ground = 180;  // visible ground line; an anchor standing there is at y 148
  for (int y = ground; y < VIEW_H; ++y)
    for (int x = 0; x < VIEW_W; ++x)
      c.set(x, y, y < ground + 3 ? rgb(110, 170, 60) : ((x * 5 + y * 3) % 13 ? rgb(92, 62, 42) : rgb(70, 44, 30)));
  const int top = ground - 44;                 // frame top of a 46 x 46 frame standing on the ground
  put(c, s, "player", 0, 20, top);             // steel, standing
  put(c, s, "player", 125, 20, top);           // with the shield in front
  put(c, s, "player", 100 + 3, 70 - 46, top);  // gold walking with cape
  put(c, s, "player", 53, 70, top);
  put(c, s, "player", 28, 120, top);              // no armour, walking
  put(c, s, "player", 11, 170, top);              // throwing
  put(c, s, "weapon", 1, 170 + 4 + 20, top - 4);  // lance leaving the hand
  put(c, s, "player", 121, 250, top);             // gauge glow behind
  put(c, s, "player", 93, 250, top);              // gold casting
  put(c, s, "player", 95, 300, top);              // heap of bones
  put(c, s, "bonus", 25, 330, top);
  put(c, s, "bonus", 7, 350, top);
  put(c, s, "weapon", 84, 120 + 30, top);  // fire burning
  put(c, s, "player", 58, 210, top - 30);  // gold jumping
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
  const int pieces[][2] = {{54, 15}, {55, 47},  {56, 47},  {57, 47},  {58, 47},  {59, 79},  {60, 79},
                           {61, 79}, {62, 111}, {29, 111}, {63, 111}, {31, 143}, {64, 143}, {65, 175}};
  for (auto& p : pieces) put(c, s, "osd", p[0], p[1], 204);
  tinyText(c, 8, 1, "PLAYER 1", rgb(255, 0, 0));
  tinyText(c, 16, 13, "12500", rgb(200, 200, 200));
  tinyText(c, 16, 25, "TIME", rgb(255, 0, 0));
  tinyText(c, 16, 36, "2-30", rgb(200, 200, 200));
  return c.scaled(2);
}

// The hero's composed moments: sword swings beside him, throws leaving the hand, the cape
// below a standing jump, the big flash, the flame ring round him, armour flying off.
Canvas actionsMock(const Sheets& s, Context&) {
  Canvas c(VIEW_W, VIEW_H);
  gradient(c, 0, 0, VIEW_W, VIEW_H, rgb(40, 44, 80), rgb(90, 70, 100), 6);
  const int ground = 100, top = ground - 44;
  auto floor = [&](int y) {
    for (int yy = y; yy < y + 4; ++yy)
      for (int x = 0; x < VIEW_W; ++x) c.set(x, yy, yy == y ? rgb(120, 180, 70) : rgb(90, 60, 40));
  };
  floor(ground);
  floor(ground + 112);
  // sword: forward (pose 11, frame 16 at +27, -2), up (pose 15, frame 19 at -5, -27),
  // crouching (pose 13, frame 41 at +29, +12), down in the air (pose 17, frame 44 at -10, +24)
  put(c, s, "player", 11, 10, top);
  put(c, s, "weapon", 16, 10 + 27, top - 2);
  put(c, s, "player", 15, 90, top);
  put(c, s, "weapon", 19, 90 - 5, top - 27);
  put(c, s, "player", 13, 140, top);
  put(c, s, "weapon", 41, 140 + 29, top + 12);
  put(c, s, "player", 17, 210, top - 30);
  put(c, s, "weapon", 44, 210 - 10, top - 30 + 24);
  // throws: the projectile frame sits at the hero's anchor + (4, -4) - (23, 12)
  put(c, s, "player", 11, 260, top);
  put(c, s, "weapon", 4, 260 + 4, top - 4);
  put(c, s, "player", 13, 320, top);
  put(c, s, "weapon", 20, 320 + 4, top + 10);
  // lower row: standing jump with the cape below, the big flash, the flame ring, armour
  const int top2 = ground + 112 - 44;
  put(c, s, "player", 59, 10, top2 - 40);
  put(c, s, "player", 109, 10, top2 - 40 + 46);
  put(c, s, "player", 93, 90, top2);
  put(c, s, "player", 175, 90 - 30, top2 - 14);
  const int hx = 230, hy = top2;  // the flame ring: tiles of the dome round the hero at (hx, hy)
  put(c, s, "player", 93, hx, hy);
  const int ax = hx + 23, ay = hy + 12;  // anchor
  const int tiles[6][3] = {{54, -74, -14}, {49, -26, -14}, {59, 22, -14},
                           {30, -74, -61}, {40, -26, -61}, {35, 22, -61}};
  for (auto& t : tiles) put(c, s, "magic", t[0], ax + t[1], ay + t[2]);
  for (int i = 0; i < 6; ++i)
    put(c, s, "player", 81 + i, 320 + (i % 2 ? 6 : -6) * (i / 2 + 1), top2 - 10 + (i / 2) * 5 - 10);
  put(c, s, "player", 29, 330, top2);
  return c.scaled(2);
}

}  // namespace

ARTGEN_REVIEW("hero_scene", heroMock);
ARTGEN_REVIEW("hero_actions", actionsMock);
