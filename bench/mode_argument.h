#pragma once

/// The benchmarks that run once for each competitive mode take its index as their first argument, `DenseRange(0, 2)`.

#include "sim/headless/headless_match.h"

#include <benchmark/benchmark.h>

namespace tussel::test {

/// The mode of the run, whose name also labels it.
inline const CompetitiveMode& ModeOf(benchmark::State& state) {
    const CompetitiveMode& mode = COMPETITIVE_MODES.at(state.range(0));
    state.SetLabel(std::string(mode.Name));
    return mode;
}

} // namespace tussel::test
