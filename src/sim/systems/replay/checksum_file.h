#pragma once

#include "base/fields.h"

#include <cstdint>
#include <vector>

namespace tussel {

class JsonReader;

namespace ChecksumFileHelper {

/// The same bits.
constexpr std::int64_t UlongToLong(std::uint64_t value) {
    return static_cast<std::int64_t>(value);
}

} // namespace ChecksumFileHelper

/// The checksums of a recorded match, to hold another run of it against. The fields carry their stored names.
struct ChecksumFile {
    struct ChecksumEntry {
        int Frame = 0;
        std::int64_t ChecksumAsLong = 0;
    };

    static constexpr int GROWTH = 64;

    /// Only the first `writeIndex` have been written.
    std::vector<ChecksumEntry> Checksums;
    int writeIndex = 0;

    void RecordChecksum(int frame, std::uint64_t checksum);
    /// Logs an error and gives false when the recorded checksum differs, or the tick has none.
    bool VerifyChecksum(int frame, std::uint64_t checksum) const;

    void Validate(const JsonReader& reader) const;
};
TUSSEL_FIELDS(ChecksumFile::ChecksumEntry, Frame, ChecksumAsLong)
TUSSEL_FIELDS(ChecksumFile, Checksums, writeIndex)

} // namespace tussel
