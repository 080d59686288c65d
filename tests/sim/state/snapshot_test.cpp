/*
 * Checks that a frame's snapshot holds its whole state, has the expected layout, costs one
 * allocation, and is refused without side effects when damaged. The main test fills the globals
 * and every entity slot with random values through the same field lists that describe the records,
 * then compares a second frame loaded from the snapshot. Because that cannot reveal a field absent
 * from the lists, another test compares the listed sizes with the size of each record.
 */
#include "lockstep/serialization/crc64.h"
#include "sim/state/snapshot/record_fields.h"
#include "sim/support/test_match.h"
#include "support/allocation_counter.h"

#include <gtest/gtest.h>

#include <cstring>

namespace tussel::test {
namespace {

// Picks a way to fill a value by its type and recurses into records and containers until it
// reaches plain values. The order of the branches matters: bool is also an integral type, and cast
// from random bits it would nearly always be true.
template <class T> void FillFields(T& value, SimRng& random) {
    if constexpr (std::is_same_v<T, bool>) {
        value = random.NextBits() % 2 == 0;
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        value = static_cast<T>(random.NextBits());
    } else if constexpr (std::is_same_v<T, Fixed>) {
        // The factor copies a 32-bit draw into both halves of the raw value: a draw of 1 gives
        // 0x1'0000'0001. Whole and fractional digits are thus both exercised.
        value = Fixed::FromRaw(static_cast<std::int64_t>(random.NextBits() * 0x1'0000'0001ULL));
    } else if constexpr (HasFields<T>) {
        ForEachField(value, [&](std::string_view, auto& field) { FillFields(field, random); });
    } else if constexpr (requires { value.Version; }) {
        value = {random.NextInt(0, 8), random.NextInt(0, 99)};
    } else if constexpr (requires { value.Id; }) {
        FillFields(value.Id, random);
    } else {
        for (auto& element : value) {
            FillFields(element, random);
        }
    }
}

void FillEverySlot(Frame& frame) {
    // The fixed seed gives the same values on each run, so a failure can be repeated.
    SimRng random(5);
    FillFields(frame.Global(), random);
    for (Entity* slot : frame.GetAllEntitiesUnsafe()) {
        // Set by hand, without creating entities, so that each slot counts as occupied.
        slot->Flags = EntityFlags::Active;
        FrameEntities::VisitRecord(*slot, [&](auto& record) { FillFields(record, random); });
    }
}

TEST(Snapshot, CarriesEveryRecordAndPlayerIntoAFreshFrame) {
    for (const bool crossPlatform : {false, true}) {
        TestMatch match;
        match.SessionConfig.ChecksumCrossPlatformDeterminism = crossPlatform;
        match.Start(3);
        RuntimePlayer record = TestMatch::RecordOf(2);
        // Needs more than 32 bits, so a value cut short on the way would show.
        record.BattleId = 0x1234'5678'9ABC;
        record.PlayerId = std::nullopt;
        record.HatSpecName = std::string(12'000, 'h');
        match.SendRecord(2, RuntimePlayer::ToByteArray(record));
        // The record arrives with this tick. It has to run before the frame is filled, or the
        // systems would simulate random values.
        match.Tick();
        FillEverySlot(match.Frame());
        const Bytes snapshot = match.Frame().Serialize();

        const auto fresh = match.NewFrame();
        fresh->Deserialize(snapshot);
        EXPECT_TRUE(fresh->Serialize() == snapshot);
        EXPECT_EQ(fresh->CalculateChecksum(), match.Frame().CalculateChecksum());
        // The checksum must equal the CRC of the snapshot when the cross-platform setting is on,
        // and must differ from it when it is off.
        EXPECT_EQ(fresh->CalculateChecksum() == Crc64(0, snapshot), crossPlatform);
        EXPECT_TRUE(*fresh->GetPlayerData(PlayerSlot::FromIndex(2)) == record);
        // Player 0 sent no record, so its absence must survive the trip too.
        EXPECT_EQ(fresh->GetPlayerData(PlayerSlot::FromIndex(0)), nullptr);
    }
}

// Gives the bytes of a record that no listed field accounts for, not counting its Entity base. A
// record with an 8-byte field and a 1-byte field, both listed, typically takes 16 bytes and leaves
// 7.
template <class Record> std::size_t UnlistedBytes() {
    Record record{};
    std::size_t left = sizeof record - (std::is_base_of_v<Entity, Record> ? sizeof(Entity) : 0);
    ForEachField(record, [&](std::string_view, const auto& field) { left -= sizeof field; });
    return left;
}

/// The test above fills a frame through the field lists, so it cannot see a field that they miss.
TEST(Snapshot, FieldListsLeaveOutNothingButPadding) {
    // The arguments only lend their types; each record is built afresh in UnlistedBytes. The
    // expected number is the record's padding, so it has to be adjusted when a new listed field
    // takes up some of that padding.
    const auto expect = []<class... Records>(std::size_t padding, const Records&...) {
        const auto one = [&](std::size_t unlisted, const char* name) { EXPECT_EQ(unlisted, padding) << name; };
        (one(UnlistedBytes<Records>(), typeid(Records).name()), ...);
    };
    std::make_unique<FrameEntities>()->ForEachStore([&](auto& store) { expect(0, store.Slots[0]); });
    expect(0, FrameGlobals(), BasicAttack(), GameModeBase(), DamageInfo(), StatsTrackerFields(), TriggerButtonFields(),
           ProjectileFields(), SpawnerFields(), WallFields(), HatchCounter(), TutorialGameModeFields(), Input());
    expect(2, ActionInfo());
    expect(3, ZAxis(), SuperAbility(), CarryableItemFields(), TriggerItemFields(), ZoduvAdizGameModeFields());
    expect(5, CharacterFields());
    expect(6, Damageable(), SpecialAttack(), ArenaGameModeFields(), ZezoveDoruGameModeFields());
}

TEST(Snapshot, WritesPlainFieldsBeforeCompositeOnes) {
    TestMatch match;
    match.Start(1);
    match.Frame().Global().PlayersJoined = 3;
    const Bytes snapshot = match.Frame().Serialize();
    SimBitStream stream(snapshot);
    // No player has sent a record, so the first block holds nothing but a 4-byte count, which is
    // the 0 read next.
    EXPECT_EQ(stream.Read<std::int32_t>(), 4) << "the length of a block without players";
    EXPECT_EQ(stream.Read<std::int32_t>(), 0);
    // Read only to move the stream on to the next field.
    stream.Read<std::int32_t>();
    EXPECT_EQ(stream.Read<Fixed>().Raw(), 2184);
    // The PlayersJoined set above.
    EXPECT_EQ(stream.Read<std::int32_t>(), 3);
}

TEST(Snapshot, IsWrittenStraightIntoTheBytesItReturns) {
    for (const bool crossPlatform : {false, true}) {
        TestMatch match;
        match.SessionConfig.ChecksumCrossPlatformDeterminism = crossPlatform;
        match.Play({{}, {}, {}, {}});
        // Created after the match has been played, so that only the two calls below are counted.
        const AllocationCounter allocations;
        const Bytes snapshot = match.Frame().Serialize();
        match.Frame().CalculateChecksum();
        // With the cross-platform setting on, the checksum makes a snapshot of its own, hence the
        // second allocation.
        EXPECT_EQ(allocations.Count(), crossPlatform ? 2 : 1) << "one for each snapshot";
    }
}

TEST(Snapshot, ADamagedOneIsAnErrorAndChangesNothing) {
    TestMatch match;
    match.Play({{}, {}});
    const Bytes whole = match.Frame().Serialize();
    std::vector<Bytes> damaged;
    // The cuts leave nothing, part of the first 4-byte length, a piece from early on, half, and
    // all but the last byte.
    for (const std::size_t kept :
         {std::size_t{0}, std::size_t{3}, std::size_t{40}, whole.size() / 2, whole.size() - 1}) {
        damaged.emplace_back(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(kept));
    }
    // The first block's length, the count of players, the first player's index, and the last slot's header.
    for (const std::size_t at : {std::size_t{0}, std::size_t{4}, std::size_t{8}, whole.size() - 24}) {
        // Four bytes of 0x7F read as the integer 0x7F7F7F7F, far too large for a length, a count
        // or an index.
        std::memset(damaged.emplace_back(whole).data() + at, 0x7F, 4);
    }

    const auto fresh = match.NewFrame();
    const Bytes blank = fresh->Serialize();
    // The same frame takes all the damaged snapshots in turn and is compared with its blank state
    // after each, so a partial load cannot go unseen.
    for (const Bytes& snapshot : damaged) {
        EXPECT_THROW(fresh->Deserialize(snapshot), BitStreamError);
        EXPECT_TRUE(fresh->Serialize() == blank);
    }
}

} // namespace
} // namespace tussel::test
