// The weapon sheet: six kinds of thrown weapon, each normal and powered up, facing forward,
// up and down, with the burning fire bombs and the two impact pictures.
#include <algorithm>
#include <cmath>

#include "catalog/hero.h"
#include "hero/arms.h"
#include "hero/body.h"

namespace {

using namespace art;

using namespace hero;

void drawWeapon(SheetBuilder& s, Context& ctx) {
  const Mats m = matsOf(ctx);

  for (int d = 0; d < 3; ++d) {
    s.frame(1 + d) = turned(lance(m, false), d);
    s.frame(45 + d) = turned(lance(m, true), d);
    s.frame(4 + d) = turned(dagger(m, false), d);
    s.frame(32 + d) = turned(dagger(m, true), d);
    s.frame(20 + d) = turned(star(m, false, 0.0f), d);
    s.frame(70 + d) = turned(star(m, true, 0.0f), d);
    s.frame(29 + d) = turned(star(m, false, 0.4f), d);
    s.frame(54 + d) = turned(star(m, true, 0.4f), d);
  }
  // the spinning axe, eight turns of 45 degrees
  for (int i = 0; i < 8; ++i) axe(s.frame(7 + i), m, 180.0f - i * 45.0f);

  // the sword swung beside the hero: each frame is placed by the game relative to the hero's
  // frame, so the hilt sits in the hand of the pose the hero shows then
  const hero::Palette pal = hero::paletteOf(ctx);
  struct Swing {
    int frame;
    const char* pose;
    int ox, oy;
    float deg, arcFrom;
  };
  const Swing swings[] = {{15, "pose10", -9, -13, 205, 205}, {16, "pose11", 27, -2, 92, 170},
                          {17, "pose11", 27, -2, 100, 92},   {18, "pose14", 2, -17, 150, 100},
                          {19, "pose15", -5, -27, 178, 150}, {40, "pose12", 9, -3, 205, 205},
                          {41, "pose13", 29, 12, 92, 170},   {42, "pose13", 29, 12, 100, 92},
                          {43, "pose16", 10, 13, 30, 150},   {44, "pose17", -10, 24, 2, 30}};
  for (const Swing& w : swings) {
    const hero::Joints j = hero::jointsOf(hero::bodyPose(ctx, w.pose), 44, pal);
    const Vec hilt = j.nearHand - Vec{static_cast<float>(w.ox), static_cast<float>(w.oy)};
    sword(s.frame(w.frame), m, hilt, w.deg, w.arcFrom, 19.0f);
  }
  // the powered sword's flying wave: forward, crouching, up, down
  s.frame(36) = crescent(m, 1.0f);
  s.frame(37) = crescent(m, 0.8f);
  s.frame(38) = turned(crescent(m, 1.0f), 1);
  s.frame(39) = turned(crescent(m, 1.0f), 2);

  // fire bombs in flight and burning on the ground
  for (int i = 0; i < 5; ++i) bomb(s.frame(75 + i), m, {kCx + 0.5f, kCy + 0.5f}, 3.6f, 180.0f - i * 72.0f, false, i);
  for (int i = 0; i < 3; ++i) bomb(s.frame(100 + i), m, {kCx + 0.5f, kCy + 0.5f}, 4.6f, 180.0f - i * 120.0f, true, i);
  const int ground = s.feetRow();
  for (int i = 0; i < 10; ++i) {
    const float h = i < 2 ? 0.4f + 0.3f * i : (i >= 8 ? 0.7f - 0.25f * (i - 8) : 1.0f - 0.08f * (i % 3));
    Canvas& f = s.frame(80 + i);
    flames(f, m, 23, 8 + (i < 2 ? -3 + 2 * i : 0), h * 0.8f, static_cast<uint32_t>(7 + i), ground);
  }
  s.frame(102).clear();
  for (int i = 0; i < 19; ++i) {
    const float grow = i < 3 ? 0.5f + 0.2f * i : (i >= 15 ? 1.0f - 0.18f * (i - 14) : 1.0f);
    Canvas& f = s.frame(102 + i);
    flames(f, m, 23, static_cast<int>(14 * std::min(1.0f, grow + 0.2f)), grow * (1.0f - 0.06f * (i % 3)),
           static_cast<uint32_t>(40 + i), ground);
  }

  // impacts: a metal spark (hard) and a hit flash (soft)
  const Vec ictr{kCx + 0.5f, kCy + 0.5f};
  burst(s.frame(25), ictr, 5, 8, rgb(255, 255, 255), rgb(255, 230, 120), 0);
  burst(s.frame(26), ictr, 9, 8, rgb(255, 246, 190), rgb(255, 170, 60), 22.5f);
  for (int i = 0; i < 8; ++i) {
    const Vec p = polar(ictr, 10.0f, i * 45.0f + 10.0f);
    s.frame(27).set(static_cast<int>(p.x), static_cast<int>(p.y), rgb(255, 200, 90));
    s.frame(27).set(static_cast<int>(p.x) + 1, static_cast<int>(p.y), rgb(200, 120, 50));
  }
  for (int k = 0; k < 2; ++k) {
    Canvas& f = s.frame(50 + k);
    Mask ring(46, 46);
    ring.circle(ictr.x, ictr.y, 5.5f + 3.0f * k);
    ring.circle(ictr.x, ictr.y, 2.5f + 4.0f * k, false);
    paint(f, ring, m.fire, Shade{true, true, 0.1f, -1});
    burst(f, ictr, 4.0f + 6.0f * k, 6, rgb(255, 255, 220), m.fire[3], 15.0f * k);
  }
}

}  // namespace

ARTGEN_SHEET(artcat::kWeaponSheet, drawWeapon);
