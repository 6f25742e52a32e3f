// Shared by the fuzz targets: Allegro without a display, a scratch folder of the target's
// own to write the inputs into, and the run folder whose data the targets read.
// A target's LLVMFuzzerTestOneInput hands the input to the game's loaders; a loader that
// rejects it (data_file_error) has done its job, anything else that goes wrong is a find.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace fuzz {

// Starts Allegro headless and makes a fresh scratch folder; once per process. The working
// directory stays where libFuzzer keeps its corpus and crash files.
void start();
// The run folder (VEX_RUN_DIR, else the working directory at start), ending in '/'.
const std::string& runDir();
// A file of the scratch folder, by its full path.
std::string scratch(const std::string& name);
// Runs `step` with the scratch folder as working directory (for the player's files, which
// the game keeps in the working directory).
void inScratch(void (*step)());
void writeFile(const std::string& name, const uint8_t* data, size_t size);
void writeFile(const std::string& name, const std::string& text);
std::string readFile(const std::string& name);
// The input cut into `parts` pieces at each line holding only PART_MARK; missing pieces are
// empty. Seeds are written the same way (tests/fuzz/seeds.sh).
std::vector<std::string> splitParts(const uint8_t* data, size_t size, size_t parts);
const char* const PART_MARK = "=====";
// Stops the target as a crash when a promise of the code does not hold.
void require(bool holds, const char* what);
// The FILE of a --write-seed=FILE argument (a target writes its seed there and ends), or
// the empty string.
std::string seedFileArgument(int argc, char** argv);

}  // namespace fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// A target may define it (libFuzzer calls it once, before the inputs).
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) __attribute__((weak));
