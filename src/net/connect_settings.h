#pragma once

#include "base/fields.h"
#include "base/files.h"

#include <string>

namespace tussel {

enum class Transport { Http, Https };
TUSSEL_ENUM_NAMES(Transport, Http, Https)

struct BackendAddress {
    tussel::Transport Transport = tussel::Transport::Https;
    std::string Host;
    /// A second name of the same backend, which only a developer page shows.
    std::string PrivateHost;
    /// Negative for the transport's usual port, which a file gives by leaving the port out.
    int Port = -1;
};
TUSSEL_FIELDS(BackendAddress, Transport, Host, PrivateHost, Port)

/// One GUID for each server environment. The relay keeps the clients of different ids apart.
struct RelayAppIds {
    std::string Development;
    std::string Staging;
    std::string Production;
};
TUSSEL_FIELDS(RelayAppIds, Development, Staging, Production)

struct RelaySettings {
    std::string Host;
    /// UDP.
    int Port = 0;
    RelayAppIds AppIds;
};
TUSSEL_FIELDS(RelaySettings, Host, Port, AppIds)

/// The file that `--connect` names: where the outside services are, whom to trust, and the game's credentials.
/// The running game keeps its copy in `WorldLocal<ConnectSettings>()`.
struct ConnectSettings {
    BackendAddress Backend;
    RelaySettings Relay;
    /// Serves the content bundle over HTTPS: "host:port".
    std::string ObjectStoreHost;
    /// Where the replay buckets are: a bucket's host is its name, a dot and this "domain:port".
    std::string ReplayStoreDomain;
    /// The relay's usage counters, over HTTPS: "host:port".
    std::string CounterHost;
    /// The name of the relay's cloud that hosts the game's application ids.
    std::string RelayCloud;
    /// PEM text; empty to trust the authorities of the system.
    std::string TrustedCa;
    /// The game's credentials at the identity service. Whoever has the secret can sign in as any player.
    std::string ClientId;
    std::string ClientSecret;
    /// Where a player whose game is too old gets a newer one.
    std::string StorePage = "https://store.tussel.example/tussel";

    /// Throws FileError or JsonError, naming the file and the field.
    static ConnectSettings Load(const Path& path);
    /// Readable by its owner only.
    void Save(const Path& path) const;
};
TUSSEL_FIELDS(ConnectSettings, Backend, Relay, ObjectStoreHost, ReplayStoreDomain, CounterHost, RelayCloud, TrustedCa,
              ClientId, ClientSecret, StorePage)

} // namespace tussel
