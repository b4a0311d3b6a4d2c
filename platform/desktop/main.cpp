/*
 * Reads the command line, then brings up the window, a local server if none was named, the Java
 * virtual machine and the game. All of these are locals of one function, so leaving it, normally
 * or by an exception, takes them down in reverse: the virtual machine goes before the server, and
 * the window goes last.
 */
#include "desktop/Activity.h"
#include "desktop/CommandLine.h"

#include "server/Server.h"

#include <csignal>
#include <iostream>
#include <optional>

namespace desktop {
namespace {

namespace fs = std::filesystem;

/// What to do about the settings of a server that is named on the command line, when they do not serve.
constexpr char kWhereSettingsComeFrom[] = ". A vellamora-server writes the settings for its players into its --data "
                                          "folder: copy its vellamora.conf into the player's (see docs/settings.md)";

void play(const CommandLine& line)
{
    // The program sits one folder below the root of the installation: /opt/game/bin/run gives
    // /opt/game.
    const fs::path installed = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    const fs::path data = fs::absolute(line.dataFolder);

    Window window(line.width, line.height);

    std::optional<server::Server> localServer;
    if (line.server.empty())
        localServer.emplace(server::Options{.dataFolder = data / "server", .packsFolder = installed / "packs"});
    const fs::path settingsFile = localServer ? localServer->settingsFile() : data / "vellamora.conf";

    VirtualMachine java(installed / "lib/vellamora.jar");
    java.call("com/tollvane/util/App", "start", {installed / "lib/libvellamora.so", data});
    const auto fault =
        java.call<std::string>(kSurface, "configure", {installed / "assets", data, settingsFile, line.server});
    // An empty answer means that the configuration was accepted. The advice about copying settings
    // is added only for a named server, as a local one supplies its own file.
    if (!fault.empty())
        throw std::runtime_error(localServer ? fault : fault + kWhereSettingsComeFrom);

    Activity(window, java).run();
}

} // namespace
} // namespace desktop

int main(int argc, char** argv)
{
    const auto parsed = desktop::CommandLine::parse(argc, argv);
    if (const int* exitCode = std::get_if<int>(&parsed))
        return *exitCode;

    // Writing to a connection that the other side has closed then fails with an error instead of
    // ending the process.
    std::signal(SIGPIPE, SIG_IGN);
    try {
        desktop::play(std::get<desktop::CommandLine>(parsed));
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        std::cerr << "vellamora: " << failure.what() << '\n';
        return EXIT_FAILURE;
    }
}
