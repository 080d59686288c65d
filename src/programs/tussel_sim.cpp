/*
 * Plays simulated matches without a client, through three subcommands: one match of bots, the
 * replay of a recording, or a soak over a simulated network. Each prints its report as JSON and
 * turns it into the exit code. The subcommands only bind options to variables that main owns, and
 * the work starts in their actions once the command line has been parsed. A match can write the
 * recording that the replay command reads.
 */
#include "base/command_line.h"
#ifndef TUSSEL_SIM_ONLY
#include "local/server/backend/config_document.h"
#endif
#include "lockstep/sim_log.h"
#include "sim/headless/bot_match.h"
#include "sim/headless/soak.h"
#include "sim/state/content/sim_content.h"

using namespace tussel;

namespace {

constexpr int MAX_MATCHES = 1'000'000;
constexpr int MAX_LATENCY_MS = 1000;
constexpr int MAX_LOSS_PERCENT = 50;

/// Every peer notes each join again whenever it rolls back over it, which would bury what matters.
void LogOnlyProblems() {
    // Takes the place of the simulation's log output: Info entries are dropped, and the others go
    // on to the common log with their trace.
    SimLog::SetSink([](const LogEntry& entry) {
        if (entry.Level != LogLevel::Info) {
            Log::Write(entry.Level, entry.Message, entry.Trace);
        }
    });
}

struct MatchArguments {
    std::string Mode;
    int Seed = 0;
    std::string Bots = "medium";
    // Empty means that nothing is recorded.
    std::string RecordTo;
};

// The keys must cover the names that the --bots option allows, because PlayMatch looks them up
// with at(), which throws on a missing one.
const std::map<std::string, BotDifficulty> BOT_LEVELS{
    {"easy", BotDifficulty::Easy}, {"medium", BotDifficulty::Medium}, {"hard", BotDifficulty::Hard}};

// The summary is printed whether or not there were errors, so a failed run still leaves its
// report.
int Print(const MatchReport& report) {
    fmt::print("{}\n", report.Summary().Dump());
    return report.Errors == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

/// The tuning tables alone. A server's flags, among which are its object store's keys, stay out of a recording.
/// A build of the simulation alone, as for another processor, lacks the server's tables and so cannot record.
std::string PublicGameConfig() {
#ifdef TUSSEL_SIM_ONLY
    throw std::runtime_error("This build of the simulation alone cannot record");
#else
    return MakeConfigDocument(Balance(ContentDirectory() / "backend"), UtcTime{}).Write().Dump();
#endif
}

// Relies on AddMatch to have checked the arguments: the mode's search result is dereferenced
// without a test for the end, which holds because --mode accepts only names from that same table.
int PlayMatch(const MatchArguments& arguments) {
    // Not named again, but it lives until the match is over.
    const SimContent content;
    const AI ai = AI::Load();
    const bool isRecorded = !arguments.RecordTo.empty();
    // Fetched before the match is played, so a build that cannot record throws at once instead of
    // after a whole match.
    const std::string gameConfig = isRecorded ? PublicGameConfig() : "";
    BotMatch match(ai, *std::ranges::find(COMPETITIVE_MODES, arguments.Mode, &CompetitiveMode::Name),
                   {.Seed = arguments.Seed, .Difficulty = BOT_LEVELS.at(arguments.Bots), .IsRecorded = isRecorded});
    const MatchReport report = match.Play();
    // The file is written before the report is judged, so a match with errors can be replayed too.
    if (isRecorded) {
        WriteFile(arguments.RecordTo, match.Recording(gameConfig));
    }
    return Print(report);
}

void AddMatch(CommandLine command, MatchArguments& arguments) {
    // Built from the table that PlayMatch searches, so a mode added there is accepted here without
    // a change.
    std::vector<std::string> modes;
    modes.reserve(COMPETITIVE_MODES.size());
    for (const CompetitiveMode& mode : COMPETITIVE_MODES) {
        modes.emplace_back(mode.Name);
    }
    command.Option("--mode", arguments.Mode, "The game mode").Required().OneOf(modes);
    command.Option("--seed", arguments.Seed, "Decides the loadouts and the match's luck");
    command.Option("--bots", arguments.Bots, "How well they play; medium by default").OneOf({"easy", "medium", "hard"});
    command.Option("--record", arguments.RecordTo, "A file to write, for the replay command or the kiosk");
    // Captures a reference, as the arguments are still unfilled when this is set up.
    command.Action([&arguments] { return PlayMatch(arguments); });
}

void AddReplay(CommandLine command, std::string& file) {
    command.Option("FILE", file, "A recording").Required();
    // Needs no mode, seed or bots from the command line; the file's contents are all that is
    // passed on.
    command.Action([&file] { return Print(PlayRecording(ReadFile(file))); });
}

void AddSoak(CommandLine command, SoakOptions& options, bool& showActivity) {
    command.Option("--matches", options.Matches, "How many matches to play").Required().Between(1, MAX_MATCHES);
    command.Option("--seed", options.Seed, "Decides loadouts, inputs and losses");
    command.Option("--latency", options.LatencyMs, "Milliseconds each way").Between(0, MAX_LATENCY_MS);
    command.Option("--loss", options.LossPercent, "Percent of messages lost").Between(0, MAX_LOSS_PERCENT);
    command.Flag("--rejoins", options.HasRejoins,
                 "In each match one peer drops out for a few seconds and rejoins from the last frame it verified");
    command.Flag("--activity", showActivity,
                 "Also counts, in the verified ticks, the hits, deaths, supers, grabs, coins, gems and goals");
    // Both captures are references to variables in main, which outlive the run.
    command.Action([&options, &showActivity] {
        const SimContent content;
        const SoakReport report = RunSoak(options);
        fmt::print("{}\n", report.Summary(showActivity).Dump());
        // Success hangs on IsClean() alone; showActivity changes what is printed and not the exit
        // code.
        return report.IsClean() ? EXIT_SUCCESS : EXIT_FAILURE;
    });
}

} // namespace

int main(int argc, char** argv) {
    // Set before any command runs, so it holds for all three.
    LogOnlyProblems();
    MatchArguments match;
    std::string recording;
    SoakOptions soak;
    bool showActivity = false;

    CommandLine command("tussel-sim", "Plays Tussel matches without a client, and prints one line of JSON.");
    AddMatch(command.Subcommand("match", "A whole match of four bots. Fails on a logged error."), match);
    AddReplay(command.Subcommand("replay", "Plays a recording again. Fails at the first checksum that differs."),
              recording);
    AddSoak(command.Subcommand("soak", "Four peers with random loadouts and inputs over a simulated network, through "
                                       "all three modes. Fails on a desync or a logged error."),
            soak, showActivity);
    return command.Run(argc, argv);
}
