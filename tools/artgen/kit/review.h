// Review pictures (not part of the data tree): one contact sheet per sheet with its frames
// enlarged and numbered, and a strip of sample scenes with every kind on a piece of ground.
#pragma once
#include <string>
#include <vector>

#include "kit/canvas.h"
#include "kit/sheet.h"

namespace art {

Canvas contactSheet(const SheetBuilder& sheet, int zoom = 3);
Canvas sampleScenes(const std::vector<const SheetBuilder*>& sheets);
// Digits and capitals in a 3x5 font (for labels on review pictures).
void tinyText(Canvas& c, int x, int y, const std::string& text, Colour col);

}  // namespace art
