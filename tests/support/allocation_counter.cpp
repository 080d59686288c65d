#include "support/allocation_counter.h"

#include <cstddef>

namespace {
thread_local std::int64_t allocations = 0;
} // namespace

// Hooking malloc, not operator new, also sees what C libraries allocate.
#ifdef TUSSEL_SANITIZE
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer runtime calls the hook by this name.
extern "C" [[gnu::visibility("default")]] void __sanitizer_malloc_hook(const volatile void*, std::size_t) {
    ++allocations;
}
#else
extern "C" void* __libc_malloc(std::size_t size);

extern "C" [[gnu::visibility("default")]] void* malloc(std::size_t size) {
    ++allocations;
    return __libc_malloc(size);
}
#endif

namespace tussel::test {

AllocationCounter::AllocationCounter() : m_start(allocations) {}

std::int64_t AllocationCounter::Count() const {
    return allocations - m_start;
}

} // namespace tussel::test
