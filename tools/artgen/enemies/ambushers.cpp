// The ambushers: the turtle that drops in as a spinning shell, and the little devil.
#include <cmath>

#include "catalog.h"
#include "rig.h"

namespace enemy_art {

namespace {

// Turtle -----------------------------------------------------------------------------------

const int TURTLE_GROUND = 38;

// Colours and the eye picture for one turtle, looked up by name in its grid file. The eye is held
// by reference, so the grid must outlive this object.
struct turtle_look {
  Ramp shell, plate, skin, stone;
  const Canvas& eye;
  explicit turtle_look(const art::GridFile& g)
      : shell(rampOf(g, "shell")),
        plate(rampOf(g, "plate")),
        skin(rampOf(g, "skin")),
        stone(rampOf(g, "stone")),
        eye(g["eye"]) {}
};

// The shell alone, centred on `at` and turned: a dome of green plates over an amber rim.
void turtleShell(Canvas& c, const turtle_look& k, Vec at, float turn) {
  shape rim;
  rim.ellipse(0, 4, 15.5f, 3.2f);
  paintPart(c, rim, {at.x, at.y, turn}, k.plate);
  shape dome;
  // The flag at the end of box cuts instead of adding. The box is wider than the ellipse (16
  // against 14.5) and reaches below its lowest point at 14, so only the part above y = 4 is left.
  // The cut is in the shell's own coordinates and turns with it.
  dome.ellipse(0, 3, 14.5f, 11).box(-16, 4, 16, 16, true);
  const place p{at.x, at.y, turn};
  // The mask is kept after painting because the seam loop tests it, so that no seam pixel falls
  // outside the dome.
  const Mask m = dome.cover(c.w, c.h, p);
  art::paint(c, m, k.shell);
  // Plate seams.
  const float a = turn * PI / 180;
  // Five columns, about 5.5 pixels apart. Even ones are drawn as full seams six pixels tall; odd
  // ones get only the top dot, where d is 5.
  for (int i = -2; i <= 2; ++i)
    for (float d = 0; d < 6; d += 1) {
      const float lx = i * 5.5f + (i % 2 ? 0 : 0.5f), ly = 2 - d;
      // The seam point is turned by the same angle as the dome, then truncated to a pixel.
      // Unturned at (30, 24), the middle column starts at local (0.5, 2) and lands on pixel (30,
      // 26).
      const int x = int(at.x + lx * std::cos(a) - ly * std::sin(a)),
                y = int(at.y + lx * std::sin(a) + ly * std::cos(a));
      if (m.at(x, y) && (int(d) == 5 || i % 2 == 0)) c.set(x, y, k.shell[1]);
    }
}

struct turtle_pose {
  Vec shell{30, 24};
  float out = 1;     // 0 in the shell, 1 fully out
  float stride = 0;  // walk phase
  float mouth = 0;   // 0 shut, 1 wide
  float neck = 1;    // how far the head reaches
  float raise = 0;   // the head lifted to spit from where its shots set off
};

// Builds the turtle from back to front, with the shell last so that it hides where legs, neck and
// tail join. With p.out at 0 the limbs are skipped altogether and only the shell is drawn.
Canvas turtleFigure(const turtle_look& k, const turtle_pose& p) {
  Canvas c(62, 40);
  const float ground = TURTLE_GROUND - 0.5f;
  // Legs, far pair first.
  if (p.out > 0) {
    for (int pass = 0; pass < 2; ++pass)
      for (int front = 0; front < 2; ++front) {
        // The far front and near rear legs run half a cycle ahead of the far rear one, and the
        // near front leg a whole cycle, so diagonal pairs step together.
        const float phase = p.stride + (front ? 0.5f : 0) + (pass ? 0.5f : 0);
        const Vec hip{p.shell.x + (front ? 8.f : -8.f) + (pass ? 1.5f : -1.5f), p.shell.y + 6};
        const Vec foot = footAt(phase, hip.x, 5, 2, ground - 0.8f);
        const Vec paw = lerp({hip.x, hip.y + 1}, foot, p.out);
        shape leg;
        leg.rod(hip, paw, 3, 2.4f).ellipse(paw.x + 1, paw.y, 2.8f, 2);
        paintPart(c, leg, pass ? k.skin : farSide(k.skin));
      }
    // Head on its neck, and the tail.
    const Vec neckRoot{p.shell.x + 12, p.shell.y + 2};
    // For the spitting frame the neck root is (42, 26) and the target (51, 14). A neck of 1.1
    // reaches a tenth past it, to about (51.9, 12.8), close to row 12 on which the bullet frames
    // are centred.
    const Vec head = lerp(neckRoot, {p.shell.x + 21, p.shell.y - 2 - 8 * p.raise}, p.out * p.neck);
    shape neck;
    neck.rod(neckRoot, head, 3, 2.8f);
    paintPart(c, neck, k.skin);
    shape skull;
    skull.ellipse(0, 0, 4.6f, 3.8f).polygon({{2, -1}, {7, 0.5f}, {4, 2.5f}});
    if (p.mouth > 0) skull.polygon({{1, 1}, {7, 1 + 4 * p.mouth}, {1, 3.5f}});
    paintPart(c, skull, {head.x, head.y}, k.skin);
    c.draw(k.eye, int(head.x), int(head.y) - 2);
    shape tail;
    tail.rod({p.shell.x - 13, p.shell.y + 4}, {p.shell.x - 13 - 4 * p.out, p.shell.y + 6}, 2, 1);
    paintPart(c, tail, k.skin);
  }
  turtleShell(c, k, p.shell, 0);
  clipBelow(c, TURTLE_GROUND);
  return c;
}

void drawTurtle(art::SheetBuilder& s, art::Context& ctx) {
  const turtle_look k(ctx.grids("enemies/turtle.grid"));
  const float ground = TURTLE_GROUND;
  // Spinning shell: the shell turning over, kept on the ground row.
  for (int i = 0; i < 4; ++i) {
    Canvas& c = s.frame(1 + i);
    // The turns are 20, 110, 200 and 290 degrees. The lowest point differs with the turn, hence
    // the standOn call afterwards.
    turtleShell(c, k, {31, 26}, i * 90.f + 20);
    standOn(c, TURTLE_GROUND);
  }
  turtle_pose rest;
  rest.out = 0;
  rest.shell = {31, ground - 7};
  s.frame(5) = turtleFigure(k, rest);
  standOn(s.frame(5), TURTLE_GROUND);
  for (int i = 0; i < 2; ++i) {
    turtle_pose p;
    p.out = 0.35f + 0.35f * i;
    // The body climbs as it emerges: the shell's centre is at 31 at rest, 29 and 27 here, and 24
    // in the walk.
    p.shell = {31, ground - 7 - 2 * (i + 1.f)};
    s.frame(6 + i) = turtleFigure(k, p);
    standOn(s.frame(6 + i), TURTLE_GROUND);
  }
  for (int i = 0; i < 8; ++i) {
    turtle_pose p;
    p.stride = i / 8.f;
    // The absolute sine gives two lifts per cycle, one for each diagonal pair: frames 8 and 12 are
    // at 24, frames 10 and 14 at 23.2.
    p.shell.y = 24 - std::fabs(std::sin(i / 8.f * 2 * PI)) * 0.8f;
    s.frame(8 + i) = turtleFigure(k, p);
  }
  turtle_pose aim;
  aim.neck = 0.7f;
  aim.mouth = 0.5f;
  aim.raise = 0.7f;
  s.frame(16) = turtleFigure(k, aim);
  turtle_pose spit;
  spit.mouth = 1;
  spit.neck = 1.1f;
  spit.raise = 1;
  s.frame(17) = turtleFigure(k, spit);
  // Death: the shell splits, the pieces fall away and crumble.
  for (int i = 0; i < 6; ++i) {
    const float t = i / 5.f;
    Canvas& c = s.frame(19 + i);
    turtle_pose p;
    p.out = 1 - t;
    // Drawn on its own canvas because it is then split at x = 31, the middle of the 62 pixel
    // frame, and the halves are put back shifted. By the last frame they are 5 pixels out to each
    // side, the left 3 down and the right 2.
    Canvas body = turtleFigure(k, p);
    Canvas left(62, 40), right(62, 40);
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 62; ++x)
        if (body.solid(x, y)) (x < 31 ? left : right).set(x, y, body.get(x, y));
    c.draw(left, -int(5 * t), int(3 * t));
    c.draw(right, int(5 * t), int(2 * t));
    if (i >= 2) erode(c, (i - 1) * 0.17f, 900 + i);
    clipBelow(c, TURTLE_GROUND);
    // Erosion can eat the bottom pixels, yet the catalogue lists these frames as Ground. A low
    // heap, cut off below the ground row, restores the contact.
    if (c.lowestRow() != TURTLE_GROUND) {
      shape rubble;
      rubble.ellipse(31, TURTLE_GROUND + 1, 13, 2.5f).box(0, TURTLE_GROUND + 1, 62, 40, true);
      paintPart(c, rubble, k.plate);
    }
  }
  for (int i = 0; i < 3; ++i) stoneShot(s.frame(38 + i), k.stone, i, 0.8f);
}

// Little devil -------------------------------------------------------------------------------

struct devil_look {
  Ramp hide, wing, smoke, spark;
  const Canvas& face;
  explicit devil_look(const art::GridFile& g)
      : hide(rampOf(g, "hide")),
        wing(rampOf(g, "wing")),
        smoke(rampOf(g, "smoke")),
        spark(rampOf(g, "spark")),
        face(g["face"]) {}
};

// The imp in its 20 x 25 frame; `lift` beats the wings, `lean` tips it into a dart.
Canvas devilFigure(const devil_look& k, float lift, float lean, bool folded) {
  Canvas c(20, 25);
  const Vec back{8, 11};
  shape wing;
  if (folded)
    wing.polygon({back, {4, 8}, {3, 16}, {7, 17}});
  else
    wing.polygon({back, {4, 8 - 5 * lift}, {0.5f, 10 - 7 * lift}, {3, 14 - 2 * lift}, {6, 15}});
  paintPart(c, wing, {0, 0, 0}, k.wing);
  shape body;
  body.ellipse(0, 0, 3.5f, 4.5f);
  body.rod({-1, 3}, {-2, 8}, 1.2f, 1).rod({1.5f, 3}, {2, 8}, 1.2f, 1);  // legs
  body.rod({-2.5f, 2}, {-7, 5}, 0.8f, 0.6f);                            // tail
  // Legs and tail belong to the body shape, so they tilt with it. The head is only shifted: a lean
  // of 25 moves it 1.25 pixels and the face a whole one.
  paintPart(c, body, {10, 13, lean}, k.hide);
  shape head;
  head.ellipse(0, 0, 3.6f, 3.3f);
  head.polygon({{-2.5f, -2}, {-3.5f, -6}, {-0.5f, -2.5f}}).polygon({{1, -2.5f}, {2.5f, -6}, {2.5f, -1.5f}});
  paintPart(c, head, {11.5f + lean / 20, 7.5f}, k.hide);
  c.draw(k.face, 12 + int(lean / 20), 7);
  shape arm;
  arm.rod({11, 11}, {15, 13 + lean / 30}, 1, 0.8f);
  paintPart(c, arm, {0, 0, 0}, k.hide);
  return c;
}

void sparkShot(Canvas& c, const Ramp& spark, int step) {
  shape star;
  // The middle step has longer rays, 4.5 against 3.5, and the last turns the cross by 45 degrees.
  const float r = 3.5f + (step % 2) * 1.0f;
  for (int i = 0; i < 4; ++i) {
    const float a = i * PI / 2 + (step == 2 ? PI / 4 : 0);
    star.rod({c.w / 2.f, 12}, {c.w / 2.f + std::cos(a) * r, 12 + std::sin(a) * r}, 1.3f, 0.5f);
  }
  star.ellipse(c.w / 2.f, 12, 1.8f, 1.8f);
  art::paint(c, star.cover(c.w, c.h), spark, art::Shade{true, false, 0, 3});
  // Rounding may leave the two halves unequal, and a bullet is tested with the unmirrored mask, so
  // they are made to match.
  symmetrise(c);
}

void drawLittleDevil(art::SheetBuilder& s, art::Context& ctx) {
  const devil_look k(ctx.grids("enemies/little_devil.grid"));
  s.frame(0) = devilFigure(k, 0, 0, true);
  for (int i = 0; i < 3; ++i) {
    s.frame(1 + i) = devilFigure(k, i == 1 ? -0.6f : 0.8f, 25, false);
    // Speed streaks behind the dart.
    for (int l = 0; l < 2; ++l)
      for (int x = 0; x < 3 + i; ++x) s.frame(1 + i).set(x, 15 + l * 3 + i % 2, k.smoke[3]);
  }
  const float beat[3] = {1, 0, -0.8f};
  for (int i = 0; i < 3; ++i) s.frame(4 + i) = devilFigure(k, beat[i], 0, false);
  // Each death frame erodes a fresh copy of this hovering body, not the previous frame's result,
  // with t going 1/3, 2/3, 1.
  const Canvas body = devilFigure(k, 0, 0, false);
  for (int i = 0; i < 3; ++i) {
    Canvas& c = s.frame(10 + i);
    const float t = (i + 1) / 3.f;
    smokePuff(c, k.smoke, {10, 12}, 4 + 3 * t, t * 0.9f, 950 + i);
    Canvas rest = body;
    erode(rest, t, 960 + i);
    c.draw(rest, 0, 0);
    if (i == 0) burst(c, k.spark, {10, 12}, 8, 0.3f, 6, 970);
  }
  for (int i = 0; i < 3; ++i) sparkShot(s.frame(38 + i), k.spark, i);
}

}  // namespace

// drawTurtle writes literal frame numbers, so they must be changed together with kTurtleUses.
ARTGEN_SHEET(artcat::kTurtleSheet, drawTurtle);
ARTGEN_SHEET(artcat::kLittleDevilSheet, drawLittleDevil);

}  // namespace enemy_art
