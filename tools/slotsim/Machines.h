#pragma once

#include "slots/math/MachineLogic.h"

#include <json/forwards.h>

#include <map>
#include <optional>
#include <vector>

namespace slotsim {

/// What a run of paid spins came to, at a bet of 1 per line.
struct Tally {
    std::int64_t paidSpins = 0;
    std::int64_t allSpins = 0; ///< With the free ones.
    std::int64_t wagered = 0;
    std::int64_t won = 0;
    std::int64_t wonInFreeSpins = 0;
    std::int64_t hits = 0;
    std::int64_t freeSpinsWonInSeries = 0; ///< By the free spins themselves.
    int longestSeries = 0;                 ///< Free spins.
    int longestSeriesLinks = 0;            ///< What a series showed, as its bound counts it.
    /// The draws of the paid spin that began the series of most links among those that a new game can begin, its
    /// series' draws among them, so that the game can play that spin again; and what the series counted, played and
    /// won. When earlier spins held wilds or laid eggs that it plays with, the draws begin with those spins, from the
    /// last spin that found nothing held nor laid, and none of them started a series or a bonus of the player's.
    std::vector<std::uint32_t> longestSeriesDraws;
    int longestSeriesPaidSpins = 0; ///< those spins and the one that began the series
    int replayableSeriesLinks = 0;
    int longestSeriesSpins = 0;
    std::int64_t longestSeriesWin = 0;
    int longestSeriesBonuses = 0;                      ///< pick bonuses that its paid spin and the series started
    std::int64_t longestSeriesPaidWin = 0;             ///< what the paid spins of its draws won, leaving out the series
    int longestCascade = 0;                            ///< Winning evaluations of one spin.
    int longestReSpins = 0;                            ///< Re-spins that followed one spin.
    std::int64_t boundsMet = 0;                        ///< Chains that their bound ended.
    std::map<std::string_view, std::int64_t> features; ///< How many paid spins started each.

    double returnToPlayer() const { return static_cast<double>(won) / static_cast<double>(wagered); }
    /// How many more free spins a free spin wins, on average. A series ends only while this stays below 1.
    double freeSpinsPerFreeSpin() const
    {
        const std::int64_t freeSpins = allSpins - paidSpins;
        return freeSpins == 0 ? 0 : static_cast<double>(freeSpinsWonInSeries) / static_cast<double>(freeSpins);
    }
    double spinsPer(std::string_view feature) const
    {
        return static_cast<double>(paidSpins) / static_cast<double>(features.at(feature));
    }
};

inline constexpr std::string_view kFreeSpins = "free spins";

/// A machine as the simulator knows it: the game's own logic, and the features that its scene builds on top.
struct Machine {
    int gameId;
    const tollvane::slots::Rules* rules;
    std::size_t columnCount;
    std::string_view leftOut; ///< Winnings that only the server knows of.
    std::unique_ptr<tollvane::slots::MachineLogic> (*createLogic)(tollvane::slots::ReelSource);
    /// A chain that reaches its bound ends there, as in the game.
    Tally (*play)(const Json::Value& configuration, std::int64_t paidSpins);

    /// As the server's table of games names it, and `slotsim list` shows it.
    std::string_view name() const;
    /// The name of its pack, which is one word.
    std::string_view packName() const;
};

std::span<const Machine> machines();

/// The draws of the paid spin in play, as the simulator's random source records them, and of those before it since
/// the player last carried nothing from one spin to the next.
std::vector<std::uint32_t>& drawsOfThisSpin();

/// Throws, saying what to do, if no machine with that id decides its spins on the device.
const Machine& machineOf(int gameId);
/// The machine with that number, or with that name in any case and spacing. Throws as above.
const Machine& machineCalled(std::string_view numberOrName);

/// Throws unless the value is a list of non-empty lists of names.
tollvane::slots::Columns readColumns(const Json::Value& columns);

} // namespace slotsim
