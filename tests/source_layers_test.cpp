// The source tree's layers: every folder of src/ (and each layer folder of src/core) has
// its place, and an include may point to its own layer or a lower one, never up. A file of
// a folder not in the list fails too, so that a new folder is given its place.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Lowest first. main.cpp, alone at the top of src/, is above them all.
const std::array<const char*, 8> LAYERS = {
    "core/base",   // helpers, clock, hit test, data files, paths, sheets, the plain globals
    "core/shell",  // window and frame copy, input, pause, screenshots, settings files, replay files
    "world",       // the drawn-object component, tile layers, ground contact
    "effects",     // the atmospheric effects
    "hero",        // the hero, his weapons, magic, pick-ups, display
    "enemies",     // the enemy kinds and their component
    "core/game",   // the game's rules: objects, stage placement, flow, passes, title
    "core/program" // start-up, the frame loop, the ways a game is played, debug overlay
};
const int TOP = LAYERS.size();
const int NO_LAYER = -1;

struct source_file {
  std::string path;  // relative to src/
  std::string text;
};

int layerOf(const std::string& path) {
  if (path.find('/') == std::string::npos) return TOP;
  int found = NO_LAYER;
  size_t longest = 0;
  for (int layer = 0; layer < TOP; ++layer) {
    std::string folder = std::string(LAYERS[layer]) + "/";
    if (path.rfind(folder, 0) == 0 && folder.size() > longest) {
      found = layer;
      longest = folder.size();
    }
  }
  return found;
}

std::string layerName(int layer) { return layer == TOP ? "main" : layer == NO_LAYER ? "(none)" : LAYERS[layer]; }

// The project headers a file includes (quoted includes that name a folder).
std::vector<std::string> includesOf(const std::string& text) {
  std::vector<std::string> names;
  std::istringstream lines(text);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream words(line);
    std::string hash, name;
    words >> hash;
    if (hash == "#") {
      words >> hash;
      hash = "#" + hash;
    }
    if (hash != "#include" || !(words >> name) || name.size() < 3 || name.front() != '"') continue;
    name = name.substr(1, name.find('"', 1) - 1);
    if (name.find('/') != std::string::npos) names.push_back(name);
  }
  return names;
}

// Every fault of the tree: a file outside the layers, or an include that points up.
std::vector<std::string> layerFaults(const std::vector<source_file>& tree) {
  std::vector<std::string> faults;
  for (const source_file& file : tree) {
    int own = layerOf(file.path);
    if (own == NO_LAYER) {
      faults.push_back(file.path + ": its folder has no place among the layers");
      continue;
    }
    for (const std::string& name : includesOf(file.text)) {
      int target = layerOf(name);
      if (target == NO_LAYER)
        faults.push_back(file.path + " includes " + name + ", of no layer");
      else if (target > own)
        faults.push_back(file.path + " (" + layerName(own) + ") includes " + name + " (" + layerName(target) +
                         "), a higher layer");
    }
  }
  return faults;
}

std::vector<source_file> readTree(const std::filesystem::path& root) {
  std::vector<source_file> tree;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    std::string extension = entry.path().extension().string();
    if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
    std::ifstream in(entry.path());
    std::stringstream text;
    text << in.rdbuf();
    tree.push_back({std::filesystem::relative(entry.path(), root).generic_string(), text.str()});
  }
  return tree;
}

// How many includes go from each layer to each other one, for the record.
std::string layerGraph(const std::vector<source_file>& tree) {
  std::map<std::pair<int, int>, int> edges;
  for (const source_file& file : tree)
    for (const std::string& name : includesOf(file.text))
      if (layerOf(file.path) != layerOf(name)) ++edges[{layerOf(file.path), layerOf(name)}];
  std::ostringstream graph;
  for (int from = TOP; from >= 0; --from) {
    graph << "  " << layerName(from) << " ->";
    for (int to = TOP; to >= 0; --to)
      if (edges.count({from, to})) graph << " " << layerName(to) << " (" << edges[{from, to}] << ")";
    graph << "\n";
  }
  return graph.str();
}

TEST(SourceLayers, EveryIncludePointsToItsOwnLayerOrALowerOne) {
  std::vector<source_file> tree = readTree(std::filesystem::path(VEX_SOURCE_ROOT) / "src");
  ASSERT_GT(tree.size(), 100u);
  std::vector<std::string> faults = layerFaults(tree);
  std::string report;
  for (const std::string& fault : faults) report += "  " + fault + "\n";
  EXPECT_TRUE(faults.empty()) << faults.size() << " faults of the layers:\n" << report;
  std::cout << "Includes between layers, highest first (" << tree.size() << " files):\n" << layerGraph(tree);
}

TEST(SourceLayers, TheCheckFindsWhatBreaksTheLayers) {
  struct fault_case {
    const char* what;
    source_file file;
    size_t faults;
  };
  const fault_case cases[] = {
      {"a kind's file reading the game's roster", {"enemies/bat.cpp", "#include \"core/game/roster.h\"\n"}, 1},
      {"the base reading the frame loop", {"core/base/helpers.cpp", "  #  include \"core/program/frame.h\""}, 1},
      {"a subfolder of core above another", {"core/shell/display.h", "#include \"core/game/flow.h\""}, 1},
      {"the same layer and lower ones", {"hero/player.cpp", "#include \"hero/bonus.h\"\n#include \"world/map.h\"\n"
                                                            "#include <allegro.h>\n#include \"core/base/globals.h\""}, 0},
      {"main includes everything", {"main.cpp", "#include \"core/program/frame.h\""}, 0},
      {"a folder without a place", {"audio/mixer.cpp", "#include \"core/base/helpers.h\""}, 1},
      {"an include of no layer", {"world/map.cpp", "#include \"sound/mixer.h\""}, 1},
  };
  for (const fault_case& c : cases) EXPECT_EQ(layerFaults({c.file}).size(), c.faults) << c.what;
}

}  // namespace
