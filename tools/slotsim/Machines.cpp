#include "slotsim/Machines.h"

#include "core/Random.h"
#include "server/services/Games.h"
#include "slots/Arthur/SlotLogic.h"
#include "slots/BlackKnight/SlotLogic.h"
#include "slots/Candy/SlotLogic.h"
#include "slots/Egypt/SlotLogic.h"
#include "slots/Eismeer/SlotLogic.h"
#include "slots/Elf/SlotLogic.h"
#include "slots/FRUIT/SlotLogic.h"
#include "slots/Miner/SlotLogic.h"
#include "slots/RedHat/SlotLogic.h"
#include "slots/TheJurassic/SlotLogic.h"
#include "slots/UFO/SlotLogic.h"
#include "slots/Viking/SlotLogic.h"
#include "slots/Zombie/SlotLogic.h"
#include "slots/aladdin/SlotLogic.h"
#include "slots/cowboy/SlotLogic.h"

#include <json/value.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <stdexcept>
#include <utility>

namespace slotsim {
namespace {

using namespace tollvane::slots;

constexpr std::int64_t kBet = 1;

/// What one spin yields, with its re-spins and cascades.
struct Yield {
    std::int64_t win = 0;
    int freeSpins = 0;
    bool keepsBaseStrips = false;
};

/// What a player carries from spin to spin. Each player below does to a result what the machine's scene does.
struct Seat {
    explicit Seat(const Json::Value& = {}) {}

    void note(std::string_view feature) { tally.features[feature] += !inFree; }
    /// The feature waits for the player's taps.
    void noteWaiting(std::string_view feature)
    {
        note(feature);
        waitedForThePlayer = true;
    }

    /// Whether a chain that has come `links` links may have one more; counts the chains that their bound ends.
    bool goesOn(const ChainBound& bound, int links)
    {
        if (bound.allowsAfter(links))
            return true;
        ++tally.boundsMet;
        return false;
    }

    /// Counts an evaluation of a free spin towards its series, as the machine does: a cascade step or a re-spin
    /// counts as it goes on, the spin's last evaluation once the spin is over.
    void countTowardsSeries(const SpinResult& evaluation)
    {
        if (inFree)
            seriesLinks += seriesLinksOf(evaluation);
    }
    /// False once the series running has met its bound: its cascades and re-spins end where they stand.
    bool seriesHasRoom(const MachineLogic& logic) const
    {
        return !inFree || logic.rules.chains.seriesLinks.allowsAfter(seriesLinks);
    }
    /// Takes free spins won as the machine does: in a series each counts towards its bound as it is won, and none are
    /// won once the bound has been met.
    void award(const MachineLogic& logic, int freeSpins)
    {
        if (freeSpins <= 0 || !seriesHasRoom(logic))
            return;
        freeSpinsWon += freeSpins;
        if (inFree) {
            seriesLinks += freeSpins;
            tally.freeSpinsWonInSeries += freeSpins;
        }
    }

    /// Whether the player carries nothing from earlier spins that a new game lacks, such as held wilds or eggs.
    bool carriesNothing() const { return true; }

    SpinResult result;
    bool inFree = false;
    /// A new game can play the paid spin in play as it is played here: the player carried nothing into the spins that
    /// led up to it since it last carried nothing, and none of them waited for the player.
    bool startedAfresh = false;
    int spinsSinceAfresh = 0;            ///< paid spins before the one in play, since the player last carried nothing
    bool waitedForThePlayer = false;     ///< a series, or a bonus that the player plays
    int bonusesThisSpin = 0;             ///< pick bonuses that the paid spin in play and its series started
    std::int64_t paidWinSinceAfresh = 0; ///< what those paid spins and the one in play won, leaving out series

    int seriesLinks = 0;
    int freeSpinsWon = 0; ///< and not yet added to the spins to come
    Tally tally;
};

/// A machine whose result says it all: `kAward` is the field that holds the free spins won.
template <int SpinResult::*kAward, int kFreeSpinFactor = 1>
struct PlainPlayer : Seat {
    using Seat::Seat;

