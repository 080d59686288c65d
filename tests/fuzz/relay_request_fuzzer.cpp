// Four clients say anything to the relay: two from inside a running match, one only greeted and one not even that.

#include "base/log.h"
#include "fuzz/scripted_packets.h"
#include "local/server/relay/relay_service.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tussel;
    using namespace RelayWire;
    constexpr ConnectionId CLIENTS = 4;
    constexpr Seconds TIME_UNIT{0.05};
    Log::SetOutputEnabled(false);

    ManualClock clock;
    test::ScriptedPackets::Queue queue;
    const RelayAppIds served{"dev", "stage", "prod"};
    RelayService relay(std::make_unique<test::ScriptedPackets>(queue), clock, {.AppIds = served});
    for (ConnectionId client = 0; client < CLIENTS; ++client) {
        const std::string name = std::to_string(client);
        std::vector<Request> opening{
            Hello{served.Development, "", name}, Join{.Options = {4, 300, 300}},
            Lockstep{LockstepWire::Encode(LockstepWire::Join{name, 1, 0, {.PlayerCount = 4}})}};
        // Clients 0 and 1 keep all three requests, 2 only its Hello, and 3 none, so it is
        // connected and no more.
        opening.resize(std::array{3, 3, 1, 0}[client]);
        queue.push_back({.What = PacketEvent::Kind::Connected, .Connection = client});
        for (const Request& request : opening) {
            queue.push_back({.Connection = client, .Packet = EncodeRequest(request)});
        }
    }
    relay.Update();

    test::ForEachStep({data, size}, [&](std::uint8_t action, Bytes packet) {
        // One byte gives both the client and the wait: 14 is client 14 % 4 = 2 and 14 / 4 = 3
        // units, 0.15 seconds. The longest wait is 63 units.
        const ConnectionId client = action % CLIENTS;
        // An empty packet stands for a dropped connection. The client comes back under the same id
        // without its opening requests, and the empty packet is still delivered after that.
        if (packet.empty()) {
            queue.push_back({.What = PacketEvent::Kind::Closed, .Connection = client});
            queue.push_back({.What = PacketEvent::Kind::Connected, .Connection = client});
        }
        queue.push_back({.Connection = client, .Packet = std::move(packet)});
        // Time passes before the update, so the relay handles the packet at the later time.
        clock.Advance(TIME_UNIT * (action / CLIENTS));
        relay.Update();
    });
    return 0;
}
