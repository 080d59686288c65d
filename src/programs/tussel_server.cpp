/*
 * Runs the local server as a foreground process until SIGINT or SIGTERM arrives. The main function
 * turns the command line into server options, and the action passes them to a function that blocks
 * the signals, starts the server and then sleeps until one comes.
 */
#include "base/command_line.h"
#include "base/log.h"
#include "local/server/local_server.h"

#include <csignal>

namespace tussel {
namespace {

constexpr int DEFAULT_PORT = 27450;
constexpr int HIGHEST_PORT = 65535;

int ServeUntilStopped(const LocalServerOptions& options) {
    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    // A local object, so it serves while the wait below lasts and is destroyed on the way out.
    const LocalServer server(options, SystemClock());
    // The port is asked of the server, since the one in the options may be 0.
    Log::Info("Listening on {}, port {}. Clients connect with {}.", options.Host, server.ClientSettings().Backend.Port,
              server.ClientFile().native());
    int received = 0;
    // Either signal ends the wait. The call needs somewhere to put the number, which is not used.
    sigwait(&stopSignals, &received);
    return 0;
}

} // namespace
} // namespace tussel

int main(int argc, char** argv) {
    using namespace tussel;

    LocalServerOptions options{.Port = DEFAULT_PORT};
    std::string dataFolder;
    bool debug = false;
    bool noTutorial = false;

    CommandLine command("tussel-server", "Stands in for all the servers that Tussel talks to.");
    command.Option("--data-dir", dataFolder, "Holds the players' progress, the secrets and client.json").Required();
    command.Option("--port", options.Port, "The TCP and UDP port to listen on; 0 picks free ones")
        .Between(0, HIGHEST_PORT);
    command.Option("--host", options.Host, "The address to listen on, which clients are told to use");
    command.Flag("--debug", debug, "Open the developer tools to every player");
    command.Flag("--no-tutorial", noTutorial, "Let new players go straight to the main menu");
    command.Option("--maintenance", options.Notices.MaintenanceMessage, "Turn players away with this message");
    command.Option("--lowest-client-version", options.Notices.LowestClientVersion, "Tell older clients to update");
    command.Action([&] {
        options.DataFolder = dataFolder;
        // The flag is written only when the switch is given; without it the map gets no entry.
        if (debug) {
            options.Flags["DebugMode"] = true;
        }
        if (noTutorial) {
            options.Flags["TutorialEnabled"] = false;
        }
        return ServeUntilStopped(options);
    });
    return command.Run(argc, argv);
}
