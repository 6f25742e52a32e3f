// The patrolling boar.
#include <cmath>

#include "catalog.h"
#include "rig.h"

namespace enemy_art {

namespace {

const int GROUND = 50;

struct boar_look {
  Ramp hide, snout, tusk, stone;
  const Canvas& eye;
  explicit boar_look(const art::GridFile& g)
      : hide(rampOf(g, "hide")),
        snout(rampOf(g, "snout")),
        tusk(rampOf(g, "tusk")),
        stone(rampOf(g, "stone")),
        eye(g["eye"]) {}
};

struct boar_pose {
  Vec body{30, 35};
  float turn = 0;  // of the whole boar about its body
  float headTurn = 0;
  float phase = 0;  // trot
  float stride = 13;
  bool eyesShut = false;
};

// A point of the boar's body turned with it.
Vec onBody(const boar_pose& p, float x, float y) {
  const float a = p.turn * PI / 180;
  return {p.body.x + x * std::cos(a) - y * std::sin(a), p.body.y + x * std::sin(a) + y * std::cos(a)};
}

void boarLeg(Canvas& c, const boar_pose& p, float x, float phase, const Ramp& r) {
  const Vec hip = onBody(p, x, 3);
  Vec foot = footAt(phase, hip.x, p.stride, 4, GROUND - 2.f);
  if (std::fabs(p.turn) > 20) foot = onBody(p, x + 2, 13);
  shape leg;
  leg.rod(hip, lerp(hip, foot, 0.5f), 3.2f, 2.4f).rod(lerp(hip, foot, 0.5f), foot, 2.4f, 1.8f);
  leg.box(foot.x - 1.8f, foot.y, foot.x + 2.2f, foot.y + 2.6f);  // hoof
  paintPart(c, leg, r);
}

Canvas boarFigure(const boar_look& k, const boar_pose& p) {
  Canvas c(67, 53);
  const Ramp far = farSide(k.hide);
  boarLeg(c, p, 9, p.phase + 0.5f, far);
  boarLeg(c, p, -11, p.phase, far);
  // Curled tail.
  shape tail;
  const Vec t0 = onBody(p, -17, -3);
  tail.rod(t0, {t0.x - 3, t0.y - 2}, 1.1f, 0.9f).rod({t0.x - 3, t0.y - 2}, {t0.x - 2, t0.y - 5}, 0.9f, 0.8f);
  paintPart(c, tail, k.hide);
  // Body with a bristling ridge along the back.
  shape body;
  body.ellipse(0, 0, 17, 9.5f).ellipse(6, -2, 11, 9);
  for (int i = 0; i < 7; ++i) {
    const float x = -12 + i * 4.f;
    body.polygon({{x - 2, -7.5f}, {x + 1, -13.f + (i % 2)}, {x + 2.5f, -7.5f}});
  }
  paintPart(c, body, {p.body.x, p.body.y, p.turn}, k.hide);
  // Head: a heavy wedge ending in the snout, with tusk and ear.
  const Vec neck = onBody(p, 15, -1);
  shape head;
  head.polygon({{-5, -8}, {8, -4}, {12, 2}, {8, 6}, {-4, 7}}).ellipse(0, 0, 6.5f, 7);
  head.polygon({{-3, -7}, {-6, -13}, {1, -8}});  // ear
  paintPart(c, head, {neck.x, neck.y, p.turn + p.headTurn}, k.hide);
  const float a = (p.turn + p.headTurn) * PI / 180;
  auto onHead = [&](float x, float y) {
    return Vec{neck.x + x * std::cos(a) - y * std::sin(a), neck.y + x * std::sin(a) + y * std::cos(a)};
  };
  shape snout;
  snout.ellipse(0, 0, 2.6f, 3.2f);
  paintPart(c, snout, {onHead(12, 2).x, onHead(12, 2).y, p.turn + p.headTurn}, k.snout);
  const Vec eye = onHead(2, -3);
  if (p.eyesShut) {
    c.set(int(eye.x), int(eye.y), k.hide[0]);
    c.set(int(eye.x) + 1, int(eye.y), k.hide[0]);
  } else {
    c.draw(k.eye, int(eye.x), int(eye.y));
  }
  boarLeg(c, p, 11, p.phase, k.hide);
  boarLeg(c, p, -9, p.phase + 0.5f, k.hide);
  shape tusk;  // curving up past the snout
  tusk.polygon({{-1, 1}, {2, -1}, {5, -6}, {3, 1.5f}});
  paintPart(c, tusk, {onHead(9, 4).x, onHead(9, 4).y, p.turn + p.headTurn}, k.tusk);
  clipBelow(c, GROUND);
  standOn(c, GROUND);
  return c;
}

void drawPork(art::SheetBuilder& s, art::Context& ctx) {
  const boar_look k(ctx.grids("enemies/pork.grid"));
  for (int i = 0; i < 4; ++i) {
    boar_pose p;
    p.phase = i / 4.f + 0.125f;
    p.body.y -= std::fabs(std::sin(p.phase * 2 * PI)) * 1;
    p.headTurn = std::sin(p.phase * 2 * PI) * 3;
    s.frame(1 + i) = boarFigure(k, p);
  }
  // Recoil: rears back with the head thrown up, squealing.
  boar_pose recoil;
  recoil.turn = -12;
  recoil.headTurn = -18;
  recoil.stride = 3;
  recoil.eyesShut = true;
  s.frame(9) = boarFigure(k, recoil);
  // Death: topples onto its side, then breaks into a heap of bristles and bones.
  for (int i = 0; i < 6; ++i) {
    const float t = (i + 1) / 6.f;
    boar_pose p;
    p.turn = -std::min(1.f, t * 2) * 30;  // rolls back onto its haunches, legs folding
    p.headTurn = 20 * t;
    p.eyesShut = true;
    Canvas body = boarFigure(k, p);
    if (i >= 2) erode(body, (i - 1) * 0.2f, 1000 + i);
    Canvas& c = s.frame(10 + i);
    shape heap;
    heap.ellipse(32, GROUND + 1, 14 - 6 * t, 3).box(0, GROUND + 1, 67, 53, true);
    paintPart(c, heap, k.hide);
    c.draw(body, 0, 0);
    clipBelow(c, GROUND);
  }
  for (int i = 0; i < 3; ++i) stoneShot(s.frame(38 + i), k.stone, i, 0.8f);
}

}  // namespace

ARTGEN_SHEET(artcat::kPorkSheet, drawPork);

}  // namespace enemy_art
