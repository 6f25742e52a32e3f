// Hand-editable sources under assets/art/: pixel grids with a colour legend, and record
// tables (pose tables, layouts). A malformed source stops the generator with a message that
// names the file and the line.
//
// Grid file (.grid):
//   # comment
//   colour K 20 16 28        legend: one character, red green blue ('.' is always clear)
//   grid NAME                the rows follow, all of the same width, until "end"
//   ..KK..
//   end
//
// Record file (.txt):  one record a line, a name then key=value fields; '#' starts a comment.
//   walk1  hip=4 knee=-10 arm=20
#pragma once
#include <map>
#include <string>
#include <vector>

#include "common/source.h"
#include "kit/canvas.h"

namespace art {

// A fault in a source file is a common::source_error, reported as "file:line: message".

struct GridFile {
  std::string path;
  std::map<std::string, Canvas> grids;
  std::map<std::string, int> lineOf;  // where each grid starts
  std::map<char, Colour> legend;
  // The grid called name; a missing one is an error naming the file.
  const Canvas& operator[](const std::string& name) const;
};
GridFile readGrids(const std::string& path);

struct Record {
  std::string file;
  int line = 0;
  std::string name;
  std::map<std::string, std::string> fields;
  bool has(const std::string& key) const { return fields.count(key) != 0; }
  float num(const std::string& key) const;  // required number
  float num(const std::string& key, float fallback) const;
  int integer(const std::string& key) const;
  int integer(const std::string& key, int fallback) const;
  std::string text(const std::string& key, const std::string& fallback = "") const;
  [[noreturn]] void fail(const std::string& msg) const { throw common::source_error(file, line, msg); }
};
struct RecordFile {
  std::string path;
  std::vector<Record> records;
  const Record& operator[](const std::string& name) const;
  const Record* find(const std::string& name) const;
};
RecordFile readRecords(const std::string& path);

}  // namespace art
