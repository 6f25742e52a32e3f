// Building binary files byte by byte, and writing them out.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

using Bytes = std::vector<uint8_t>;

void putLittle(Bytes& out, uint32_t value, int size);
void putBig(Bytes& out, uint32_t value, int size);
void putText(Bytes& out, const std::string& text);
// Writes the bytes; a failure throws std::runtime_error naming the file.
void writeFile(const std::string& path, const Bytes& bytes);

}  // namespace soundgen
