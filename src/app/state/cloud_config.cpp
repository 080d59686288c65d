/*
 * Holds the configuration parsed from the latest login's JSON, and whether one has arrived.
 */
#include "app/state/cloud_config.h"

#include "base/json_mapping.h"
#include "engine/scene/world.h"

namespace tussel::CloudConfig {

TUSSEL_FIELDS(CloudData, SimHostOverride, SimAppIdOverride, S3AccessKey, S3SecretKey, S3BucketName, S3Endpoint,
              SimApiKey, SimDevAppId, SimStageAppId, SimProdAppId, SimPortOverride, DebugMode, DebugErrorPopupsEnabled,
              AllowForceStartMatch, ChecksumsEnabled, TutorialEnabled, ClientSideBots, ClientSendsBattleResults)

namespace {

struct State {
    // These hold only until the first document: one that lacks ChecksumsEnabled turns it off.
    CloudData Data{.AllowForceStartMatch = true, .ChecksumsEnabled = true};
    bool Ready = false;
};

} // namespace

void SetupDataJSON(std::string_view json) {
    // Parsing comes before the assignment, so if it throws, the previous data and Ready stay.
    WorldLocal<State>() = {FromJson<CloudData>(Json::Parse(json).AsObject()), true};
}

bool ConfigReady() {
    return WorldLocal<State>().Ready;
}

const CloudData& Data() {
    return WorldLocal<State>().Data;
}

} // namespace tussel::CloudConfig
