#include "core/shell/command_line.h"

#include <cstring>

#include "core/base/paths.h"

namespace {

// The file after --record or --replay.
void readFileArgument(int argc, const char* const* argv, int* i, std::string* file, std::string* error) {
  const std::string option = argv[*i];
  if (*i + 1 >= argc)
    *error = option + " needs a file (try --help)";
  else if (!file->empty())
    *error = option + " given twice";
  else
    *file = argv[++*i];
}

}  // namespace

command_line readCommandLine(int argc, const char* const* argv) {
  command_line options;
  for (int i = 1; i < argc && options.error.empty(); ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
      options.help = true;
    else if (std::strcmp(argv[i], "--version") == 0)
      options.version = true;
    else if (std::strcmp(argv[i], "--record") == 0)
      readFileArgument(argc, argv, &i, &options.recordFile, &options.error);
    else if (std::strcmp(argv[i], "--replay") == 0)
      readFileArgument(argc, argv, &i, &options.replayFile, &options.error);
    else
      options.error = std::string("unknown argument '") + argv[i] + "' (try --help)";
  }
  if (options.error.empty() && !options.recordFile.empty() && !options.replayFile.empty())
    options.error = "--record and --replay cannot be given together";
  return options;
}

void printHelp(FILE* out) {
  fprintf(out,
          "Usage: vexmire [--help] [--version] [--record FILE | --replay FILE]\n"
          "Vexmire %s, a side-scrolling action-platform game.\n"
          "\n"
          "  -h, --help      print this help and end\n"
          "  --version       print the version and end\n"
          "  --record FILE   play as usual; the next game started at the title is written\n"
          "                  to FILE (every frame's keys, a state hash every 60 frames)\n"
          "  --replay FILE   play FILE back in the window from the start of its stage at\n"
          "                  the normal pace; any key ends it; exit code 1 when the game\n"
          "                  drifts from the recording\n"
          "Bad arguments, or a replay file that cannot be read or is damaged, end the game\n"
          "with exit code 2 before anything else is touched.\n"
          "\n"
          "Reads its data from:         %s\n"
          "Keeps the player's files in: %s\n"
          "  (config.cfg, sound.cfg, controls.cfg, screenshots/)\n",
          VEX_VERSION, shownDataFolder().c_str(), shownUserFolder().c_str());
}

void printVersion(FILE* out) { fprintf(out, "vexmire %s\n", VEX_VERSION); }
