#pragma once

#include "base/fields.h"

#include <cstdint>

namespace tussel {

/// The checksum of one verified frame, which a client reports over the relay as JSON.
struct SimChecksum {
    std::uint64_t Checksum = 0;
    std::int32_t FrameNumber = 0;
};
TUSSEL_FIELDS(SimChecksum, Checksum, FrameNumber)

} // namespace tussel
