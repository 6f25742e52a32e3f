// The whole game loaded headless: initObjects once per test binary, over the generated data
// tree of the run folder. Tests that play frames derive their fixture from GameTest.
#pragma once
#include "support/harness.h"

namespace harness {
void loadGame();
}

class GameTest : public HeadlessTest {
 protected:
  static void SetUpTestSuite() { harness::loadGame(); }
};
