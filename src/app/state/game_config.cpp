/*
 * Parses the build record into one shared copy that the accessors read. They do not load it
 * themselves, so before LoadGameConfig has run they give the defaults.
 */
#include "app/state/game_config.h"

#include "base/json_mapping.h"
#include "engine/scene/text_resources.h"
#include "engine/scene/world.h"

namespace tussel::GameConfig {

TUSSEL_FIELDS(GameConfigData, BuildDate, BuildMachineName, BuildNumber, BuildStartedBy, BuildUrl, GitBranch, GitCommit,
              GitCommitCount, GitURL, JobName, VersionStringName, ReleaseType, UseAssetBundle, AssetBundleS3Region,
              AssetBundleS3Bucket, ServerEnvironment)

namespace {

struct State {
    GameConfigData Data;
    bool Loaded = false;
};

} // namespace

void LoadGameConfig() {
    State& state = WorldLocal<State>();
    if (state.Loaded) {
        return;
    }
    if (const auto text = TextResources::Load("gameConfig")) {
        // Data and Loaded change together after parsing; if that throws, the defaults stay and the
        // next call tries again.
        state = {FromJson<GameConfigData>(Json::Parse(*text)), true};
    }
}

const GameConfigData& Data() {
    return WorldLocal<State>().Data;
}

} // namespace tussel::GameConfig
