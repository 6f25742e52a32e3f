// Reading the hand-written sources of the sounds and songs: lines split into words, with
// every complaint naming the file and line so that a typo is quick to find.
#pragma once
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace soundgen {

// A fault in a source file; what() reads "file:line: problem".
struct SourceError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct SourceLine {
  int number;
  std::vector<std::string> words;
};

class SourceFile {
 public:
  // Reads the file; a word starting with '#' begins a comment (so 'c#4' is a word), blank
  // lines are dropped.
  explicit SourceFile(const std::string& path);
  // Reads text as if it were the file `path` (for tests).
  SourceFile(const std::string& path, const std::string& text);

  const std::string& path() const { return file; }
  const std::vector<SourceLine>& lines() const { return content; }
  [[noreturn]] void fail(int line, const std::string& problem) const;

  // A number; `what` names it in the complaint.
  double number(int line, const std::string& text, const std::string& what) const;
  int integer(int line, const std::string& text, const std::string& what, int low, int high) const;
  // Splits "key=value" words (from index `first` on) into a map; a word without '=' or
  // a key outside `allowed` is a fault.
  std::map<std::string, std::string> options(const SourceLine& line, size_t first,
                                             const std::vector<std::string>& allowed) const;

 private:
  void split(const std::string& text);
  std::string file;
  std::vector<SourceLine> content;
};

}  // namespace soundgen
