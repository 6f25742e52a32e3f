// stagecheck [--review DIR]
// Loads every stage of data/maps through the game's own map class and checks that it can
// be played: file limits, coverage, ground under everything that stands, and a way from
// the start past the checkpoint to the demon king. With --review it also draws each stage
// at full size into DIR/stageN.png, and DIR/stageN-collision.png with the collision
// layers and placements over it. Exits 1 when a check fails.
#include <allegro.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "checks.h"
#include "core/base/resources.h"
#include "overview.h"

// A stage file the game itself would reject ends the check with the game's message.
int main(int argc, char** argv) try {
  std::string review = argc == 3 && std::strcmp(argv[1], "--review") == 0 ? argv[2] : "";
  if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) return 2;
  set_color_depth(32);
  set_color_conversion(COLORCONV_TOTAL);
  int failed = 0;
  for (const stage_survey& plan : stagePlans()) {
    faults found;
    checkFiles(plan, found);
    if (found.empty()) {
      stage_world w(plan);
      checkStanding(w, found);
      checkWalkers(w, found);
      checkPits(w, found);
      checkWater(w, found);
      checkRoutes(w, found);
      if (!review.empty()) {
        std::filesystem::create_directories(review);
        writeOverviews(w, review + "/stage" + std::to_string(plan.stage + 1));
      }
    }
    for (const std::string& f : found) std::printf("stage %d: %s\n", plan.stage + 1, f.c_str());
    std::printf("stage %d: %s\n", plan.stage + 1, found.empty() ? "ok" : "FAILED");
    failed += !found.empty();
  }
  return failed ? 1 : 0;
} catch (const data_file_error& fault) {
  std::printf("%s\nFAILED\n", fault.what());
  return 1;
}
