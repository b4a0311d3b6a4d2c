/*
 * Starts the server from its command-line options, prints its address and keeps it running until
 * SIGINT or SIGTERM arrives. Both signals are blocked before the server is built and then awaited
 * on the main thread, so a stop request ends in an ordinary return through the server's
 * destructor.
 */
#include "server/Server.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

namespace {

/// Blocked before the server's threads start, which inherit the mask, so that only `sigwait` receives them.
sigset_t blockStopSignals()
{
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

} // namespace

int main(int argc, char** argv)
{
    server::Options options{.packsFolder = VELLAMORA_PACKS_DIR};
    CLI::App command("The Vellamora server, for several players on this computer to share.");
    command.add_option("--data", options.dataFolder, "Folder of the players and the keys")
        ->required()
        ->type_name("DIR");
    command.add_option("--port", options.port, "Port on 127.0.0.1 (default: any free one)")
        ->check(CLI::Range(0, 65535));
    command.add_option("--packs", options.packsFolder, "Folder of the packs on offer")->type_name("DIR");
    command.add_flag("--level-locks", options.levelLocks, "Open the machines level by level");
    try {
        command.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A call for help also arrives as a ParseError: CLI11 prints the text and answers 0. Any
        // other code becomes 1.
        return command.exit(error) == 0 ? 0 : 1;
    }

    const sigset_t stopSignals = blockStopSignals();
    try {
        const server::Server server(options);
        // `std::endl` flushes, so a program that reads this through a pipe gets the address before
        // the wait begins.
        std::cout << "Serving " << server.url() << "\nPlayers' settings: " << server.settingsFile().string()
                  << std::endl;
        int received = 0;
        sigwait(&stopSignals, &received);
    } catch (const std::exception& error) {
        std::cerr << "vellamora-server: " << error.what() << '\n';
        return 1;
    }
}
