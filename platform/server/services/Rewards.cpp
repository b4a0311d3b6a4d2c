/*
 * Answers the requests of three ticket games, and those for their prices and the wheel's values.
 * Each play looks up the player by token and hands `once` a lambda that takes the tickets, draws
 * from the service's dice or adds a prize to the coins. The hat game needs two requests, so its
 * prizes wait in a note of the player's from the deal to the claim. A note that is no array, or an
 * empty one, means that no deal is open.
 */
#include "server/services/Rewards.h"

#include <algorithm>

namespace server {
namespace {

struct RewardGame {
    const char* name;
    int tickets;
};

constexpr RewardGame kTreasure{"Treasure", 1};
constexpr RewardGame kWheel{"Wheel", 2};
constexpr RewardGame kHat{"Hat", 10};
constexpr RewardGame kRewardGames[] = {kTreasure, kWheel, kHat};

/// In whole coins. The wheel shows each value twice, on opposite segments.
constexpr int kWheelValues[] = {500, 2000, 750, 5000, 1000, 1500, 9000};
constexpr int kWheelSegments = 2 * std::size(kWheelValues);

/// In whole coins for each ticket paid. The three ranges do not overlap, so the prizes of one play always differ.
constexpr std::pair<int, int> kPrizeRanges[] = {{200, 450}, {500, 950}, {1000, 2500}};
// The bounds of the ranges have to be multiples of this, since `drawPrizes` divides them as whole
// numbers: 200 to 450 is drawn as 4 to 9.
constexpr int kPrizeStep = 50;
constexpr int kTopPrize = 100'000;
/// Per ticket paid.
constexpr int kTopPrizesInThousand = 3;

constexpr const char* kHatsNote = "hats";

// Throws before it touches the tickets, so a refused play costs nothing. Callers run it before
// they draw or pay.
void charge(Player& player, const RewardGame& game)
{
    if (player.tickets < game.tickets)
        throw Refusal("not enough tickets");
    player.tickets -= game.tickets;
}

Json::Value payOut(Player& player, Money prize)
{
    player.coins += prize;
    return object({{"win", prize}, {"new_credits", player.coins}, {"new_tickets", player.tickets}});
}

/// A kept answer with the coins and tickets of now, where it tells them.
Resends::BringUpToDate bringUpToDate(const Player& player)
{
    // The player is held by reference and has to outlive the returned function. Keys that the
    // answer lacks are not added: that of a hat deal tells tickets but no coins.
    return [&player](Json::Value& answer) {
        if (answer.isMember("new_credits"))
            answer["new_credits"] = player.coins;
        if (answer.isMember("new_tickets"))
            answer["new_tickets"] = player.tickets;
    };
}

} // namespace

Rewards::Rewards(Casino& casino) : Service(casino, "rewards")
{
    route("rewardCenter/getConfigs", &Rewards::prices);
    route("rewardCenter/getWheelConfig", &Rewards::wheelValues);
    route("rewardCenter/wheelSpin", &Rewards::spinWheel);
    route("rewardCenter/startHatGame", &Rewards::dealHats);
    route("rewardCenter/chooseHat", &Rewards::claimHat);
    route("rewardCenter/chooseTreasure", &Rewards::openChest);
}

std::vector<Money> Rewards::openDeal(const Player& player)
{
    std::vector<Money> prizes;
    for (const Json::Value& prize : loadNote(player, kHatsNote))
        prizes.push_back(prize.asInt64());
    return prizes;
}

Answer Rewards::prices(const Request& request)
{
    tokenHolder(request);
    const auto price = [](const RewardGame& game) { return object({{"name", game.name}, {"cost", game.tickets}}); };
    return object({{"games", arrayOf(kRewardGames, price)}});
}

Answer Rewards::wheelValues(const Request& request)
{
    tokenHolder(request);
    return object({{"wheels", arrayOf(kWheelValues, [](int coins) { return coins * kCoin; })}});
}

Answer Rewards::spinWheel(const Request& request)
{
    Player& player = tokenHolder(request);
    return once(
        player, "wheel", request,
        [&]() -> Answer {
            charge(player, kWheel);
            const int segment = dice.below(kWheelSegments);
            // Segments run from 0 to 13 over seven values: segment 9 wraps to index 2 and pays 750
            // coins, as segment 2 does.
            const Money prize = kWheelValues[segment % std::size(kWheelValues)] * kCoin;
            return merged(payOut(player, prize), object({{"idx", segment}}));
        },
        bringUpToDate(player));
}

/// A deal stays open until one of its prizes is claimed; asked for while one is open, the server shows that one again
/// and charges nothing.
Answer Rewards::dealHats(const Request& request)
{
    Player& player = tokenHolder(request);
    return once(
        player, "hat deal", request,
        [&]() -> Answer {
            Json::Value prizes = loadNote(player, kHatsNote);
            // `claimHat` leaves an empty array behind, so the next request after a claim is
            // charged and dealt anew.
            if (!prizes.isArray() || prizes.empty()) {
                charge(player, kHat);
                prizes = arrayOf(drawPrizes(kHat.tickets));
                storeNote(player, kHatsNote, prizes);
            }
            return object({{"hats", prizes}, {"new_tickets", player.tickets}});
        },
        bringUpToDate(player));
}

Answer Rewards::claimHat(const Request& request)
{
    Player& player = tokenHolder(request);
    return once(
        player, "hat claim", request,
        [&]() -> Answer {
            // The game names a hat by its prize, not by its position. That is enough because the
            // prizes of one deal differ.
            const Money claim = request.amount("hat");
            const Json::Value deal = loadNote(player, kHatsNote);
            const auto isClaimed = [claim](const Json::Value& prize) { return prize.asInt64() == claim; };
            // `none_of` is true for an empty range, so a claim without an open deal is refused
            // here too.
            if (std::none_of(deal.begin(), deal.end(), isClaimed))
                throw Refusal("no such hat");
            // Closes the deal before paying, so that another claim finds nothing to match.
            storeNote(player, kHatsNote, Json::arrayValue);
            return payOut(player, claim);
        },
        bringUpToDate(player));
}

Answer Rewards::openChest(const Request& request)
{
    Player& player = tokenHolder(request);
    return once(
        player, "chest", request,
        [&]() -> Answer {
            // Read before the charge, so that a request which fails here costs no tickets. Chests
            // count from 1, hence the `chest - 1` below.
            const int chest = request.integer("chosen", 1, std::size(kPrizeRanges));
            charge(player, kTreasure);
            const std::vector<Money> prizes = drawPrizes(kTreasure.tickets);
            const Json::Value shown = object({{"chosen", chest}, {"candidate", arrayOf(prizes)}});
            return merged(payOut(player, prizes[chest - 1]), shown);
        },
        bringUpToDate(player));
}

std::vector<Money> Rewards::drawPrizes(int tickets)
{
    std::vector<Money> prizes;
    // For a hat deal, a 6 drawn from 4 to 9 gives 6 * 50 * 10 = 3000 coins.
    for (const auto& [least, most] : kPrizeRanges)
        prizes.push_back(dice.between(least / kPrizeStep, most / kPrizeStep) * kPrizeStep * tickets * kCoin);
    // The chance grows with the tickets, 3 in 1000 for a chest and 30 in 1000 for hats, but the
    // top prize does not. It has to go in before the shuffle, while the last prize is still the
    // one from the highest range. The other prizes of a hat deal stop at 25000 coins, so it
    // differs from them too.
    if (dice.below(1000) < kTopPrizesInThousand * tickets)
        prizes.back() = kTopPrize * kCoin;
    dice.shuffle(prizes);
    return prizes;
}

} // namespace server
