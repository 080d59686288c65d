#pragma once

#include "engine/host/offscreen_host.h"
#include "support/log_capture.h"
#include "support/test_server.h"

namespace tussel::test {

struct TestGameOptions {
    /// Replace the server's remote flags: {{"DebugMode", true}}.
    Json::Object Flags = {};
    /// $TUSSEL_SIZE overrides it, to look at a test's screenshots in another size.
    std::string Size = "1920x1080";
    /// JSON that stands in for the record of this build.
    std::optional<std::string> BuildRecord = {};
};

/// The whole game off screen, as a new install, against a local server of its own whose clock follows the game's.
/// No frame has run yet, so settings and the server can still be prepared.
class TestGame {
public:
    explicit TestGame(TestGameOptions options = {});
    ~TestGame();

    OffscreenHost& Host() { return *m_host; }
    /// The scene's first T, active or not. Throws when there is none.
    template <class T> T& Find() { return *WeakHandle<T>(World::Current().Find<T>(Search::IncludeInactive)); }

    /// Plays lines of a drive script. Throws at a step that fails or during which an error is logged.
    void Drive(std::string_view script);
    void Run(double seconds) { m_host->Run(Seconds(seconds)); }
    /// Throws if the condition has not come true after that much game time.
    void RunUntil(const std::function<bool()>& condition, double seconds = 30);
    void RunUntilScene(std::string_view name);
    /// Whether a text that nothing covers contains this.
    static bool Shows(std::string_view text);
    /// Saves build/shots/NAME.png, when $TUSSEL_SHOTS is set. Either way it runs one frame.
    void Shot(const std::string& name);

    /// Stores the settings of a player who has accepted the terms and played the tutorial and the practice match.
    static void SkipFirstRun();
    /// Runs until the main menu shows its first page.
    void WaitForMenu();
    /// Ends the process, as it were, and starts another on the same files. No frame has run in it yet.
    void Restart();

    /// The parameters of each analytics or attribution event of that name so far.
    std::vector<Json> Events(std::string_view name) const;
    const Path& DataFolder() const { return m_data.Root(); }

private:
    ManualClock m_serverClock{SystemClock().UtcNow()};

public:
    LogCapture Logged;
    TestServer Server;

private:
    TestGameOptions m_options;
    TempDir m_data;
    std::optional<OffscreenHost> m_host;
    Subscription m_frames;
};

/// A returning player who is logged in, with the main menu open.
class MenuGame : public TestGame {
public:
    explicit MenuGame(TestGameOptions options = {}) : TestGame(std::move(options)) {
        SkipFirstRun();
        WaitForMenu();
    }
};

} // namespace tussel::test
