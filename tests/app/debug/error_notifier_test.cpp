/*
 * Exercises the on-screen error overlay: which log entries it takes, how long each stays, how an
 * entry is written out and what the switch does. ShownOverlay installs the overlay in a test
 * world, and the tests then log errors and step that world, reading the text after each stretch of
 * time.
 */
#include "app/debug/error_notifier.h"
#include "app/state/user_settings.h"
#include "base/text.h"
#include "support/log_capture.h"
#include "support/test_world.h"

#include <gmock/gmock.h>

#include <thread>

namespace tussel {
namespace {

using testing::HasSubstr;

// The order of the members matters: the log capture is built before the world and outlives it. The
// instance is fetched after a step, not straight after Install. The destructor body runs while
// both still exist and turns the switch back on for later tests.
struct ShownOverlay {
    const test::LogCapture Log;
    test::TestWorld Game;
    ErrorNotifier* Notifier = nullptr;

    ShownOverlay() {
        ErrorNotifier::Install();
        Game.Step();
        Notifier = ErrorNotifier::Instance();
    }
    ~ShownOverlay() { ErrorNotifier::SetEnabled(true); }

    /// Each message that came up, in order, over the given time.
    std::vector<std::string> Watch(float seconds) {
        // Adds a text only when it differs from the last one, so a message that stays up for many
        // frames counts once. Two equal messages in a row would also count once.
        std::vector<std::string> seen;
        for (int frame = 0; frame < seconds / test::TestWorld::FRAME; ++frame) {
            Game.Step();
            const std::string text = Notifier->ShownText();
            if (!text.empty() && (seen.empty() || seen.back() != text)) {
                seen.push_back(text);
            }
        }
        return seen;
    }
};

// Takes the third part of "time | level | message", so "2026-01-01 00:00:00 | Error | short" gives
// "short". Text with fewer than three parts gives an empty string.
std::string MessageOf(const std::string& shown) {
    const std::vector<std::string_view> parts = Split(shown, '|');
    return parts.size() < 3 ? std::string() : std::string(Trim(parts[2]));
}

// Ten errors go in and the oldest five drop out. Four messages at two seconds and a last one at
// four take 12 seconds, so a 20 second watch sees them all and ends on an empty overlay.
TEST(ErrorOverlay, ShowsTheLastFiveErrorsFromAnyThreadInTurnAndNoWarning) {
    ShownOverlay overlay;
    std::thread([] {
        for (int index = 0; index < 10; ++index) {
            Log::Error("failure {}", index);
            Log::Warning("just a warning");
        }
    }).join();

    std::vector<std::string> messages;
    for (const std::string& shown : overlay.Watch(20)) {
        messages.push_back(MessageOf(shown));
    }
    EXPECT_THAT(messages, testing::ElementsAre("failure 5", "failure 6", "failure 7", "failure 8", "failure 9"));
    EXPECT_TRUE(overlay.Notifier->ShownText().empty());
}

// Traced on the clock: "first" is still up at 1.9 and "second" has replaced it at 2.1. With
// nothing behind it, "second" stays four seconds, so it shows at 5.8 and is gone at 6.2.
TEST(ErrorOverlay, KeepsEachMessageTwoSecondsAndTheLastFour) {
    ShownOverlay overlay;
    Log::Error("first");
    Log::Error("second");
    overlay.Game.Run(1.9f);
    EXPECT_EQ(MessageOf(overlay.Notifier->ShownText()), "first");
    overlay.Game.Run(0.2f);
    EXPECT_EQ(MessageOf(overlay.Notifier->ShownText()), "second");
    overlay.Game.Run(3.7f);
    EXPECT_EQ(MessageOf(overlay.Notifier->ShownText()), "second");
    overlay.Game.Run(0.4f);
    EXPECT_TRUE(overlay.Notifier->ShownText().empty());
}

TEST(ErrorOverlay, CutsLongMessagesByCharactersNotBytes) {
    const ManualClock clock;
    for (const std::string_view letter : {"x", "\xC3\xA9"}) {
        std::string message;
        for (int index = 0; index < 2000; ++index) {
            message += letter;
        }
        const std::string shown = ErrorNotifier::FormatEntry({LogLevel::Exception, message, "trace"}, clock);
        // The time, the level and their separators take 34 characters and the dots 3, which leaves
        // 1510. The second letter is two bytes long, so a cut by bytes would give another count or
        // split a letter.
        EXPECT_EQ(DecodeUtf8(shown).size(), 1547u);
        EXPECT_THAT(shown, testing::EndsWith(std::string(letter) + "..."));
        EXPECT_THAT(shown, HasSubstr(" | Exception | "));
    }
    EXPECT_EQ(ErrorNotifier::FormatEntry({LogLevel::Error, "short  ", ""}, clock),
              "2026-01-01 00:00:00 | Error | short");
}

// Turning the overlay off also stores the setting. After it is back on, five seconds of watching
// must find neither the message that was cut short nor the one logged in between.
TEST(ErrorOverlay, SwitchedOffItHidesAtOnceAndShowsNothingLoggedMeanwhile) {
    ShownOverlay overlay;
    Log::Error("shown");
    overlay.Game.Step();
    ASSERT_FALSE(overlay.Notifier->ShownText().empty());

    ErrorNotifier::SetEnabled(false);
    EXPECT_FALSE(UserSettings::Get(Setting::DEBUG_ENABLE_ERROR_NOTIFIER));
    overlay.Game.Step();
    EXPECT_TRUE(overlay.Notifier->ShownText().empty());
    Log::Error("while off");
    overlay.Game.Step();

    ErrorNotifier::SetEnabled(true);
    EXPECT_TRUE(overlay.Watch(5).empty());
}

} // namespace
} // namespace tussel
