/*
 * Works out the address of a backend environment from the connect settings. Both kinds of
 * definition share one lookup and differ only in the host they pass to it. LocalHost ignores the
 * settings.
 */
#include "backend/api/server_definition.h"

namespace tussel {
namespace {

constexpr int HTTP_PORT = 80;
constexpr int HTTPS_PORT = 443;
constexpr int LOCAL_HOST_PORT = 5000;

template <class Definition>
std::optional<Definition> Lookup(Server server, const BackendAddress& address, const std::string& host) {
    // A number outside the enumerators has no name, and so gets no address.
    if (EnumName(server).empty()) {
        return std::nullopt;
    }
    if (server == Server::LocalHost) {
        return Definition(Transport::Http, "localhost", LOCAL_HOST_PORT);
    }
    return Definition(address.Transport, host, address.Port);
}

} // namespace

AbstractServerDefinition::AbstractServerDefinition(tussel::Transport transport, std::string host, int port)
    : Host(std::move(host)), Port(port), Transport(transport) {
    // Only a negative port is replaced: -1 becomes 443 for Https and 80 for Http, while 0 is kept.
    if (port < 0) {
        Port = transport == tussel::Transport::Https ? HTTPS_PORT : HTTP_PORT;
    }
}

std::optional<ServerDefinition> ServerDefinition::ForServer(Server server, const ConnectSettings& settings) {
    return Lookup<ServerDefinition>(server, settings.Backend, settings.Backend.Host);
}

std::optional<PrivateServerDefinition> PrivateServerDefinition::ForServer(Server server,
                                                                          const ConnectSettings& settings) {
    return Lookup<PrivateServerDefinition>(server, settings.Backend, settings.Backend.PrivateHost);
}

} // namespace tussel