    Yield spin(MachineLogic& logic)
    {
        logic.spin(kBet, result);
        return {result.totalWin * (inFree ? kFreeSpinFactor : 1), result.*kAward};
    }
};

struct AladdinPlayer : Seat {
    using Seat::Seat;

    Yield spin(SlotLogic& logic)
    {
        logic.spin(kBet, result);
        if (result.hot)
            reSpinWhileHot(logic);
        return {result.totalWin, result.freeSpins};
    }

    /// Top symbols and wilds stick for three re-spins, and only the last board pays.
    void reSpinWhileHot(SlotLogic& logic)
    {
        note("hot re-spins");
        tally.longestReSpins = 3;
        for (int reSpin = 0; reSpin < 3; ++reSpin) {
            const PayLine before = result.window;
            logic.spin(kBet, result);
            for (int row = 0; row < before.rowCount; ++row)
                for (int reel = 0; reel < kReelCount; ++reel)
                    if (SymbolSet{aladdin::kZeus, aladdin::kWild}.contains(before.at(row, reel)))
                        result.window.at(row, reel) = before.at(row, reel);
        }
        logic.reCaculate(kBet, result);
    }
};

struct CowboyPlayer : Seat {
    using Seat::Seat;

    Yield spin(cowboy::SlotLogic& logic)
    {
        std::int64_t win = 0;
        int stars = 0;
        PayLine removed;
        for (logic.spin(kBet, result); result.totalWin > 0; logic.reCaculate(kBet, result, removed)) {
            win += result.totalWin;
            ++stars;
            if (!seriesHasRoom(logic) || !goesOn(logic.rules.chains.cascadeSteps, stars))
                break;
            countTowardsSeries(result);
        }
        tally.longestCascade = std::max(tally.longestCascade, stars);
        return {win, cowboy::freeSpinsFor(stars)};
    }
};

struct BlackKnightPlayer : Seat {
    using Seat::Seat;

    Yield spin(BlackKnight::SlotLogic& logic)
    {
        if (!inFree)
            stuck = {};
        PerReel<bool> bonusMarks;
        logic.spin(kBet, result, bonusMarks, stuck, inFree);
        for (int reel = 0; inFree && reel < kReelCount; ++reel)
            stuck[reel] = result.window.countOnReel(BlackKnight::kWild, reel) > 0;
        return {result.totalWin, !inFree && bonusMarks[2] ? BlackKnight::kFreeSpinsAwarded : 0};
    }

    PerReel<bool> stuck{};
};

struct MinerPlayer : Seat {
    using Seat::Seat;

    Yield spin(Miner::SlotLogic& logic) { return inFree ? freeSpin(logic) : paidSpin(logic); }

    Yield paidSpin(Miner::SlotLogic& logic)
    {
        logic.spin(kBet, result);
        holdsPanel = result.panel;
        wildLand = result.freeSpins > 0;
        if (wildLand)
            note("wild land");
        const int panelSpins = wildLand ? Miner::kPanelAndScatterSpins : Miner::kPanelSpins;
        return {result.totalWin, holdsPanel ? panelSpins : result.freeSpins, !wildLand};
    }

    Yield freeSpin(Miner::SlotLogic& logic)
    {
        if (!wildLand) {
            logic.spin(kBet, result, holdsPanel);
            return {result.totalWin, result.freeSpins};
        }
        logic.spin(kBet, result, holdsPanel, Miner::WildLand::draw());
        return {result.totalWin};
    }

    bool holdsPanel = false;
    bool wildLand = false;
};

struct EismeerPlayer : Seat {
    using Seat::Seat;

    Yield spin(MachineLogic& logic)
    {
        logic.spin(kBet, result);
        return {result.totalWin + result.bonus * logic.rules.linesBet,
                result.bonus > 0 ? Eismeer::kFreeSpinsAwarded : 0};
    }
};

struct ElfPlayer : Seat {
    using Seat::Seat;

    Yield spin(MachineLogic& logic)
    {
        logic.spin(kBet, result);
        return {(result.totalWin + result.bonus * logic.rules.linesBet) * (inFree ? Elf::kFreeSpinFactor : 1),
                result.bonus >= Elf::kLeastBonusForFreeSpins ? Elf::kFreeSpinsAwarded : 0};
    }
};

struct ZombiePlayer : Seat {
    using Seat::Seat;

