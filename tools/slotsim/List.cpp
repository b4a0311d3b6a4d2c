/*
 * Prints two tables to standard output: the games, where one without an entry in machines() is
 * marked as decided on its server, and one machine's symbols with what they pay. For the second,
 * each symbol is looked up in the line pays, the line bonuses and the scatter rules in turn, and
 * the number of rows found decides whether a note about a missing pay follows.
 */
#include "slotsim/List.h"

#include "server/services/Games.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

namespace slotsim {
namespace {

using namespace tollvane::slots;

/// A row of one of the machine's tables that holds the symbol, printed under the header of `printSymbols`.
void printRow(std::string_view name, const std::array<int, 4>& values, const char* what)
{
    // A string_view need not end in a null character, which %s requires, hence the copy.
    std::printf("  %-20s", std::string(name).c_str());
    for (const int value : values)
        std::printf(" %5d", value);
    std::printf("   %s\n", what);
}

/// Prints the rows of the table that hold the symbol, and answers how many.
int printRows(std::string_view name, int id, std::span<const Pays> table, const char* what)
{
    int rows = 0;
    // ++rows runs only on a match and is then at least 1, so it counts the row without ever
    // holding back the print.
    for (const Pays& pays : table)
        if (pays.symbols.contains(id) && ++rows)
            printRow(name, pays.values, what);
    return rows;
}

const char* scatterAward(const ScatterRule& rule)
{
    const bool freeSpins = rule.field == AwardField::kFreeSpins;
    if (rule.counting == Counting::kExactly)
        return freeSpins ? "free spins, for exactly that many anywhere" : "bonus, for exactly that many anywhere";
    return freeSpins ? "free spins, for that many or more anywhere" : "bonus, for that many or more anywhere";
}

} // namespace

void printMachineList()
{
    std::printf("  game  name          lines  stake\n");
    for (const server::Game& game : server::kGames) {
        // Both calls of machines() view the same static array, so an iterator from one may be
        // compared with the end of the other.
        const auto played = std::ranges::find(machines(), game.id, &Machine::gameId);
        if (played == machines().end()) {
            std::printf("  %4d  %-12s  decides its spins on its server, so slotsim cannot play it\n", game.id,
                        game.name);
            continue;
        }
        const Rules& rules = *played->rules;
        std::printf("  %4d  %-12s  %5zu  %d bets per line\n", game.id, game.name, rules.lines.size(), rules.linesBet);
    }
    std::printf("--game takes a number or a name; `slotsim list --game NAME` shows a machine's symbols.\n");
}

void printSymbols(const Machine& machine)
{
    const Rules& rules = *machine.rules;
    std::printf("%s (game %d): %d rows, %zu lines; a spin's stake is %d times the bet per line.\n",
                std::string(machine.name()).c_str(), machine.gameId, rules.rowCount, rules.lines.size(),
                rules.linesBet);
    std::printf("Its symbols, as `slotsim eval` takes them (or with the prefix %s that the server's strips give\n"
                "them), and what 2, 3, 4 and 5 of a kind pay:\n",
                std::string(rules.prefix).c_str());
    // The columns follow the order of Pays::values, whose first entry is for 2 of a kind: {0, 5,
    // 20, 100} puts 5 under 3 and 100 under 5.
    std::printf("  %-20s %5d %5d %5d %5d\n", "symbol", 2, 3, 4, 5);
    for (const SymbolName& symbol : rules.names) {
        int rows = printRows(symbol.name, symbol.id, rules.pays, "bets per line, on a line from the left");
        rows += printRows(symbol.name, symbol.id, rules.lineBonuses, "bonus, on a line from the left");
        for (const ScatterRule& rule : rules.scatters)
            if (rule.awards.symbols.contains(symbol.id) && ++rows)
                printRow(symbol.name, rule.awards.values, scatterAward(rule));
        // A wild gets this line even after rows of its own. The width 44 is the name's 20 plus
        // four values of 6 characters each.
        if (symbol.type == SymbolType::kWild)
            std::printf("  %-44s wild\n", std::string(symbol.name).c_str());
        else if (rows == 0)
            std::printf("  %-44s no pay of its own in the tables\n", std::string(symbol.name).c_str());
    }
}

} // namespace slotsim
