#include "app/reminders/notification_manager.h"
#include "app/state/cloud_config.h"
#include "app/state/event_system.h"
#include "app/state/user_settings.h"
#include "support/log_capture.h"
#include "support/test_world.h"

#include <gmock/gmock.h>

namespace tussel {
namespace {

TEST(SettingsFile, FallsBackToTheBackupWhenDamaged) {
    const test::LogCapture log;
    for (const std::string_view damage : {"", "{", "[1]", "\xff\xfe"}) {
        const test::TempDir dir;
        SettingsData(dir / "Settings.json").SetValue("MatchesPlayed", 7);
        WriteFile(dir / "Settings.json", damage);

        SettingsData reloaded(dir / "Settings.json");
        reloaded.Load();
        EXPECT_EQ(reloaded.Get("MatchesPlayed", 0), 7);
    }
    EXPECT_EQ(log.Warnings().size(), 4);
}

TEST(SettingsFile, WithEveryCopyDamagedTheGameStartsAsANewInstall) {
    const test::LogCapture log;
    test::TestWorld game;
    const std::string file = game->DataFolder() + "/Settings.json";
    for (const char* suffix : {"", ".bak", ".bak2"}) {
        WriteFile(file + suffix, "{");
    }
    EXPECT_EQ(UserSettings::Increment(Setting::MATCHES_PLAYED), 1);
    EXPECT_EQ(Json::Parse(ReadFile(file)).Dump(), R"({"settingsVersion":0,"MatchesPlayed":1})");
    EXPECT_EQ(log.Errors().size(), 1);
}

TEST(SettingsFile, ConvertsBetweenKindsOrThrows) {
    SettingsData data("unused");
    data.LoadJson(R"({"half":2.5,"more":3.5,"word":"tRuE","digits":"12","zero":0,"yes":true,"huge":3e9,"none":null})");
    EXPECT_EQ(data.Get("half", 0), 2);
    EXPECT_EQ(data.Get("more", 0), 4);
    EXPECT_EQ(data.Get("digits", 0.0f), 12);
    EXPECT_EQ(data.Get("yes", 0), 1);
    EXPECT_EQ(data.Get("none", 9), 9);
    EXPECT_TRUE(data.Get("word", false));
    EXPECT_FALSE(data.Get("zero", true));
    EXPECT_THROW(data.Get("huge", 0), InvalidSettingCast);
    EXPECT_THROW(data.Get("word", 0), InvalidSettingCast);
}

TEST(SettingsFile, AFailedWriteKeepsTheValueForTheNext) {
    const test::LogCapture log;
    const test::TempDir dir;
    WriteFile(dir / "blocked", "");
    SettingsData data(dir / "blocked/Settings.json");
    data.SetValue("SoundsEnabled", false);
    EXPECT_TRUE(data.ChangedSinceLastSave());

    std::filesystem::remove(dir / "blocked");
    EXPECT_TRUE(data.Save());
    EXPECT_THAT(ReadFile(data.FileName), testing::HasSubstr("SoundsEnabled"));
}

TEST(CloudConfig, FlagsThatTheDocumentLacksGoOff) {
    const test::TestWorld game;
    EXPECT_TRUE(CloudConfig::Data().ChecksumsEnabled);
    EXPECT_THROW(CloudConfig::SetupDataJSON("null"), JsonError);
    EXPECT_FALSE(CloudConfig::ConfigReady());

    CloudConfig::SetupDataJSON(R"({"DebugMode":true,"Items":[]})");
    EXPECT_FALSE(CloudConfig::Data().ChecksumsEnabled);
    EXPECT_TRUE(CloudConfig::Data().TutorialEnabled);
    EXPECT_TRUE(CloudConfig::Data().DebugMode);
}

TEST(Reminders, OneThatFallsDueWhileTheGameRunsIsCancelled) {
    const test::LogCapture log;
    test::TestWorld game;
    UserSettings::Set(Setting::DEBUG_NOTIFICATION_DELAY, 1);
    game.Scene().AddChild("Reminders").Add<NotificationManager>().SetupNotifications(true);
    game.Run(54);
    EXPECT_EQ(LocalNotifications::Scheduled().size(), 3);
    game.Run(2);
    EXPECT_EQ(LocalNotifications::Scheduled().size(), 2);
    EXPECT_EQ(log.Count("Notification 1 to be removed as RUNTIME_NOTIFICATION"), 1);

    game.GetClock().Advance(Seconds(200));
    game.Step();
    EXPECT_EQ(log.Count("to be removed as OLD"), 2);
    EXPECT_TRUE(Json::Parse(ReadFile(UserSettings::Data().FileName)).At("NotificationData").IsNull());
}

TEST(EventSystem, CallsTheNewestFirstAndTheIdBeforeEveryone) {
    struct Ping : EventSystem::Event {};
    const test::TestWorld game;
    std::string calls;
    const auto listen = [&](char name, const std::string& id) {
        return EventSystem::AddListener<Ping>([&calls, name](const Ping&) { calls += name; }, id);
    };
    const Subscription all = listen('*', "");
    const Subscription older = listen('1', "A");
    Subscription newer = listen('2', "A");

    EventSystem::TriggerEvent(Ping{}, "A");
    EventSystem::RemoveListener(newer);
    EventSystem::TriggerEvent(Ping{}, "A");
    EventSystem::TriggerEvent(Ping{});
    EXPECT_EQ(calls, "21*1**");
}

} // namespace
} // namespace tussel
