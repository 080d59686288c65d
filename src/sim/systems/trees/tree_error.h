#pragma once

#include <stdexcept>

namespace tussel {

/// Tree data that cannot be loaded, or a tree that lacks what its tasks need.
struct TreeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace tussel
