// The osd sheet.
#include "catalog/hero.h"
#include "kit/kit.h"

namespace {
void drawOsd(art::SheetBuilder& s, art::Context&) { art::drawPlaceholders(s, art::rgb(150, 160, 180)); }
}  // namespace

ARTGEN_SHEET(artcat::kOsdSheet, drawOsd);
