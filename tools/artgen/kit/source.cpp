/*
 * Parses two line-based text formats: character grids coloured through a legend, and records of
 * key=value fields. Both readers give up at the first malformed line with an error, so callers get
 * a complete result or none. Looking up a grid or record by name with [] throws when it is absent,
 * while RecordFile::find returns null. Field values stay text until an accessor converts them, so
 * a bad number shows up only on use.
 */
#include "kit/source.h"

#include <cstdlib>
#include <sstream>

namespace art {

namespace {

std::string trim(const std::string& s) {
  const size_t a = s.find_first_not_of(" \t"), b = s.find_last_not_of(" \t");
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// The whole text must be a number: "1.5x" leaves end at 'x' and fails. Empty text is refused
// first, because strtof would stop on its terminator and look like success.
bool parseNumber(const std::string& s, float& out) {
  if (s.empty()) return false;
  char* end = nullptr;
  out = std::strtof(s.c_str(), &end);
  return end && *end == 0;
}

}  // namespace

const Canvas& GridFile::operator[](const std::string& name) const {
  auto it = grids.find(name);
  if (it == grids.end()) throw common::source_error(path, 0, "has no grid called '" + name + "'");
  return it->second;
}

GridFile readGrids(const std::string& path) {
  GridFile f;
  f.path = path;
  const common::source_file source(path);
  std::string current;
  int start = 0;
  std::vector<std::string> rows;
  // A non-empty current means the reader is inside a grid, where each line is a row until "end". A
  // '#' there is a pixel character that needs a legend entry, not a comment.
  for (const common::source_line& line : source.all()) {
    const int ln = line.number;
    const std::string& raw = line.text;
    if (!current.empty()) {
      const std::string t = trim(raw);
      if (t == "end") {
        if (rows.empty()) throw common::source_error(path, start, "grid '" + current + "' has no rows");
        // Rows were held to the first row's length as they were read, so it gives the width for
        // all.
        Canvas c(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
        for (size_t y = 0; y < rows.size(); ++y)
          for (size_t x = 0; x < rows[y].size(); ++x) {
            const char ch = rows[y][x];
            // The lookup cannot miss, since each row was checked against the legend when read. A
            // colour must therefore be defined above the grids that use it.
            if (ch != '.') c.set(static_cast<int>(x), static_cast<int>(y), f.legend.at(ch));
          }
        f.grids[current] = c;
        f.lineOf[current] = start;
        current.clear();
        rows.clear();
        continue;
      }
      if (!rows.empty() && t.size() != rows[0].size())
        throw common::source_error(path, ln,
                                   "row of grid '" + current + "' is " + std::to_string(t.size()) +
                                       " wide, the grid's first row is " + std::to_string(rows[0].size()));
      for (char ch : t)
        if (ch != '.' && !f.legend.count(ch))
          throw common::source_error(path, ln, std::string("character '") + ch + "' is not in the legend");
      if (t.empty())
        throw common::source_error(path, ln, "empty row inside grid '" + current + "' (close it with 'end')");
      rows.push_back(t);
      continue;
    }
    const std::string t = trim(raw);
    if (t.empty() || t[0] == '#') continue;
    std::istringstream ss(t);
    std::string word;
    ss >> word;
    if (word == "colour") {
      std::string ch;
      int r = -1, g = -1, b = -1;
      ss >> ch >> r >> g >> b;
      // The stream is in a failed state when a value is missing or not a number. The '.' is
      // refused because it marks clear pixels.
      if (ch.size() != 1 || ch == "." || !ss || r < 0 || g < 0 || b < 0 || r > 255 || g > 255 || b > 255)
        throw common::source_error(path, ln, "expected 'colour <char> <red> <green> <blue>' with values 0 to 255");
      f.legend[ch[0]] = rgb(r, g, b);
    } else if (word == "grid") {
      ss >> current;
      if (current.empty()) throw common::source_error(path, ln, "expected 'grid <name>'");
      if (f.grids.count(current)) throw common::source_error(path, ln, "grid '" + current + "' is defined twice");
      start = ln;
    } else {
      throw common::source_error(path, ln, "expected 'colour', 'grid' or a comment, found '" + word + "'");
    }
  }
  // The error points at the line that opened the grid, not at the end of the file.
  if (!current.empty()) throw common::source_error(path, start, "grid '" + current + "' has no 'end'");
  return f;
}

float Record::num(const std::string& key) const {
  auto it = fields.find(key);
  // it->second is read next, so fail must not return.
  if (it == fields.end()) fail("record '" + name + "' has no field '" + key + "'");
  float v;
  if (!parseNumber(it->second, v)) fail("field '" + key + "' of '" + name + "' is not a number: '" + it->second + "'");
  return v;
}

// The fallback covers only an absent field; a malformed one still fails.
float Record::num(const std::string& key, float fallback) const { return has(key) ? num(key) : fallback; }

int Record::integer(const std::string& key) const {
  const float v = num(key);
  // The cast to int drops the fraction: 12.0 comes back equal and passes, 12.5 turns into 12 and
  // fails.
  if (v != static_cast<float>(static_cast<int>(v))) fail("field '" + key + "' of '" + name + "' is not a whole number");
  return static_cast<int>(v);
}

int Record::integer(const std::string& key, int fallback) const { return has(key) ? integer(key) : fallback; }

std::string Record::text(const std::string& key, const std::string& fallback) const {
  auto it = fields.find(key);
  return it == fields.end() ? fallback : it->second;
}

// The pointer leads into records, so it is good only until that vector changes.
const Record* RecordFile::find(const std::string& name) const {
  for (const Record& r : records)
    if (r.name == name) return &r;
  return nullptr;
}

const Record& RecordFile::operator[](const std::string& name) const {
  const Record* r = find(name);
  if (!r) throw common::source_error(path, 0, "has no record called '" + name + "'");
  return *r;
}

RecordFile readRecords(const std::string& path) {
  RecordFile f;
  f.path = path;
  const common::source_file source(path);
  for (const common::source_line& line : source.lines()) {
    Record r;
    // File and line are set before the first possible fail, so that the error can name them.
    r.file = path;
    r.line = line.number;
    r.name = line.words[0];
    if (r.name.find('=') != std::string::npos) r.fail("a record starts with its name, found '" + r.name + "'");
    for (size_t i = 1; i < line.words.size(); ++i) {
      const std::string& field = line.words[i];
      const size_t eq = field.find('=');
      // The first '=' splits the field, so "a=b=c" is key a with value "b=c". An empty key or
      // value is refused.
      if (eq == std::string::npos || eq == 0 || eq + 1 == field.size())
        r.fail("expected key=value, found '" + field + "'");
      const std::string key = field.substr(0, eq);
      if (r.fields.count(key)) r.fail("field '" + key + "' is given twice");
      r.fields[key] = field.substr(eq + 1);
    }
    // This must come before the push, or the record would find itself.
    if (f.find(r.name)) r.fail("record '" + r.name + "' is defined twice");
    f.records.push_back(r);
  }
  return f;
}

}  // namespace art
