// A WAV sample through the header check and, where it passes, the library's loader: what
// the check takes is a sample of the effects' rate, mono or stereo, 8 or 16 bits, read
// without allocating past the file (a flipped length byte asked for 4 GB).
#include <allegro.h>

#include "core/base/data_files.h"
#include "core/base/resources.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::start();
  static const std::string file = fuzz::scratch("sound.wav");
  fuzz::writeFile(file, data, size);
  SAMPLE* sample = nullptr;
  try {
    sample = requireSample(file.c_str());
  } catch (const data_file_error&) {
    return 0;  // rejected by name
  }
  fuzz::require(sample->freq == data_files::EFFECT_RATE, "the effects' rate");
  fuzz::require(sample->bits == 8 || sample->bits == 16, "8 or 16 bits");
  fuzz::require(sample->len > 0 && sample->len * (sample->bits / 8) * (sample->stereo ? 2 : 1) <= size,
                "samples that were in the file");
  destroy_sample(sample);
  return 0;
}
