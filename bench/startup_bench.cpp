#include "support/test_server.h"

#include <benchmark/benchmark.h>
#include <fmt/core.h>

namespace tussel {
namespace {

/// Runs the client as a process of its own, for one player of one server.
class ClientProcess {
public:
    bool Play(std::string_view script) {
        WriteFile(m_folder / "script.drive", script);
        const std::string command =
            fmt::format("'{0}' --connect '{1}' --data-dir '{2}/player' --shots '{2}' '{2}/script.drive' 2>/dev/null",
                        (InstallDirectory() / "bin/tussel-drive").native(), m_server->ClientFile().native(),
                        m_folder.Root().native());
        return std::system(command.c_str()) == 0;
    }

private:
    test::TempDir m_folder;
    test::TestServer m_server{SystemClock(), {{"TutorialEnabled", false}}};
};

/// From the start of the process to its end, for a returning player. The target is 2 s as far as the main menu.
void Startup(benchmark::State& state, std::string_view script) {
    ClientProcess client;
    bool succeeded = client.Play("tap-text ACCEPT\n wait-scene MainMenu");
    for ([[maybe_unused]] auto iteration : state) {
        succeeded = succeeded && client.Play(script);
    }
    if (!succeeded) {
        state.SkipWithError("the client failed");
    }
}

void InRealMilliseconds(benchmark::internal::Benchmark* benchmark) {
    benchmark->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(5);
}

// The yardstick: a process that opens its window and runs no frame.
BENCHMARK_CAPTURE(Startup, BareProcess, "")->Apply(InRealMilliseconds);
BENCHMARK_CAPTURE(Startup, ToTheMenu, "wait-scene MainMenu")->Apply(InRealMilliseconds);
// A window also paints the title screen's pictures. This pays for a PNG file too.
BENCHMARK_CAPTURE(Startup, ToTheMenuWithTheTitleDrawn, "shot title.png\n wait-scene MainMenu")
    ->Apply(InRealMilliseconds);

} // namespace
} // namespace tussel
