/*
 * Converts messages to bytes and back through one Serialize per body, which writes or reads
 * depending on the stream it is given. The order of its calls is therefore the wire format, and a
 * field moved in one direction moves in both. A message is the index of its variant alternative in
 * 8 bits, then the body, then padding to a whole byte. Anything that breaks a Require ends in a
 * BitStreamError, so a decoder returns a complete message or none.
 */
#include "lockstep/network/lockstep_messages.h"

#include "lockstep/serialization/sim_bit_stream.h"

#include <utility>

namespace tussel::LockstepWire {
namespace {

/// Far beyond any match, and far enough below the largest int that sums of ticks are safe.
constexpr std::size_t MAX_TICK = (1 << 30) - 1;
constexpr std::size_t MAX_PLAYERS = LockstepSessionConfig::MAX_PLAYERS;
constexpr std::size_t MAX_RPC_BYTES = LockstepTickInput::MAX_PLAYER_DATA_BYTES + LockstepTickInput::ACTOR_NUMBER_BYTES;
constexpr int FLAG_BITS = 4;
constexpr int KIND_BITS = 8;

void Require(bool condition, const char* problem) {
    if (!condition) {
        throw BitStreamError(problem);
    }
}

// A negative number turns into a huge size_t here, which lies above every limit used in this code.
void SerializeNumber(SimBitStream& stream, int& number, std::size_t limit) {
    const std::size_t value = stream.SerializeCount(static_cast<std::size_t>(number), limit);
    if (stream.IsReading()) {
        number = static_cast<int>(value);
    }
}

/// Writes the condition, or reads the one that was written.
bool SerializeCondition(SimBitStream& stream, bool condition) {
    // Reading replaces the caller's own answer with the one in the stream, so both sides take the
    // same branch.
    stream.Serialize(condition);
    return condition;
}

void SerializeSettings(SimBitStream& stream, LockstepSessionConfig& config, Bytes& runtimeConfig) {
    stream.Serialize(config);
    Require(config.IsValid(), "the session's settings are out of range");
    stream.SerializeBytes(runtimeConfig, MAX_RUNTIME_CONFIG_BYTES);
}

// Starts a read input as a copy of the one before, then overwrites what the stream says has
// changed. The actor and flags share one condition, so a change in either sends both. Rpc is not
// copied: it belongs to a single tick and is sent whenever it is not empty.
void SerializeChanges(SimBitStream& stream, LockstepTickInput& input, const LockstepTickInput& before) {
    if (stream.IsReading()) {
        input.Sent = true;
        input.ActorId = before.ActorId;
        input.Flags = before.Flags;
        input.Data = before.Data;
    }
    if (SerializeCondition(stream, input.ActorId != before.ActorId || input.Flags != before.Flags)) {
        stream.Serialize(input.ActorId);
        stream.Serialize(input.Flags, FLAG_BITS);
    }
    if (SerializeCondition(stream, input.Data != before.Data)) {
        stream.SerializeBytes(input.Data, LockstepTickInput::MAX_DATA_BYTES);
    }
    if (SerializeCondition(stream, !input.Rpc.empty())) {
        stream.SerializeBytes(input.Rpc, MAX_RPC_BYTES);
    }
}

template <class Message> Bytes EncodeMessage(const Message& message) {
    SimBitStream stream;
    stream.WriteBits(message.index(), KIND_BITS);
    std::visit([&](const auto& body) { stream.Write(body); }, message);
    return std::move(stream).ToBytes();
}

template <class... Bodies> void DecodeMessage(ByteView bytes, std::variant<Bodies...>& message) {
    using Message = std::variant<Bodies...>;
    // One reader for each alternative, in the variant's order. Reordering the alternatives would
    // change the number of every kind that moves.
    constexpr Message (*READERS[])(SimBitStream&) = {
        [](SimBitStream& source) -> Message { return source.Read<Bodies>(); }...};

    SimBitStream stream(bytes);
    const std::uint64_t kind = stream.ReadBits(KIND_BITS);
    Require(kind < sizeof...(Bodies), "a message of an unknown kind");
    message = READERS[kind](stream);
    // Padding leaves at most 7 bits: a message of 21 bits fills 3 bytes and leaves 3, while one
    // byte more would leave 11 and be refused.
    Require(stream.BitsLeft() < 8, "bytes after the end of the message");
}

} // namespace

void Join::Serialize(SimBitStream& stream) {
    stream.Serialize(ClientId);
    Require(ClientId.size() <= MAX_CLIENT_ID_BYTES, "the client id is too long");
    SerializeNumber(stream, SlotCount, MAX_PLAYERS);
    SerializeNumber(stream, InitialFrame, MAX_TICK);
    SerializeSettings(stream, Config, RuntimeConfig);
}

void InputRun::Serialize(SimBitStream& stream) {
    SerializeNumber(stream, PlayerIndex, MAX_PLAYERS);
    SerializeNumber(stream, FirstTick, MAX_TICK);
    // The count is held to its limit before it sizes the list, so a short message cannot ask for a
    // huge one.
    Data.resize(stream.SerializeCount(Data.size(), MAX_TICKS_PER_MESSAGE));
    for (Bytes& input : Data) {
        stream.SerializeBytes(input, LockstepTickInput::MAX_DATA_BYTES);
    }
}

void Inputs::Serialize(SimBitStream& stream) {
    stream.SerializeList(Runs, MAX_PLAYERS);
}

void PlayerData::Serialize(SimBitStream& stream) {
    SerializeNumber(stream, PlayerIndex, MAX_PLAYERS);
    stream.SerializeBytes(Record, LockstepTickInput::MAX_PLAYER_DATA_BYTES);
}

void Start::Serialize(SimBitStream& stream) {
    SerializeSettings(stream, Config, RuntimeConfig);
    LocalPlayers.resize(stream.SerializeCount(LocalPlayers.size(), MAX_PLAYERS));
    for (int& player : LocalPlayers) {
        // The limit comes from the Config handled above, so the settings must stay ahead of the
        // players.
        SerializeNumber(stream, player, static_cast<std::size_t>(Config.PlayerCount - 1));
    }
    SerializeNumber(stream, NewestTick, MAX_TICK);
    stream.SerializeAll(StartedAt, SentAt);
}

void Ticks::Serialize(SimBitStream& stream) {
    const std::size_t count = stream.SerializeCount(Sets.size(), MAX_TICKS_PER_MESSAGE);
    Require(count > 0, "a message of ticks without any");
    int firstTick = Sets.empty() ? 0 : Sets.front().Tick;
    int playerCount = Sets.empty() ? 0 : static_cast<int>(Sets.front().Inputs.size());
    SerializeNumber(stream, firstTick, MAX_TICK);
    SerializeNumber(stream, playerCount, MAX_PLAYERS);

    // The first set is coded against a blank input, not an earlier message, so each message can be
    // read even if those before it were lost.
    const LockstepTickInput blank;
    for (std::size_t i = 0; i < count; ++i) {
        if (stream.IsReading()) {
            // Only the first tick number travels: with firstTick 97, the set at i = 2 becomes tick
            // 99. The writer's sets must therefore be consecutive and have equally many players.
            Sets.push_back(LockstepTickInputSet::Blank(firstTick + static_cast<int>(i), playerCount));
        }
        for (int player = 0; player < playerCount; ++player) {
            SerializeChanges(stream, Sets[i].Inputs[player], i == 0 ? blank : Sets[i - 1].Inputs[player]);
        }
    }
}

Bytes Encode(const ToAuthority& message) {
    return EncodeMessage(message);
}

Bytes Encode(const ToSession& message) {
    return EncodeMessage(message);
}

ToAuthority DecodeToAuthority(ByteView bytes) {
    ToAuthority message;
    DecodeMessage(bytes, message);
    return message;
}

ToSession DecodeToSession(ByteView bytes) {
    ToSession message;
    DecodeMessage(bytes, message);
    return message;
}

} // namespace tussel::LockstepWire
