#include <allegro.h>

#include <cstdio>

#include "core/command_line.h"
#include "core/frame.h"
#include "core/helpers.h"
#include "core/paths.h"
#include "core/resources.h"
#include "core/title.h"

int main(int argc, char* argv[]) {
  findPaths();
  const command_line options = readCommandLine(argc, argv);
  if (!options.error.empty()) {
    fprintf(stderr, "vexmire: %s\n", options.error.c_str());
    return 2;
  }
  if (options.help) printHelp(stdout);
  if (options.version) printVersion(stdout);
  if (options.help || options.version) return 0;
  enterPaths();
  try {
    init();
    Intro();
    for (;;) {
      Title();
      playGame();
      clear_keybuf();
      wait(500);
    }
  } catch (const data_file_error& fault) {
    stopOnDataFault(fault);
  }
}
END_OF_MAIN()
