/*
 * Builds the whole sound in memory, a 44-byte header and then two bytes per sample, and hands it
 * to writeFile in one call.
 */
#include "wav.h"

#include <algorithm>
#include <cmath>

#include "common/bytes.h"

namespace soundgen {

using namespace common;

void writeWav(const std::string& path, const std::vector<float>& samples, int rate) {
  const uint32_t dataSize = static_cast<uint32_t>(samples.size() * 2);
  Bytes out;
  putText(out, "RIFF");
  putLittle(out, 36 + dataSize, 4);
  putText(out, "WAVEfmt ");
  putLittle(out, 16, 4);
  putLittle(out, 1, 2);  // PCM
  putLittle(out, 1, 2);  // mono
  putLittle(out, static_cast<uint32_t>(rate), 4);
  putLittle(out, static_cast<uint32_t>(rate * 2), 4);
  putLittle(out, 2, 2);
  putLittle(out, 16, 2);
  putText(out, "data");
  putLittle(out, dataSize, 4);
  for (float s : samples) {
    // The clamp must come before the cast: louder samples would wrap to the opposite sign. 1.0
    // becomes 32767 and -1.0 becomes -32767.
    const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    putLittle(out, static_cast<uint32_t>(static_cast<int16_t>(v)), 2);
  }
  writeFile(path, out);
}

}  // namespace soundgen
