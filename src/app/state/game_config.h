#pragma once

#include <string>

/// The build record: where this build came from, and which servers it is for.
namespace tussel::GameConfig {

struct GameConfigData {
    /// The build pipeline writes the names as they are here.
    static constexpr bool EXACT_NAMES = true;

    std::string BuildDate = "None";
    std::string BuildMachineName = "None";
    std::string BuildNumber = "None";
    std::string BuildStartedBy = "None";
    std::string BuildUrl = "None";
    std::string GitBranch = "None";
    std::string GitCommit = "None";
    std::string GitCommitCount = "0";
    std::string GitURL = "None";
    std::string JobName = "None";
    std::string VersionStringName = "None";
    std::string ReleaseType = "alpha";
    std::string UseAssetBundle = "false";
    std::string AssetBundleS3Region = "eu-west-2";
    std::string AssetBundleS3Bucket = "tussel-content";
    std::string ServerEnvironment = "Development";
};

/// Reads the resource "gameConfig", once. While it is missing the defaults hold, and each call looks again.
void LoadGameConfig();
const GameConfigData& Data();

inline const std::string& GameVersion() {
    return Data().VersionStringName;
}
inline const std::string& Commit() {
    return Data().GitCommit;
}
inline bool UseAssetBundle() {
    return Data().UseAssetBundle == "true";
}

} // namespace tussel::GameConfig
