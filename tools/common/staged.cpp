#include "staged.h"

#include <string>

namespace fs = std::filesystem;

namespace common {

staged_output::staged_output(fs::path folder) : scratch(std::move(folder)) {
  fs::remove_all(scratch);
  fs::create_directories(scratch);
}

staged_output::~staged_output() {
  std::error_code ignored;
  fs::remove_all(scratch, ignored);
}

fs::path staged_output::place(const fs::path& target) {
  // One folder per target, so that targets of the same name in different folders stay apart.
  const fs::path part = scratch / std::to_string(moves.size());
  fs::create_directories(part);
  moves.emplace_back(part / target.filename(), target);
  return moves.back().first;
}

void staged_output::commit() {
  for (const auto& [from, to] : moves) {
    if (to.has_parent_path()) fs::create_directories(to.parent_path());
    fs::remove_all(to);
    fs::rename(from, to);
  }
  moves.clear();
}

}  // namespace common