    Yield spin(Zombie::SlotLogic& logic)
    {
        logic.spin(kBet, result, held[inFree]);
        return {result.totalWin + (result.bonus > 0 ? pickGravestones() * logic.rules.linesBet : 0), result.freeSpins};
    }

    /// The player picks the gravestones from the left until a hand shows.
    int pickGravestones()
    {
        noteWaiting("pick bonus");
        ++bonusesThisSpin;
        int total = 0;
        for (const int stone : Zombie::dealGravestones()) {
            if (stone == 0)
                break;
            total += stone;
        }
        return total;
    }

    bool carriesNothing() const
    {
        const auto empty = [](const Zombie::HeldGrid& grid) {
            return std::ranges::all_of(
                grid, [](const auto& reel) { return std::ranges::count(reel, 0) == std::ssize(reel); });
        };
        return empty(held[0]) && empty(held[1]);
    }

    Zombie::HeldGrid held[2]{};
};

struct RedHatPlayer : Seat {
    using Seat::Seat;

    Yield spin(RedHat::SlotLogic& logic)
    {
        Yield chain;
        PayLine removed;
        logic.spin(kBet, result, inFree);
        int steps = 0; // that won
        for (;;) {
            chain.win += result.totalWin;
            if (result.freeSpins > 0)
                chain.freeSpins = result.freeSpins;
            if (result.totalWin == 0 || !seriesHasRoom(logic) || !goesOn(logic.rules.chains.cascadeSteps, ++steps))
                break;
            countTowardsSeries(result);
            logic.reCaculate(kBet, result, removed, steps % std::ssize(RedHat::kStepFactors), inFree);
        }
        tally.longestCascade = std::max(tally.longestCascade, steps);
        return chain;
    }
};

struct CandyPlayer : Seat {
    using Seat::Seat;

    /// The free spins that each evaluation wins are taken as it is shown, before the re-spin it calls for.
    Yield spin(Candy::SlotLogic& logic)
    {
        Candy::HeldGrid held;
        logic.spin(kBet, result, held);
        Yield chain{result.totalWin};
        award(logic, result.freeSpins);
        if (result.reSpin)
            note("sticky re-spins");
        int reSpins = 0;
        while (result.reSpin) {
            countTowardsSeries(result);
            logic.reCaculate(kBet, result, held);
            ++reSpins;
            if (result.reSpin && !goesOn(logic.rules.chains.reSpins, reSpins))
                result.reSpin = false;
            if (!seriesHasRoom(logic))
                result.reSpin = false;
            chain.win += result.totalWin;
            award(logic, result.freeSpins);
        }
        tally.longestReSpins = std::max(tally.longestReSpins, reSpins);
        return chain;
    }
};

struct JurassicPlayer : Seat {
    using Egg = TheJurassic::JurassicEgg;

    explicit JurassicPlayer(const Json::Value& configuration)
        : percent(configuration["special"]["egg_probability"].asUInt())
    {
        for (const Json::Value& name : configuration["special"]["eggs_in_pool"])
            pool.push_back(TheJurassic::eggNamed(name.asString()));
    }

    Yield spin(TheJurassic::SlotLogic& logic)
    {
        std::shift_left(eggs.begin(), eggs.end(), 1);
        eggs.back() = Egg::EGG_NONE;
        logic.spin(kBet, result, eggs);

        Yield yield{result.totalWin};
        for (int reel = 0; reel < kReelCount; ++reel) {
            const int wilds = result.window.countOnReel(TheJurassic::kWild, reel);
            if (wilds == 0 || eggs[reel] == Egg::EGG_NONE)
                continue;
            note("broken eggs");
            const Egg egg = std::exchange(eggs[reel], Egg::EGG_NONE);
            const auto& prize = kindOf(egg == Egg::EGG_RANDOM ? TheJurassic::prizeEggFor(randomness::draw()) : egg);
            yield.win += wilds * prize.lineBets * kBet;
            yield.freeSpins += wilds * prize.freeSpins;
        }
        if (randomness::draw() % 100 < percent && !pool.empty())
            eggs.back() = pool[randomness::draw() % pool.size()];
        return yield;
    }

