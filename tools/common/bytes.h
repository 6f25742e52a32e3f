// Building binary files byte by byte, and writing whole files.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace common {

using Bytes = std::vector<uint8_t>;

// `size` bytes of `value`, lowest first (little) or highest first (big).
void putLittle(Bytes& out, uint32_t value, int size);
void putBig(Bytes& out, uint32_t value, int size);
void putText(Bytes& out, const std::string& text);
// Writes the whole file; a failure throws std::runtime_error naming the file.
void writeFile(const std::string& path, const Bytes& bytes);
void writeFile(const std::string& path, const std::string& text);

}  // namespace common
