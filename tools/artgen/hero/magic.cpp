// The magic sheet.
#include "catalog/hero.h"
#include "kit/kit.h"

namespace {
void drawMagic(art::SheetBuilder& s, art::Context&) { art::drawPlaceholders(s, art::rgb(150, 160, 180)); }
}  // namespace

ARTGEN_SHEET(artcat::kMagicSheet, drawMagic);
