#pragma once

#include <functional>

namespace tussel::test {

/// Calls `step` until it returns true, giving other threads and the network their turn in between. Throws if that
/// takes so long that it will clearly never happen.
void PumpUntil(const std::function<bool()>& step);

} // namespace tussel::test
