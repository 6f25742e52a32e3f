#include "fuzz_support.h"

#include <allegro.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace fuzz {

namespace {
std::string run, scratchDir;

void removeScratch() {
  // The error_code form reports failure without throwing, which matters in a handler run at exit.
  std::error_code ignored;
  std::filesystem::remove_all(scratchDir, ignored);
}
}  // namespace

void start() {
  static bool started = false;
  if (started) return;
  started = true;
  const char* fromEnv = getenv("VEX_RUN_DIR");
  char cwd[PATH_MAX];
  run = fromEnv ? fromEnv : (getcwd(cwd, sizeof cwd) ? cwd : ".");
  if (run.back() != '/') run += '/';
  if (install_allegro(SYSTEM_NONE, &errno, atexit) != 0) require(false, "Allegro starts");
  set_color_depth(32);
  set_color_conversion(COLORCONV_TOTAL);
  // In memory where the system has a memory file system: a target writes its input into
  // files and opens them again for every input, which on a disk took a third of its time.
  char folder[] = "/dev/shm/vexmire-fuzz-XXXXXX";
  if (access("/dev/shm", W_OK) != 0) memcpy(folder, "/tmp/vexmire-fuzz-XXXXXX", sizeof "/tmp/vexmire-fuzz-XXXXXX");
  require(mkdtemp(folder) != nullptr, "a scratch folder");
  scratchDir = folder;
  atexit(removeScratch);
}

const std::string& runDir() { return run; }

std::string scratch(const std::string& name) { return scratchDir + "/" + name; }

void inScratch(void (*step)()) {
  char cwd[PATH_MAX];
  require(getcwd(cwd, sizeof cwd) && chdir(scratchDir.c_str()) == 0, "the scratch folder opens");
  step();
  require(chdir(cwd) == 0, "the working directory comes back");
}

void writeFile(const std::string& name, const uint8_t* data, size_t size) {
  // A new file each time: ext4 writes a file truncated in place out to the disk on close,
  // which made the targets wait on the disk for most of their time.
  unlink(name.c_str());
  FILE* f = fopen(name.c_str(), "wb");
  require(f != nullptr, "the scratch folder takes files");
  if (size > 0) fwrite(data, 1, size, f);
  fclose(f);
}

void writeFile(const std::string& name, const std::string& text) {
  writeFile(name, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// A file that cannot be opened reads as empty text, the same as an empty file.
std::string readFile(const std::string& name) {
  std::string text;
  FILE* f = fopen(name.c_str(), "rb");
  if (!f) return text;
  char buffer[4096];
  for (size_t n; (n = fread(buffer, 1, sizeof buffer, f)) > 0;) text.append(buffer, n);
  fclose(f);
  return text;
}

std::vector<std::string> splitParts(const uint8_t* data, size_t size, size_t parts) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  const std::string mark = std::string("\n") + PART_MARK + "\n";
  std::vector<std::string> out;
  size_t at = 0;
  // Stops one short of the wanted count, so the last piece keeps whatever marks remain. With parts
  // = 2, the pieces a, b and c joined by marks give "a" and then b, mark and c together.
  while (out.size() + 1 < parts) {
    const size_t end = input.find(mark, at);
    if (end == std::string::npos) break;
    out.push_back(input.substr(at, end - at));
    at = end + mark.size();
  }
  out.push_back(at <= input.size() ? input.substr(at) : "");
  // Pads with empty strings when the input held too few marks.
  out.resize(parts);
  return out;
}

void require(bool holds, const char* what) {
  if (holds) return;
  fprintf(stderr, "fuzz: broken promise: %s\n", what);
  // abort() skips the exit handlers, so after a broken promise the scratch folder and its input
  // files stay on disk.
  abort();
}

std::string seedFileArgument(int argc, char** argv) {
  const std::string flag = "--write-seed=";
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // For example, --write-seed=a.bin yields a.bin; the first match wins.
    if (arg.compare(0, flag.size(), flag) == 0) return arg.substr(flag.size());
  }
  return "";
}

}  // namespace fuzz

#ifndef VEX_LIBFUZZER
// Without libFuzzer the target replays the inputs it is given: files, or folders of them.
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {
void replay(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
}
}  // namespace

int main(int argc, char** argv) {
  // The symbol is weak, so its address is null in a target that does not define it. A target that
  // writes a seed exits inside this call, before the loop below passes over the option.
  if (LLVMFuzzerInitialize) LLVMFuzzerInitialize(&argc, &argv);
  std::vector<std::filesystem::path> inputs;
  for (int i = 1; i < argc; ++i) {
    if (argv[i][0] == '-') continue;  // libFuzzer's options mean nothing here
    const std::filesystem::path path(argv[i]);
    // Takes only the regular files directly in the folder; subfolders are not entered.
    if (std::filesystem::is_directory(path)) {
      for (const auto& entry : std::filesystem::directory_iterator(path))
        if (entry.is_regular_file()) inputs.push_back(entry.path());
    } else {
      inputs.push_back(path);
    }
  }
  for (const auto& input : inputs) replay(input);
  printf("replayed %zu inputs without libFuzzer\n", inputs.size());
  return 0;
}
#endif
