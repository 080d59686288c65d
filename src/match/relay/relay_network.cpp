/*
 * Ties the relay client to the world and dispatches it in the input phase.
 */
#include "match/relay/relay_network.h"

#include "engine/scene/world.h"

namespace tussel {
namespace {

struct DispatchedClient {
    RelayClient Client{World::Current().GetClock()};
    // Declared after the client, so it is destroyed first, while the client still exists.
    Subscription Dispatching = World::Current().During(FramePhase::Input).Add([this] { Client.Dispatch(); });
};

} // namespace

RelayClient& RelayNetwork::Client() {
    return WorldLocal<DispatchedClient>().Client;
}

} // namespace tussel
