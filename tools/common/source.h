// Reading the hand-written sources under assets/: lines numbered from 1 and split into
// words, with every complaint naming the file and the line so that a typo is quick to find.
#pragma once
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace common {

// A fault in a source file; what() reads "file:line: problem" ("file: problem" for the
// file as a whole, line 0).
struct source_error : std::runtime_error {
  source_error(const std::string& file, int line, const std::string& problem);
};
[[noreturn]] void fail(const std::string& file, int line, const std::string& problem);

struct source_line {
  int number;
  std::string text;                // as written, without a trailing carriage return
  std::vector<std::string> words;  // split at blanks; a word starting with '#' begins a comment
};

class source_file {
 public:
  // Reads the file; one that cannot be read is a source_error naming it.
  explicit source_file(const std::string& path);
  // Reads `text` as if it were the file `path` (for tests).
  source_file(const std::string& path, const std::string& text);

  const std::string& path() const { return file; }
  // Every line of the file, blank ones included.
  const std::vector<source_line>& all() const { return content; }
  // The lines that hold words.
  const std::vector<source_line>& lines() const { return statements; }
  [[noreturn]] void fail(int line, const std::string& problem) const;

  // A number; `what` names it in the complaint.
  double number(int line, const std::string& text, const std::string& what) const;
  int integer(int line, const std::string& text, const std::string& what, int low, int high) const;
  // Splits "key=value" words (from index `first` on) into a map; a word without '=', a
  // key given twice or a key outside `allowed` (when it is not empty) is a fault.
  std::map<std::string, std::string> options(const source_line& line, size_t first,
                                             const std::vector<std::string>& allowed) const;

 private:
  void split(const std::string& text);
  std::string file;
  std::vector<source_line> content, statements;
};

}  // namespace common
