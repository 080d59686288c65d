// Loads and runs a sound binary tree after the input has damaged it: random bytes would never hit a record's key.

#include "base/log.h"
#include "sim/trees/tree_samples.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tussel::Log::SetOutputEnabled(false);
    tussel::test::TryTree(tussel::test::DamagedBinaryTree({data, size}));
    return 0;
}
