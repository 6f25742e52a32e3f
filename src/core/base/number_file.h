// The whitespace-separated numbers of one text data file (stage files, the moving-platform
// table). Data files are untrusted: anything missing, cut short, not a number, out of range
// or left over is rejected with a data_file_error naming the file and the line.
#pragma once
#include <string>
#include <string_view>

class number_file {
 public:
  explicit number_file(const char* name);

  int next();
  // A hexadecimal number (tile numbers).
  int nextHex();
  // A number that must lie within lo to hi; `what` names it in the message ("a tile height").
  int nextIn(int lo, int hi, const char* what);
  // The file must hold nothing more.
  void expectEnd();
  // Rejects the file; the message names the line of the last word read.
  [[noreturn]] void reject(const char* format, ...);

 private:
  // The next word, or an empty one at the end of the file: a view of the text, as a stage
  // file of some 17 000 numbers is read word by word.
  std::string_view word();
  int parse(std::string_view w, int base);

  std::string name;
  std::string text;
  size_t at = 0;
  int line = 1;
  int wordLine = 1;  // where the last word stands; at the end, the last line with one
};
