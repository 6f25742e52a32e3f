/*
 * Stands in for the C allocation functions of the whole program: a wrapper notes the request, then
 * passes it to the C library. The shared atomic count grows only while the counting flag is up, so
 * startCounting and stopCounting bracket the stretch to be measured.
 */
#include "allocations.h"

#include <atomic>
#include <cstdlib>

// The C library's own allocator, which these wrappers hand every request on to.
extern "C" void* __libc_malloc(std::size_t);
extern "C" void* __libc_calloc(std::size_t, std::size_t);
extern "C" void* __libc_realloc(void*, std::size_t);
extern "C" void* __libc_memalign(std::size_t, std::size_t);

namespace {
std::atomic<bool> counting{false};
std::atomic<std::size_t> count{0};

void note() {
  if (counting.load(std::memory_order_relaxed)) count.fetch_add(1, std::memory_order_relaxed);
}
}  // namespace

extern "C" void* malloc(std::size_t size) {
  note();
  return __libc_malloc(size);
}

extern "C" void* calloc(std::size_t n, std::size_t size) {
  note();
  return __libc_calloc(n, size);
}

extern "C" void* realloc(void* p, std::size_t size) {
  note();
  return __libc_realloc(p, size);
}

extern "C" void* memalign(std::size_t alignment, std::size_t size) {
  note();
  return __libc_memalign(alignment, size);
}

namespace allocations {

void startCounting() {
  // Zeroed before the flag goes up; the other way round, a request made in between would be wiped.
  count = 0;
  counting = true;
}

std::size_t stopCounting() {
  counting = false;
  return count;
}

}  // namespace allocations
