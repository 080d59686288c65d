#pragma once

/// What sessions and their input authority say to each other.
///
/// Inputs and ticks travel unreliably, each several times over, so that one lost packet holds nothing up. Everything
/// else is reliable but for the pings. Times are milliseconds on the clock of whoever made them.

#include "base/time.h"
#include "lockstep/session/lockstep_input.h"
#include "lockstep/session/lockstep_session_config.h"

#include <variant>

namespace tussel {

class SimBitStream;

namespace LockstepWire {

/// How many messages in a row carry the same input or tick.
constexpr int REDUNDANCY = 3;
constexpr int MAX_TICKS_PER_MESSAGE = 32;
constexpr std::size_t MAX_CLIENT_ID_BYTES = 127;
constexpr std::size_t MAX_RUNTIME_CONFIG_BYTES = 1024;

using Milliseconds = std::chrono::duration<std::uint32_t, std::milli>;

inline std::uint32_t ToMilliseconds(Seconds time) {
    return std::chrono::duration_cast<Milliseconds>(time).count();
}

struct Join {
    std::string ClientId;
    int SlotCount = 1;
    /// The tick that the session already has.
    int InitialFrame = 0;
    LockstepSessionConfig Config;
    Bytes RuntimeConfig;

    void Serialize(SimBitStream& stream);
};

/// The newest inputs of one player, for consecutive ticks.
struct InputRun {
    int PlayerIndex = 0;
    int FirstTick = 0;
    std::vector<Bytes> Data;

    void Serialize(SimBitStream& stream);
};

struct Inputs {
    std::vector<InputRun> Runs;

    void Serialize(SimBitStream& stream);
};

struct PlayerData {
    int PlayerIndex = 0;
    Bytes Record;

    void Serialize(SimBitStream& stream);
};

/// Asks for ticks of which every copy was lost.
struct Resend {
    int FirstTick = 0;
    int LastTick = 0;
};
TUSSEL_FIELDS(Resend, FirstTick, LastTick)

struct Checksum {
    int Tick = 0;
    std::uint64_t Value = 0;
};
TUSSEL_FIELDS(Checksum, Tick, Value)

struct Ping {
    std::uint32_t SentAt = 0;
};
TUSSEL_FIELDS(Ping, SentAt)

using ToAuthority = std::variant<Join, Inputs, PlayerData, Resend, Checksum, Ping>;

/// Answers a Join once the ticks have started. The ticks that the session lacks, up to `NewestTick`, follow reliably.
struct Start {
    LockstepSessionConfig Config;
    Bytes RuntimeConfig;
    std::vector<int> LocalPlayers;
    int NewestTick = 0;
    std::uint32_t StartedAt = 0;
    std::uint32_t SentAt = 0;

    void Serialize(SimBitStream& stream);
};

struct Refused {
    std::string Reason;
};
TUSSEL_FIELDS(Refused, Reason)

/// Consecutive confirmed ticks, at least one, each coded as its differences from the one before.
struct Ticks {
    std::vector<LockstepTickInputSet> Sets;

    void Serialize(SimBitStream& stream);
};

struct Desync {
    int Tick = 0;
};
TUSSEL_FIELDS(Desync, Tick)

struct Pong {
    std::uint32_t PingSentAt = 0;
    std::uint32_t PingArrivedAt = 0;
};
TUSSEL_FIELDS(Pong, PingSentAt, PingArrivedAt)

using ToSession = std::variant<Start, Refused, Ticks, Desync, Pong>;

Bytes Encode(const ToAuthority& message);
Bytes Encode(const ToSession& message);

// Both throw BitStreamError for a message that is short, long or out of its limits.
ToAuthority DecodeToAuthority(ByteView bytes);
ToSession DecodeToSession(ByteView bytes);

} // namespace LockstepWire
} // namespace tussel
