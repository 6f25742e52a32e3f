// Drawings of the hero's weapons, shared by the weapon sheet and the weapon pick-ups. Forward
// pictures are centred on (kCx, kCy), the hand's height when thrown (a throw starts 4 pixels
// above the hero's anchor); up and down ones are the same pictures turned.
#pragma once
#include "kit/kit.h"

namespace hero {

const int kCx = 23, kCy = 28;

struct Mats {
  art::Ramp wood, blade, gold, fire, blue, bomb, steel;
};
Mats matsOf(art::Context& ctx);

art::Canvas turned(const art::Canvas& fwd, int d);  // d: 0 forward, 1 up, 2 down
void trail(art::Canvas& c, int x0, int x1, int y, int thick, art::Colour a, art::Colour b);
art::Canvas lance(const Mats& m, bool powered);
art::Canvas dagger(const Mats& m, bool powered);
void axe(art::Canvas& c, const Mats& m, float deg);
void sword(art::Canvas& c, const Mats& m, art::Vec hilt, float deg, float arcFrom, float len);
art::Canvas crescent(const Mats& m, float squash);
art::Canvas star(const Mats& m, bool powered, float trailSlope);
void bomb(art::Canvas& c, const Mats& m, art::Vec ctr, float r, float fuseDeg, bool powered, int phase);
void flames(art::Canvas& c, const Mats& m, int cx, int halfW, float height, uint32_t seed, int ground);
void burst(art::Canvas& c, art::Vec ctr, float r, int rays, art::Colour core, art::Colour edge, float turn);

}  // namespace hero
