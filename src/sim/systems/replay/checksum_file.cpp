/*
 * Appends checksums to a list that can be stored, and compares a later run with it by frame
 * number. Entries past writeIndex are mere spare room, so lookups stop there.
 */
#include "sim/systems/replay/checksum_file.h"

#include "base/json_reader.h"
#include "lockstep/sim_log.h"

#include <algorithm>

namespace tussel {

void ChecksumFile::RecordChecksum(int frame, std::uint64_t checksum) {
    // Grows in blocks: the 65th record takes the list from 64 entries to 128, of which 65 are in
    // use.
    if (writeIndex == std::ssize(Checksums)) {
        Checksums.resize(Checksums.size() + GROWTH);
    }
    Checksums[writeIndex++] = {frame, ChecksumFileHelper::UlongToLong(checksum)};
}

bool ChecksumFile::VerifyChecksum(int frame, std::uint64_t checksum) const {
    const auto written = std::span(Checksums).first(writeIndex);
    const auto entry = std::ranges::find(written, frame, &ChecksumEntry::Frame);
    if (entry == written.end()) {
        SimLog::Error("No checksum was recorded for frame {}", frame);
        return false;
    }
    const std::int64_t computed = ChecksumFileHelper::UlongToLong(checksum);
    if (entry->ChecksumAsLong != computed) {
        SimLog::Error("Checksum mismatch in frame {}: {} != {}", frame, entry->ChecksumAsLong, computed);
        return false;
    }
    return true;
}

void ChecksumFile::Validate(const JsonReader& reader) const {
    // VerifyChecksum cuts its span at writeIndex, which must therefore not exceed the list.
    reader.Require(writeIndex >= 0 && writeIndex <= std::ssize(Checksums), "writeIndex", "lies outside Checksums");
}

} // namespace tussel
