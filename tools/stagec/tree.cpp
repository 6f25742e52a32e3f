/*
 * Compiles the sources one by one into folders handed out by a single staged_output, adds the
 * mobile sheet, and commits last, so an exception on the way skips the commit.
 */
#include "tree.h"

#include <filesystem>
#include <set>

#include "common/staged.h"
#include "core/base/data_files.h"
#include "mobile.h"
#include "stage.h"

namespace fs = std::filesystem;

namespace stagec {

namespace {

// A folder that exists, for what is to become `target`.
fs::path folderFor(common::staged_output& out, const fs::path& target) {
  const fs::path folder = out.place(target);
  fs::create_directories(folder);
  return folder;
}

}  // namespace

void compileTree(const std::string& data, const std::vector<std::string>& files) {
  common::staged_output out(fs::path(data) / ".stagec-new");
  std::set<int> seen;
  for (const std::string& file : files) {
    stage_source s = loadStage(file);
    if (!seen.insert(s.stage).second) fail(file, 1, "stage " + std::to_string(s.stage) + " is given twice");
    const data_files::stageFolder folder(s.stage, data.c_str());
    writeStage(compileStage(s), folderFor(out, static_cast<const char*>(folder)).string());
  }
  writeMobile(folderFor(out, fs::path(data) / "obj" / "mobile").string());
  out.commit();
}

}  // namespace stagec
