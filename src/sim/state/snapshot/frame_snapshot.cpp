/// A frame as bytes: the players' records, the globals and the entities, each block after its length in four bytes.

#include "lockstep/serialization/crc64.h"
#include "lockstep/session/lockstep_session_config.h"
#include "sim/state/snapshot/record_fields.h"
#include "sim/state/snapshot/runtime_player_data.h"

namespace tussel {
namespace {

constexpr std::size_t BLOCK_LENGTH_BYTES = 4;

template <class T>
constexpr bool IS_PLAIN =
    std::is_integral_v<T> || std::is_enum_v<T> || std::is_same_v<T, Fixed> || std::is_same_v<T, FixedVector2>;
template <class T, int N> constexpr bool IS_PLAIN<CheckedArray<T, N>> = IS_PLAIN<T>;

/// The kit's components, and Input, bring their own order.
template <class T, class... Types> constexpr bool IS_ONE_OF = (std::is_same_v<T, Types> || ...);
template <class T>
constexpr bool HAS_OWN_FORM = IS_ONE_OF<T, Pose2D, PhysicsBody2D, PhysicsSettings, SimRng, Input> || !HasFields<T>;

template <EntityTypes TYPE> void Transfer(SimBitStream& stream, TypedHandle<TYPE>& handle) {
    stream.SerializeAll(handle.Index, handle.Version);
}

template <class T, int N> void Transfer(SimBitStream& stream, CheckedArray<T, N>& array);

/// Reads or writes a record: first its plain fields, then the others, each in the order declared.
template <class T> void Transfer(SimBitStream& stream, T& value) {
    if constexpr (IS_PLAIN<T> || HAS_OWN_FORM<T>) {
        stream.Serialize(value);
    } else {
        for (const bool plain : {true, false}) {
            ForEachField(value, [&]<class Field>(std::string_view, Field& field) {
                if (IS_PLAIN<Field> == plain) {
                    Transfer(stream, field);
                }
            });
        }
    }
}

template <class T, int N> void Transfer(SimBitStream& stream, CheckedArray<T, N>& array) {
    for (T& element : array) {
        Transfer(stream, element);
    }
}

void TransferHeader(SimBitStream& stream, Entity& slot) {
    const EntityHandle before = slot.Handle;
    stream.SerializeAll(slot.Flags, slot.Handle);
    // Casts trust the header's type, so a snapshot must not be able to change it.
    if (slot.Handle.Type != before.Type || slot.Handle.Index != before.Index) {
        throw BitStreamError("an entity of the snapshot is in the wrong slot");
    }
}

void TransferEntities(SimBitStream& stream, FrameEntities& entities) {
    entities.ForEachStore([&](auto& store) {
        for (auto& slot : store.Slots) {
            TransferHeader(stream, slot);
            Transfer(stream, slot);
        }
    });
}

void WritePlayers(SimBitStream& stream, const Frame::PlayerTable& players) {
    stream.Write(
        static_cast<std::int32_t>(std::ranges::count_if(players, [](const auto& data) { return data != nullptr; })));
    for (std::int32_t index = 0; index < Frame::PlayerTable::SIZE; ++index) {
        if (players[index]) {
            stream.Write(index);
            stream.Write(*players[index]);
        }
    }
}

Frame::PlayerTable ReadPlayers(SimBitStream& stream) {
    Frame::PlayerTable players;
    for (auto left = stream.Read<std::uint32_t>(); left > 0; --left) {
        const auto index = stream.Read<std::int32_t>();
        if (!Frame::PlayerTable::Contains(index)) {
            throw BitStreamError("a player of the snapshot has no slot");
        }
        players[index] = std::make_shared<const Frame::RuntimePlayerData>(stream.Read<Frame::RuntimePlayerData>());
    }
    return players;
}

/// Room for a whole snapshot of full player slots, so that it is written into the one buffer that it is returned in.
/// The blocks of records take no more than their image in memory, since no padding is written and a bool is a bit, and
/// a player's record is usually about a hundred bytes.
constexpr std::size_t RESERVED_BYTES =
    3 * BLOCK_LENGTH_BYTES + MAX_INPUT_SLOTS * 256 + sizeof(FrameGlobals) + sizeof(FrameEntities);

/// Leaves room for the block's length, which is known only at the end, and returns where that room lies.
std::size_t WriteBlock(SimBitStream& stream, auto write) {
    const std::size_t start = stream.Position() / 8;
    stream.Write(std::uint32_t{0});
    write(stream);
    stream.PadToByte();
    return start;
}

/// Fills in the lengths that WriteBlock left room for, in the stream's order of bytes.
void FillInLengths(Bytes& snapshot, std::span<const std::size_t> starts) {
    for (std::size_t block = 0; block < starts.size(); ++block) {
        const std::size_t end = block + 1 < starts.size() ? starts[block + 1] : snapshot.size();
        const std::size_t length = end - starts[block] - BLOCK_LENGTH_BYTES;
        for (std::size_t byte = 0; byte < BLOCK_LENGTH_BYTES; ++byte) {
            snapshot[starts[block] + byte] = static_cast<std::uint8_t>(length >> (8 * byte));
        }
    }
}

SimBitStream TakeBlock(ByteView& rest) {
    const std::size_t length = DeserializeFromBytes<std::uint32_t>(rest);
    if (length > rest.size() - BLOCK_LENGTH_BYTES) {
        throw BitStreamError("a block of the snapshot is longer than the bytes that remain");
    }
    const ByteView block = rest.subspan(BLOCK_LENGTH_BYTES, length);
    rest = rest.subspan(BLOCK_LENGTH_BYTES + length);
    return SimBitStream(block);
}

} // namespace

Bytes Frame::Serialize() const {
    // One routine serves both directions, and changes nothing while it writes.
    auto& self = const_cast<Frame&>(*this);
    SimBitStream stream;
    stream.Reserve(RESERVED_BYTES);
    const std::array starts = {
        WriteBlock(stream, [&](SimBitStream& blocks) { WritePlayers(blocks, m_players); }),
        WriteBlock(stream, [&](SimBitStream& blocks) { Transfer(blocks, self.m_globals); }),
        WriteBlock(stream, [&](SimBitStream& blocks) { TransferEntities(blocks, self.m_entities); }),
    };
    Bytes snapshot = std::move(stream).ToBytes();
    FillInLengths(snapshot, starts);
    return snapshot;
}

void Frame::Deserialize(ByteView snapshot) {
    SimBitStream playerBlock = TakeBlock(snapshot);
    SimBitStream globalBlock = TakeBlock(snapshot);
    SimBitStream entityBlock = TakeBlock(snapshot);

    PlayerTable players = ReadPlayers(playerBlock);
    FrameGlobals globals;
    Transfer(globalBlock, globals);
    const auto entities = std::make_unique<FrameEntities>(m_entities);
    TransferEntities(entityBlock, *entities);

    m_players = std::move(players);
    m_globals = globals;
    m_entities = *entities;
}

std::uint64_t Frame::CalculateChecksum() const {
    if (SessionConfig().ChecksumCrossPlatformDeterminism) {
        return Crc64(0, Serialize());
    }
    return (17 * 31 + Crc64OfMemory(0, m_globals)) * 31 + Crc64OfMemory(0, m_entities);
}

} // namespace tussel
