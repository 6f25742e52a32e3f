// stagec DATA_DIR STAGE_FILE...
// Compiles the stage sources into DATA_DIR/maps/l1 to l5 and draws the moving-platform
// sheet into DATA_DIR/obj/mobile. Everything is written to a scratch folder first and
// moved into place only when every stage compiled, so a fault never leaves a partial tree.
#include <filesystem>
#include <iostream>
#include <set>

#include "mobile.h"
#include "stage.h"

namespace fs = std::filesystem;
using namespace stagec;

namespace {

void replace(const fs::path& from, const fs::path& to) {
  fs::create_directories(to.parent_path());
  fs::remove_all(to);
  fs::rename(from, to);
}

void compileAll(const fs::path& data, const std::vector<std::string>& files) {
  fs::path scratch = data / ".stagec-new";
  fs::remove_all(scratch);
  std::set<int> seen;
  std::vector<int> stages;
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
  for (int stage : stages) {
    std::string name = "l" + std::to_string(stage + 1);
    replace(scratch / name, data / "maps" / name);
  }
  replace(scratch / "mobile", data / "obj" / "mobile");
  fs::remove_all(scratch);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: stagec DATA_DIR STAGE_FILE...\n";
    return 2;
  }
  try {
    compileAll(argv[1], std::vector<std::string>(argv + 2, argv + argc));
  } catch (const std::exception& e) {
    fs::remove_all(fs::path(argv[1]) / ".stagec-new");
    std::cerr << "stagec: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
