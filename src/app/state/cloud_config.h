#pragma once

#include <string>

/// The remote configuration, which comes with each login. Read it when it is needed: the next login replaces it.
namespace tussel::CloudConfig {

/// The defaults are what a member that the document lacks reads as. The texts are credentials and service
/// addresses: they stay in memory, and out of the log.
struct CloudData {
    /// The backend spells the names as they are here; another spelling is another member.
    static constexpr bool EXACT_NAMES = true;

    std::string SimHostOverride;
    std::string SimAppIdOverride;
    std::string S3AccessKey;
    std::string S3SecretKey;
    std::string S3BucketName;
    std::string S3Endpoint;
    std::string SimApiKey;
    std::string SimDevAppId;
    std::string SimStageAppId;
    std::string SimProdAppId;
    int SimPortOverride = 0;
    bool DebugMode = false;
    bool DebugErrorPopupsEnabled = false;
    bool AllowForceStartMatch = false;
    bool ChecksumsEnabled = false;
    bool TutorialEnabled = true;
    bool ClientSideBots = false;
    bool ClientSendsBattleResults = false;
};

/// Throws JsonError unless the text is a JSON object.
void SetupDataJSON(std::string_view json);
bool ConfigReady();
/// Before the first login, `AllowForceStartMatch` and `ChecksumsEnabled` are on.
const CloudData& Data();

} // namespace tussel::CloudConfig
