// The sheet and frame table of the moving platforms and chests: data/obj/mobile/.
#pragma once
#include <string>

namespace stagec {

// Writes mobile.bmp (22 x 3 frames of 48 x 54) and mobile.dat into `dir`.
void writeMobile(const std::string& dir);

}  // namespace stagec
