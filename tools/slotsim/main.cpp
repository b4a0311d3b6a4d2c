/*
 * Runs one subcommand per call and turns its outcome into the exit status. The callbacks run
 * inside the parse call, so whatever they throw ends up in the handlers around it. They share
 * local variables of main by reference, which the parser fills before a callback reads them.
 */
#include "slotsim/Eval.h"
#include "slotsim/List.h"
#include "slotsim/Rtp.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

constexpr char kEvalFooter[] = R"(Each line of the input is one spin, such as
  {"game":"Aladdin","bet":10,"columns":[["ZEUS"],["ZEUS"],["ZEUS"],["VASE"],["HARP"]],"draws":[0]}
"game" is a machine's number or name, "bet" the bet per line, "columns" a strip for each reel, and "draws" the
random numbers that stop the reels, the last one again for as many more as the spin draws. Each answer is one line:
  {"totalWin":W,"freeSpins":F,"bonus":B}
W is what the spin wins on every line together, in the units of "bet"; its stake is "bet" times the machine's lines
bet (`slotsim list`). F is the free spins that it wins, and B the machine's own bonus figure, which its scene pays.
A line that cannot be played is answered with {"error":"..."}, and slotsim then ends with exit status 1.)";

// Matched character for character at the start of an answer, so a space after the brace or another
// key placed first would let a refusal count as played.
constexpr std::string_view kRefused = "{\"error\":";

/// Answers every line of the input; false if any of them could not be played.
bool answerEachLine()
{
    int refused = 0;
    for (std::string line; std::getline(std::cin, line);) {
        const std::string answer = slotsim::evaluate(line);
        // Adds 1 for a refusal and 0 otherwise; the loop goes on, so one bad line doesn't cost the
        // answers to those after it.
        refused += answer.starts_with(kRefused);
        // The flush lets a program that feeds lines through a pipe read each answer before it
        // sends the next line.
        std::cout << answer << std::endl;
    }
    // The summary goes to standard error, which leaves only answers on standard output.
    if (refused > 0)
        std::cerr
            << "slotsim: " << refused
            << " line(s) could not be played: each answer says why, and `slotsim eval --help` shows one that can\n";
    return refused == 0;
}

} // namespace

int main(int argc, char** argv)
{
    CLI::App app("Runs the slot machines' own arithmetic, without a window or a server.", "slotsim");
    // Exactly one subcommand must be given, which is why list and rtp can both store their option
    // in the same string.
    app.require_subcommand(1);
    app.footer("`slotsim list` shows the machines; `slotsim COMMAND --help` tells more of each command.");

    bool played = true;
    app.add_subcommand("eval", "Answer each JSON line of the input with the result of its spin")
        ->footer(kEvalFooter)
        ->callback([&] { played = answerEachLine(); });

    std::string game;
    auto* list = app.add_subcommand("list", "Show the machines, or one machine's symbols and what they pay");
    list->add_option("--game", game, "The machine's number or name");
    list->callback([&] {
        if (game.empty())
            slotsim::printMachineList();
        else
            slotsim::printSymbols(slotsim::machineCalled(game));
    });

    std::int64_t spins = 1'000'000;
    auto* rtp = app.add_subcommand("rtp", "Play a machine on the local server's strips and print what it returns");
    rtp->add_option("--game", game, "The machine's number or name, as `slotsim list` shows them")->required();
    // The bounds are inclusive, so 0 is refused before the callback runs. The shift needs the
    // 64-bit type, as 2^40 doesn't fit in 32 bits.
    rtp->add_option("--spins", spins, "How many paid spins")
        ->check(CLI::Range(std::int64_t{1}, std::int64_t{1} << 40))
        ->capture_default_str();
    std::string longestSeries;
    rtp->add_option("--longest-series", longestSeries,
                    "A file to write the draws of the paid spin that began the series of most links");
    std::string strips;
    rtp->add_option("--strips", strips,
                    "A file of reel strips to play in place of the local server's, as its reel configuration answers");
    rtp->callback([&] { slotsim::printReturnToPlayer(slotsim::machineCalled(game), spins, longestSeries, strips); });

    try {
        // ParseError is itself a std::exception, so its handler has to come first.
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        const int status = app.exit(error);
        // A request for help also arrives as a ParseError, with status 0; the library's various
        // error codes all become 1.
        return status == 0 ? 0 : 1;
    } catch (const std::exception& error) {
        std::cerr << "slotsim: " << error.what() << '\n';
        return 1;
    }
    return played ? 0 : 1;
}
