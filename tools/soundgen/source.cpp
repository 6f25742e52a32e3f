/*
 * Splits a text source into numbered lines of words and turns single words into checked numbers
 * and options. Both constructors end in split, which alone fills the list of lines. A word or
 * value that breaks a rule goes through fail, which throws, so callers never receive a bad value.
 */
#include "source.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace soundgen {

SourceFile::SourceFile(const std::string& path) : file(path) {
  std::ifstream in(path);
  if (!in) throw SourceError(path + ": cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  split(text.str());
}

SourceFile::SourceFile(const std::string& path, const std::string& text) : file(path) { split(text); }

void SourceFile::split(const std::string& text) {
  std::istringstream in(text);
  std::string raw;
  for (int number = 1; std::getline(in, raw); ++number) {
    std::istringstream words(raw);
    SourceLine line{number, {}};
    // A comment word ends the line. Lines left without words are dropped but still counted, so
    // every stored line has a words[0] and its true number.
    for (std::string word; words >> word && word[0] != '#';) line.words.push_back(word);
    if (!line.words.empty()) content.push_back(line);
  }
}

void SourceFile::fail(int line, const std::string& problem) const {
  throw SourceError(file + ":" + std::to_string(line) + ": " + problem);
}

double SourceFile::number(int line, const std::string& text, const std::string& what) const {
  // A success leaves errno as it was, so an old error must be cleared first. Below, *end catches
  // trailing text as in "12x", and isfinite catches "inf" and "nan", which strtod accepts.
  errno = 0;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (text.empty() || *end != '\0' || errno != 0 || !std::isfinite(value))
    fail(line, what + " must be a number, not '" + text + "'");
  return value;
}

int SourceFile::integer(int line, const std::string& text, const std::string& what, int low,
                        int high) const {
  const double value = number(line, text, what);
  // The range is tested before the cast, because converting a double that does not fit an int is
  // undefined. "4.0" passes as 4.
  if (value != std::floor(value) || value < low || value > high)
    fail(line, what + " must be a whole number from " + std::to_string(low) + " to " +
                   std::to_string(high) + ", not '" + text + "'");
  return static_cast<int>(value);
}

std::map<std::string, std::string> SourceFile::options(const SourceLine& line, size_t first,
                                                       const std::vector<std::string>& allowed) const {
  std::map<std::string, std::string> result;
  for (size_t i = first; i < line.words.size(); ++i) {
    const std::string& word = line.words[i];
    const size_t equals = word.find('=');
    // Refuses "pan", "=3" and "pan=" alike; a second '=' becomes part of the value.
    if (equals == std::string::npos || equals == 0 || equals + 1 == word.size())
      fail(line.number, "expected key=value, not '" + word + "'");
    const std::string key = word.substr(0, equals);
    if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
      fail(line.number, "unknown setting '" + key + "'");
    if (!result.emplace(key, word.substr(equals + 1)).second)
      fail(line.number, "'" + key + "' is given twice");
  }
  return result;
}

}  // namespace soundgen
