// A relay says anything to a client that is in a room with a session, and that leaves and joins again in between.

#include "base/log.h"
#include "fuzz/scripted_packets.h"
#include "net/relay/relay_client.h"
#include "support/toy_game.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tussel;
    using namespace RelayWire;
    constexpr Seconds FRAME{0.05};
    constexpr std::uint8_t REJOIN = 1;
    constexpr std::uint8_t START_MATCH = 2;
    Log::SetOutputEnabled(false);

    ManualClock clock;
    // The Connected event is queued ahead of the welcome, so the client hears that the link is up
    // before any reply.
    test::ScriptedPackets::Queue queue{{.What = PacketEvent::Kind::Connected}};
    RelayClient client(clock, [&](const std::string&, int) { return std::make_unique<test::ScriptedPackets>(queue); });
    const auto deliver = [&](Bytes packet) {
        queue.push_back({.Packet = std::move(packet)});
        client.Dispatch();
    };
    client.Connect("relay", 1, "app", "1");
    deliver(EncodeReply(Welcome{}));
    client.JoinOrCreateRoom("room", {});
    deliver(EncodeReply(Joined{.ActorNumber = 1}));

    const LockstepSessionConfig config{.PlayerCount = 2, .ChecksumInterval = 3};
    test::ToyGame game(
        {.Mode = LockstepMode::Multiplayer, .Config = config, .ClientId = "a", .Transport = &client.OpenTransport()});
    // The bytes 1, 2, 7, 9 make one step: action 1 leaves and rejoins, then the packet 7, 9 is
    // delivered. An action other than 1 and 2 just delivers its packet.
    test::ForEachStep({data, size}, [&](std::uint8_t action, Bytes packet) {
        if (action == REJOIN) {
            client.LeaveRoom(true);
            client.RejoinRoom("room");
        } else if (action == START_MATCH) {
            // Arbitrary bytes would seldom encode a start, so this action sends a well-formed one,
            // with the config that the game was made with.
            deliver(EncodeReply(Lockstep{LockstepWire::Encode(LockstepWire::Start{config, {}, {0}})}));
        }
        clock.Advance(FRAME);
        deliver(std::move(packet));
        game.Session->Update(FRAME);
        // Called only to run on whatever the packets have left behind; the result is dropped.
        client.Peer().RoundTripTime();
    });
    return 0;
}
