// Shared pieces of the enemy puppets: limb joints, the walk cycle's feet, and the effects
// several creatures share (earth they rise from, bursts, smoke).
#pragma once
#include "puppet.h"

namespace enemy_art {

// The knee or elbow of a two-part limb from `root` to `tip`, bent towards `bendSide`
// (+1: to the right of the line root->tip as seen on screen, -1: to the left).
Vec joint(Vec root, Vec tip, float upper, float lower, int bendSide);
Vec lerp(Vec a, Vec b, float t);
// A two-part limb (thigh and shin, upper arm and forearm) as one painted part.
void limb(Canvas& c, Vec root, Vec tip, float upper, float lower, int bend, float r0, float r1, const Ramp& r);
// The walk cycle's foot: phase 0..1 around the cycle, `stride` long, `lift` high, on `ground`.
Vec footAt(float phase, float centreX, float stride, float lift, float ground);

// A heap of broken earth on the ground row, `size` 0..1 from a crack to a full mound.
void earthMound(Canvas& c, const Ramp& earth, float centreX, int groundRow, float size, unsigned seed);
// Clods of earth thrown up and out; `t` 0..1 is their flight time.
void earthClods(Canvas& c, const Ramp& earth, float centreX, int groundRow, float t, unsigned seed);
// Shreds flying out from a point; `t` 0..1 from the hit to their fading.
void burst(Canvas& c, const Ramp& r, Vec centre, float radius, float t, int count, unsigned seed);
// A puff of smoke, `t` 0..1 from dense to gone.
void smokePuff(Canvas& c, const Ramp& smoke, Vec centre, float radius, float t, unsigned seed);
// Tongues of flame rising from a line of points (a burning back, a mouth): outer edge, then
// hotter layers inside. `phase` makes them flicker from frame to frame.
void flames(Canvas& c, const Ramp& fire, const std::vector<Vec>& roots, float height, float phase);
// A tumbling stone lent to the bullets, `step` turning it: centred on the bullet's anchor
// row (12) in the middle of the frame, its silhouette mirror-symmetric.
void stoneShot(Canvas& c, const Ramp& stone, int step, float size = 1);
// A flyer's death at time `t` (0..1): the body crumbles into grains and sinks a little while
// shreds of `shreds` fly out and a puff of `smoke` swells and fades.
void breakApart(Canvas& c, const Canvas& body, float t, const Ramp& shreds, const Ramp& smoke, Vec centre,
                unsigned seed);

}  // namespace enemy_art
