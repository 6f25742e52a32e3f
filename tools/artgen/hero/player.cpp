// The hero's sheet: three dresses of the same poses, the dying frames, and the overlays that
// the body is composed with (armour pieces, sparkle, shield, cape, gauge glow, big flash).
#include <cmath>

#include "catalog/hero.h"
#include "hero/body.h"

namespace {

using namespace art;
using hero::Joints;
using hero::Outfit;
using hero::Pose;
using namespace sheets::player_frames;

const int kPoses[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 23, 24};

std::string poseName(int actFrame) { return "pose" + std::to_string(actFrame); }

// The gold cape: a long cloth fixed at the neck, in a canvas that holds the body frame at
// (ox, oy) so that the cloth may stream out of the frame into an overlay frame.
Mask capeMask(int actFrame, const Joints& j, int w, int h, int ox, int oy) {
  Mask m(w, h);
  const Vec a = j.neck + Vec{static_cast<float>(ox) - 1.0f, static_cast<float>(oy) - 0.5f};
  const Vec hip = j.hip + Vec{static_cast<float>(ox), static_cast<float>(oy)};
  std::vector<Vec> upper, lower;
  if (actFrame >= 1 && actFrame <= 8) {
    const float len = actFrame == 8 ? 36.0f : (actFrame == 7 ? 34.0f : 28.0f);
    const float phase = static_cast<float>(actFrame) * 1.05f;
    const float lift = actFrame == 8 ? -3.0f : (actFrame == 7 ? 4.0f : 1.0f);
    for (int i = 0; i <= 12; ++i) {
      const float t = i / 12.0f;
      const float wave = std::sin(t * 6.2f + phase) * 1.6f * t;
      const float thick = (hip.y - a.y - 1.0f) * (1.0f - 0.7f * t);
      const Vec up{a.x - t * len, a.y + 1.0f + t * lift + wave};
      upper.push_back(up);
      lower.push_back({up.x + 2.0f * (1.0f - t), up.y + thick + std::sin(t * 6.2f + phase + 1.3f) * 1.2f * t});
    }
  } else if (actFrame == 9) {
    // hanging below the tucked legs of a standing jump
    for (int i = 0; i <= 12; ++i) {
      const float t = i / 12.0f;
      const float wave = std::sin(t * 5.5f + 1.0f) * 1.5f * t;
      upper.push_back({a.x - 2.0f + wave - t * 2.0f, a.y + t * 40.0f});
      lower.push_back({a.x + 4.0f + wave - t * 1.0f, a.y + 2.0f + t * 40.0f});
    }
  } else {
    // hanging down the back
    for (int i = 0; i <= 8; ++i) {
      const float t = i / 8.0f;
      upper.push_back({a.x - 1.0f - t * 3.5f, a.y + t * (hip.y - a.y + 8.0f)});
      lower.push_back({a.x + 1.5f - t * 1.0f, a.y + 1.0f + t * (hip.y - a.y + 7.0f)});
    }
  }
  std::vector<Vec> poly = upper;
  for (auto it = lower.rbegin(); it != lower.rend(); ++it) poly.push_back(*it);
  m.polygon(poly);
  return m;
}

Canvas region(const Canvas& big, int x, int y, int w, int h) {
  Canvas out(w, h);
  for (int yy = 0; yy < h; ++yy)
    for (int xx = 0; xx < w; ++xx)
      if (big.solid(x + xx, y + yy)) out.set(xx, yy, big.get(x + xx, y + yy));
  return out;
}

// A held shield: an upright oval seen from the side, a round one seen from the back or front.
void drawShield(Canvas& f, Vec c, bool round, const hero::Palette& pal) {
  Mask m(f.w, f.h);
  if (round)
    m.ellipse(c.x, c.y, 5.5f, 6.0f);
  else
    m.polygon(
        {c + Vec{-4.2f, -6.0f}, c + Vec{4.2f, -6.0f}, c + Vec{4.4f, 1.0f}, c + Vec{0.0f, 7.0f}, c + Vec{-4.4f, 1.0f}});
  paint(f, m, pal.shield);
  // a golden cross on the field and a bright rim along the top
  const int cx = static_cast<int>(std::floor(c.x)), cy = static_cast<int>(std::floor(c.y));
  for (int d = -3; d <= 3; ++d) f.set(cx, cy + d, pal.gold[3]);
  for (int d = -2; d <= 2; ++d) f.set(cx + d, cy - 1, pal.gold[3]);
  f.set(cx, cy - 1, pal.gold[4]);
  f.set(cx - 1, cy + 4, pal.gold[1]);
}

void sparkle(Canvas& f, int x, int y, int size, Colour core, Colour glow) {
  for (int d = 1; d <= size; ++d) {
    const Colour c = d == size ? glow : core;
    f.set(x + d, y, c), f.set(x - d, y, c), f.set(x, y + d, c), f.set(x, y - d, c);
  }
  if (size >= 2)
    f.set(x + 1, y + 1, glow), f.set(x - 1, y - 1, glow), f.set(x + 1, y - 1, glow), f.set(x - 1, y + 1, glow);
  f.set(x, y, rgb(255, 255, 255));
}

// The frame of pose `pose` in dress `dress` (0 steel, 1 bare, 2 gold, 3 dying).
int bodyFrame(int dress, int pose) { return dress * FRAMES_PER_DRESS + pose; }

// The three dresses, and the gold cape beside the moving poses.
void drawDresses(SheetBuilder& s, Context& ctx, const hero::Palette& pal, int feet) {
  for (int a : kPoses) {
    const Pose p = hero::bodyPose(ctx, poseName(a));
    hero::drawBody(s.frame(bodyFrame(0, a)), p, Outfit::Steel, pal, feet);
    hero::drawBody(s.frame(bodyFrame(1, a)), p, Outfit::Bare, pal, feet);
    Canvas gold(46, 46);
    const Joints j = hero::drawBody(gold, p, Outfit::Gold, pal, feet);
    Canvas& g = s.frame(bodyFrame(2, a));
    if (p.view == Pose::Side) {
      const bool streams = a >= F_WALK_FIRST && a <= F_JUMP_MOVING;
      const bool below = a == F_JUMP_STANDING;
      const int w = streams ? 92 : 46, h = below ? 92 : 46, ox = streams ? 46 : 0;
      Canvas cape(w, h);
      paint(cape, capeMask(a, j, w, h, ox, 0), pal.cape);
      g.draw(region(cape, ox, 0, 46, 46), 0, 0);
      if (streams) s.frame(O_CAPE + a) = region(cape, 0, 0, 46, 46);
      if (below) s.frame(O_CAPE_STANDING_JUMP) = region(cape, 0, 46, 46, 46);
    }
    g.draw(gold, 0, 0);
  }
}

// The gold transformation and the cast.
void drawGoldPoses(SheetBuilder& s, Context& ctx, const hero::Palette& pal, int feet) {
  for (int a = F_GOLD_FIRST; a <= F_CAST; ++a)
    hero::drawBody(s.frame(bodyFrame(2, a)), hero::bodyPose(ctx, poseName(a)), Outfit::Gold, pal, feet);
}

// Dying without armour, then a heap of bones.
void drawDeath(SheetBuilder& s, Context& ctx, const hero::Palette& pal, int feet) {
  const char* dying[] = {"die21", "die22", "die23", "die24"};
  for (int i = 0; i < 4; ++i)
    hero::drawBody(s.frame(bodyFrame(3, F_DEATH_LAST) + i), hero::bodyPose(ctx, dying[i]), Outfit::Bare, pal, feet);
  Canvas& f = s.frame(bodyFrame(3, F_DEAD));
  Figure fig(46, 46);
  const float g = static_cast<float>(feet);
  fig.limb(1, pal.bone, {12, g - 1.5f}, {22, g - 2.5f}, 1.3f, 1.3f);
  fig.limb(1, pal.bone, {20, g - 1.2f}, {31, g - 3.2f}, 1.2f, 1.2f);
  fig.limb(2, pal.bone, {15, g - 4.0f}, {25, g - 1.5f}, 1.2f, 1.2f);
  fig.part(2, pal.bone).ellipse(27, g - 4.5f, 4.0f, 2.6f);  // ribs
  fig.part(3, pal.bone).circle(17.5f, g - 4.2f, 3.6f);      // skull
  fig.part(2, pal.boxers).ellipse(29.5f, g - 1.8f, 4.0f, 1.9f);
  fig.render(f);
  f.snapBottom(feet);
  f.set(16, static_cast<int>(g) - 5, pal.bone[0]), f.set(18, static_cast<int>(g) - 5, pal.bone[0]);
  f.set(17, static_cast<int>(g) - 3, pal.bone[0]);
  for (int x = 27; x <= 31; x += 2) f.set(x, static_cast<int>(g) - 2, pal.boxers[0]);
}

// Armour pieces flying off: the standing armour cut into six pieces (helmet front and back,
// breast and back plate, near and far leg plates), first of the gold armour, then the steel.
void drawArmourPieces(SheetBuilder& s, Context& ctx, const hero::Palette& pal, int feet) {
  for (int dress = 0; dress < 2; ++dress) {
    Canvas body(46, 46);
    const Outfit o = dress == 0 ? Outfit::Gold : Outfit::Steel;
    const Joints j = hero::drawBody(body, hero::bodyPose(ctx, "pose0"), o, pal, feet);
    const Ramp& metal = dress == 0 ? pal.gold : pal.steel;
    const Ramp& far = dress == 0 ? pal.goldFar : pal.steelFar;
    for (int i = 0; i < ARMOUR_PIECES; ++i) {
      Canvas& f = s.frame(O_ARMOUR + ARMOUR_PIECES * dress + i);
      for (int y = 0; y < 46; ++y)
        for (int x = 0; x < 46; ++x) {
          if (!body.solid(x, y)) continue;
          const Colour c = body.get(x, y);
          bool isMetal = false;
          for (int k = 0; k < 5; ++k) isMetal |= c == metal[k] || c == far[k] || c == pal.plume[k];
          if (!isMetal) continue;
          const int band = y <= j.neck.y ? 0 : (y <= j.hip.y + 2 ? 1 : 2);
          const int side = band == 2 ? (c == far[1] || c == far[2] || c == far[3] ? 1 : 0) : (x < j.head.x ? 1 : 0);
          if (band * 2 + side == i) f.set(x, y, c);
        }
      outlineOutside(f, metal[0]);
    }
  }
}

// The gold sparkle around the body during the transformation.
void drawSparkles(SheetBuilder& s, const hero::Palette& pal) {
  const Colour core = pal.gold[4], glow = pal.gold[3];
  const int pts[4][5][3] = {{{10, 18, 2}, {35, 26, 3}, {16, 38, 2}, {30, 13, 1}, {38, 40, 1}},
                            {{34, 16, 2}, {9, 30, 3}, {28, 40, 2}, {14, 12, 1}, {40, 30, 1}},
                            {{12, 14, 3}, {37, 20, 2}, {8, 40, 2}, {33, 37, 3}, {22, 8, 2}},
                            {{6, 22, 3}, {40, 14, 3}, {36, 42, 3}, {10, 42, 2}, {23, 5, 3}}};
  for (int k = 0; k < SPARKLES; ++k)
    for (auto& p : pts[k]) sparkle(s.frame(O_SPARKLE + k), p[0], p[1], p[2], core, glow);
}

// A shield piece flying off.
void drawShieldPiece(SheetBuilder& s, const hero::Palette& pal) {
  Canvas& f = s.frame(O_SHIELD_PIECE);
  Mask m(46, 46);
  m.polygon(
      {{19.8f, 21.0f}, {26.2f, 21.0f}, {26.4f, 27.0f}, {23.0f, 32.0f}, {21.0f, 28.0f}, {23.0f, 26.0f}, {20.0f, 24.0f}});
  paint(f, m, pal.shield);
}

// The held shield in every pose: before the body in the still, crouching, standing-jump and
// ladder poses, behind it on the far arm otherwise.
void drawHeldShields(SheetBuilder& s, Context& ctx, const hero::Palette& pal, int feet) {
  for (int a : kPoses) {
    const Pose p = hero::bodyPose(ctx, poseName(a));
    const Joints j = hero::jointsOf(p, feet, pal);
    Canvas& f = s.frame(O_HELD_SHIELD + a);
    const bool front =
        a == F_STAND || a == F_CROUCH || a == F_JUMP_STANDING || (a >= F_CLIMB_FIRST && a <= F_CLIMB_DOWN);
    if (p.view == Pose::Back)
      drawShield(f, j.chest + Vec{-0.5f, 1.0f}, true, pal);
    else if (a == F_CROUCH)
      drawShield(f, {24.5f, static_cast<float>(feet) - 9.0f}, false, pal);
    else if (front)
      drawShield(f, j.nearHand + Vec{1.5f, -2.5f}, false, pal);
    else
      drawShield(f, j.farHand + Vec{0.5f, -2.0f}, false, pal);
  }
}

// The magic gauge glow behind the body: three frames charging, three when full.
void drawGaugeGlow(SheetBuilder& s) {
  for (int k = 0; k < 6; ++k) {
    const bool full = k >= 3;
    Canvas& f = s.frame((full ? O_GLOW_FULL : O_GLOW) + GLOW_FIRST + k % 3);
    const int phase = k % 3;
    const float rx = 11.0f + phase, ry = 17.0f + phase;
    const Colour outer = full ? rgb(255, 220, 90) : rgb(80, 170, 255);
    const Colour inner = full ? rgb(255, 250, 210) : rgb(170, 230, 255);
    for (int y = 0; y < 46; ++y)
      for (int x = 0; x < 46; ++x) {
        const float dx = (x + 0.5f - 23.0f) / rx, dy = (y + 0.5f - 29.0f) / ry;
        const float d = std::sqrt(dx * dx + dy * dy);
        if (d > 1.0f) continue;
        if (d > 0.86f)
          f.set(x, y, (x + y + phase) % 2 ? outer : inner);
        else if (d > 0.7f && (x + y + phase) % 2 == 0)
          f.set(x, y, outer);
      }
    if (full)
      for (int i = 0; i < 4; ++i) {
        const float a = (i * 90.0f + phase * 30.0f) * 3.14159f / 180.0f;
        sparkle(f, 23 + static_cast<int>(std::cos(a) * (rx + 1)), 29 + static_cast<int>(std::sin(a) * (ry - 2)), 2,
                inner, outer);
      }
  }
}

// The big flash at the end of the transformation: 104 x 59, centred on the body.
void drawBigFlash(SheetBuilder& s) {
  Canvas& f = s.frame(BIG_FLASH);
  const float cx = 53.0f, cy = 40.0f;
  for (int y = 0; y < f.h; ++y)
    for (int x = 0; x < f.w; ++x) {
      const float dx = (x + 0.5f - cx), dy = (y + 0.5f - cy) * 1.6f;
      const float d = std::sqrt(dx * dx + dy * dy);
      const float ang = std::atan2(dy, dx);
      const float ray = 0.5f + 0.5f * std::cos(ang * 8.0f);
      const float reach = 20.0f + ray * 30.0f;
      if (d > reach) continue;
      const float t = d / reach;
      Colour c = t < 0.35f   ? rgb(255, 255, 255)
                 : t < 0.6f  ? rgb(255, 246, 170)
                 : t < 0.82f ? rgb(255, 206, 70)
                             : rgb(230, 140, 30);
      if (t >= 0.82f && (x + y) % 2) continue;
      f.set(x, y, c);
    }
}

void drawPlayer(SheetBuilder& s, Context& ctx) {
  const hero::Palette pal = hero::paletteOf(ctx);
  const int feet = s.feetRow();
  drawDresses(s, ctx, pal, feet);
  drawGoldPoses(s, ctx, pal, feet);
  drawDeath(s, ctx, pal, feet);
  drawArmourPieces(s, ctx, pal, feet);
  drawSparkles(s, pal);
  drawShieldPiece(s, pal);
  drawHeldShields(s, ctx, pal, feet);
  drawGaugeGlow(s);
  drawBigFlash(s);
}

}  // namespace

ARTGEN_SHEET(artcat::kPlayerSheet, drawPlayer);
