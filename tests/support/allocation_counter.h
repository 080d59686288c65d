#pragma once

#include <cstdint>

namespace tussel::test {

/// Counts this thread's heap allocations from its construction on.
class AllocationCounter {
public:
    AllocationCounter();

    std::int64_t Count() const;

private:
    std::int64_t m_start;
};

} // namespace tussel::test
