// Output written all or nothing: every file or folder is first written into a scratch
// folder and moved into place only when all of them were written; a fault (thrown) before
// `commit` leaves what was there before untouched.
#pragma once
#include <filesystem>
#include <utility>
#include <vector>

namespace common {

class staged_output {
 public:
  // `scratch` must lie on the file system of the targets (a rename moves the files).
  explicit staged_output(std::filesystem::path scratch);
  ~staged_output();
  staged_output(const staged_output&) = delete;
  staged_output& operator=(const staged_output&) = delete;

  // Where to write what is to become `target` (a file or a folder); its folder exists.
  std::filesystem::path place(const std::filesystem::path& target);
  // Moves everything placed to its target, replacing what was there.
  void commit();

 private:
  std::filesystem::path scratch;
  std::vector<std::pair<std::filesystem::path, std::filesystem::path>> moves;  // scratch, target
};

}  // namespace common
