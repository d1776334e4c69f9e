/*
 * Counts the calling thread's allocations through operator new, so that a benchmark can compare
 * the count before and after its work.
 */
#include "allocations.h"

#include <cstdlib>
#include <new>

namespace {
thread_local std::size_t count = 0;
}

std::size_t AllocationCount() { return count; }

// The sanitizers bring allocation functions of their own.
#if !__has_feature(address_sanitizer) && !__has_feature(thread_sanitizer)
void* operator new(std::size_t size) {
  ++count;
  // Even a request for zero bytes must give a non-null pointer, hence the one byte.
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
#endif
