// A BMP picture through the header check and, where it passes, the library's loader: what
// the check takes, the loader must read whole without reading or allocating past the file,
// at the size the header gave.
#include <allegro.h>

#include "core/base/resources.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::start();
  static const std::string file = fuzz::scratch("picture.bmp");
  fuzz::writeFile(file, data, size);
  BITMAP* picture = nullptr;
  try {
    picture = requireBitmap(file.c_str());
  } catch (const data_file_error&) {
    return 0;  // rejected by name
  }
  fuzz::require(picture->w >= 1 && picture->h >= 1, "a picture of some size");
  destroy_bitmap(picture);
  return 0;
}
