/*
 * Appends numbers and text to a growing byte vector, low or high byte first, and writes the
 * finished vector to a file.
 */
#include "bytes.h"

#include <fstream>
#include <stdexcept>

namespace soundgen {

void putLittle(Bytes& out, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void putBig(Bytes& out, uint32_t value, int size) {
  for (int i = size - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void putText(Bytes& out, const std::string& text) { out.insert(out.end(), text.begin(), text.end()); }

void writeFile(const std::string& path, const Bytes& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Flushing here brings out a late write error; a failed open shows too.
  if (!out.flush()) throw std::runtime_error(path + ": cannot be written");
}

}  // namespace soundgen
