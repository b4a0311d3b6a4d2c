#include "slotsim/Eval.h"
#include "slotsim/Rtp.h"

#include <CLI/CLI.hpp>

#include <iostream>

int main(int argc, char** argv)
{
    CLI::App app("Runs the slot machines' own arithmetic, without a window or a server.");
    app.require_subcommand(1);

    app.add_subcommand("eval", "Answer each JSON line of the input with the result of its spin")
        ->footer(R"(A line looks like {"game":1,"bet":10,"columns":[["NAME",...],...],"draws":[3,0,7,1,2]})")
        ->callback([] {
            for (std::string line; std::getline(std::cin, line);)
                std::cout << slotsim::evaluate(line) << std::endl;
        });

    int gameId = 0;
    std::int64_t spins = 1'000'000;
    auto* rtp = app.add_subcommand("rtp", "Play a machine on the local server's strips and print what it returns");
    rtp->add_option("--game", gameId, "The machine's game id")->required();
    rtp->add_option("--spins", spins, "How many paid spins")
        ->check(CLI::Range(std::int64_t{1}, std::int64_t{1} << 40))
        ->capture_default_str();
    rtp->callback([&] { slotsim::printReturnToPlayer(slotsim::machineOf(gameId), spins); });

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error);
    } catch (const std::exception& error) {
        std::cerr << "slotsim: " << error.what() << '\n';
        return 1;
    }
}
