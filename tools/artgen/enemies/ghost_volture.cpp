// The ghost that gathers itself and rushes at the hero, and the volture.
#include <cmath>

#include "catalog.h"
#include "rig.h"

namespace enemy_art {

namespace {

// Ghost ------------------------------------------------------------------------------------

struct ghost_look {
  Ramp shroud, hood;
  const Canvas& face;
  explicit ghost_look(const art::GridFile& g) : shroud(rampOf(g, "shroud")), hood(rampOf(g, "hood")), face(g["face"]) {}
};

// A hooded shroud whose hem trails off in wavering tatters, sleeves reaching forward.
Canvas ghostFigure(const ghost_look& k, float wave, float size, float glow) {
  Canvas c(46, 46);
  // All the shapes share this place, so size scales the whole ghost about (23, 12) and the parts
  // stay joined.
  const place at{23, 12, 0, false, size};
  const art::Shade lit{true, true, glow, -1};
  shape farSleeve;
  // The wave is one radian ahead of the near sleeve's, so the two arms do not move in step.
  farSleeve.rod({0, 1}, {8, 1 + std::sin(wave + 1) * 1.5f}, 2, 1.4f);
  art::paint(c, farSleeve.cover(46, 46, at), farSide(k.shroud), lit);
  shape robe;
  robe.ellipse(1, -4, 7, 7.5f).polygon({{-4, -9}, {-5, -14}, {1, -11}});  // hood with a drooping point
  robe.polygon({{-6.5f, -3}, {7.5f, -3}, {7, 9}, {-7, 9}});
  for (int i = 0; i < 4; ++i) {
    // Each tatter lags its neighbour by 1.7 radians and sways up to 2 units either way. The roots
    // at y 8 lie inside the robe, which ends at 9, so no gap opens.
    const float x = -5.5f + i * 3.8f, sway = std::sin(wave + i * 1.7f) * 2;
    robe.rod({x, 8}, {x - 3 + sway, 15.f + (i % 2) * 3 - i * 0.5f}, 2, 0.7f);
  }
  // Hood, robe and tatters are covered as one mask, so they are painted as a single piece with no
  // seams between them.
  art::paint(c, robe.cover(46, 46, at), k.shroud, lit);
  shape opening;
  opening.ellipse(3.8f, -3.5f, 3.3f, 4);
  art::paint(c, opening.cover(46, 46, at), k.hood, art::Shade{false, false, 0, -1});
  shape sleeve;
  sleeve.rod({2, 2}, {10, 4 + std::sin(wave) * 1.5f}, 2.2f, 1.6f);
  // The fingers start where the sleeve ends and carry the same wave term, so the hand rises and
  // falls as a whole.
  for (int f = 0; f < 3; ++f)
    sleeve.rod({10, 4 + std::sin(wave) * 1.5f}, {13, 2.5f + f * 1.6f + std::sin(wave) * 1.5f}, 0.6f, 0.5f);
  art::paint(c, sleeve.cover(46, 46, at), k.shroud, lit);
  // The face itself is not scaled, only its offset: size 1 puts it at (25, 7), size 0.75 at (25,
  // 8).
  c.draw(k.face, 23 + int(std::lround(2 * size)), 12 + int(std::lround(-5 * size)));
  return c;
}

// Sparks of cold light drawn in towards the ghost as it gathers itself.
void gatheringMotes(Canvas& c, const ghost_look& k, float t) {
  for (int i = 0; i < 8; ++i) {
    // The motes sit 45 degrees apart and the ring turns by 2 radians as t goes from 0 to 1.
    const float a = i * PI / 4 + t * 2;
    // The radius closes from 23 at t 0 through 14 at 0.5 to 5 at 1, so the motes stop short of the
    // centre.
    const float r = 18 * (1 - t) + 5;
    const int x = int(23 + std::cos(a) * r), y = int(12 + std::sin(a) * r * 0.8f);
    c.set(x, y, k.shroud[4]);
    c.set(x + 1, y, k.shroud[3]);
    c.set(x, y + 1, k.shroud[2]);
  }
}

// Rushing: a comet of shroud streaming back from the wailing head.
Canvas ghostRush(const ghost_look& k, float wave) {
  Canvas c(46, 46);
  shape comet;
  comet.ellipse(29, 12, 7.5f, 6.5f);
  // Both inner corners of the tail take the same sine while its tip stays at (3, 13), so the tail
  // bends without changing length.
  comet.polygon({{29, 5.5f}, {29, 18.5f}, {14, 16 + std::sin(wave) * 2}, {3, 13}, {14, 8 + std::sin(wave) * 2}});
  art::paint(c, comet.cover(46, 46), k.shroud, art::Shade{true, true, 0.15f, -1});
  // Three streaks of six pixels on rows 8, 12 and 16, each starting three columns further right
  // than the one above.
  for (int i = 0; i < 3; ++i) {
    const int y = 8 + i * 4;
    for (int x = 2 + i * 3; x < 8 + i * 3; ++x) c.set(x - 2, y, k.shroud[2]);
  }
  shape opening;
  opening.ellipse(32, 11.5f, 3.2f, 3.8f);
  art::paint(c, opening.cover(46, 46), k.hood, art::Shade{false, false, 0, -1});
  c.draw(k.face, 31, 10);
  return c;
}

// Frames: 0 half dissolved, 1 and 2 floating, 3 to 8 gathering, 9 and 10 rushing, 11 to 14 fading.
void drawGhost(art::SheetBuilder& s, art::Context& ctx) {
  const ghost_look k(ctx.grids("enemies/ghost.grid"));
  s.frame(0) = ghostFigure(k, 0, 1, 0);
  erode(s.frame(0), 0.55f, 200);
  // Adding PI negates each sine, so the tatters swing to the opposite side between the two frames.
  for (int i = 0; i < 2; ++i) s.frame(1 + i) = ghostFigure(k, i * PI, 1, 0);
  for (int i = 0; i < 6; ++i) {
    const float t = i / 5.f;
    // The ghost shrinks to three quarters while its glow rises from 0.1 to 0.35. The assignment
    // replaces the whole frame, so the motes must come after it.
    s.frame(3 + i) = ghostFigure(k, i * 1.3f, 1 - 0.25f * t, 0.1f + 0.25f * t);
    gatheringMotes(s.frame(3 + i), k, t);
  }
  // Waves 1 and -1.5 shift the tail's corners by about +1.7 and -2 pixels.
  for (int i = 0; i < 2; ++i) s.frame(9 + i) = ghostRush(k, 1 - i * 2.5f);  // the tail whips
  for (int i = 0; i < 4; ++i) {
    Canvas& c = s.frame(11 + i);
    // Each frame draws the ghost two pixels higher and 12 percent larger than the last, and
    // erosion then takes 0.25, 0.45, 0.65 and 0.85 of it.
    c.draw(ghostFigure(k, i * 0.8f, 1 + i * 0.12f, 0.1f), 0, -i * 2);
    erode(c, 0.25f + i * 0.2f, 210 + i);
  }
}

// Volture ----------------------------------------------------------------------------------

struct volture_look {
  Ramp feather, ruff, skin, beak;
  const Canvas& eye;
  explicit volture_look(const art::GridFile& g)
      : feather(rampOf(g, "feather")),
        ruff(rampOf(g, "ruff")),
        skin(rampOf(g, "skin")),
        beak(rampOf(g, "beak")),
        eye(g["eye"]) {}
};

// A wing from the shoulder, laid out backwards and turned up (`lift` 1) or down (-1): dark
// fingered flight feathers behind a lighter band of coverts along the leading edge.
void voltureWing(Canvas& c, const volture_look& k, Vec shoulder, float lift, bool far) {
  const Ramp r = far ? farSide(k.feather) : k.feather;
  // The wing extends towards negative x, so a positive turn raises it. At lift 1 the near wing
  // turns 21 degrees and its leading edge comes within about 1.3 pixels of the frame's top; lift
  // -1 turns it 32 degrees down.
  const place at{shoulder.x, shoulder.y, lift > 0 ? 21 * lift : 32 * lift};  // little room above
  shape primaries;
  for (int f = 0; f < 5; ++f) {
    // Each feather starts further out and reaches further than the last: the first ends at (-21,
    // 3.5), the fifth at (-34.6, 5.9).
    const float x = -15 - f * 2.6f;
    primaries.rod({x, 0}, {x - 6 - f * 0.8f, 3.5f + f * 0.6f}, 1.6f, 0.8f);
  }
  primaries.polygon({{0, -2}, {-22, -3}, {-27, 1}, {-12, 5}, {0, 4}});
  // Scalloped trailing edge of the secondaries.
  for (int f = 0; f < 4; ++f) primaries.ellipse(-3 - f * 3.5f, 4.5f, 2, 1.6f);
  paintPart(c, primaries, at, r);
  shape coverts;
  coverts.polygon({{1, -2.5f}, {-20, -3.5f}, {-18, 0.5f}, {0, 1.5f}});
  paintPart(c, coverts, at, r, art::Shade{true, true, 0.22f, -1});
}

// Painted from far to near: far wing, tail, talons, body, neck, ruff, head, beak, near wing. Neck,
// ruff, head and beak keep fixed positions whatever the tilt.
Canvas voltureFigure(const volture_look& k, float lift, float tilt) {
  Canvas c(62, 46);
  const Vec shoulder{33, 12};
  // Offset and damped so that it does not hide exactly behind the near wing: lift 1 becomes 0.95
  // and -1 becomes -0.75.
  voltureWing(c, k, {shoulder.x + 2, shoulder.y - 1}, lift * 0.85f + 0.1f, true);
  shape tail;
  tail.polygon({{20, 13}, {9, 12}, {8, 18}, {20, 19}});
  paintPart(c, tail, {0, 0, tilt}, k.feather);
  shape talons;
  talons.rod({30, 20}, {27, 24}, 1.2f, 1).rod({33, 20}, {31, 25}, 1.2f, 1);
  paintPart(c, talons, k.beak);
  shape body;
  body.ellipse(0, 0, 11, 6.5f);
  paintPart(c, body, {29, 16, tilt}, k.feather);
  shape neck;
  neck.rod({40, 14}, {45, 8}, 2.2f, 1.8f);
  paintPart(c, neck, k.skin);
  shape ruff;
  ruff.ellipse(38.5f, 13.5f, 4.5f, 4.2f);
  paintPart(c, ruff, k.ruff);
  shape head;
  head.ellipse(46.5f, 7.5f, 3.8f, 3.2f);
  paintPart(c, head, k.skin);
  shape beak;
  beak.polygon({{49, 5.5f}, {54, 6.5f}, {56, 9}, {54.5f, 11}, {53, 9}, {49, 9.5f}});
  paintPart(c, beak, k.beak);
  c.draw(k.eye, 46, 6);
  voltureWing(c, k, shoulder, lift, false);
  return c;
}

// A single loose feather, turned and placed.
void feather(Canvas& c, const volture_look& k, Vec at, float turn, bool light) {
  shape f;
  f.ellipse(0, 0, 3.2f, 1.2f);
  paintPart(c, f, {at.x, at.y, turn}, light ? k.ruff : k.feather);
}

void voltureDeath(art::SheetBuilder& s, const volture_look& k) {
  const Canvas body = voltureFigure(k, 0.3f, -15);
  for (int i = 0; i < 16; ++i) {
    Canvas& c = s.frame(20 + i);
    const float t = i / 15.f;
    if (i < 6) {
      // erode works in place, so each frame wears down a fresh copy and the amount is always
      // measured from the whole body. At i 0 nothing is cleared.
      Canvas rest = body;
      erode(rest, i / 6.f, 300 + i);
      c.draw(rest, 0, 0);
    }
    // Feathers burst out, then drift down and sway.
    const int count = 12 - i / 3;
    for (int f = 0; f < count; ++f) {
      // The hash depends on the feather and not on the frame, so each one keeps its direction,
      // reach and starting angle. Motion comes from t alone.
      const unsigned h = hashOf(f, 33);
      const float a = float(h % 628) / 100;
      // The burst ends once t * 2.2 reaches 1, at i 7; by then a feather is between 15 and about
      // 26 pixels out.
      const float r = 4 + 22 * std::min(1.f, t * 2.2f) * (0.5f + float((h >> 10) % 50) / 100);
      const float drop = 10 * t * t;
      const Vec at{30 + std::cos(a) * r + std::sin(t * 6 + f) * 2, 14 + std::sin(a) * r * 0.6f + drop};
      // Odd feathers spin clockwise and even ones the other way, 200 degrees over the sequence.
      // Every third is light.
      feather(c, k, at, float(h % 180) + t * 200 * ((f % 2) ? 1 : -1), f % 3 == 0);
    }
  }
}

// Fills frames 1, 2 and 19 here, and 20 to 35 through voltureDeath.
void drawVolture(art::SheetBuilder& s, art::Context& ctx) {
  const volture_look k(ctx.grids("enemies/volture.grid"));
  s.frame(1) = voltureFigure(k, 1, 0);
  s.frame(2) = voltureFigure(k, -1, 0);
  // Recoil: thrown back with wings flung up, loose feathers.
  s.frame(19) = voltureFigure(k, 1.2f, -18);
  for (int f = 0; f < 4; ++f) feather(s.frame(19), k, {40.f + f * 4, 20.f - f * 3}, f * 50.f, f % 2 == 0);
  voltureDeath(s, k);
}

}  // namespace

ARTGEN_SHEET(artcat::kGhostSheet, drawGhost);
ARTGEN_SHEET(artcat::kVoltureSheet, drawVolture);

}  // namespace enemy_art
