#pragma once

#include "base/access_token.h"
#include "local/server/local_server.h"
#include "support/temp_dir.h"

namespace tussel::test {

/// The real local server on a free port, with a data folder of its own. Tests that use it link `local_server`.
///
///     TestServer server(world.GetClock());
///     WorldLocal<ConnectSettings>() = server->ClientSettings();
class TestServer {
public:
    explicit TestServer(const Clock& clock, Json::Object flags = {}) : m_clock(clock) {
        Options.DataFolder = m_data.Root();
        Options.Flags = std::move(flags);
        Options.Chance = Random(1);
        Start();
    }

    /// What the next Start goes by.
    LocalServerOptions Options;

    LocalServer* operator->() { return &m_server.value(); }

    void Stop() { m_server.reset(); }
    /// With the data and on the port that it had before.
    void Start() {
        m_server.emplace(Options, m_clock);
        Options.Port = m_server->Web().Port();
        Options.RelayPort = m_server->Relay().Port();
    }

    /// As the publisher would issue it.
    std::string TokenFor(const std::string& playerId) const {
        const UtcTime expiry = m_clock.UtcNow() + std::chrono::days(1);
        return SignAccessToken({playerId, UnixMilliseconds(expiry)}, m_server.value().ClientSettings().ClientSecret);
    }

private:
    const Clock& m_clock;
    TempDir m_data;
    std::optional<LocalServer> m_server;
};

} // namespace tussel::test
