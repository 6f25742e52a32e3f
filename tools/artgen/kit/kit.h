// The artwork kit: everything a sheet's drawing code needs, in one include.
//
// How to add a sheet
// ------------------
// 1. Describe it in the frame-usage catalogue (catalog/usage.h has the types): its class
//    name, data path, grid and frame size (the sheet-geometry table of the design), draw
//    offset, and one FrameUse entry per frame range saying what the frames are for. The hero's
//    sheets are in catalog/hero.h; enemy sheets go in catalog/enemies.h (or one header per
//    kind under enemies/). Frames that no entry names are written magenta. Use::Ground means
//    "stands on the ground": the generator and the tests check that the lowest solid pixel of
//    such a frame is on the feet row (draw offset dy + 32).
// 2. Write one .cpp (for enemies: tools/artgen/enemies/<kind>.cpp) with a drawing function
//        void drawZombie(art::SheetBuilder& s, art::Context& ctx) { ... s.frame(i) ... }
//    and register it at file scope:
//        ARTGEN_SHEET(artcat::kZombieSheet, drawZombie);
//    Every .cpp under tools/artgen/ is built into the generator automatically (re-run cmake
//    after adding a file; the glob re-checks on every build).
// 3. Draw each frame facing right on s.frame(i), a canvas of the frame size whose pixels
//    start clear. s.anchorX()/anchorY() give the anchor, s.feetRow() the ground line.
//    Tools: Mask shapes (ellipse, capsule, polygon, rect) painted with paint(canvas, mask,
//    ramp) for outline + light from the upper left; makeRamp(base) for a material's shades;
//    Figure for posed bodies built from parts back to front; Canvas::swap for palette swaps;
//    readGrids/ctx.grids("enemies/zombie.grid") for hand-drawn pixel grids with a legend;
//    ctx.records("enemies/zombie_poses.txt") for pose tables; Rng for deterministic noise.
// 4. Hand-editable sources (grids, palettes, pose tables) live in assets/art/ (enemies in
//    assets/art/enemies/); a malformed one fails the build with "file:line: message".
// 5. Build: the data step writes data/... and review pictures to build/run/review/: a
//    contact sheet <name>.png per sheet (frames at 3x, index under each, feet row dotted,
//    anchor in yellow) and scenes.png with every kind on a strip of ground at 1x and 2x.
//    Run one sheet alone with: build/tools/artgen/artgen assets/art /tmp/review zombie
//    (from build/run). Whole pictures (not sheets) use ARTGEN_PICTURE / ARTGEN_SPRITE.
#pragma once
#include "catalog/usage.h"
#include "kit/canvas.h"
#include "kit/figure.h"
#include "kit/sheet.h"
#include "kit/source.h"

namespace art {

// Fills every frame that the catalogue names with a plain marker (a box on the feet row for
// Ground frames, a centred disc otherwise), so that a new sheet is valid before it is drawn.
void drawPlaceholders(SheetBuilder& s, Colour base);

}  // namespace art
