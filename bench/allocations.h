// Counts every heap allocation of the process (C and C++, the library's included) while
// counting is switched on.
#pragma once
#include <cstddef>

namespace allocations {
void startCounting();
// Stops counting and returns how many allocations were made since startCounting.
std::size_t stopCounting();
}  // namespace allocations
