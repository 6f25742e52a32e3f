// Falling blade: a heavy blade on a chain, drawn with its edge on the feet row, where it
// strikes the floor at the bottom of its drop.
#include "catalog.h"
#include "puppet.h"

namespace enemy_art {

namespace {

const int EDGE = 44;  // the floor at the bottom of a drop

void chain(Canvas& c, const Ramp& iron, int bottom) {
  for (int y = -2, i = 0; y < bottom; y += 4, ++i) {
    shape link;
    if (i % 2 == 0)
      link.ellipse(23, y + 2.5f, 2.2f, 3.2f).ellipse(23, y + 2.5f, 0.9f, 1.8f, true);
    else
      link.box(22, y + 0.5f, 24, y + 4.5f);
    paintPart(c, link, iron);
  }
}

// A crescent axe head with its socket.
void crescent(Canvas& c, const art::GridFile& g) {
  const Ramp steel = rampOf(g, "steel");
  chain(c, rampOf(g, "iron"), 26);
  shape head;
  head.ellipse(23, 33, 15, 12).ellipse(23, 22, 15, 9.5f, true).box(0, EDGE + 1, 46, 46, true);
  paintPart(c, head, steel);
  shape socket;
  socket.box(19.5f, 25, 26.5f, 33).ellipse(23, 25, 3.5f, 2.5f);
  paintPart(c, socket, rampOf(g, "iron"));
  c.draw(g["glint"], 12, 34);
  c.draw(g["glint"], 30, 35);
}

// A square cleaver hung from two chains' join, stained at the edge.
void cleaver(Canvas& c, const art::GridFile& g) {
  chain(c, rampOf(g, "iron"), 22);
  shape head;
  head.polygon({{9, 22}, {37, 22}, {38, EDGE + 1.f}, {8, EDGE + 1.f}});
  head.ellipse(23, 29, 3, 3, true);  // the hanging hole
  paintPart(c, head, rampOf(g, "bronze"));
  shape spine;
  spine.box(8, 21, 38, 25);
  paintPart(c, spine, rampOf(g, "iron"));
  c.draw(g["stain"], 12, 42);
  c.draw(g["stain"], 27, 42);
  c.draw(g["glint"], 13, 28);
}

void drawBlade(art::SheetBuilder& s, art::Context& ctx) {
  const art::GridFile& g = ctx.grids("enemies/blade.grid");
  crescent(s.frame(0), g);
  cleaver(s.frame(1), g);
}

}  // namespace

ARTGEN_SHEET(artcat::kBladeSheet, drawBlade);

}  // namespace enemy_art
