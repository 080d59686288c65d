/*
 * Plays a script against the game in an offscreen host. The action reads the script and the
 * settings, makes the host and a driver over it, starts the game and lets the driver work through
 * the steps. The host's own loop is not started here; the driver has control until the script
 * ends.
 */
#include "base/command_line.h"
#include "engine/host/driver.h"
#include "net/connect_settings.h"
#include "scenes/game.h"

using namespace tussel;

int main(int argc, char** argv) {
    std::string connectFile;
    std::string dataFolder;
    std::string size = "1920x1080";
    std::string shotFolder = ".";
    std::string shotTexts;
    std::string script;

    CommandLine command(
        "tussel-drive",
        "Plays Tussel off screen by a script, and fails at the first step that fails or logs an error.\n"
        "A script has one verb a line:\n" +
            Driver::DescribeVerbs());
    command.Option("--connect", connectFile, "The client.json of the servers to play on").Required();
    command.Option("--data-dir", dataFolder, "Where the player's files are kept").Required();
    command.Option("--size", size, "The screen's size");
    command.Option("--shots", shotFolder, "Where screenshots go");
    command.Option("--shot-texts", shotTexts, "A file to which each shot adds the texts that it shows");
    command.Option("script", script, "The script").Required();
    command.Action([&] {
        // Parsed before the host is made and the game starts. The file's name goes along with its
        // text.
        const auto steps = ParseDriveScript(ReadFile(script), script);
        const auto settings = ConnectSettings::Load(connectFile);
        OffscreenHost host({dataFolder, WindowOfSize(size)});
        Driver driver(host, shotFolder);
        driver.ShotTexts = shotTexts;
        StartGame(settings);
        driver.Run(steps);
        // Reached only when Run returns normally.
        return EXIT_SUCCESS;
    });
    return command.Run(argc, argv);
}
