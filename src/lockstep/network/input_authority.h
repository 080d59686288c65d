#pragma once

#include "lockstep/network/checksum_comparer.h"
#include "lockstep/network/input_history.h"
#include "lockstep/network/lockstep_messages.h"
#include "lockstep/network/lockstep_transport.h"

#include <map>

namespace tussel {

/// Whatever connects an InputAuthority to its peers. It must not call the authority from inside these.
class IAuthorityHost {
public:
    virtual ~IAuthorityHost() = default;

    virtual void Send(int actor, ByteView message, Delivery delivery) = 0;

    /// There was no slot for the peer, it asked for a tick that has not happened, or the match is over. Its session has
    /// been told.
    virtual void OnJoinRefused(int /*actor*/) {}
    /// The match went on until its inputs filled all that the authority keeps of them, and ended there. Every session
    /// in it has been refused.
    virtual void OnMatchEnded(int /*tick*/) {}
    /// Two sessions reported different checksums. All of them have been told.
    virtual void OnDesync(int /*tick*/) {}
    /// A message was malformed or out of turn, and changed nothing.
    virtual void OnMessageRejected(int /*actor*/, std::string_view /*problem*/) {}
};

/// Decides the inputs of one match, tick by tick, on its own clock. It simulates nothing and trusts no peer.
///
/// A join takes the lowest free slots, which belong to its client id from then on. Nobody can stall the match: a late
/// input is replaced by the one before it, and that of an absent player by the empty one. Nor can anybody make it keep
/// inputs without end: the match ends once they fill a bound that a whole match of the game comes nowhere near.
class InputAuthority {
public:
    /// How long the ticks wait, after the first join, for the other peers to join too.
    static constexpr Seconds START_TIMEOUT{2.0};
    /// How long a tick that is due waits for a player whose inputs have been arriving.
    static constexpr Seconds INPUT_TOLERANCE{0.1};
    /// Of the confirmed inputs that are kept for those who join late or again.
    static constexpr std::size_t MAX_KEPT_INPUT_BYTES = 1 << 20;

    explicit InputAuthority(IAuthorityHost& host) : m_host(host) {}

    /// A peer is connected, under a number that the host vouches for. Adding one that is there changes nothing.
    void AddPeer(int actor);
    /// Its slots stay reserved for its client id, and it must join again to play them.
    void RemovePeer(int actor);

    /// Takes any bytes at all.
    void Receive(int actor, ByteView message);
    /// Call it several times a tick.
    void Update(Seconds elapsed);

    bool HasStarted() const { return m_startedAt.has_value(); }
    int NewestTick() const { return m_history.NewestTick(); }

private:
    struct Peer {
        std::optional<Seconds> JoinedAt;
        std::string ClientId;
        int InitialFrame = 0;
        /// No tick up to here is sent reliably again, however often the peer asks.
        int ServedThrough = 0;
    };

    struct Slot {
        /// Empty while the slot is free.
        std::string ClientId;
        /// Who plays it now.
        std::optional<int> Actor;
        std::map<int, Bytes> Waiting;
        int NewestInputTick = 0;
        Bytes LastInput;
        bool HasPlayerData = false;
        /// Until the next tick takes it.
        Bytes Rpc;
    };

    void Handle(int actor, const LockstepWire::Join& join);
    void Handle(int actor, const LockstepWire::Inputs& inputs);
    void Handle(int actor, const LockstepWire::PlayerData& data);
    void Handle(int actor, const LockstepWire::Resend& request);
    void Handle(int actor, const LockstepWire::Checksum& checksum);
    void Handle(int actor, const LockstepWire::Ping& ping);

    bool Seat(int actor, const LockstepWire::Join& join);
    void Unseat(int actor);
    void Refuse(int actor, std::string reason);
    void Welcome(int actor, Peer& peer);
    void Serve(int actor, Peer& peer, int firstTick, int lastTick);
    Peer& PlayingPeer(int actor);
    Slot& OwnedSlot(int actor, int playerIndex);

    void StartWhenReady();
    bool IsNextTickReady() const;
    void ConfirmNextTick();
    /// Its inputs fill all that is kept of them.
    bool HasEnded() const { return m_history.PackedBytes() >= MAX_KEPT_INPUT_BYTES; }
    void End();
    static void FillInput(Slot& slot, LockstepTickInput& input);
    void Broadcast(ByteView message, Delivery delivery);

    IAuthorityHost& m_host;
    Seconds m_now{};
    std::optional<Seconds> m_firstJoinAt;
    std::optional<Seconds> m_startedAt;
    LockstepSessionConfig m_config;
    Bytes m_runtimeConfig;
    std::map<int, Peer> m_peers;
    std::vector<Slot> m_slots;
    InputHistory m_history;
    ChecksumComparer m_checksums;
};

} // namespace tussel
