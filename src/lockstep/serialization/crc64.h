#pragma once

#include "base/bytes.h"

#include <type_traits>

namespace tussel {

/// The CRC-64 of the bytes (Jones polynomial, reflected, no final inversion), continued from `crc`; a fresh one
/// starts from 0. "123456789" gives 0xE9C6D914C4B8D9CA.
std::uint64_t Crc64(std::uint64_t crc, ByteView bytes);

/// Over a record as it lies in memory, gaps included.
template <class Record> std::uint64_t Crc64OfMemory(std::uint64_t crc, const Record& record) {
    static_assert(std::is_trivially_copyable_v<Record>);
    return Crc64(crc, {reinterpret_cast<const std::uint8_t*>(&record), sizeof record});
}

} // namespace tussel
