/*
 * Computes the checksum sixteen bytes at a time from tables built at compile time, then takes what
 * is left byte by byte. Both ways give the same value, so data may be fed in pieces of any length.
 */
#include "lockstep/serialization/crc64.h"

#include <array>
#include <bit>
#include <cstring>

namespace tussel {
namespace {

static_assert(std::endian::native == std::endian::little);

constexpr std::uint64_t REFLECTED_POLYNOMIAL = 0x95AC'9329'AC4B'C9B5;
constexpr std::size_t STRIDE = 16;

/// Table n holds what a byte adds to the CRC when n more bytes follow it, so that a whole stride is looked up at once.
constexpr auto TABLES = [] {
    std::array<std::array<std::uint64_t, 256>, STRIDE> tables{};
    for (std::size_t byte = 0; byte < 256; ++byte) {
        std::uint64_t crc = byte;
        // The CRC runs on from table to table, each adding the eight shifts of one more following
        // byte.
        for (auto& table : tables) {
            for (int bit = 0; bit < 8; ++bit) {
                crc = (crc >> 1) ^ ((crc & 1) * REFLECTED_POLYNOMIAL);
            }
            table[byte] = crc;
        }
    }
    return tables;
}();

std::uint64_t LoadWord(const std::uint8_t* bytes) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

template <std::size_t FOLLOWING> std::uint64_t Contribution(std::uint64_t word) {
    // The lowest byte came first in memory, so it has the most bytes after it and uses the highest
    // table.
    const auto byte = [word](std::size_t index) { return TABLES[FOLLOWING + 7 - index][word >> (8 * index) & 0xFF]; };
    return ((byte(0) ^ byte(1)) ^ (byte(2) ^ byte(3))) ^ ((byte(4) ^ byte(5)) ^ (byte(6) ^ byte(7)));
}

} // namespace

std::uint64_t Crc64(std::uint64_t crc, ByteView bytes) {
    for (; bytes.size() >= STRIDE; bytes = bytes.subspan(STRIDE)) {
        // The running CRC only touches the first eight bytes, which have eight more behind them.
        crc = Contribution<0>(LoadWord(&bytes[8])) ^ Contribution<8>(LoadWord(bytes.data()) ^ crc);
    }
    for (const std::uint8_t byte : bytes) {
        crc = TABLES[0][(crc ^ byte) & 0xFF] ^ (crc >> 8);
    }
    return crc;
}

} // namespace tussel
