/*
 * Turns text into numbered lines of words and checks the values taken from them. Both constructors
 * feed `split`, which fills the two line lists once; `number`, `integer` and `options` then check
 * words the caller passes in with their line number. Every complaint ends as a thrown
 * `source_error`, so a value that is returned has passed its checks.
 */
#include "source.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace common {

namespace {

std::string located(const std::string& file, int line, const std::string& problem) {
  return line > 0 ? file + ":" + std::to_string(line) + ": " + problem : file + ": " + problem;
}

}  // namespace

source_error::source_error(const std::string& file, int line, const std::string& problem)
    : std::runtime_error(located(file, line, problem)) {}

void fail(const std::string& file, int line, const std::string& problem) { throw source_error(file, line, problem); }

source_file::source_file(const std::string& path) : file(path) {
  std::ifstream in(path);
  if (!in) common::fail(path, 0, "cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  split(text.str());
}

source_file::source_file(const std::string& path, const std::string& text) : file(path) { split(text); }

void source_file::split(const std::string& text) {
  std::istringstream in(text);
  std::string raw;
  for (int number = 1; std::getline(in, raw); ++number) {
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::istringstream words(raw);
    source_line line{number, raw, {}};
    // Only a '#' at the start of a word ends the line: "c#4 three # rest" gives "c#4" and "three".
    for (std::string word; words >> word && word[0] != '#';) line.words.push_back(word);
    content.push_back(line);
    if (!line.words.empty()) statements.push_back(line);
  }
}

void source_file::fail(int line, const std::string& problem) const { common::fail(file, line, problem); }

double source_file::number(int line, const std::string& text, const std::string& what) const {
  // strtod reports a number out of range through errno but never clears it, so an old error would
  // otherwise count against this text.
  errno = 0;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  // Empty text needs its own test, as `end` would point at the terminator there too. `*end`
  // catches leftovers such as "12px", and isfinite catches "inf" and "nan", which strtod accepts.
  if (text.empty() || *end != '\0' || errno != 0 || !std::isfinite(value))
    fail(line, what + " must be a number, not '" + text + "'");
  return value;
}

int source_file::integer(int line, const std::string& text, const std::string& what, int low, int high) const {
  const double value = number(line, text, what);
  // Read as a double, so "1e2" passes as 100 while "2.5" fails. The range is checked before the
  // cast, which is undefined for values an int cannot hold.
  if (value != std::floor(value) || value < low || value > high)
    fail(line, what + " must be a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
                   ", not '" + text + "'");
  return static_cast<int>(value);
}

std::map<std::string, std::string> source_file::options(const source_line& line, size_t first,
                                                        const std::vector<std::string>& allowed) const {
  std::map<std::string, std::string> result;
  for (size_t i = first; i < line.words.size(); ++i) {
    const std::string& word = line.words[i];
    const size_t equals = word.find('=');
    // The first '=' divides the word, so "a=b=c" gives key "a" and value "b=c"; "=b" and "a=" are
    // both refused.
    if (equals == std::string::npos || equals == 0 || equals + 1 == word.size())
      fail(line.number, "expected key=value, not '" + word + "'");
    const std::string key = word.substr(0, equals);
    if (!allowed.empty() && std::find(allowed.begin(), allowed.end(), key) == allowed.end())
      fail(line.number, "unknown setting '" + key + "'");
    if (!result.emplace(key, word.substr(equals + 1)).second) fail(line.number, "'" + key + "' is given twice");
  }
  return result;
}

}  // namespace common
