#include "tree.h"

#include <filesystem>
#include <set>

#include "mobile.h"
#include "stage.h"

namespace fs = std::filesystem;

namespace stagec {

namespace {

void replace(const fs::path& from, const fs::path& to) {
  fs::create_directories(to.parent_path());
  fs::remove_all(to);
  fs::rename(from, to);
}

void writeScratch(const fs::path& scratch, const std::vector<std::string>& files, std::vector<int>& stages) {
  std::set<int> seen;
  for (const std::string& file : files) {
    stage_source s = loadStage(file);
    if (!seen.insert(s.stage).second) fail(file, 1, "stage " + std::to_string(s.stage) + " is given twice");
    fs::path dir = scratch / ("l" + std::to_string(s.stage + 1));
    fs::create_directories(dir);
    writeStage(compileStage(s), dir.string());
    stages.push_back(s.stage);
  }
  fs::create_directories(scratch / "mobile");
  writeMobile((scratch / "mobile").string());
}

}  // namespace

void compileTree(const std::string& data, const std::vector<std::string>& files) {
  fs::path scratch = fs::path(data) / ".stagec-new";
  fs::remove_all(scratch);
  std::vector<int> stages;
  try {
    writeScratch(scratch, files, stages);
  } catch (...) {
    fs::remove_all(scratch);
    throw;
  }
  for (int stage : stages) {
    std::string name = "l" + std::to_string(stage + 1);
    replace(scratch / name, fs::path(data) / "maps" / name);
  }
  replace(scratch / "mobile", fs::path(data) / "obj" / "mobile");
  fs::remove_all(scratch);
}

}  // namespace stagec
