// The command line: what the player asked for, and the help text.
#pragma once
#include <cstdio>
#include <string>

struct command_line {
  bool help = false;
  bool version = false;
  std::string recordFile;  // --record FILE: the next game started at the title goes there
  std::string replayFile;  // --replay FILE: plays it back instead of the title
  std::string error;       // set when an argument is not understood
};

command_line readCommandLine(int argc, const char* const* argv);
// The options, and where the game reads its data and keeps the player's files.
void printHelp(FILE* out);
void printVersion(FILE* out);
