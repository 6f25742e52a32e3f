// Where the game reads its data and keeps the player's files, chosen once at start-up.
//
// Run from a build folder (no installed data beside the binary) both are the working
// directory, as they always were. Installed (the binary in <prefix>/games, its data in
// <prefix>/share/games/vexmire), the game changes to the data folder, so every "data/..."
// path is found there, points Allegro at the allegro.cfg there, and keeps the player's
// files in $XDG_CONFIG_HOME/vexmire (~/.config/vexmire by default) and its screenshots,
// which are the player's data rather than settings, in $XDG_DATA_HOME/vexmire/screenshots
// (~/.local/share/vexmire/screenshots).
//
// Every file the player's game writes or keeps (config.cfg, and any later one) is opened
// through userFile().
#pragma once
#include <string>

struct game_paths {
  bool installed = false;
  std::string dataFolder;  // absolute when installed; "" is the working directory
  std::string userFolder;  // absolute when installed; "" is the working directory
  std::string screenshotFolder = "screenshots";  // absolute when installed
  std::string warning;     // why the user folder is not the usual one, when it is not
};

// The decision itself, from the binary's path and the three environment variables (any may
// be null); it looks on disk only for the installed data folder.
game_paths choosePaths(const std::string& binary, const char* xdgConfigHome, const char* xdgDataHome,
                       const char* home);

// Decides for this process (from its own binary and environment) and keeps the answer.
void findPaths();
// When installed: makes the user folder (saying on standard error when it cannot), changes
// to the data folder (stopping with a message when it cannot) and hands Allegro its
// allegro.cfg. Called before the library starts.
void enterPaths();
const game_paths& gamePaths();

// The path under which the player's file `name` is read and written.
std::string userFile(const std::string& name);
// Where F12 saves its pictures (made when the first is saved).
const std::string& screenshotFolder();
// The folders as the help text shows them (the working directory spelt out).
std::string shownDataFolder();
std::string shownUserFolder();
std::string shownScreenshotFolder();
