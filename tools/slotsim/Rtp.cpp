/*
 * Plays a machine for a number of paid spins on a seeded random source and prints what the run
 * came to. The strips come from the local server's configuration or from a JSON file, and both
 * ways lead through playStrips, which installs the source before it starts the machine's play
 * function. Each draw also goes into the shared list of drawsOfThisSpin(), from which play keeps
 * those of the longest series that a new game can begin; on request they are written to a file.
 */
#include "slotsim/Rtp.h"

#include "core/Random.h"
#include "server/strips/Strips.h"

#include <json/reader.h>
#include <json/writer.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>

namespace slotsim {

Tally playStrips(const Machine& machine, const Json::Value& configuration, std::int64_t paidSpins)
{
    // Both generators start from fixed seeds on each call, so runs with the same machine, strips
    // and spin count see the same draws. Cosmetic numbers have a generator of their own and so
    // neither shift nor enter the recorded draws. The source stays installed after the call.
    randomness::replace({.draw =
                             [bits = std::mt19937(1)]() mutable {
                                 const std::uint32_t draw = bits();
                                 drawsOfThisSpin().push_back(draw);
                                 return draw;
                             },
                         .cosmetic = [bits = std::mt19937(2)]() mutable { return bits() >> 1; }});
    return machine.play(configuration, paidSpins);
}

Tally playServerStrips(const Machine& machine, std::int64_t paidSpins)
{
    return playStrips(machine, strips::configurationOf(machine.gameId), paidSpins);
}

namespace {

// The series written may be shorter than the longest one printed: if one of 80 links followed a
// spin that waited for the player, and one of 60 could begin in a new game, the file holds the 60.
// Without such a series, "draws" is absent, as only the loop creates it.
void writeLongestSeries(const Machine& machine, const Tally& tally, const std::string& file)
{
    Json::Value spin;
    spin["game"] = machine.gameId;
    for (const std::uint32_t draw : tally.longestSeriesDraws)
        spin["draws"].append(draw);
    spin["paidSpins"] = tally.longestSeriesPaidSpins;
    spin["freeSpins"] = tally.longestSeriesSpins;
    spin["links"] = tally.replayableSeriesLinks;
    spin["win"] = Json::Int64(tally.longestSeriesWin);
    spin["bonuses"] = tally.longestSeriesBonuses;
    spin["paidWin"] = Json::Int64(tally.longestSeriesPaidWin);
    std::ofstream out(file);
    out << Json::writeString(Json::StreamWriterBuilder(), spin) << '\n';
    if (!out)
        throw std::runtime_error("cannot write " + file);
}

/// A reel configuration as the server answers it.
Json::Value readConfiguration(const std::string& file)
{
    std::ifstream in(file);
    Json::Value configuration;
    std::string errors;
    // The order matters: a file that did not open is never parsed, and its message ends with the
    // file name, as errors is still empty. Only the outer shape is checked here; readColumns
    // checks the strips once play begins.
    if (!in || !Json::parseFromStream(Json::CharReaderBuilder(), in, &configuration, &errors) ||
        !configuration.isObject())
        throw std::runtime_error("cannot read the strips of " + file + (errors.empty() ? "" : ": " + errors));
    return configuration;
}

} // namespace

void printReturnToPlayer(const Machine& machine, std::int64_t paidSpins, const std::string& longestSeriesFile,
                         const std::string& stripsFile)
{
    const auto start = std::chrono::steady_clock::now();
    const Tally tally = stripsFile.empty() ? playServerStrips(machine, paidSpins)
                                           : playStrips(machine, readConfiguration(stripsFile), paidSpins);
    // Taken before the series is written, so the speed covers reading the strips and playing, but
    // not that output.
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    if (!longestSeriesFile.empty())
        writeLongestSeries(machine, tally, longestSeriesFile);
    // The double parameters convert the integer tallies before the division, which would otherwise
    // drop the fraction.
    const auto percent = [](double part, double whole) { return 100 * part / whole; };

    const tollvane::slots::Chains& bounds = machine.rules->chains;
    std::printf("%s (game %d): %ld paid spins on %s, each for a stake of %d bets per line\n",
                std::string(machine.name()).c_str(), machine.gameId, tally.paidSpins,
                stripsFile.empty() ? "the local server's strips" : stripsFile.c_str(), machine.rules->linesBet);
    // The second figure is part of the first: 950 won on stakes of 1000, 300 of it in free spins,
    // prints 95.00 % and 30.00 %.
    std::printf("  return to player  %.2f %% of the stakes (%.2f %% in free spins)\n", 100 * tally.returnToPlayer(),
                percent(tally.wonInFreeSpins, tally.wagered));
    // A paid spin also counts as a hit when only the free spins it started won something.
    std::printf("  hit rate          %.2f %% of the paid spins win\n", percent(tally.hits, tally.paidSpins));
    for (const auto& [feature, count] : tally.features)
        std::printf("  %-17s every %.1f paid spins\n", std::string(feature).c_str(), tally.spinsPer(feature));
    // The two maxima are kept separately and may stem from different series.
    std::printf("  longest series    %d free spins, %d links of the %d at which a series ends\n", tally.longestSeries,
                tally.longestSeriesLinks, bounds.seriesLinks.most);
    std::printf("  longest cascade   %d winning steps of one spin\n", tally.longestCascade);
    std::printf("  longest re-spins  %d after one spin\n", tally.longestReSpins);
    std::printf("  bounds met        %ld chains ended by their bound\n", tally.boundsMet);
    std::printf("  a free spin wins  %.3f free spins, on average\n", tally.freeSpinsPerFreeSpin());
    std::printf("  leaves out        %s%slevel bonuses and tournament prizes\n", std::string(machine.leftOut).c_str(),
                machine.leftOut.empty() ? "" : ", ");
    // Free spins count here, unlike in the rates above, while a cascade or a chain of re-spins is
    // part of its one spin.
    std::printf("  speed             %.0f spins a second\n", static_cast<double>(tally.allSpins) / elapsed.count());
    std::printf(
        "A series counts a link for each evaluation of its free spins and each line that one wins, each cascade\n"
        "step and re-spin among them, and each free spin that it wins.\n");
}

} // namespace slotsim
