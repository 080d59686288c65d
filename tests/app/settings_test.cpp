/*
 * Checks the stored settings against damaged files, killed writers and blocked folders, and then
 * the configuration records, the reminders and the event system that build on the same base.
 * SettingsData is tested on files in temporary folders, while UserSettings, CloudConfig,
 * NotificationManager and EventSystem run inside a TestWorld. The log is part of what is checked:
 * a fallback is a warning, and a failed write or the loss of every copy is an error.
 */
#include "app/reminders/notification_manager.h"
#include "app/state/cloud_config.h"
#include "app/state/event_system.h"
#include "app/state/game_config.h"
#include "app/state/user_settings.h"
#include "base/random.h"
#include "base/text.h"
#include "engine/scene/text_resources.h"
#include "support/log_capture.h"
#include "support/test_world.h"

#include <gmock/gmock.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tussel {
namespace {

TEST(SettingsFile, FallsBackToTheBackupWhenDamaged) {
    const test::LogCapture log;
    for (const std::string_view damage : {"", "{", "[1]", "\xff\xfe"}) {
        const test::TempDir dir;
        // One SetValue is enough to leave both the file and a backup on disk, or there would be
        // nothing to fall back to after the next line.
        SettingsData(dir / "Settings.json").SetValue("MatchesPlayed", 7);
        WriteFile(dir / "Settings.json", damage);

        SettingsData reloaded(dir / "Settings.json");
        reloaded.Load();
        EXPECT_EQ(reloaded.Get("MatchesPlayed", 0), 7);
    }
    EXPECT_EQ(log.Warnings().size(), 4);
}

/// A record whose every part repeats one number, so that a file cut short or mixed from two saves reads as none.
std::string RecordOf(int number) {
    std::string record;
    for (int part = 0; part < 400; ++part) {
        record += fmt::format("{},", number);
    }
    return record;
}

// Reads the first part and rebuilds the whole record from it to compare. A record of sevens that
// ends in an eight, or that lacks its last comma, gives no number.
std::optional<int> NumberIn(const std::string& record) {
    const auto parts = Split(record, ',');
    const auto number = parts.empty() ? std::nullopt : ParseNumber<int>(parts.front());
    return number && record == RecordOf(*number) ? number : std::nullopt;
}

/// Saves ever higher numbers until it is killed, and reports each one that a save has returned from.
[[noreturn]] void SaveUntilKilled(const Path& file, int acknowledged) {
    SettingsData data(file);
    data.Load();
    // Goes on after the number found on disk, so the numbers keep rising from one writer to the
    // next. Without a readable record it starts at -1 + 1 = 0.
    for (int number = NumberIn(data.Get<std::string>("Record", "")).value_or(-1) + 1;; ++number) {
        data.SetValue("Record", RecordOf(number));
        // Reports only after SetValue has returned. A write this small goes into a pipe in one
        // piece, so the reader never gets half a number.
        if (write(acknowledged, &number, sizeof number) != sizeof number) {
            // Ends the child without running the exit handlers or flushing the buffers that it
            // inherited from the test process.
            _exit(EXIT_FAILURE);
        }
    }
}

TEST(SettingsFile, AWriterKilledAtAnyMomentLeavesTheOldValuesOrTheNew) {
    const test::LogCapture log;
    const test::TempDir dir;
    const Path file = dir / "Settings.json";
    // Gives the first round an old value to fall back to, should its writer be killed early.
    SettingsData(file).SetValue("Record", RecordOf(0));
    Random chance(29);
    int stored = 0;
    for (int round = 0; round < 40; ++round) {
        std::array<int, 2> ends{};
        ASSERT_EQ(pipe(ends.data()), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            close(ends[0]);
            // Does not return, so the child never goes on into the rest of the test.
            SaveUntilKilled(file, ends[1]);
        }
        // The parent must give up its own copy of the writing end, or the reads after the kill
        // would wait forever for an end of file.
        close(ends[1]);
        // Let it get going for some saves, then strike somewhere within one.
        int number = 0;
        // Waits for at least one report, so number holds a save that really returned before the
        // kill.
        for (int saves = chance.Range(1, 4); saves > 0; --saves) {
            ASSERT_EQ(read(ends[0], &number, sizeof number), sizeof number);
        }
        usleep(chance.Range(0, 3000));
        kill(writer, SIGKILL);
        // Once this returns the writer is gone, and nothing can change the file while it is being
        // read.
        waitpid(writer, nullptr, 0);
        // Takes the reports that were still in the pipe. The read that meets the end leaves number
        // as it was, so it keeps the last one.
        while (read(ends[0], &number, sizeof number) == sizeof number) {
        }
        close(ends[0]);
        const int lastReturned = number;

        SettingsData reloaded(file);
        reloaded.Load();
        const auto found = NumberIn(reloaded.Get<std::string>("Record", ""));
        ASSERT_TRUE(found.has_value()) << "after kill " << round;
        // If 12 was the last report, the kill came before, within or just after the save of 13, so
        // the file may hold 12 or 13. Anything lower would be a lost save.
        EXPECT_THAT(*found, testing::AnyOf(lastReturned, lastReturned + 1)) << "after kill " << round;
        EXPECT_GE(*found, stored);
        stored = *found;
    }
    // A fallback to the backup would have logged a warning, so the main file itself was readable
    // after every kill.
    EXPECT_TRUE(log.Warnings().empty());
    EXPECT_TRUE(log.Errors().empty());
    // The drafts of writes that were cut short went with the next load.
    std::vector<std::string> left;
    std::ranges::transform(ListFiles(dir.Root()), std::back_inserter(left),
                           [](const Path& written) { return written.filename(); });
    EXPECT_THAT(left, testing::Each(testing::MatchesRegex(R"(Settings\.json(\.bak|\.tmp)?)")));
}

TEST(SettingsFile, WithEveryCopyDamagedTheGameStartsAsANewInstall) {
    const test::LogCapture log;
    test::TestWorld game;
    const std::string file = game->DataFolder() + "/Settings.json";
    for (const char* suffix : {"", ".bak", ".bak2"}) {
        WriteFile(file + suffix, "{");
    }
    // Counts up from the default of 0, as none of the three copies can be read.
    EXPECT_EQ(UserSettings::Increment(Setting::MATCHES_PLAYED), 1);
    EXPECT_EQ(Json::Parse(ReadFile(file)).Dump(), R"({"settingsVersion":0,"MatchesPlayed":1})");
    // Three damaged copies make one error between them, not one each.
    EXPECT_EQ(log.Errors().size(), 1);
}

TEST(SettingsFile, ConvertsBetweenKindsOrReadsAsTheDefault) {
    const test::LogCapture log;
    SettingsData data("unused");
    data.LoadJson(R"({"half":2.5,"more":3.5,"word":"tRuE","digits":"12","zero":0,"yes":true,"huge":3e9,"none":null})");
    // Halves go to the even neighbour: 2.5 reads as 2 and 3.5 as 4.
    EXPECT_EQ(data.Get("half", 0), 2);
    EXPECT_EQ(data.Get("more", 0), 4);
    EXPECT_EQ(data.Get("digits", 0.0f), 12);
    EXPECT_EQ(data.Get("yes", 0), 1);
    EXPECT_EQ(data.Get("none", 9), 9);
    EXPECT_TRUE(data.Get("word", false));
    EXPECT_FALSE(data.Get("zero", true));
    // 3e9 is beyond the largest int, 2147483647, so the default is returned and a warning logged.
    EXPECT_EQ(data.Get("huge", 5), 5);
    EXPECT_EQ(data.Get("word", 6), 6);
    // The null and the conversions that work stay silent. "word" is listed once because it reads
    // well as a bool and fails only as a number.
    EXPECT_THAT(log.Warnings(), testing::ElementsAre(testing::HasSubstr("\"huge\""), testing::HasSubstr("\"word\"")));
}

TEST(SettingsFile, AFailedWriteIsAnErrorAndKeepsTheValueForTheNext) {
    // A file in the way of the folder, or a folder in the way of the backup or of the file itself.
    for (const std::string_view blocker : {"blocked", "blocked/Settings.json.bak/x", "blocked/Settings.json/x"}) {
        const test::LogCapture log;
        const test::TempDir dir;
        const Path blocking = dir / blocker;
        std::filesystem::create_directories(blocking.parent_path());
        WriteFile(blocking, "");
        SettingsData data(dir / "blocked/Settings.json");
        data.Load();
        // Two values are set so that the first has to outlast its own failed write and the one
        // after it, until Save succeeds below.
        data.SetValue("SoundsEnabled", false);
        data.SetValue("MatchesPlayed", 3);
        EXPECT_TRUE(data.ChangedSinceLastSave()) << blocker;
        EXPECT_EQ(data.Get("MatchesPlayed", 0), 3) << blocker;
        EXPECT_THAT(log.Errors(), testing::Contains(testing::HasSubstr("Settings.json failed"))) << blocker;

        // Removes the folder along with the obstacle, so Save has to create the folder again.
        std::filesystem::remove_all(dir / "blocked");
        EXPECT_TRUE(data.Save()) << blocker;
        EXPECT_THAT(ReadFile(data.FileName), testing::HasSubstr("SoundsEnabled")) << blocker;
    }
}

TEST(CloudConfig, FlagsThatTheDocumentLacksGoOff) {
    const test::TestWorld game;
    EXPECT_TRUE(CloudConfig::Data().ChecksumsEnabled);
    // The text is valid JSON but no object. It is refused, and the configuration still does not
    // count as ready.
    EXPECT_THROW(CloudConfig::SetupDataJSON("null"), JsonError);
    EXPECT_FALSE(CloudConfig::ConfigReady());

    CloudConfig::SetupDataJSON(R"({"DebugMode":true,"Items":[]})");
    EXPECT_FALSE(CloudConfig::Data().ChecksumsEnabled);
    // TutorialEnabled is missing from the document too but stays on, unlike ChecksumsEnabled.
    EXPECT_TRUE(CloudConfig::Data().TutorialEnabled);
    EXPECT_TRUE(CloudConfig::Data().DebugMode);
}

TEST(CloudConfig, LikeTheBuildRecordReadsOnlyMembersSpeltAsItsFields) {
    {
        const test::TestWorld game;
        CloudConfig::SetupDataJSON(ReadFile(ContentDirectory() / "backend/flags.json"));
        EXPECT_TRUE(CloudConfig::Data().ClientSideBots);
        // The first two names differ from the fields only in case and are passed over. DebugMode
        // and TutorialEnabled then read as they do when absent, off and on.
        CloudConfig::SetupDataJSON(
            R"({"debugmode": true, "TUTORIALENABLED": false, "ClientSendsBattleResults": true})");
        EXPECT_FALSE(CloudConfig::Data().DebugMode);
        EXPECT_TRUE(CloudConfig::Data().TutorialEnabled);
        EXPECT_TRUE(CloudConfig::Data().ClientSendsBattleResults);

        GameConfig::LoadGameConfig();
        EXPECT_TRUE(GameConfig::UseAssetBundle()) << "the build's own record";
    }
    const test::TestWorld game;
    // Only GitCommit is spelt like its field, so the other two keep the values they have without a
    // record.
    TextResources::Override("gameConfig",
                            R"({"useAssetBundle": "true", "SERVERENVIRONMENT": "Staging", "GitCommit": "c"})");
    GameConfig::LoadGameConfig();
    EXPECT_FALSE(GameConfig::UseAssetBundle());
    EXPECT_EQ(GameConfig::Data().ServerEnvironment, "Development");
    EXPECT_EQ(GameConfig::Commit(), "c");
}

TEST(Reminders, OneThatFallsDueWhileTheGameRunsIsCancelled) {
    const test::LogCapture log;
    test::TestWorld game;
    UserSettings::Set(Setting::DEBUG_NOTIFICATION_DELAY, 1);
    game.Scene().AddChild("Reminders").Add<NotificationManager>().SetupNotifications(true);
    game.Run(54);
    // The first reminder is still waiting at 54 seconds and is gone by 56, cancelled while the
    // game was running.
    EXPECT_EQ(LocalNotifications::Scheduled().size(), 3);
    game.Run(2);
    EXPECT_EQ(LocalNotifications::Scheduled().size(), 2);
    EXPECT_EQ(log.Count("Notification 1 to be removed as RUNTIME_NOTIFICATION"), 1);

    // Moves the clock past the two remaining reminders with no step in between, so they are found
    // overdue and logged as OLD.
    game.GetClock().Advance(Seconds(200));
    game.Step();
    EXPECT_EQ(log.Count("to be removed as OLD"), 2);
    EXPECT_TRUE(Json::Parse(ReadFile(UserSettings::Data().FileName)).At("NotificationData").IsNull());
}

// A damaged record would otherwise end the checker at every start, and the reminders after it would show in the game.
TEST(Reminders, ARecordThatCannotBeReadIsForgottenAndTheRestAreChecked) {
    const test::LogCapture log;
    test::TestWorld game;
    // Counts the seconds of the local time, which is what the record's UnixTime is compared with
    // here.
    const std::int64_t soon =
        std::chrono::duration_cast<std::chrono::seconds>(game.GetClock().LocalNow().time_since_epoch()).count() + 2;
    const std::string due = fmt::format(R"({{"UnixTime": {}, "Identifier": 2}})", soon);
    // The first record breaks off and the second has text where a number belongs, which makes the
    // two warnings. The third is readable and comes last, so it is reached only if the checker
    // gets past the others.
    UserSettings::Set(Setting::NOTIFICATION_DATA, {"{\"UnixTime\": ", R"({"UnixTime": "soon", "Identifier": 1})", due});
    game.Scene().AddChild("Reminders").Add<NotificationManager>();
    game.Step();
    EXPECT_EQ(log.Count("Notification 2 to be removed as RUNTIME_NOTIFICATION"), 1);
    EXPECT_TRUE(UserSettings::Get(Setting::NOTIFICATION_DATA).empty());
    EXPECT_EQ(log.Warnings().size(), 2);
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST(EventSystem, CallsTheNewestFirstAndTheIdBeforeEveryone) {
    struct Ping : EventSystem::Event {};
    const test::TestWorld game;
    std::string calls;
    const auto listen = [&](char name, const std::string& id) {
        // Takes name by value, since the parameter is gone by the time an event arrives, and calls
        // by reference, since the listeners share it.
        return EventSystem::AddListener<Ping>([&calls, name](const Ping&) { calls += name; }, id);
    };
    const Subscription all = listen('*', "");
    const Subscription older = listen('1', "A");
    Subscription newer = listen('2', "A");

    EventSystem::TriggerEvent(Ping{}, "A");
    EventSystem::RemoveListener(newer);
    EventSystem::TriggerEvent(Ping{}, "A");
    EventSystem::TriggerEvent(Ping{});
    // The first event gives "21*", the second "1*" as the newer listener is removed, and the
    // third, sent without an id, only "*".
    EXPECT_EQ(calls, "21*1**");
}

} // namespace
} // namespace tussel
