/*
 * Turns the build record's environment name into a ServerEnvironment and caches it until that name
 * changes.
 */
#include "app/state/server_environment.h"

#include "app/state/game_config.h"
#include "base/log.h"
#include "engine/scene/world.h"
#include "net/connect_settings.h"

namespace tussel::GameConfig {
namespace {

ServerEnvironment MakeEnvironment(const std::string& name) {
    const RelayAppIds& appIds = WorldLocal<ConnectSettings>().Relay.AppIds;
    if (name == StagingEnvironmentName) {
        return {name, "Stag", appIds.Staging, Server::Staging};
    }
    if (name == ProductionEnvironmentName) {
        return {name, "Prod", appIds.Production, Server::Production};
    }
    if (name != DevelopmentEnvironmentName) {
        Log::Error("Unknown value for server environment: \"{}\".", name);
    }
    // The unknown name is kept: a record that says "Test" gets the Id "Dev", and the next call
    // finds the cached Name equal, so it logs no second error.
    return {name, "Dev", appIds.Development, Server::Development};
}

} // namespace

const ServerEnvironment& GetServerEnvironment() {
    auto& cached = WorldLocal<std::optional<ServerEnvironment>>();
    // The comparison catches a record that was loaded after the first call.
    if (!cached || cached->Name != Data().ServerEnvironment) {
        cached = MakeEnvironment(Data().ServerEnvironment);
    }
    return *cached;
}

} // namespace tussel::GameConfig
