// The magic sheet: the fire rain (falling fireballs that burst into rolling flames), the
// flame ring (a dome of fire round the hero, cut into six tiles), the spiral of spirits, the
// auras on the hero and the two impact pictures.
#include <algorithm>
#include <cmath>

#include "catalog/hero.h"
#include "hero/arms.h"

namespace {

using namespace art;

// Fire painted by heat: 0 nothing, up to 1 white hot.
Colour heatColour(float h, const Ramp& fire) {
  if (h > 0.85f) return fire[4];
  if (h > 0.65f) return fire[3];
  if (h > 0.42f) return fire[2];
  if (h > 0.22f) return fire[1];
  return fire[0];
}

void heatBlob(Canvas& c, Vec ctr, float rx, float ry, const Ramp& fire, Rng& rng, float jag) {
  for (int y = static_cast<int>(ctr.y - ry - 2); y <= static_cast<int>(ctr.y + ry + 2); ++y)
    for (int x = static_cast<int>(ctr.x - rx - 2); x <= static_cast<int>(ctr.x + rx + 2); ++x) {
      const float dx = (x + 0.5f - ctr.x) / rx, dy = (y + 0.5f - ctr.y) / ry;
      const float d = std::sqrt(dx * dx + dy * dy) + (rng.unit() - 0.5f) * jag;
      if (d <= 1.0f) c.set(x, y, heatColour(1.0f - d, fire));
    }
}

void fireball(Canvas& c, const Ramp& fire, int phase) {
  Rng rng(static_cast<uint32_t>(phase + 1));
  const Vec ctr{24.0f, 30.0f};
  // tail streaming upward
  for (int i = 0; i < 6; ++i) {
    const float t = i / 6.0f;
    heatBlob(c, ctr + Vec{std::sin((phase + i) * 1.7f) * 2.0f, -6.0f - i * 4.0f}, 6.0f * (1 - t) + 1.5f,
             4.0f * (1 - t) + 1.5f, fire, rng, 0.35f);
  }
  heatBlob(c, ctr, 9.0f, 9.0f, fire, rng, 0.25f);
  heatBlob(c, ctr + Vec{0, 1}, 5.0f, 5.0f, fire, rng, 0.1f);
}

void rollingFire(Canvas& c, const Ramp& fire, int phase) {
  Rng rng(static_cast<uint32_t>(20 + phase));
  const float grow = phase == 0 ? 0.7f : 1.0f;
  for (int i = 0; i < 7; ++i) {
    const float a = i * 360.0f / 7 + phase * 25.0f;
    heatBlob(c, polar({24, 28}, 9.0f * grow, a), 8.0f * grow, 8.0f * grow, fire, rng, 0.4f);
  }
  heatBlob(c, {24, 28}, 11.0f * grow, 11.0f * grow, fire, rng, 0.2f);
}

void sparks(Canvas& c, Vec ctr, float rx, float ry, int n, uint32_t seed, Colour a, Colour b) {
  Rng rng(seed);
  for (int i = 0; i < n; ++i) {
    const float ang = rng.unit() * 6.2832f;
    const float r = 0.85f + 0.15f * rng.unit();
    const int x = static_cast<int>(ctr.x + std::cos(ang) * rx * r),
              y = static_cast<int>(ctr.y + std::sin(ang) * ry * r);
    c.set(x, y, i % 3 ? a : b);
    if (i % 4 == 0) c.set(x, y - 1, a);
  }
}

void wisp(Canvas& c, const Ramp& blue, bool lead, int phase) {
  Rng rng(static_cast<uint32_t>(60 + phase + (lead ? 10 : 0)));
  const float r = lead ? 7.0f : 5.0f;
  const Vec ctr{24.0f, 22.0f};
  for (int i = 5; i >= 1; --i)
    heatBlob(c, ctr + Vec{std::sin(i * 1.3f + phase) * 2.0f, i * 3.5f}, r * (1.0f - i * 0.15f), r * 0.8f, blue, rng,
             0.3f);
  heatBlob(c, ctr, r, r, blue, rng, 0.15f);
  // eyes of the spirit
  c.set(22, 21, blue[0]), c.set(26, 21, blue[0]);
  if (lead) {
    // wings
    Mask w(48, 48);
    w.polygon({{24, 20}, {10 + phase * 2.0f, 12}, {13, 22}});
    w.polygon({{24, 20}, {38 - phase * 2.0f, 12}, {35, 22}});
    paint(c, w, blue, Shade{true, true, 0.2f, -1});
  }
}

void drawMagic(SheetBuilder& s, Context& ctx) {
  const RecordFile& pf = ctx.records("hero/palette.txt");
  const Ramp fire = rampOf(pf["fire"]), blue = rampOf(pf["bluefire"]);

  for (int i = 0; i < 4; ++i) fireball(s.frame(1 + i), fire, i);
  for (int i = 0; i < 4; ++i) rollingFire(s.frame(5 + i), fire, i);
  // auras on the hero: the hero's body lies at (3, 2) to (48, 48) of these frames
  const Vec body{26.0f, 30.0f};
  sparks(s.frame(9), body, 15, 19, 26, 5, fire[3], fire[4]);
  sparks(s.frame(23), body, 16, 20, 34, 6, fire[3], fire[2]);
  // impacts
  hero::burst(s.frame(25), {24, 24}, 6, 8, rgb(255, 255, 255), fire[3], 0);
  hero::burst(s.frame(26), {24, 24}, 11, 12, rgb(255, 250, 200), fire[3], 15);
  sparks(s.frame(27), {24, 24}, 12, 12, 20, 8, fire[3], fire[1]);
  for (int k = 0; k < 2; ++k) {
    Rng rng(static_cast<uint32_t>(30 + k));
    heatBlob(s.frame(28 + k), {24, 24}, 6.0f + 4 * k, 6.0f + 4 * k, fire, rng, 0.5f);
  }

  // the flame ring: a dome of fire round the hero, 144 x 95, cut into six tiles: the lower row
  // left (54-58), hero (49-53), right (59-63); the upper row left (30-34), top (40-44),
  // right (35-39). The hero's anchor lies at (74, 61) of the dome, his feet at y 93.
  for (int ph = 0; ph < 5; ++ph) {
    Canvas dome(144, 95);
    Rng rng(static_cast<uint32_t>(90 + ph));
    for (int i = 0; i <= 40; ++i) {
      const float a = -90.0f + i * 4.5f;  // from the left foot over the top to the right foot
      const float rad = a * 3.14159f / 180.0f;
      const Vec p{74.0f + std::sin(rad) * 62.0f, 92.0f - std::cos(rad) * 84.0f};
      const float flick = 0.75f + 0.25f * std::sin(i * 1.9f + ph * 1.3f);
      heatBlob(dome, p, 6.0f * flick + 1.0f, 8.0f * flick + 1.0f, fire, rng, 0.35f);
    }
    sparks(dome, {74, 60}, 48, 52, 60, static_cast<uint32_t>(200 + ph), fire[3], fire[4]);
    const int tiles[6][3] = {{54, 0, 47}, {49, 48, 47}, {59, 96, 47}, {30, 0, 0}, {40, 48, 0}, {35, 96, 0}};
    for (auto& t : tiles) {
      Canvas& f = s.frame(t[0] + ph);
      for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x)
          if (dome.solid(t[1] + x, t[2] + y)) f.set(x, y, dome.get(t[1] + x, t[2] + y));
    }
  }
  for (int ph = 0; ph < 5; ++ph) sparks(s.frame(49 + ph), body, 14.0f + ph % 2, 18.0f, 18, 300 + ph, fire[3], fire[4]);
  // frame 53 is also the spiral's aura: keep a few blue sparks on it
  sparks(s.frame(53), body, 15, 19, 16, 9, blue[3], blue[4]);

  // the spiral of spirits
  wisp(s.frame(72), blue, true, 0);
  wisp(s.frame(73), blue, true, 1);
  wisp(s.frame(74), blue, true, 2);
  wisp(s.frame(75), blue, false, 0);
  wisp(s.frame(76), blue, false, 1);
}

}  // namespace

ARTGEN_SHEET(artcat::kMagicSheet, drawMagic);
