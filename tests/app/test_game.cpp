/*
 * Runs the game frame by frame against a server in the same process and lets a test wait for
 * scenes and texts or read recorded events. Restart builds the host, the clock link and the game
 * anew over the same data folder, and the waits step that host until their condition holds or the
 * time is up.
 */
#include "app/test_game.h"

#include "app/state/scene_names.h"
#include "app/state/user_settings.h"
#include "base/text.h"
#include "engine/host/driver.h"
#include "engine/scene/text_resources.h"
#include "engine/ui/hit_test.h"
#include "scenes/game.h"

namespace tussel::test {
namespace {

Path ShotFolder() {
    Path folder = InstallDirectory() / "shots";
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace

TestGame::TestGame(TestGameOptions options) : Server(m_serverClock, options.Flags), m_options(std::move(options)) {
    if (const char* size = std::getenv("TUSSEL_SIZE")) {
        m_options.Size = size;
    }
    Restart();
}

TestGame::~TestGame() = default;

void TestGame::Restart() {
    // The callback uses m_host, so it is dropped before emplace destroys the old host.
    m_frames = {};
    m_host.emplace(HostOptions{m_data.Root(), WindowOfSize(m_options.Size)});
    m_frames = World::Current().During(FramePhase::Input).Add([this] {
        const UtcTime now = m_host->GetClock().UtcNow();
        // The difference is taken before SetUtcNow, which would reduce it to zero. If the game's
        // clock is 5 seconds behind, the server advances by 0 but still takes over the game's
        // date.
        m_serverClock.Advance(std::max(Seconds(now - m_serverClock.UtcNow()), Seconds(0)));
        m_serverClock.SetUtcNow(now);
    });
    if (m_options.BuildRecord) {
        TextResources::Override("gameConfig", m_options.BuildRecord);
    }
    StartGame(Server->ClientSettings());
}

void TestGame::Drive(std::string_view script) {
    Driver(*m_host, ShotFolder()).Run(script);
}

void TestGame::RunUntil(const std::function<bool()>& condition, double seconds) {
    const Seconds deadline = m_host->GetClock().Monotonic() + Seconds(seconds);
    // Checked before the first step, so a condition that already holds runs no frame.
    while (!condition()) {
        if (m_host->GetClock().Monotonic() > deadline) {
            const auto errors = Logged.Errors();
            throw std::runtime_error(fmt::format("Gave up waiting in the scene {}. First error: {}",
                                                 World::Current().SceneName(), errors.empty() ? "none" : errors[0]));
        }
        m_host->Step();
    }
}

void TestGame::RunUntilScene(std::string_view name) {
    RunUntil([name] { return World::Current().SceneName() == name; });
}

bool TestGame::Shows(std::string_view text) {
    return std::ranges::any_of(
        VisibleTexts(), [text](const VisibleText& shown) { return !shown.IsCovered && Contains(shown.Text, text); });
}

void TestGame::Shot(const std::string& name) {
    if (std::getenv("TUSSEL_SHOTS")) {
        m_host->Screenshot().SavePng(ShotFolder() / (name + ".png"));
    } else {
        m_host->Step();
    }
}

void TestGame::SkipFirstRun() {
    for (const auto& done : {Setting::TERMS_OF_SERVICE_ACCEPTED, Setting::TUTORIAL_COMPLETED,
                             Setting::TUTORIAL_MATCH_COMPLETED, Setting::FTUE_COMPLETED}) {
        UserSettings::Set(done, true);
    }
}

void TestGame::WaitForMenu() {
    RunUntilScene(SceneNames::MAIN_MENU);
    m_host->Step();
}

std::vector<Json> TestGame::Events(std::string_view name) const {
    std::vector<Json> found;
    // A file that does not exist yet counts as no events.
    const std::string lines = TryReadFile(m_data / "publisher/events.jsonl").value_or("");
    for (const std::string_view line : Split(lines, '\n')) {
        // Lines that do not parse, such as the empty one after the last newline, are passed over.
        if (const auto event = Json::TryParse(line); event && event->At("name").AsString() == name) {
            found.push_back(event->At("details"));
        }
    }
    return found;
}

} // namespace tussel::test
