#include "core/shell/command_line.h"

#include <getopt.h>

#include <vector>

#include "core/base/paths.h"

namespace {

enum long_only { RECORD = 1000, REPLAY, VERSION };

const option LONG_OPTIONS[] = {
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, VERSION},
    {"record", required_argument, nullptr, RECORD},
    {"replay", required_argument, nullptr, REPLAY},
    {nullptr, 0, nullptr, 0},
};

void takeFile(const char* option, std::string* file, std::string* error) {
  if (!*optarg)
    *error = std::string(option) + " needs a file (try --help)";
  else if (!file->empty())
    *error = std::string(option) + " given twice";
  else
    *file = optarg;
}

// The option getopt refused, from the argument it was reading: a long one as written, a
// short one alone (it may stand in a cluster such as -hx).
std::string refused(const char* argument) {
  const std::string given = argument;
  return given.rfind("--", 0) == 0 ? given : std::string("-") + char(optopt);
}

}  // namespace

// GNU getopt_long, so that --record=FILE, abbreviations and "--" work as in every GNU tool.
// It keeps its place in globals: a fresh scan starts at optind 0, and it says nothing itself.
command_line readCommandLine(int argc, const char* const* argv) {
  command_line options;
  // getopt reorders the arguments it is given, never the strings: it gets a copy of the array.
  std::vector<char*> args;
  for (int i = 0; i < argc; ++i) args.push_back(const_cast<char*>(argv[i]));
  args.push_back(nullptr);
  optind = 0;
  opterr = 0;
  // "+": stop at the first operand; ":": a missing file is told apart from an unknown option.
  while (options.error.empty()) {
    // The argument this call reads: optind points at it (0 before the first call).
    const char* argument = args[optind > 0 ? optind : 1];
    const int c = getopt_long(argc, args.data(), "+:h", LONG_OPTIONS, nullptr);
    if (c == -1) break;
    switch (c) {
      case 'h':
        options.help = true;
        break;
      case VERSION:
        options.version = true;
        break;
      case RECORD:
        takeFile("--record", &options.recordFile, &options.error);
        break;
      case REPLAY:
        takeFile("--replay", &options.replayFile, &options.error);
        break;
      case ':':
        options.error = refused(argument) + " needs a file (try --help)";
        break;
      default:
        options.error = "unknown argument '" + refused(argument) + "' (try --help)";
    }
  }
  if (options.error.empty() && optind < argc)
    options.error = std::string("unknown argument '") + argv[optind] + "' (try --help)";
  if (options.error.empty() && !options.recordFile.empty() && !options.replayFile.empty())
    options.error = "--record and --replay cannot be given together";
  return options;
}

void printHelp(FILE* out) {
  fprintf(out,
          "Usage: vexmire [--help] [--version] [--record=FILE | --replay=FILE]\n"
          "Vexmire %s, a side-scrolling action-platform game.\n"
          "\n"
          "  -h, --help      print this help and end\n"
          "  --version       print the version and end\n"
          "  --record=FILE   play as usual; the next game started at the title is written\n"
          "                  to FILE (every frame's keys, a state hash every 60 frames)\n"
          "  --replay=FILE   play FILE back in the window from the start of its stage at\n"
          "                  the normal pace; any key ends it; exit code 1 when the game\n"
          "                  drifts from the recording\n"
          "Bad arguments, or a replay file that cannot be read or is damaged, end the game\n"
          "with exit code 2 before anything else is touched. FILE may also follow as the\n"
          "next argument; \"--\" ends the options.\n"
          "\n"
          "Reads its data from:         %s\n"
          "Keeps the player's settings: %s\n"
          "  (config.cfg, sound.cfg, controls.cfg, scale.cfg)\n"
          "Saves screenshots (F12) in:  %s\n",
          VEX_VERSION, shownDataFolder().c_str(), shownUserFolder().c_str(), shownScreenshotFolder().c_str());
}

void printVersion(FILE* out) { fprintf(out, "vexmire %s\n", VEX_VERSION); }
