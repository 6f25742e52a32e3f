/*
 * Appends numbers and text to a byte buffer, in a byte order that does not depend on the machine,
 * and writes finished contents to disk.
 */
#include "bytes.h"

#include <fstream>
#include <stdexcept>

namespace common {

// Keeps the low size bytes, with size from 1 to 4: 0x1234 with size 2 gives 34 12.
void putLittle(Bytes& out, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void putBig(Bytes& out, uint32_t value, int size) {
  for (int i = size - 1; i >= 0; --i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void putText(Bytes& out, const std::string& text) { out.insert(out.end(), text.begin(), text.end()); }

namespace {

void writeRaw(const std::string& path, const char* data, size_t size) {
  std::ofstream out(path, std::ios::binary);
  out.write(data, static_cast<std::streamsize>(size));
  // A failed open or write leaves the stream in a failed state, so this one check after the flush
  // covers all three.
  if (!out.flush()) throw std::runtime_error(path + ": cannot be written");
}

}  // namespace

void writeFile(const std::string& path, const Bytes& bytes) {
  writeRaw(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void writeFile(const std::string& path, const std::string& text) { writeRaw(path, text.data(), text.size()); }

}  // namespace common