    bool carriesNothing() const
    {
        return std::ranges::all_of(eggs, [](Egg egg) { return egg == Egg::EGG_NONE; });
    }

    unsigned percent;
    std::vector<Egg> pool;
    PerReel<Egg> eggs{};
};

template <class Player, class Logic>
std::int64_t playSeries(Player& player, Logic& logic, int spinsLeft)
{
    player.noteWaiting(kFreeSpins);
    player.inFree = true;
    player.seriesLinks = 0;
    std::int64_t win = 0;
    int length = 0;
    for (; spinsLeft > 0; --spinsLeft) {
        const Yield yield = player.spin(logic);
        player.countTowardsSeries(player.result);
        player.award(logic, yield.freeSpins);
        spinsLeft += std::exchange(player.freeSpinsWon, 0);
        win += yield.win;
        ++length;
        if (!player.seriesHasRoom(logic)) {
            ++player.tally.boundsMet;
            break;
        }
    }
    player.inFree = false;
    player.tally.allSpins += length;
    player.tally.wonInFreeSpins += win;
    player.tally.longestSeries = std::max(player.tally.longestSeries, length);
    player.tally.longestSeriesLinks = std::max(player.tally.longestSeriesLinks, player.seriesLinks);
    // The draws to play again are those of the longest series that a new game can begin.
    if (player.startedAfresh && player.seriesLinks > player.tally.replayableSeriesLinks) {
        player.tally.replayableSeriesLinks = player.seriesLinks;
        player.tally.longestSeriesDraws = drawsOfThisSpin();
        player.tally.longestSeriesPaidSpins = player.spinsSinceAfresh + 1;
        player.tally.longestSeriesSpins = length;
        player.tally.longestSeriesWin = win;
        player.tally.longestSeriesBonuses = player.bonusesThisSpin;
        player.tally.longestSeriesPaidWin = player.paidWinSinceAfresh;
    }
    return win;
}

template <class Logic, class Player>
Tally play(const Json::Value& configuration, std::int64_t paidSpins)
{
    const ReelSource source{readColumns(configuration["normal_columns"]),
                            readColumns(configuration["free_spin_columns"]),
                            [](const std::string& text) { throw std::runtime_error(text); }};
    const auto baseLogic = Logic::create(source);
    const auto freeLogic = Logic::create(source);
    freeLogic->loadSymbolForFree();

    Player player(configuration);
    Tally& tally = player.tally;
    for (; tally.paidSpins < paidSpins; ++tally.paidSpins, ++tally.allSpins) {
        if (player.carriesNothing()) {
            drawsOfThisSpin().clear();
            player.startedAfresh = true;
            player.spinsSinceAfresh = 0;
            player.paidWinSinceAfresh = 0;
        } else {
            player.startedAfresh = player.startedAfresh && !player.waitedForThePlayer;
            ++player.spinsSinceAfresh;
        }
        player.waitedForThePlayer = false;
        player.bonusesThisSpin = 0;
        Yield yield = player.spin(*baseLogic);
        player.award(*baseLogic, yield.freeSpins);
        player.paidWinSinceAfresh += yield.win;
        if (const int freeSpins = std::exchange(player.freeSpinsWon, 0); freeSpins > 0)
            yield.win += playSeries(player, yield.keepsBaseStrips ? *baseLogic : *freeLogic, freeSpins);
        tally.wagered += baseLogic->rules.linesBet * kBet;
        tally.won += yield.win;
        tally.hits += yield.win > 0;
    }
    return tally;
}

/// The rules that a machine's logic was made with.
template <class Logic, const Rules& kRules, class Base>
constexpr const Rules& rulesOf(const LogicOf<Logic, kRules, Base>*)
{
    return kRules;
}

template <class Logic, class Player>
constexpr Machine machine(int gameId, std::string_view leftOut = {}, std::size_t columnCount = kReelCount)
{
    const auto createLogic = [](ReelSource source) -> std::unique_ptr<MachineLogic> {
        return Logic::create(std::move(source));
    };
    return {
        gameId, &rulesOf(static_cast<const Logic*>(nullptr)), columnCount, leftOut, createLogic, play<Logic, Player>};
}

using BonusIsFreeSpins = PlainPlayer<&SpinResult::bonus>;

constexpr Machine kMachines[] = {
    machine<SlotLogic, AladdinPlayer>(1, "the lamp collection"),
    machine<cowboy::SlotLogic, CowboyPlayer>(2, "the emblem collection"),
    machine<BlackKnight::SlotLogic, BlackKnightPlayer>(3),
    machine<Miner::SlotLogic, MinerPlayer>(4),
    machine<Eismeer::SlotLogic, EismeerPlayer>(5),
    machine<Elf::SlotLogic, ElfPlayer>(6),
    machine<Arthur::SlotLogic, BonusIsFreeSpins>(7),
    machine<Viking::SlotLogic, BonusIsFreeSpins>(8),
    machine<UFO::SlotLogic, BonusIsFreeSpins>(9),
    machine<Zombie::SlotLogic, ZombiePlayer>(10),
    machine<RedHat::SlotLogic, RedHatPlayer>(11),
    machine<Candy::SlotLogic, CandyPlayer>(12),
    machine<TheJurassic::SlotLogic, JurassicPlayer>(13),
    machine<FRUIT::SlotLogic, PlainPlayer<&SpinResult::bonus, FRUIT::kFreeSpinFactor>>(15),
    machine<Egypt::SlotLogic, PlainPlayer<&SpinResult::freeSpins>>(16, {}, Egypt::SlotLogic::kNormalColumnCount),
};

constexpr std::string_view kSeeTheList = ": `slotsim list` shows the machines that it plays";

/// A game's name in lower case, without spaces or punctuation.
std::string folded(std::string_view name)
{
    std::string letters;
    for (const unsigned char letter : name)
        if (std::isalnum(letter))
            letters += static_cast<char>(std::tolower(letter));
    return letters;
}

} // namespace

std::string_view Machine::name() const
{
    return server::gameWithId(gameId).name;
}

std::string_view Machine::packName() const
{
    return server::gameWithId(gameId).pack;
}

std::vector<std::uint32_t>& drawsOfThisSpin()
{
    static std::vector<std::uint32_t> draws;
    return draws;
}

std::span<const Machine> machines()
{
    return kMachines;
}

const Machine& machineOf(int gameId)
{
    const auto found = std::ranges::find(kMachines, gameId, &Machine::gameId);
    if (found != std::end(kMachines))
        return *found;
    if (gameId < 1 || gameId > server::kGameCount)
        throw std::runtime_error("there is no game " + std::to_string(gameId) + std::string(kSeeTheList));
    throw std::runtime_error("game " + std::to_string(gameId) + ", " + server::gameWithId(gameId).name +
                             ", decides its spins on its server, not on the device" + std::string(kSeeTheList));
}

const Machine& machineCalled(std::string_view numberOrName)
{
    int number = 0;
    const auto [end, fault] = std::from_chars(numberOrName.begin(), numberOrName.end(), number);
    if (fault == std::errc() && end == numberOrName.end())
        return machineOf(number);
    const auto game = std::ranges::find(server::kGames, folded(numberOrName),
                                        [](const server::Game& game) { return folded(game.name); });
    if (numberOrName.empty() || game == std::end(server::kGames))
        throw std::runtime_error("no game is called \"" + std::string(numberOrName) + "\"" + std::string(kSeeTheList));
    return machineOf(game->id);
}

Columns readColumns(const Json::Value& columns)
{
    const auto isStrip = [](const Json::Value& strip) {
        return strip.isArray() && !strip.empty() &&
               std::all_of(strip.begin(), strip.end(), std::mem_fn(&Json::Value::isString));
    };
    if (!columns.isArray() || !std::all_of(columns.begin(), columns.end(), isStrip))
        throw std::runtime_error("\"columns\" must be a list of non-empty lists of names");

    Columns strips;
    for (const Json::Value& column : columns) {
        auto& strip = strips.emplace_back();
        for (const Json::Value& name : column)
            strip.push_back(name.asString());
    }
    return strips;
}

} // namespace slotsim
