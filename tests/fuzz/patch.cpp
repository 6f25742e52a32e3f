// An instrument patch through the patch check, as the instrument report reads it: every
// input is named as damaged or taken whole, without reading past the file.
#include "core/shell/patches.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::start();
  static const std::string file = fuzz::scratch("patch.pat");
  fuzz::writeFile(file, data, size);
  const std::string fault = patchFault(file);
  fuzz::require(!fault.empty() || size > 239 + 96, "a patch taken whole holds a sample");
  return 0;
}
