/*
 * Turns the arguments into a command_line record and writes the help and version texts; reading
 * the arguments prints nothing itself.
 */
#include "core/command_line.h"

#include <cstring>

#include "core/paths.h"

command_line readCommandLine(int argc, const char* const* argv) {
  command_line options;
  // Stops at the first unknown argument, so the error names that one; options before it stay set.
  for (int i = 1; i < argc && options.error.empty(); ++i) {
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
      options.help = true;
    else if (std::strcmp(argv[i], "--version") == 0)
      options.version = true;
    else
      options.error = std::string("unknown argument '") + argv[i] + "' (try --help)";
  }
  return options;
}

// The three %s take the version, the data folder and the player's folder, in that order.
void printHelp(FILE* out) {
  fprintf(out,
          "Usage: vexmire [--help] [--version]\n"
          "Vexmire %s, a side-scrolling action-platform game.\n"
          "\n"
          "  -h, --help   print this help and end\n"
          "  --version    print the version and end\n"
          "\n"
          "Reads its data from:         %s\n"
          "Keeps the player's files in: %s\n"
          "  (config.cfg, sound.cfg, controls.cfg, screenshots/)\n",
          VEX_VERSION, shownDataFolder().c_str(), shownUserFolder().c_str());
}

void printVersion(FILE* out) { fprintf(out, "vexmire %s\n", VEX_VERSION); }
