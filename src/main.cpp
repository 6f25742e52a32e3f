/*
 * Resolves the paths and the options, then either plays back one recording or alternates between
 * the title and whatever is chosen there. The exit status is 2 for bad options or unusable replay
 * files and 0 after help or version output.
 */
#include <allegro.h>

#include <cstdio>

#include "core/shell/command_line.h"
#include "core/program/startup.h"
#include "core/base/helpers.h"
#include "core/program/launch.h"
#include "core/base/paths.h"
#include "core/base/resources.h"
#include "core/game/score_screens.h"
#include "core/game/title.h"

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
  std::string recordFile = options.recordFile, error;
  replay_log replay;
  if (!prepareReplayFiles(&recordFile, options.replayFile, &replay, &error)) {
    fprintf(stderr, "vexmire: %s\n", error.c_str());
    return 2;
  }
  enterPaths();
  try {
    init();
    if (!options.replayFile.empty()) return playReplayInWindow(options.replayFile, replay);
    loadDemoRuns();
    loadBestScores();
    Intro();
    // No statement leaves this loop; only an exception or a call that ends the process does.
    for (;;) {
      // Left alone, the title always has something to show: a demo or the best scores.
      const title_choice chosen = Title(true);
      if (chosen.demo)
        playIdleTurn();
      else
        playChosenGame(chosen.stage, chosen.lives, recordFile);
      clear_keybuf();
      wait(500);
    }
  } catch (const data_file_error& fault) {
    // Loading and play both run inside the try, so a data_file_error thrown in mid-game also
    // arrives here.
    stopOnDataFault(fault);
  }
}
END_OF_MAIN()
