// Scenery shared by the whole-screen pictures: a night sky with stars and moon, hills,
// a castle, graves, dead trees, and the game's name in gold letters.
#pragma once
#include "kit/kit.h"

namespace screens {

void nightSky(art::Canvas& c, int x, int y, int w, int h, uint32_t seed);
void moon(art::Canvas& c, int cx, int cy, int r);
// A range of hills whose top runs near baseY, filled to the bottom of the canvas.
void hills(art::Canvas& c, int baseY, int amplitude, float period, art::Colour col, uint32_t seed);
void castle(art::Canvas& c, int x, int groundY, int scale, art::Colour body, art::Colour window);
void grave(art::Canvas& c, int x, int groundY, int kind, art::Colour col);
void deadTree(art::Canvas& c, int x, int groundY, int height, art::Colour col, uint32_t seed);
// The word VEXMIRE from assets/art/screens/title.grid, enlarged by zoom, at (x, y); returns
// the width drawn. wordWidth tells the width beforehand.
int title(art::Canvas& c, art::Context& ctx, int x, int y, int zoom);
int titleWidth(art::Context& ctx, int zoom);

}  // namespace screens
