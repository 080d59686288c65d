/*
 * Tests the two network clients of the kiosk against a local test server: the one that lists and
 * fetches replays from the bucket, and the one that fills the counter panel. The fixture shares
 * the server's connection settings and secrets, so a test can choose between the right key and a
 * wrong one. Transfers are polled or the world is stepped until an answer arrives, and the log is
 * searched for keys that must not appear in it.
 */
#include "app/kiosk/dashboard_ui.h"
#include "app/kiosk/s3_helper.h"
#include "app/state/cloud_config.h"
#include "base/files.h"
#include "base/json.h"
#include "engine/ui/label.h"
#include "support/log_capture.h"
#include "support/pump.h"
#include "support/test_server.h"
#include "support/test_world.h"

#include <gmock/gmock.h>

namespace tussel {
namespace {

using namespace testing;

struct KioskClients : Test {
    // The members are ready by now, so the server's settings can be handed to the world and its
    // secrets read from the server's own data folder. Both sides then use the same keys.
    KioskClients() {
        WorldLocal<ConnectSettings>() = Local->ClientSettings();
        Secrets = ServerSecrets::LoadOrCreate(Local.Options.DataFolder / "secrets.json");
    }

    // Takes the secret as a parameter, so a test can sign with a wrong one while everything else
    // stays right.
    S3Helper Bucket(const std::string& secret) {
        const ConnectSettings& connect = Local->ClientSettings();
        return S3Helper("tussel-replays", "local-1", Secrets.ReplayAccessKey, secret, connect.ReplayStoreDomain,
                        connect.TrustedCa, Game.GetClock());
    }
    static HttpResponse Finish(HttpTransfer transfer) {
        test::PumpUntil([&] { return transfer.Poll(); });
        return transfer.Response();
    }
    // Replaces the cloud configuration as a whole. A panel has to be made after this call to start
    // with the new key.
    void UseCounterKey(const std::string& key) {
        Json document = Json::Object{};
        document["SimApiKey"] = key;
        document["SimDevAppId"] = Local->ClientSettings().Relay.AppIds.Development;
        CloudConfig::SetupDataJSON(document.Dump());
    }
    DashboardUI& MakePanel() {
        const auto build = [](SceneObject& root) -> DashboardUI& {
            auto& panel = root.Add<DashboardUI>();
            for (auto& counter : panel.CounterTexts) {
                counter = root.AddChild("Counter").Add<Label>();
            }
            return panel;
        };
        return Game.Scene().Instantiate(build, "Dashboard");
    }
    // Steps the world between checks, which the panel needs in order to update; Finish only polls
    // its transfer.
    void StepUntil(const std::function<bool()>& done) {
        test::PumpUntil([&] {
            Game.Step();
            return done();
        });
    }

    test::LogCapture Logged;
    test::TestWorld Game;
    // Uses the clock of Game, so it has to be declared after it. The constructor body in turn
    // relies on its data folder.
    test::TestServer Local{Game.GetClock(), {{"DebugMode", true}}};
    ServerSecrets Secrets;
};

// The files are written out of order, and the listing must return them sorted. The space, the
// question mark and the hash would break or shorten a plain request path, so fetching them shows
// that keys are encoded and signed alike on both sides.
TEST_F(KioskClients, TheBucketClientListsAndFetchesKeysThatNeedEncoding) {
    const Path folder = ReplayFolder(Local.Options.DataFolder);
    for (const char* key : {"B", "A", "C 1", "odd?#key"}) {
        WriteFile(folder / key, std::string("replay ") + key);
    }
    S3Helper bucket = Bucket(Secrets.ReplaySecretKey);
    const HttpResponse listing = Finish(bucket.AsyncGet("/"));
    ASSERT_TRUE(listing.IsSuccess()) << listing.Status;
    const std::vector<std::string> keys = S3Helper::DecodeList(listing.Body);
    EXPECT_THAT(keys, ElementsAre("A", "B", "C 1", "odd?#key"));
    for (const std::string& key : keys) {
        EXPECT_EQ(Finish(bucket.AsyncGet("/" + key)).Body, "replay " + key);
    }
    EXPECT_EQ(Finish(Bucket("wrong").AsyncGet("/")).Status, 403);
    EXPECT_EQ(Logged.Count(Secrets.ReplaySecretKey), 0);
}

// The steps are powers of 1024, with one decimal that is dropped when it is zero: 1280 / 1024 =
// 1.25 reads "1.3K", and 1075 / 1024 = 1.05, just under the half, reads "1K". Negative amounts are
// left in bytes whatever their size, and text that is not a whole number gives the dashes.
TEST(DashboardText, TrafficReadsAsBytesOrMultiplesOfThem) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"512", "512b"},       {"1536", "1.5K"},      {"1048576", "1M"},
        {"1073741824", "1 G"}, {"2147483648", "2 G"}, {"5000000000", "4.7 G"},
        {"1280", "1.3K"},      {"1075", "1K"},        {"1023", "1023b"},
        {"", "---"},           {"12ab", "---"},       {"9223372036854775807", "8589934592 G"},
        {"-1", "-1b"},         {"-2048", "-2048b"},   {"-5000000000", "-5000000000b"},
    };
    for (const auto& [text, shown] : cases) {
        EXPECT_EQ(DashboardUI::FormatTraffic(text), shown) << text;
    }
}

TEST_F(KioskClients, TheCounterPanelTurnsGreenWithTheFiguresOrRedOnAWrongKey) {
    UseCounterKey(Secrets.CounterApiKey);
    DashboardUI& panel = MakePanel();
    Game.Step();
    // After one step the answer has not been taken in yet, so the panel must show dashes and not
    // zeros.
    EXPECT_EQ(panel.CounterTexts[0]->Text, "---");
    StepUntil([&] { return panel.Client()->DataState() == SimDashboardClient::State::UpToDate; });
    for (int index : {0, 1, 2, 3}) {
        EXPECT_EQ(panel.CounterTexts[index]->Text, "0") << index;
    }
    EXPECT_EQ(panel.CounterTexts[4]->Text, "0b");
    EXPECT_EQ(panel.CounterTexts[0]->Tint, Color::Hex(0x34D399));

    // The second panel is built with the wrong key. It must turn red and keep its dashes instead
    // of showing figures.
    UseCounterKey("wrong");
    DashboardUI& refused = MakePanel();
    StepUntil([&] { return refused.Client()->DataState() == SimDashboardClient::State::Error; });
    EXPECT_EQ(refused.CounterTexts[0]->Text, "---");
    EXPECT_EQ(refused.CounterTexts[0]->Tint, Color::Hex(0xF43F5E));
    EXPECT_EQ(Logged.Count("Server responded with status 401."), 1);

    // Measures the pause before the next attempt: still one refusal after 29.5 seconds, then a
    // second one no sooner than 30 after the first. Unscaled time is used for the comparison.
    const float refusedAt = Game->Times().UnscaledNow;
    Game.Run(29.5f);
    EXPECT_EQ(Logged.Count("Server responded with status 401."), 1);
    StepUntil([&] { return Logged.Count("Server responded with status 401.") == 2; });
    EXPECT_GE(Game->Times().UnscaledNow - refusedAt, 30);
    for (const std::string& key : {Secrets.CounterApiKey, std::string("wrong")}) {
        EXPECT_EQ(Logged.Count(key), 0);
    }
}

} // namespace
} // namespace tussel
