/*
 * Checks where the backend's messages go before and after a world loads its first scene. The
 * fixture puts its own writer into the three static sinks, and the tests load scenes and compare
 * that writer's list with the captured log. The sinks are shared by the whole process, so the
 * fixture has to put them back at the end.
 */
#include "backend/backend_log.h"
#include "backend/meta_game_client.h"
#include "base/scope_exit.h"
#include "net/connect_settings.h"
#include "support/log_capture.h"
#include "support/test_world.h"

#include <gmock/gmock.h>

namespace tussel::test {
namespace {

using namespace testing;

/// A world with two empty scenes. The backend's sinks start as the test's own writer, in place of the standard output
/// that a new process writes to, and go back to the log afterwards.
struct BackendLog : Test {
    BackendLog() {
        NetClient::Log::PrintInfo = NetClient::Log::PrintWarning =
            NetClient::Log::PrintError = [this](std::string_view message) { Unconnected.emplace_back(message); };
        World->RegisterScene("First", [](SceneObject&) {});
        World->RegisterScene("Second", [](SceneObject&) {});
    }
    void Load(std::string name) {
        World->LoadScene(std::move(name));
        World.Step();
    }

    std::vector<std::string> Unconnected;
    std::vector<std::string> Hosted;
    // Declared after the two lists and so destroyed before them: the sinks hold a writer that
    // points into this fixture and must let go of it while the lists still exist.
    ScopeExit<void (*)()> Reconnecting{EngineLog::InitLogger};
    LogCapture Logged;
    TestWorld World;
};

TEST_F(BackendLog, GoesToTheLogAtEachLevelOnceTheFirstSceneHasLoaded) {
    NetClient::Log::Warning("Before the first scene.");
    Load("First");
    // The sinks are connected by the scene alone, before there is a client.
    EXPECT_FALSE(MetaGameClient::HasInstance());
    NetClient::Log::Info("An answer came.");
    NetClient::Log::Warning("A slow answer.");
    NetClient::Log::Error("SERVER REQUEST HAS FAILED!\nStatus: 500");
    EXPECT_THAT(Unconnected, ElementsAre("Before the first scene."));
    EXPECT_THAT(Logged.All(),
                ElementsAre("An answer came.", "A slow answer.", "SERVER REQUEST HAS FAILED!\nStatus: 500"));
    EXPECT_THAT(Logged.Warnings(), ElementsAre("A slow answer."));
    EXPECT_THAT(Logged.Errors(), ElementsAre("SERVER REQUEST HAS FAILED!\nStatus: 500"));
}

TEST_F(BackendLog, AWriterThatTheHostSetsAfterStartUpKeepsReceiving) {
    Load("First");
    NetClient::Log::PrintError = [this](std::string_view message) { Hosted.emplace_back(message); };
    // Neither making the client nor loading another scene may replace the host's writer, so the
    // test does both before it logs.
    WorldLocal<ConnectSettings>().Backend = {.Transport = Transport::Http, .Host = "127.0.0.1", .Port = 1};
    MetaGameClient::Instance();
    Load("Second");
    NetClient::Log::Error("Invalid item id \"Hat\".");
    EXPECT_THAT(Hosted, ElementsAre("Invalid item id \"Hat\"."));
    EXPECT_THAT(Logged.Errors(), IsEmpty());
}

} // namespace
} // namespace tussel::test
