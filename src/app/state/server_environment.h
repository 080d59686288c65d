#pragma once

#include "backend/api/server_definition.h"

namespace tussel::GameConfig {

constexpr std::string_view DevelopmentEnvironmentName = "Development";
constexpr std::string_view StagingEnvironmentName = "Staging";
constexpr std::string_view ProductionEnvironmentName = "Production";

/// Which backend this build talks to, and which other clients it meets on the relay.
struct ServerEnvironment {
    /// As the build record spells it.
    std::string Name;
    /// Part of the names of relay rooms.
    std::string Id;
    std::string SimAppId;
    tussel::Server Server = tussel::Server::Development;
};

/// An unknown name in the build record is logged as an error, once, and counts as development.
const ServerEnvironment& GetServerEnvironment();

} // namespace tussel::GameConfig
