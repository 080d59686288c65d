/*
 * Runs the game in a desktop window. The options are parsed first; the action then loads the
 * connect settings, makes the host, starts the game and hands control to the host's loop.
 */
#include "base/command_line.h"
#include "engine/host/desktop_host.h"
#include "net/connect_settings.h"
#include "scenes/game.h"

using namespace tussel;

int main(int argc, char** argv) {
    std::string connectFile;
    std::string dataFolder = UserDataDirectory() / "tussel" / "profiles" / "default";
    std::string size = "1280x720";

    CommandLine command("tussel", "Tussel, a four-player arena fighting game.");
    command.Option("--connect", connectFile, "The client.json of the servers to play on").Required();
    command.Option("--data-dir", dataFolder, "Where the player's files are kept");
    command.Option("--size", size, "The window's size");
    command.Action([&] {
        const auto settings = ConnectSettings::Load(connectFile);
        DesktopHost host({dataFolder, WindowOfSize(size)});
        // StartGame works on World::Current(), so it runs after the host is made and before Run
        // takes over.
        StartGame(settings);
        host.Run();
        return EXIT_SUCCESS;
    });
    return command.Run(argc, argv);
}
