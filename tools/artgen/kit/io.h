// Writing pictures: 24-bit BMP for the game (clear pixels as magenta or black), PNG for
// review pictures.
#pragma once
#include <string>

#include "kit/canvas.h"

namespace art {

void writeBmp(const std::string& path, const Canvas& c, Colour clearAs = MAGENTA);
void writePng(const std::string& path, const Canvas& c, Colour clearAs = rgb(0, 0, 0));

}  // namespace art
