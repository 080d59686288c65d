#pragma once

#include "base/files.h"
#include "local/server/web/certificates.h"
#include "net/connect_settings.h"

namespace tussel {

/// What a server makes up at its first start and keeps for good, in a file that only its owner can read.
struct ServerSecrets {
    CertifiedKey Authority;
    std::string ClientId;
    std::string ClientSecret;
    /// The key pair of the replay bucket, and the bearer key of the usage counters. Players learn them only from a
    /// server that opens the developer tools.
    std::string ReplayAccessKey;
    std::string ReplaySecretKey;
    std::string CounterApiKey;
    /// The relay admits only clients that name one of these, which players find in client.json.
    tussel::RelayAppIds RelayAppIds;

    /// Whatever the file lacks is made and added to it.
    static ServerSecrets LoadOrCreate(const Path& file);
};
TUSSEL_FIELDS(ServerSecrets, Authority, ClientId, ClientSecret, ReplayAccessKey, ReplaySecretKey, CounterApiKey,
              RelayAppIds)

} // namespace tussel
