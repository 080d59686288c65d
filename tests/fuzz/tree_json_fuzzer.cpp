// Loads and runs a tree from any text. Start it from tests/fuzz/corpus/tree_json.

#include "base/log.h"
#include "sim/trees/tree_samples.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tussel::Log::SetOutputEnabled(false);
    tussel::test::TryTree({.JSONSerialization = std::string(tussel::AsText({data, size}))});
    return 0;
}
