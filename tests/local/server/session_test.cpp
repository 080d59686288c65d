#include "backend/backend_log.h"
#include "backend/meta_game_client.h"
#include "backend/meta_game_config.h"
#include "base/json_file.h"
#include "support/log_capture.h"
#include "support/pump.h"
#include "support/test_server.h"
#include "support/test_world.h"

#include <gmock/gmock.h>

namespace tussel::test {
namespace {

using namespace testing;
using Cause = MetaGameClient::LoginFailureCause;

struct SessionTest : Test {
    SessionTest() {
        // A world connects the sinks once its first scene has loaded, and this one loads none.
        EngineLog::InitLogger();
        WorldLocal<ConnectSettings>() = Local->ClientSettings();
    }

    static MetaGameClient& Client() { return MetaGameClient::Instance(); }
    static void Settle() {
        PumpUntil([] {
            Client().Update();
            return !Client().HasPendingRequests();
        });
    }
    /// Empty on success.
    std::optional<Cause> LogIn(const std::string& token, const std::string& player = "ann") {
        std::optional<Cause> failure;
        Client().SendLoginRequest(token, player, "test", 7, Game.Scene(), [&](const std::string& config, Cause cause) {
            Document = config;
            failure = config.empty() ? std::optional(cause) : std::nullopt;
        });
        Settle();
        return failure;
    }
    std::optional<Cause> LogIn() { return LogIn(Local.TokenFor("ann")); }
    /// The status, or -1.
    int Rename(const std::string& name) {
        int result = 0;
        Client().SendSetNameRequest(name, Game.Scene(), [&](bool, int status) { result = status; });
        Settle();
        return result;
    }
    HttpResponse Fetch(const std::string& path, std::optional<std::string> body = {}) {
        HttpClient http({Local->ClientSettings().TrustedCa});
        const std::string url = "https://" + Local->ClientSettings().ObjectStoreHost + path;
        HttpTransfer transfer = body ? http.Post(url, *body, {{"Content-Type", "application/json"}}) : http.Get(url);
        PumpUntil([&] { return transfer.Poll(); });
        return transfer.Response();
    }

