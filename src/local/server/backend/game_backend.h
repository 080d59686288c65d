#pragma once

#include "base/clock.h"
#include "base/files.h"
#include "base/json.h"
#include "base/random.h"
#include "local/server/web/web_host.h"

namespace tussel {

/// Reasons to turn clients away.
struct BackendNotices {
    /// While it is not empty, the backend is in maintenance.
    std::string MaintenanceMessage;
    /// A client whose serial version is lower is told to upgrade.
    int LowestClientVersion = 0;
};

struct BackendSetup {
    Path DatabaseFile;
    Path ContentFolder;
    /// Access tokens are signed with it.
    std::string ClientSecret;
    /// The remote flags, which go into the configuration document. Some also govern the backend itself.
    Json Flags;
    BackendNotices Notices;
    Random Chance;
};

/// Stands in for the game's backend: every endpoint of the game API and of the matchmaking service. Requests are served
/// one at a time, each in one transaction that is stored before it is answered; a refused request changes nothing.
class GameBackend {
public:
    GameBackend(BackendSetup setup, const Clock& clock);
    ~GameBackend();

    /// Empty for a request that is not to one of its endpoints.
    std::optional<WebReply> Serve(const WebRequest& request);

    void SetNotices(BackendNotices notices);

private:
    class Service;
    std::unique_ptr<Service> m_service;
};

} // namespace tussel
