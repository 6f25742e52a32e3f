#include "core/base/number_file.h"

#include <cctype>
#include <charconv>
#include <cstdarg>
#include <cstdio>

#include "core/base/resources.h"

number_file::number_file(const char* fileName) : name(fileName) {
  requireRegularFile(fileName);
  FILE* f = fopen(fileName, "rb");
  if (!f) dataFileError(fileName, "is missing or unreadable");
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
  fclose(f);
}

std::string_view number_file::word() {
  for (; at < text.size() && isspace(static_cast<unsigned char>(text[at])); ++at)
    if (text[at] == '\n') ++line;
  const size_t start = at;
  if (start < text.size()) wordLine = line;
  while (at < text.size() && !isspace(static_cast<unsigned char>(text[at]))) ++at;
  return std::string_view(text).substr(start, at - start);
}

int number_file::parse(std::string_view w, int base) {
  if (w.empty()) reject("ends early");
  // Only digits, and a minus on a decimal number: the whole word is the number, and a
  // hexadecimal one (a tile) has no sign.
  const size_t sign = base == 10 && w[0] == '-' ? 1 : 0;
  bool digits = w.size() > sign;
  for (size_t i = sign; i < w.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(w[i]);
    digits = digits && (base == 16 ? isxdigit(c) : isdigit(c));
  }
  const int shown = static_cast<int>(w.size() < 20 ? w.size() : 20);  // of a word in a message
  if (!digits) reject("holds '%.*s', which is not a number", shown, w.data());
  // Written as the generators write numbers: no leading zero, no "-0". A flipped bit that
  // turns "-1" into "-0" or "19" into "09" is damage, not another value.
  if (w[sign] == '0' && w.size() > sign + 1) reject("holds '%.*s', a number with a leading zero", shown, w.data());
  if (sign && w == "-0") reject("holds '-0', which no generator writes");
  int v = 0;
  if (std::from_chars(w.data(), w.data() + w.size(), v, base).ec != std::errc())
    reject("holds %.*s, too large a number", shown, w.data());
  return v;
}

int number_file::next() { return parse(word(), 10); }

int number_file::nextHex() { return parse(word(), 16); }

int number_file::nextIn(int lo, int hi, const char* what) {
  const int v = next();
  if (v < lo || v > hi) reject("has %s %d, outside %d to %d", what, v, lo, hi);
  return v;
}

void number_file::expectEnd() {
  const std::string_view rest = word();
  if (!rest.empty()) reject("holds more than it should, from '%.*s' on", static_cast<int>(rest.size() < 20 ? rest.size() : 20), rest.data());
}

void number_file::reject(const char* format, ...) {
  char problem[200];
  va_list args;
  va_start(args, format);
  vsnprintf(problem, sizeof problem, format, args);
  va_end(args);
  dataFileError(name.c_str(), ("line " + std::to_string(wordLine) + ": " + problem).c_str());
}
