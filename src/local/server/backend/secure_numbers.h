/*
 * Turns secure random bytes into a positive integer by clearing any sign bit and drawing again
 * when zero comes out.
 */
#pragma once

#include "base/digest.h"

#include <cstring>
#include <limits>

namespace tussel {

/// An unguessable number above zero.
template <class Number> Number SecurePositive() {
    Number number = 0;
    while (number == 0) {
        std::memcpy(&number, SecureRandomBytes(sizeof number).data(), sizeof number);
        number &= std::numeric_limits<Number>::max();
    }
    return number;
}

} // namespace tussel