    LogCapture Logged;
    TestWorld Game;
    TestServer Local{Game.GetClock(), {{"S3SecretKey", "store-secret"}, {"SimApiKey", "counter-secret"}}};
    std::string Document;
};

TEST_F(SessionTest, ANewPlayerGetsTheShippedConfigurationAndTheStarterItems) {
    ASSERT_EQ(LogIn(), std::nullopt);
    const MetaGameConfig& config = MetaGameConfig::Instance();
    for (const char* name : {"Character_Dadi", "Weapon2_Dadi", "Hat2_Dadi", "GameMode_TusselStadium"}) {
        EXPECT_THAT(config.Inventory.TryGetItem(name), Pointee(Field(&NetClient::Inventory::Item::Seen, true))) << name;
    }
    EXPECT_EQ(Client().PlayerTier(), 1);
    EXPECT_EQ(Client().PlayerAvatar(), 0);
    EXPECT_THAT(Client().PlayerName(), Not(IsEmpty()));
    EXPECT_EQ(config.GetCharacterWithSubcategoryId(5), "Character_DevuRavov");
    EXPECT_EQ(config.GetCurrentGameMode().BattleType, BattleType::Zozavuzevud);
    for (const auto& item : config.ItemStatsConfig().ItemNames) {
        const std::string name = config.GetItemName({item.CategoryId, item.SubcategoryId}).value();
        EXPECT_GT(config.GetUpgradeCost(name, config.MaxHatLevel()).PowerPointPrice, 0);
        EXPECT_GT(config.GetItemUnlockTier(name), 0);
    }
    const Json document = Json::Parse(Document);
    for (const char* flag : {"ClientSideBots", "ClientSendsBattleResults", "ChecksumsEnabled"}) {
        EXPECT_TRUE(document.At(flag).AsBool()) << flag;
    }
    EXPECT_FALSE(document.At("DebugMode").AsBool());
    EXPECT_EQ(document.At("SimProdAppId").AsString(), Local->ClientSettings().Relay.AppIds.Production);
    EXPECT_THAT(Logged.Errors(), IsEmpty());
    EXPECT_THAT(Logged.Warnings(), IsEmpty());
}

TEST_F(SessionTest, OnlyAnUnexpiredTokenForThatPlayerLogsIn) {
    const std::string stale = Local.TokenFor("ann");
    Game.GetClock().Advance(std::chrono::hours(25));
    const std::string forged = SignAccessToken({"ann", std::numeric_limits<std::int64_t>::max()}, "guess");
    for (const std::string& token : {stale, forged, Local.TokenFor("bob"), std::string()}) {
        EXPECT_EQ(LogIn(token), Cause::OrvaneSessionExpired);
    }
    EXPECT_EQ(LogIn(Local.TokenFor("bot1"), "bot1"), Cause::OtherError);
    EXPECT_EQ(Rename("ANN"), 412);
}

TEST_F(SessionTest, AServerOfAnotherAuthorityOrNameIsNotTrusted) {
    ConnectSettings otherAuthority = Local->ClientSettings();
    otherAuthority.TrustedCa = MakeCertificateAuthority().Certificate;
    ConnectSettings otherName = Local->ClientSettings();
    otherName.Backend.Host = "localhost";
    for (const ConnectSettings& settings : {otherAuthority, otherName}) {
        WorldLocal<ConnectSettings>() = settings;
        EXPECT_EQ(Rename("ANN"), -1);
        Client().Owner().Destroy();
        Game.Step();
    }
    EXPECT_THAT(Logged.Errors(), ElementsAre(HasSubstr("certificate"), HasSubstr("certificate")));
}

TEST_F(SessionTest, TheClientFileRefusesAPortOutOfRangeInOneLine) {
    const Json written = ParseJsonFile(Local->ClientFile());
    const TempDir dir;
    const auto load = [&](const char* section, const Json& port) {
        Json changed = written;
        changed[section]["Port"] = port;
        if (port.IsNull()) {
            changed[section].Erase("Port");
        }
        WriteFile(dir / "client.json", changed.Dump());
        return ConnectSettings::Load(dir / "client.json");
    };
    for (const auto& [section, port] :
         {std::pair("Backend", -1), {"Backend", -443}, {"Backend", 65536}, {"Relay", -1}, {"Relay", 65536}}) {
        try {
            load(section, port);
            ADD_FAILURE() << section << " " << port << " was taken";
        } catch (const JsonError& refusal) {
            EXPECT_THAT(refusal.what(), HasSubstr("out of range")) << section << " " << port;
            EXPECT_THAT(refusal.what(), Not(HasSubstr("\n")));
        }
    }
    EXPECT_EQ(load("Backend", Json()).Backend.Port, -1) << "the usual port";
}

TEST(LocalServer, NamesAnAddressThatItCannotListenOn) {
    const TempDir dir;
    // Set aside for documentation, so no machine has it.
    const LocalServerOptions options{.DataFolder = dir.Root(), .Host = "192.0.2.1"};
    EXPECT_THAT([&] { const LocalServer server(options, SystemClock()); },
                ThrowsMessage<std::runtime_error>(HasSubstr("on 192.0.2.1")));
}

TEST_F(SessionTest, NoticesTurnClientsAwayWhileTheirClocksRunOn) {
    std::vector<std::string> notices;
    Client().OnServerInMaintainanceMode.Listen([&](const auto& notice) { notices.push_back(notice->message); });
    Client().OnUpgradeRequired.Listen([&](const auto&) { notices.push_back("upgrade"); });
    LogIn();

    Local->Backend().SetNotices({.LowestClientVersion = 8});
    EXPECT_EQ(Rename("ANN"), 426);
    Local->Backend().SetNotices({.MaintenanceMessage = "Back soon"});
    EXPECT_EQ(Rename("ANN"), 418);
    EXPECT_EQ(LogIn(), Cause::ServerInMaintainance);
    EXPECT_EQ(Client().LastDisabledResponse()->message, "Back soon");
    Local->Backend().SetNotices({.MaintenanceMessage = "Back soon", .LowestClientVersion = 8});

    Logged.Clear();
    Game.GetClock().Advance(Seconds(16));
    Client().Update();
    EXPECT_TRUE(Client().HasPendingRequests());
    Settle();
    EXPECT_EQ(MetaGameClient::ServerTime(), Game.GetClock().UtcNow());
    EXPECT_THAT(Logged.Errors(), IsEmpty());
    EXPECT_THAT(notices, ElementsAre("upgrade", "Back soon"));
}

TEST_F(SessionTest, ProfileAndDataSurviveARestartAndAVerboseLogHoldsNoSecret) {
    AbstractApiClient::VerboseLogging = true;
    LogIn();
    const std::string firstKey = Client().SessionKey();
    EXPECT_EQ(Rename("ÄB"), 412);
    EXPECT_EQ(Rename("A'); --"), 406);
    EXPECT_EQ(Rename("ÄB3"), 200);
    Client().SendSetAvatarRequest(4, nullptr, {});
    Client().SendSetDataRequest({{"a", "1"}, {"b", "'"}}, nullptr, {});
    Settle();

    Local.Stop();
    Local.Start();
    Client().SendDeleteDataRequest({"a"}, nullptr, {});
    Settle();
    LogIn();
    Client().SendRefreshDataRequest(nullptr, {});
    Settle();
    AbstractApiClient::VerboseLogging = false;
    EXPECT_EQ(Client().PlayerName(), "ÄB3");
    EXPECT_EQ(Client().PlayerAvatar(), 4);
    EXPECT_EQ(Client().PlayerKeyValueData(), (KeyValueData{{"b", "'"}}));

    EXPECT_EQ(Logged.Count("S3SecretKey"), 2);
    for (const std::string& secret :
         {firstKey, Client().SessionKey(), Client().AccessToken(), std::string("-secret")}) {
        EXPECT_EQ(Logged.Count(secret), 0);
    }
    using std::filesystem::perms;
    for (const Path& file : ListFiles(Local.Options.DataFolder)) {
        EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write) << file;
    }
}

TEST_F(SessionTest, MalformedRequestsAreRefusedButACancelNever) {
    for (const char* body : {"", "{", "[]", R"({"playerId":5})"}) {
        EXPECT_EQ(Fetch("/api/Store/DailyGacha", body).Status, 400) << body;
        EXPECT_EQ(Fetch("/mmapi/Match/cancel", body).Body, "{}") << body;
    }
    EXPECT_EQ(Fetch("/api/Login", std::string(WebHost::LARGEST_BODY + 1, ' ')).Status, 413);
    EXPECT_EQ(Fetch("/api/Nothing", "{}").Status, 404);
}

TEST_F(SessionTest, TheBundleIsThereForThisBuildAlone) {
    const Json build = ParseJsonFile(InstallDirectory() / "resources/gameConfig.json");
    const std::string prefix = "/" + build.At("AssetBundleS3Bucket").AsString() + "/android_";
    EXPECT_THAT(Fetch(prefix + build.At("GitCommit").AsString()).Body,
                AllOf(StartsWith("PK"), HasSubstr("splashes.json")));
    EXPECT_EQ(Fetch(prefix + "0123abc").Status, 404);
    EXPECT_EQ(Fetch("/../secrets.json").Status, 404);
}

} // namespace
} // namespace tussel::test
