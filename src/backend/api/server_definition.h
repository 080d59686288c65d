#pragma once

#include "net/connect_settings.h"

#include <optional>

namespace tussel {

/// The backend's environments.
enum class Server { Development, Staging, Production, DevelopmentA, DevelopmentB, LocalHost };
TUSSEL_ENUM_NAMES(Server, Development, Staging, Production, DevelopmentA, DevelopmentB, LocalHost)

/// One address of an environment. `LocalHost` is fixed; any other is where the connect settings say.
struct AbstractServerDefinition {
    /// A negative port stands for the transport's usual one.
    AbstractServerDefinition(tussel::Transport transport, std::string host, int port);

    std::string Host;
    int Port;
    tussel::Transport Transport;
};

/// Where every request goes.
struct ServerDefinition : AbstractServerDefinition {
    using AbstractServerDefinition::AbstractServerDefinition;
    static std::optional<ServerDefinition> ForServer(Server server, const ConnectSettings& settings);
};

/// Only shown, on a developer page.
struct PrivateServerDefinition : AbstractServerDefinition {
    using AbstractServerDefinition::AbstractServerDefinition;
    static std::optional<PrivateServerDefinition> ForServer(Server server, const ConnectSettings& settings);
};

} // namespace tussel
