// The whole game loaded headless: initObjects once per test binary, over the generated data
// tree of the run folder. Tests that play frames derive their fixture from GameTest.
#pragma once
#include "support/harness.h"

#include <string>

namespace harness {
void loadGame();
// The recorded run of a stage (0 to 4) in the source tree: tests/replays/stageN.vexrec.
std::string recordedRunFile(int stage);
}

class GameTest : public HeadlessTest {
 protected:
  static void SetUpTestSuite() { harness::loadGame(); }
};
