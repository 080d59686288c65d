#include "base/command_line.h"
#include "lockstep/sim_log.h"
#include "sim/headless/soak.h"
#include "sim/state/content/sim_content.h"

using namespace tussel;

namespace {

constexpr int MAX_MATCHES = 1'000'000;
constexpr int MAX_LATENCY_MS = 1000;
constexpr int MAX_LOSS_PERCENT = 50;

/// Every peer notes each join again whenever it rolls back over it, which would bury what matters.
void LogOnlyProblems() {
    SimLog::SetSink([](const LogEntry& entry) {
        if (entry.Level != LogLevel::Info) {
            Log::Write(entry.Level, entry.Message, entry.Trace);
        }
    });
}

void AddSoak(CommandLine command, SoakOptions& options) {
    command.Option("--matches", options.Matches, "How many matches to play").Required().Between(1, MAX_MATCHES);
    command.Option("--seed", options.Seed, "Decides loadouts, inputs and losses");
    command.Option("--latency", options.LatencyMs, "Milliseconds each way").Between(0, MAX_LATENCY_MS);
    command.Option("--loss", options.LossPercent, "Percent of messages lost").Between(0, MAX_LOSS_PERCENT);
    command.Action([&options] {
        const SimContent content;
        const SoakReport report = RunSoak(options);
        fmt::print("{}\n", report.Summary().Dump());
        return report.IsClean() ? EXIT_SUCCESS : EXIT_FAILURE;
    });
}

} // namespace

int main(int argc, char** argv) {
    LogOnlyProblems();
    SoakOptions soak;

    CommandLine command("tussel-sim", "Plays Tussel matches without a client, and prints one line of JSON.");
    AddSoak(command.Subcommand("soak", "Four peers with random loadouts and inputs over a simulated network, through "
                                       "all three modes. Fails on a desync or a logged error."),
            soak);
    return command.Run(argc, argv);
}
