// Writing samples as a 16-bit mono PCM WAV file, the plainest form Allegro's loader reads.
#pragma once
#include <string>
#include <vector>

namespace soundgen {

void writeWav(const std::string& path, const std::vector<float>& samples, int rate);

}  // namespace soundgen
