// stagec DATA_DIR STAGE_FILE...
// Compiles the stage sources into DATA_DIR/maps/l1 to l5 and draws the moving-platform
// sheet into DATA_DIR/obj/mobile; a fault is reported naming its file and line.
#include <iostream>

#include "tree.h"

using namespace stagec;

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: stagec DATA_DIR STAGE_FILE...\n";
    return 2;
  }
  try {
    compileTree(argv[1], std::vector<std::string>(argv + 2, argv + argc));
  } catch (const std::exception& e) {
    std::cerr << "stagec: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
