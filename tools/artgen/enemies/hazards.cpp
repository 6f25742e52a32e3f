// The indestructible hazards: the big crab snapping its claws and the column of fire.
#include <cmath>

#include "catalog.h"
#include "rig.h"

namespace enemy_art {

namespace {

// Big crab ---------------------------------------------------------------------------------

const int CRAB_GROUND = 38;
const float CRAB_X = 46;  // the crab sits in the middle of its wide frame

struct crab_look {
  Ramp shell, belly, bubble;
  const Canvas& eye;
  explicit crab_look(const art::GridFile& g)
      : shell(rampOf(g, "shell")), belly(rampOf(g, "belly")), bubble(rampOf(g, "bubble")), eye(g["eye"]) {}
};

// One side's claw, raised on its arm; `open` 0..1 is the gap of the pincer.
void crabClaw(Canvas& c, const crab_look& k, int side, float open, float lift) {
  const Vec shoulder{CRAB_X + side * 14.f, 28};
  const Vec wrist{CRAB_X + side * 27.f, 17 - lift};
  limb(c, shoulder, wrist, 9, 8, side, 2.8f, 3.2f, k.shell);
  shape palm;
  palm.ellipse(0, 0, 7, 5.5f);
  paintPart(c, palm, {wrist.x + side * 3, wrist.y - 2}, k.shell);
  const float gap = 10 + 30 * open;
  shape upper;
  upper.polygon({{0, -2.5f}, {10, -1}, {12, 1}, {0, 2.5f}});
  paintPart(c, upper, {wrist.x + side * 6, wrist.y - 4, side * (-gap), side < 0}, k.shell);
  shape lower;
  lower.polygon({{0, -2}, {9, 0}, {10, 2}, {0, 2}});
  paintPart(c, lower, {wrist.x + side * 6, wrist.y - 1, side * (gap * 0.5f), side < 0}, k.shell);
}

void crabLegs(Canvas& c, const crab_look& k, float shuffle, bool farRow) {
  for (int side : {-1, 1})
    for (int i = 0; i < 3; ++i) {
      const float sway = std::sin(shuffle * 2 * PI + i * 2.1f + (side > 0 ? 1.f : 0.f)) * 1.2f;
      const Vec hip{CRAB_X + side * (8.f + i * 4), 31};
      const Vec tip{CRAB_X + side * (17.f + i * 6) + sway, CRAB_GROUND + 0.5f};
      limb(c, hip, tip, 7, 7, -side, 2, 1.4f, farRow ? farSide(k.shell) : k.shell);
    }
}

void crabFrame(Canvas& c, const crab_look& k, int i) {
  const float t = i / 4.f;
  crabLegs(c, k, t + 0.25f, true);
  // Eye stalks, then the shell over them.
  for (int side : {-1, 1}) {
    shape stalk;
    stalk.rod({CRAB_X + side * 4.f, 22}, {CRAB_X + side * 6.f, 13}, 1.4f, 1.2f);
    paintPart(c, stalk, k.shell);
    c.draw(k.eye, int(CRAB_X) + side * 6 - 2, 10);
  }
  shape belly;
  belly.ellipse(CRAB_X, 31, 15, 5);
  paintPart(c, belly, k.belly);
  shape body;
  body.ellipse(CRAB_X, 26, 20, 8).polygon({{CRAB_X - 20, 25}, {CRAB_X - 23, 21}, {CRAB_X - 16, 22}});
  body.polygon({{CRAB_X + 20, 25}, {CRAB_X + 23, 21}, {CRAB_X + 16, 22}});
  paintPart(c, body, k.shell);
  // Ridges and mouth.
  for (int x = -10; x <= 10; x += 5) c.set(int(CRAB_X) + x, 22 + std::abs(x) / 5, k.shell[1]);
  for (int x = -2; x <= 2; ++x) c.set(int(CRAB_X) + x, 31, k.shell[0]);
  crabLegs(c, k, t, false);
  crabClaw(c, k, -1, 0.5f + 0.5f * std::sin(t * 2 * PI), 1 + std::sin(t * 2 * PI));
  crabClaw(c, k, 1, 0.5f + 0.5f * std::sin(t * 2 * PI + PI), 1 + std::sin(t * 2 * PI + PI));
  // A froth of bubbles blown from the mouth, drifting out to the sides.
  for (int b = 0; b < 4; ++b) {
    const float age = std::fmod(t + b * 0.25f, 1.f);
    const float side = b % 2 ? 1 : -1;
    shape bubble;
    bubble.ellipse(CRAB_X + side * (2 + age * 9), 33 - age * 5, 1.2f + age, 1.2f + age);
    paintPart(c, bubble, k.bubble);
  }
  clipBelow(c, CRAB_GROUND);
}

void drawBigCrab(art::SheetBuilder& s, art::Context& ctx) {
  const crab_look k(ctx.grids("enemies/big_crab.grid"));
  for (int i = 0; i < 4; ++i) crabFrame(s.frame(5 + i), k, i);
}

// Fire column -------------------------------------------------------------------------------

// The column's outline at row y: half its width, wavering with the phase.
float flameHalfWidth(float y, float phase, float width) {
  const float tip = std::min(1.f, y / 26);  // narrows into tongues at the top
  return width * (0.35f + 0.65f * tip) + std::sin(y * 0.23f + phase) * 2.2f + std::sin(y * 0.61f - phase * 1.7f) * 1.2f;
}

void fireColumn(Canvas& c, const Ramp& fire, float phase, float heat) {
  const int layers = 4;
  for (int layer = 0; layer < layers; ++layer) {
    Mask m(c.w, c.h);
    const float width = (11 - layer * 2.8f) * (0.75f + 0.25f * heat);
    const float top = 2 + layer * 9 * (1.3f - 0.3f * heat);
    for (int y = 0; y < c.h; ++y) {
      if (y < top) continue;
      const float w = flameHalfWidth(y - top, phase + layer, width);
      const float centre = 23 + std::sin(y * 0.09f + phase * 0.5f) * 1.5f;
      for (int x = int(centre - w); x <= int(centre + w); ++x) m.set(x, y);
    }
    // Tongues: licks of flame breaking away above the body.
    for (int t = 0; t < 3; ++t) {
      const float ty = top - 3 - std::fmod(phase * 4 + t * 5, 10.f);
      const float tx = 23 + (t - 1) * 6 + std::sin(phase + t) * 2;
      if (ty > 0 && layer < 2) m.ellipse(tx, ty, 2 - layer * 0.6f, 3 - layer);
    }
    if (layer == 0)
      art::paint(c, m, fire, art::Shade{true, false, 0, 1});
    else
      art::fillMask(c, m, fire[std::min(4, layer + 1)]);
  }
}

void drawFirewall(art::SheetBuilder& s, art::Context& ctx) {
  const Ramp fire = rampOf(ctx.grids("enemies/firewall.grid"), "fire");
  fireColumn(s.frame(0), fire, 0, 0.4f);
  for (int i = 0; i < 4; ++i) fireColumn(s.frame(1 + i), fire, i * PI / 2, 1);
}

}  // namespace

ARTGEN_SHEET(artcat::kBigCrabSheet, drawBigCrab);
ARTGEN_SHEET(artcat::kFirewallSheet, drawFirewall);

}  // namespace enemy_art
