/*
 * Gives each peer a tiny deterministic game whose whole state is a random generator and a running
 * digest. The session polls input bytes from the game and hands them back inside frames, and
 * Simulate folds them into the digest, so peers that apply different inputs, or the same ones in
 * another order, end with different checksums. The callbacks write what they are told into plain
 * containers for a test to compare. ToyRoom moves the simulated network and then the sessions on
 * by the same fixed step.
 */
#pragma once

/// The smallest game that shows what a lockstep session does, and peers that play it over a simulated network.

#include "lockstep/math/sim_rng.h"
#include "lockstep/network/simulated_network.h"
#include "lockstep/serialization/crc64.h"
#include "lockstep/serialization/sim_bit_stream.h"
#include "lockstep/session/lockstep_session.h"

#include <functional>

namespace tussel::test {

/// Raised in every tick for each player whose first input byte is odd.
struct EventToyShot : SimEvent<EventToyShot, 0, false> {
    int Player = 0;
};
TUSSEL_FIELDS(EventToyShot, Player)

struct EventToyJoined : SimEvent<EventToyJoined, 1, true> {
    int Player = 0;
    Bytes Rpc;
};
TUSSEL_FIELDS(EventToyJoined, Player, Rpc)

struct ToyState {
    // Kept in the state, so it is copied and serialized with the digest and a tick that is
    // simulated again draws the same bits.
    SimRng Rng;
    /// Depends on every input so far, and on their order.
    std::uint64_t Digest = 0;
};
TUSSEL_FIELDS(ToyState, Rng, Digest)

struct ToyFrame final : LockstepFrame {
    ToyState State;

    // The cast needs no check because CreateFrame makes nothing but ToyFrames. Just the state is
    // copied here, not the members of the base.
    void CopyFrom(const LockstepFrame& other) override { State = static_cast<const ToyFrame&>(other).State; }
    std::uint64_t CalculateChecksum() const override { return Crc64(0, Serialize()); }
    Bytes Serialize() const override { return SerializeToBytes(State); }
    void Deserialize(ByteView bytes) override { State = DeserializeFromBytes<ToyState>(bytes); }
};

/// Notes all that its session tells it.
struct ToyGame : ILockstepGame {
    /// A tick and a hash code.
    using EventKey = std::pair<int, std::int32_t>;

    /// By default four bytes that change every tick, with a shot now and then.
    std::function<Bytes(int tick, int player)> Controls = [](int tick, int player) {
        // The division holds the flag for four ticks at a time: player 0 shoots in ticks 0 to 3
        // and again in 20 to 23, player 1 first in 16 to 19.
        const auto shot = static_cast<std::uint8_t>((tick / 4 + player) % 5 == 0);
        return Bytes{shot, static_cast<std::uint8_t>(tick), static_cast<std::uint8_t>(player), 1};
    };
    // Runs at the end of each simulated tick. Set on one peer alone, it can make that peer's state
    // drift from the others.
    std::function<void(ToyFrame&)> ExtraRule = [](ToyFrame&) {};
    std::unique_ptr<LockstepSession> Session;

    std::string Started;
    // Counts calls, not ticks, so a tick that is simulated again after a rollback counts again.
    int SimulationCount = 0;
    std::vector<std::pair<int, int>> Polls;
    std::vector<EventKey> Shots;
    std::vector<EventKey> Cancelled;
    std::vector<std::pair<int, Bytes>> Joined;
    std::vector<LockstepTickInputSet> Confirmed;
    std::map<int, std::uint64_t> Checksums;
    std::vector<int> Desyncs;

    explicit ToyGame(LockstepSessionArguments arguments)
        : Session(std::make_unique<LockstepSession>(*this, std::move(arguments))) {}

    // Before the start there is no verified frame to ask, hence the -1.
    int VerifiedTick() const { return Session->HasStarted() ? Session->VerifiedFrame()->Number : -1; }

