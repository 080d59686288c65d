/*
 * Checks the bit stream that packs records, the button that is stored in them and the checksum
 * taken over bytes. Exact bytes pin the layout, while a record with a field of many kinds goes out
 * and back and must compare equal. Truncated or oversized data has to throw instead of yielding a
 * value.
 */
#include "lockstep/math/fixed_vector.h"
#include "lockstep/records/player_slot.h"
#include "lockstep/records/sim_button.h"
#include "lockstep/serialization/crc64.h"

#include <gtest/gtest.h>

#include <array>
#include <numeric>

namespace tussel {
namespace {

struct Sample {
    bool Flag = false;
    std::int8_t Small = 0;
    std::uint64_t Large = 0;
    std::optional<std::string> Absent;
    std::optional<std::string> Empty;
    std::string Name;
    Bytes Blob;
    std::array<FixedVector2, 2> Points;
    PlayerSlot Player;
    SimButton Button;

    bool operator==(const Sample&) const = default;
};
// A member missing from this list would come back with its default, which the comparison in the
// round trip notices if the sample sets another value.
TUSSEL_FIELDS(Sample, Flag, Small, Large, Absent, Empty, Name, Blob, Points, Player, Button)

TEST(SimBitStream, WritesTheLowBitFirstAndPadsWithZeros) {
    SimBitStream stream;
    stream.Write(true);
    stream.WriteBits(0xF2, 3);
    stream.Write(std::uint16_t{0xABCD});
    stream.Write(std::optional<std::string>());
    stream.Write(std::string("A"));
    // 1 + 3 + 16 bits, then a single 1 for the absent string, then 0, a length of 16 bits and 8
    // bits for "A" make 46. Two zero bits fill the sixth byte. Of 0xF2 just the low three bits,
    // 010, are kept.
    EXPECT_EQ(stream.Position(), 46U);
    EXPECT_EQ(stream.ToBytes(), (Bytes{0xD5, 0xBC, 0x5A, 0x00, 0x40, 0x10}));
}

TEST(SimBitStream, RoundTripsARecordAndRejectsEveryTruncationOfIt) {
    const Sample sample{true,
                        -127,
                        0x8765'4321'0FED'CBA9,
                        {},
                        "",
                        "Zoë",
                        {0, 255},
                        {{{-1.5_fx, Fixed::MAX_VALUE}, {Fixed::MIN_VALUE, 2}}},
                        PlayerSlot::FromIndex(2),
                        {4, 7, 9}};
    const Bytes bytes = SerializeToBytes(sample);
    EXPECT_EQ(DeserializeFromBytes<Sample>(bytes), sample);
    // Starts with no bytes and stops one short of the whole. Padding is under a byte, so even the
    // last cut loses data.
    for (auto end = bytes.begin(); end != bytes.end(); ++end) {
        EXPECT_THROW(DeserializeFromBytes<Sample>(Bytes(bytes.begin(), end)), BitStreamError);
    }
}

TEST(SimBitStream, RefusesAStringThatItsLengthFieldCannotHold) {
    EXPECT_EQ(DeserializeFromBytes<std::string>(SerializeToBytes(std::string(65'535, 'x'))).size(), 65'535U);
    // The length has 16 bits, in which 65,536 would wrap to 0.
    EXPECT_THROW(SerializeToBytes(std::string(65'536, 'x')), BitStreamError);
}

TEST(SimButton, ReportsAChangeOnlyInItsTick) {
    SimButton button;
    EXPECT_FALSE(button.IsDown() || button.WasPressed() || button.WasReleased());
    std::string seen;
    for (int tick = 0; const bool down : {true, true, false, false, true}) {
        // The first press falls in tick 0, which must still count as a change.
        button.Update(tick++, down);
        seen += button.WasPressed() ? 'P' : button.WasReleased() ? 'R' : button.IsDown() ? 'd' : 'u';
    }
    EXPECT_EQ(seen, "PdRuP");
}

TEST(SimButton, TakesOneBitInInputMode) {
    SimBitStream writer;
    writer.InputMode = true;
    writer.Write(std::array{SimButton{3, 8, 20}, SimButton{}});
    const Bytes bytes = writer.ToBytes();
    EXPECT_EQ(bytes, Bytes{0b01});

    SimBitStream reader(bytes);
    reader.InputMode = true;
    // The three numbers are not sent: a held button is rebuilt as {0, 1, 1} and a released one as
    // {1, 0, 1}. The bytes do not tell the mode, so both ends must set it.
    EXPECT_EQ(reader.Read<SimButton>(), (SimButton{0, 1, 1}));
    EXPECT_EQ(reader.Read<SimButton>(), (SimButton{1, 0, 1}));
}

TEST(Crc64, GivesTheCheckValueHoweverTheBytesAreSplit) {
    EXPECT_EQ(Crc64(0, AsBytes("123456789")), 0xE9C6'D914'C4B8'D9CA);

    Bytes bytes(100);
    // Runs from 200 to 255 and wraps on to 0 through 43.
    std::iota(bytes.begin(), bytes.end(), 200);
    std::uint64_t byteByByte = 0;
    for (const std::uint8_t& byte : bytes) {
        byteByByte = Crc64(byteByByte, {&byte, 1});
    }
    const ByteView all = bytes;
    // Both ends are included, so an empty part must leave the checksum as it was.
    for (std::size_t split = 0; split <= all.size(); ++split) {
        EXPECT_EQ(Crc64(Crc64(0, all.first(split)), all.subspan(split)), byteByByte);
    }
}

} // namespace
} // namespace tussel
