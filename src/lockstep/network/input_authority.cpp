/*
 * Runs the match clock and decides the input of every player for each tick. Receive decodes a
 * peer's message and passes it to a Handle overload, which fills the slots; Update starts the
 * match and turns the slots into confirmed ticks, which are kept in m_history and broadcast. A
 * join binds a client's slots to its connection, and the history lets a peer that comes late or
 * loses ticks catch up. All times are on m_now, which only Update moves.
 */
#include "lockstep/network/input_authority.h"

#include "lockstep/serialization/sim_bit_stream.h"

#include <utility>

namespace tussel {
namespace {

using namespace LockstepWire;

/// Further ahead than any session predicts.
constexpr int MAX_TICKS_AHEAD = 2 * LockstepSessionConfig::MAX_ROLLBACK_WINDOW;
/// A player whose newest input is older than this many ticks is not waited for.
constexpr int SILENT_AFTER_TICKS = 6;
/// Each join may cost the whole history.
constexpr Seconds MIN_TIME_BETWEEN_JOINS{0.5};
constexpr const char* MATCH_OVER = "the match has gone on for longer than any match can";

// For a message that decodes well but breaks the rules of the conversation. Receive catches it and
// reports it to the host, so handlers check before they change anything.
struct OutOfTurn : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void Require(bool condition, const char* problem) {
    if (!condition) {
        throw OutOfTurn(problem);
    }
}

} // namespace

void InputAuthority::AddPeer(int actor) {
    m_peers.try_emplace(actor);
}

void InputAuthority::RemovePeer(int actor) {
    Unseat(actor);
    m_peers.erase(actor);
}

void InputAuthority::Receive(int actor, ByteView message) {
    try {
        Require(m_peers.contains(actor), "a message from an unknown peer");
        std::visit([&](const auto& body) { Handle(actor, body); }, DecodeToAuthority(message));
    } catch (const BitStreamError& error) {
        m_host.OnMessageRejected(actor, error.what());
    } catch (const OutOfTurn& error) {
        m_host.OnMessageRejected(actor, error.what());
    }
}

void InputAuthority::Update(Seconds elapsed) {
    m_now += elapsed;
    StartWhenReady();
    // One long step may make several ticks due, so they are confirmed one after another. HasEnded
    // then closes the loop for good, so End runs once.
    while (HasStarted() && !HasEnded() && IsNextTickReady()) {
        ConfirmNextTick();
        if (HasEnded()) {
            End();
        }
    }
}

void InputAuthority::Handle(int actor, const Join& join) {
    Peer& peer = m_peers.at(actor);
    Require(!join.ClientId.empty() && join.SlotCount > 0, "a join without a client id or a slot");
    Require(peer.ClientId.empty() || peer.ClientId == join.ClientId, "a join under a second client id");
    Require(!peer.JoinedAt || m_now - *peer.JoinedAt >= MIN_TIME_BETWEEN_JOINS, "joins in quick succession");
    if (HasEnded()) {
        Refuse(actor, MATCH_OVER);
        return;
    }
    if (join.InitialFrame > NewestTick()) {
        Refuse(actor, "the match has not reached the starting frame");
        return;
    }
    // The first join to get this far sets the configuration for everyone; those of later joins are
    // not used.
    if (!m_firstJoinAt) {
        m_firstJoinAt = m_now;
        m_config = join.Config;
        m_runtimeConfig = join.RuntimeConfig;
        m_slots.resize(static_cast<std::size_t>(m_config.PlayerCount));
    }
    if (!Seat(actor, join)) {
        Refuse(actor, "no player slot is free");
        return;
    }
    // Replacing the whole record also drops the old ServedThrough, which would keep Serve from
    // sending a returning client the history again.
    peer = {.JoinedAt = m_now, .ClientId = join.ClientId, .InitialFrame = join.InitialFrame};
    if (HasStarted()) {
        Welcome(actor, peer);
    }
}

// All runs are checked before any is stored, so a rejected message leaves no trace. With 50 as the
// newest tick, a run for 49 to 52 stores only 51 and 52, and an input already waiting is not
// replaced. Late inputs still raise NewestInputTick, which shows that the player is not silent.
void InputAuthority::Handle(int actor, const Inputs& inputs) {
    for (const InputRun& run : inputs.Runs) {
        OwnedSlot(actor, run.PlayerIndex);
        Require(run.FirstTick <= NewestTick() + MAX_TICKS_AHEAD, "an input too far ahead");
    }
    for (const InputRun& run : inputs.Runs) {
        Slot& slot = m_slots[run.PlayerIndex];
        for (int tick = run.FirstTick; const Bytes& data : run.Data) {
            if (tick > NewestTick()) {
                slot.Waiting.try_emplace(tick, data);
            }
            slot.NewestInputTick = std::max(slot.NewestInputTick, tick++);
        }
    }
}

void InputAuthority::Handle(int actor, const PlayerData& data) {
    Slot& slot = OwnedSlot(actor, data.PlayerIndex);
    Require(!slot.HasPlayerData, "a player's data for the second time");
    LockstepTickInput carrier;
    carrier.SetPlayerData(data.Record, actor);
    // The record travels as the Rpc of the slot's next confirmed tick; FillInput takes it out, so
    // it goes out once.
    slot.Rpc = std::move(carrier.Rpc);
    slot.HasPlayerData = true;
}

void InputAuthority::Handle(int actor, const Resend& request) {
    Serve(actor, PlayingPeer(actor), request.FirstTick, request.LastTick);
}

void InputAuthority::Handle(int actor, const Checksum& checksum) {
    PlayingPeer(actor);
    // The comparer drops its lowest ticks first, so reports for ticks yet to come would push out
    // the real ones.
    Require(checksum.Tick > 0 && checksum.Tick <= NewestTick(), "a checksum of a tick that has not happened");
    if (m_checksums.RevealsDesync(checksum.Tick, checksum.Value)) {
        Broadcast(Encode(Desync{checksum.Tick}), Delivery::Reliable);
        m_host.OnDesync(checksum.Tick);
    }
}

void InputAuthority::Handle(int actor, const Ping& ping) {
    m_host.Send(actor, Encode(Pong{ping.SentAt, ToMilliseconds(m_now)}), Delivery::Unreliable);
}

/// A client that returns gets the first of its own slots, even from a connection that has not been missed yet.
bool InputAuthority::Seat(int actor, const Join& join) {
    const bool returning = std::ranges::count(m_slots, join.ClientId, &Slot::ClientId) > 0;
    int seated = 0;
    // A new client claims the first free slots, up to SlotCount, and is seated even if it gets
    // fewer. A returning one claims no more: if it owns two slots and now asks for one, the first
    // gets the actor and the second is left without. Waiting inputs are cleared because they came
    // over the earlier connection.
    for (Slot& slot : m_slots) {
        if (!returning && slot.ClientId.empty() && seated < join.SlotCount) {
            slot.ClientId = join.ClientId;
        }
        if (slot.ClientId == join.ClientId) {
            slot.Actor = seated++ < join.SlotCount ? std::optional(actor) : std::nullopt;
            slot.Waiting.clear();
        }
    }
    return seated > 0;
}

// ClientId stays on the slot, which reserves it for the client's return.
void InputAuthority::Unseat(int actor) {
    for (Slot& slot : m_slots) {
        if (slot.Actor == actor) {
            slot.Actor.reset();
            slot.Waiting.clear();
        }
    }
}

void InputAuthority::Refuse(int actor, std::string reason) {
    m_host.Send(actor, Encode(Refused{std::move(reason)}), Delivery::Reliable);
    m_host.OnJoinRefused(actor);
}

void InputAuthority::Welcome(int actor, Peer& peer) {
    Start start{m_config, m_runtimeConfig, {}, NewestTick(), ToMilliseconds(*m_startedAt), ToMilliseconds(m_now)};
    for (int player = 0; player < m_config.PlayerCount; ++player) {
        if (m_slots[player].Actor == actor) {
            start.LocalPlayers.push_back(player);
        }
    }
    // The start must go ahead of the history, since AuthorityLink drops ticks that come before it.
    m_host.Send(actor, Encode(start), Delivery::Reliable);
    Serve(actor, peer, peer.InitialFrame + 1, NewestTick());
}

// Sends a tick at most once per join: with ServedThrough at 10, a request for 8 to 12 sends 11 and
// 12. Peers must therefore ask for their gaps in rising order, as AuthorityLink does. Broadcast
// ticks do not count as served.
void InputAuthority::Serve(int actor, Peer& peer, int firstTick, int lastTick) {
    lastTick = std::min(lastTick, NewestTick());
    for (const Bytes& message : m_history.Encode(std::max(firstTick, peer.ServedThrough + 1), lastTick)) {
        m_host.Send(actor, message, Delivery::Reliable);
    }
    peer.ServedThrough = std::max(peer.ServedThrough, lastTick);
}

InputAuthority::Peer& InputAuthority::PlayingPeer(int actor) {
    Peer& peer = m_peers.at(actor);
    Require(HasStarted() && peer.JoinedAt, "a message from a peer that is not playing");
    return peer;
}

InputAuthority::Slot& InputAuthority::OwnedSlot(int actor, int playerIndex) {
    Require(playerIndex < std::ssize(m_slots) && m_slots[playerIndex].Actor == actor, "a message for another's slot");
    return m_slots[playerIndex];
}

void InputAuthority::StartWhenReady() {
    if (HasStarted() || !m_firstJoinAt) {
        return;
    }
    const bool allJoined =
        std::ranges::all_of(m_peers, [](const auto& entry) { return entry.second.JoinedAt.has_value(); });
    if (!allJoined && m_now - *m_firstJoinAt < START_TIMEOUT) {
        return;
    }
    // Must be set before the loop, as Welcome reads it.
    m_startedAt = m_now;
    for (auto& [actor, peer] : m_peers) {
        if (peer.JoinedAt) {
            Welcome(actor, peer);
        }
    }
}

// Needs a started match. At 60 ticks a second, tick 120 is due 2 s after the start; it is
// confirmed then if no slot is awaited, and after INPUT_TOLERANCE in any case. A seated player
// without an input for it is awaited if the newest one is for tick 114 or later, but not if it is
// for 113.
bool InputAuthority::IsNextTickReady() const {
    const int tick = NewestTick() + 1;
    const Seconds overdue = m_now - *m_startedAt - Seconds(tick) / m_config.UpdateFPS;
    const auto isAwaited = [tick](const Slot& slot) {
        return slot.Actor && !slot.Waiting.contains(tick) && tick - slot.NewestInputTick <= SILENT_AFTER_TICKS;
    };
    return overdue >= INPUT_TOLERANCE || (overdue >= Seconds::zero() && std::ranges::none_of(m_slots, isAwaited));
}

void InputAuthority::ConfirmNextTick() {
    auto set = LockstepTickInputSet::Blank(NewestTick() + 1, m_config.PlayerCount);
    for (LockstepTickInput& input : set.Inputs) {
        FillInput(m_slots[input.PlayerIndex], input);
    }
    m_history.Append(std::move(set));
    // A lost broadcast is made good by the session's Resend, so this need not be reliable.
    Broadcast(m_history.EncodeNewest(), Delivery::Unreliable);
}

/// Every further tick would be kept too, so none is confirmed; the sessions leave as they would any match that they
/// cannot join.
void InputAuthority::End() {
    // Refuse calls the host from inside this loop, so the host must put off RemovePeer: erasing
    // the entry at hand would invalidate the iterator.
    for (const auto& [actor, peer] : m_peers) {
        if (peer.JoinedAt) {
            Refuse(actor, MATCH_OVER);
        }
    }
    m_host.OnMatchEnded(NewestTick());
}

// Uses up the slot's waiting input and Rpc, so it may run only once per tick. A seated player
// whose input is missing repeats the last one, marked ReplacedByServer. An empty slot forgets its
// last input, so a returning player does not repeat it.
void InputAuthority::FillInput(Slot& slot, LockstepTickInput& input) {
    if (!slot.Actor) {
        slot.LastInput.clear();
        input.Flags = LockstepInputFlags::PlayerNotPresent;
    } else if (auto arrived = slot.Waiting.extract(input.Tick)) {
        slot.LastInput = std::move(arrived.mapped());
        input.Flags = LockstepInputFlags::Repeatable;
    } else {
        input.Flags = LockstepInputFlags::Repeatable | LockstepInputFlags::ReplacedByServer;
    }
    input.Sent = true;
    input.ActorId = static_cast<std::uint8_t>(slot.Actor.value_or(0));
    input.Data = slot.LastInput;
    input.Rpc = std::exchange(slot.Rpc, {});
}

void InputAuthority::Broadcast(ByteView message, Delivery delivery) {
    for (const auto& [actor, peer] : m_peers) {
        if (peer.JoinedAt) {
            m_host.Send(actor, message, delivery);
        }
    }
}

} // namespace tussel