    std::unique_ptr<LockstepFrame> CreateFrame(const LockstepSessionConfig&, ByteView runtimeConfig) override {
        auto frame = std::make_unique<ToyFrame>();
        // Starting from the runtime config makes the config that the session passed in show up in
        // the state.
        frame->State.Digest = Crc64(0, runtimeConfig);
        return frame;
    }
    void InitializeFrame(LockstepFrame& frame) override {
        static_cast<ToyFrame&>(frame).State.Rng = SimRng(7);
        Started += "initialized ";
    }
    void Simulate(LockstepFrame& frame) override {
        auto& toy = static_cast<ToyFrame&>(frame);
        for (const LockstepTickInput& input : frame.Inputs) {
            // One draw is made per input, and each CRC is the seed of the next, which is what
            // makes the order of the inputs count.
            toy.State.Digest = Crc64(Crc64(toy.State.Digest + toy.State.Rng.NextBits(), input.Data), input.Rpc);
            if (!input.Rpc.empty()) {
                frame.RaiseEvent<EventToyJoined>(input.PlayerIndex, input.Rpc);
            }
            // An input may come without data, so the size is checked before the first byte is
            // read.
            if (!input.Data.empty() && input.Data[0] % 2 == 1) {
                frame.RaiseEvent<EventToyShot>(input.PlayerIndex);
            }
        }
        ExtraRule(toy);
        ++SimulationCount;
    }
    Bytes PollInput(int tick, int player) override {
        Polls.emplace_back(tick, player);
        return Controls(tick, player);
    }
    void OnGameStart() override { Started += "fresh"; }
    void OnGameStartFromSnapshot() override { Started += "snapshot"; }
    void OnEvent(const SimEventBase& event) override {
        if (const auto* joined = dynamic_cast<const EventToyJoined*>(&event)) {
            Joined.emplace_back(joined->Player, joined->Rpc);
        } else {
            // The tick noted is that of the predicted frame at the time of the call.
            Shots.emplace_back(Session->PredictedFrame()->Number, event.GetHashCode());
        }
        ILockstepGame::OnEvent(event);
    }
    void OnEventCancelled(int tick, std::int32_t hashCode) override { Cancelled.emplace_back(tick, hashCode); }
    void OnInputConfirmed(const LockstepTickInputSet& inputs) override { Confirmed.push_back(inputs); }
    void OnChecksumComputed(int tick, std::uint64_t checksum) override { Checksums[tick] = checksum; }
    void OnDesync(int tick) override { Desyncs.push_back(tick); }
};

/// A four-player room, drawn at 60 frames a second.
struct ToyRoom {
    static constexpr Seconds FRAME{1.0 / 60};

    struct Peer {
        SimulatedNetwork::Connection& Line;
        ToyGame Game;

        Peer(SimulatedNetwork::Connection& line, LockstepSessionArguments arguments)
            : Line(line), Game(std::move(arguments)) {}
    };

    SimulatedNetwork Network;
    // A deque, because the references that Join hands out must stay valid when more peers are
    // added.
    std::deque<Peer> Peers;

    explicit ToyRoom(NetworkConditions conditions = {}, std::uint64_t seed = 1) : Network(conditions, seed) {}

    /// Goes on from the verified frame of `earlier`, if given.
    Peer& Join(const std::string& clientId, int slots = 1, const ToyGame* earlier = nullptr) {
        SimulatedNetwork::Connection& line = Network.Connect();
        LockstepSessionArguments arguments{.Mode = LockstepMode::Multiplayer,
                                           .Config = {.PlayerCount = 4, .ChecksumInterval = 30},
                                           .RuntimeConfig = Bytes(clientId.begin(), clientId.end()),
                                           .ClientId = clientId,
                                           .LocalPlayerCount = slots,
                                           .Transport = &line};
        if (earlier) {
            // Tick and bytes must come from the same verified frame, so `earlier` has to have
            // started.
            arguments.InitialFrame = earlier->VerifiedTick();
            arguments.FrameData = earlier->Session->VerifiedFrame()->Serialize();
        }
        return Peers.emplace_back(line, std::move(arguments));
    }

    void Run(Seconds duration) {
        // The half frame of slack absorbs rounding in the sum: one second gives 60 steps, not 61.
        for (Seconds done{}; done < duration - FRAME / 2; done += FRAME) {
            // The network goes first, so the sessions update at the network's new time.
            Network.Advance(FRAME);
            for (Peer& peer : Peers) {
                peer.Game.Session->Update(FRAME);
            }
        }
    }
};

} // namespace tussel::test
