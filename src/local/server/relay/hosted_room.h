#pragma once

#include "lockstep/network/input_authority.h"
#include "net/relay/packet_host.h"
#include "net/relay/relay_messages.h"

namespace tussel {

/// How a room reaches its players. It must not call the room from inside these.
class IRoomHost {
public:
    virtual ~IRoomHost() = default;

    virtual void Send(ConnectionId connection, ByteView packet, Delivery delivery) = 0;
    /// The connection sent something malformed or out of turn, which changed nothing.
    virtual void Reject(ConnectionId connection, std::string_view problem) = 0;
};

/// One room on the relay: its players' places, its properties and events, and the input authority of its match.
/// Its time moves with Update alone.
class HostedRoom final : private IAuthorityHost {
public:
    /// From "START" until nobody waits for a player who is not ready.
    static constexpr Seconds READY_TIMEOUT{20.0};

    HostedRoom(IRoomHost& host, std::string name, RelayRoomOptions options);

    struct Admission {
        RelayJoinError Error = RelayJoinError::None;
        int Actor = 0;
    };
    /// Answers a player that it admits; a refusal is left to the caller to pass on.
    Admission Join(ConnectionId connection, const RelayWire::Hello& player, bool isRejoin);
    void Leave(int actor, bool becomeInactive);

    // These take the number of an active player.
    void Handle(int actor, const RelayWire::SetRoomProperties& request);
    void Handle(int actor, const RelayWire::SetPlayerProperties& request);
    void Handle(int actor, const RelayWire::RaiseEvent& event);
    void Handle(int actor, const RelayWire::Lockstep& lockstep);

    void Update(Seconds elapsed);
    /// It has been empty for as long as its options allow.
    bool HasExpired() const;

private:
    struct Place {
        RelayPlayer Player;
        std::string PlayerId;
        /// Empty while the player is inactive.
        std::optional<ConnectionId> Connection;
        Seconds LeftAt{};
    };

    Place* FindPlace(std::string_view playerId);
    RelayJoinError CheckJoin(const Place* place, bool isRejoin) const;
    void Admit(Place& place, ConnectionId connection, bool created);
    void ChooseMasterIfGone();
    void DropExpiredPlaces();
    void EndWaitForReadyPlayers();
    void Merge(int actor, RelayProperties& properties, const RelayProperties& changes);
    void CompareFrameChecksum(int actor, const std::string& report);

    RelayRoom Describe() const;
    void SendTo(int actor, RelayWire::Reply reply, Delivery delivery = Delivery::Reliable);
    void Broadcast(RelayWire::Reply reply);

    void Send(int actor, ByteView message, Delivery delivery) override;
    void OnJoinRefused(int actor) override;
    void OnMatchEnded(int tick) override;
    void OnDesync(int tick) override;
    void OnMessageRejected(int actor, std::string_view problem) override;

    IRoomHost& m_host;
    std::string m_name;
    RelayRoomOptions m_options;
    RelayProperties m_properties;
    std::map<int, Place> m_places;
    int m_lastActor = 0;
    int m_masterActor = 0;
    /// The players are told once an update, however often that happens.
    bool m_changed = false;

    Seconds m_now{};
    Seconds m_lastOccupiedAt{};
    std::optional<Seconds> m_readyDeadline;
    bool m_waitIsOver = false;

    InputAuthority m_authority{*this};
    /// Of the reports that come as events. The sessions' own checksums are of another kind, and compared apart.
    ChecksumComparer m_frameChecksums;
};

} // namespace tussel
