#pragma once

#include "engine/scene/component.h"
#include "net/relay/relay_client.h"

namespace tussel {

/// The game's one relay client. It is dispatched at the start of every frame, before any component updates.
namespace RelayNetwork {

RelayClient& Client();

} // namespace RelayNetwork

/// A component that hears that client's notifications while it is enabled.
class RelayCallbackBehaviour : public Component, public IRelayCallbacks {
protected:
    void OnEnable() override { m_notifications = RelayNetwork::Client().AddCallbacks(*this); }
    void OnDisable() override { m_notifications.Reset(); }

private:
    Subscription m_notifications;
};

} // namespace tussel
