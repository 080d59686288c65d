#pragma once

#include "local/server/backend/game_backend.h"
#include "local/server/relay/relay_server.h"
#include "local/server/server_secrets.h"
#include "net/connect_settings.h"

namespace tussel {

struct LocalServerOptions {
    /// Holds the secrets, the database and the file for clients.
    Path DataFolder;
    /// Where to listen, which is also the name that clients are given.
    std::string Host = "127.0.0.1";
    /// 0 for a free one.
    int Port = 0;
    /// UDP. When empty, as `Port`.
    std::optional<int> RelayPort;
    /// Members that replace those of content/backend/flags.json.
    Json Flags = Json::Object{};
    BackendNotices Notices;
    /// For what boxes hold and which bots come.
    Random Chance = Random::Unpredictable();
};

/// The replay bucket's objects: the files in it. It lies apart from the content bundle's bucket.
Path ReplayFolder(const Path& dataFolder);

/// All the stand-ins for outside servers, served on threads of their own for as long as this lives. Once they listen,
/// it writes the file that the game's `--connect` takes.
class LocalServer {
public:
    /// The clock is read from other threads, and must outlive the server.
    LocalServer(const LocalServerOptions& options, const Clock& clock);

    const ConnectSettings& ClientSettings() const { return m_clientSettings; }
    const Path& ClientFile() const { return m_clientFile; }
    GameBackend& Backend() { return *m_backend; }
    const RelayServer& Relay() const { return m_relay; }
    WebHost& Web() { return m_web; }

private:
    ServerSecrets m_secrets;
    Path m_clientFile;
    ConnectSettings m_clientSettings;
    std::unique_ptr<GameBackend> m_backend;
    RelayServer m_relay;
    /// Last, so that it stops before the services that it calls are gone.
    WebHost m_web;
};

} // namespace tussel
