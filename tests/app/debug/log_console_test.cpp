/*
 * Fills the log console from a second thread with more text than it keeps, then checks that the
 * oldest lines went and the newest stayed.
 */
#include "app/debug/log_console.h"
#include "base/log.h"
#include "support/log_capture.h"

#include <gmock/gmock.h>

#include <thread>

namespace tussel::test {
namespace {

using namespace testing;

TEST(LogConsole, KeepsTheNewestLinesOfEveryThreadWithinItsSize) {
    const LogCapture quiet;
    const LogConsole console;
    const std::string filler(1000, '.');
    std::thread([&] {
        for (int line = 0; line < 300; ++line) {
            Log::Info("line {} {}", line, filler);
        }
    }).join();
    Log::Warning("the last line");

    const std::string text = console.Text();
    EXPECT_LE(text.size(), LogConsole::KEPT_BYTES);
    // A line is a little over 1000 bytes, so the console may fall short of its limit by less than
    // two lines. The text must also begin at the start of a line, not in the middle of one.
    EXPECT_GT(text.size(), LogConsole::KEPT_BYTES - 2 * filler.size());
    EXPECT_THAT(text, StartsWith("Info      line "));
    EXPECT_THAT(text, Not(HasSubstr("line 0 ")));
    EXPECT_THAT(text, HasSubstr("line 299 "));
    EXPECT_THAT(text, EndsWith("\nWarning   the last line\n"));
}

} // namespace
} // namespace tussel::test
