#include "journeys/monkey/Books.h"

#include "bingo/BingoCardView.h"
#include "bingo/BingoRecords.h"
#include "bingo/BingoScene.h"
#include "core/DataCenter.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "journeys/monkey/RewardBooks.h"
#include "journeys/monkey/ShownTotals.h"
#include "journeys/monkey/StoreBooks.h"
#include "server/bingo/Bingo.h"
#include "ui/CCLayerDialog.h"

#include <charconv>
#include <numeric>
#include <optional>
#include <set>

using namespace engine;

namespace {

/// Long enough for a request served late to have been, and for the game to have heard of it.
constexpr float kQuietSpell = 90;

/// Beyond the longest that the gremlin delays an answer, with a time-out and a resend to spare.
constexpr double kLongestLag = 60;

/// The roots of the bingo rooms.
constexpr std::string_view kHalls[] = {"bingoegypt/", "bingopira/", "bingomagic/"};

template <class Number>
void compare(std::vector<std::string>& differences, const char* what, Number shown, Number kept)
{
    if (shown != kept)
        differences.push_back(
            format("%s: shown %lld, kept %lld", what, static_cast<long long>(shown), static_cast<long long>(kept)));
}

/// Every card of the room, also those scrolled out of view, but not the one that a help dialog deals as an example.
void collectCards(Node& node, std::set<int>& ids)
{
    if (dynamic_cast<CCLayerDialog*>(&node))
        return;
    if (const auto* card = dynamic_cast<BingoCardView*>(&node))
        ids.insert(card->getCardID());
    for (Node* child : node.children())
        collectCards(*child, ids);
}

} // namespace

std::optional<server::Player> Books::keptPlayer()
{
    if (tour_.hasEnded())
        return std::nullopt;
    // The game's own player, who is another after the server has said it knows the one before no more.
    const std::string& shown = dataCenter().playerId;
    server::PlayerId id = 0;
    std::from_chars(shown.data(), shown.data() + shown.size(), id);
    try {
        if (id != 0)
            return *tour_.server.player(id);
    } catch (const std::exception&) {
        // Not signed in yet, or not known to this server: there are no books to compare.
    }
    return std::nullopt;
}

std::vector<std::string> Books::differences(bool answersLost)
{
    std::vector<std::string> differences;
    const std::optional<server::Player> found = keptPlayer();
    if (!found)
        return differences;
    const DataCenter& shown = dataCenter();
    const server::Player& kept = *found;
    if (!answersLost) {
        compare(differences, "coins", shown.getCoin(), kept.coins);
        compare(differences, "gems", shown.getGem(), kept.gems);
        compare(differences, "tickets", shown.tickets, kept.tickets);
        compareStoreCounters(tour_, kept, differences);
    }
    if (tour_.find(ofType<BingoScene>()))
        compareBingo(kept, answersLost, differences);
    compareOpenRewardGame(tour_, kept, differences);
    for (std::string& difference : shownTotalsDifferences(tour_))
        differences.push_back(std::move(difference));
    return differences;
}

void Books::compareBingo(const server::Player& player, bool answersLost, std::vector<std::string>& differences)
{
    auto bingo = tour_.server.service<server::bingo::Bingo>();
    // The room hears of the power-ups owned only in the answers that change them.
    const server::bingo::Stock stock = bingo->stockOf(player);
    if (!answersLost)
        compare(differences, "power-ups", bingoData().powerupCount, std::reduce(stock.begin(), stock.end()));

    // The room shown is the one whose root its requests go to, which need not be the monkey's own.
    const std::string_view root = dataCenter().social_api;
    const auto hall = std::ranges::find_if(kHalls, [root](std::string_view each) { return root.ends_with(each); });
    if (hall == std::end(kHalls))
        return;
    std::set<int> held;
    try {
        for (const server::bingo::Card& card : bingo->seatOf(player, *hall).cards)
            held.insert(card.id);
    } catch (const std::out_of_range&) {
        // No seat: the room can have no cards to show.
    }
    std::set<int> shownCards;
    collectCards(*Director::get().runningScene(), shownCards);
    if (shownCards != held)
        differences.push_back("cards: shown " + listed(shownCards) + ", held " + listed(held));
}

void Books::expectToAgreeAtRest(bool answersLost)
{
    std::vector<std::string> last;
    const double began = tour_.now();
    while (!(last = differences(answersLost)).empty() && tour_.now() - began < kQuietSpell)
        tour_.playFrames(1);
    if (last.empty())
        return;
    std::string account;
    for (const std::string& difference : last)
        account += "\n  " + difference;
    ADD_FAILURE() << "The books disagree after " << kQuietSpell << " s at rest:" << account;
}

void Books::watchPowerups()
{
    const std::optional<server::Player> kept = keptPlayer();
    if (!kept || !tour_.find(ofType<BingoScene>()))
        return forgetLag();
    const server::bingo::Stock stock = tour_.server.service<server::bingo::Bingo>()->stockOf(*kept);
    const int shown = bingoData().powerupCount;
    const int owned = std::reduce(stock.begin(), stock.end());
    if (shown == owned)
        return forgetLag();
    if (!lagSince_)
        lagSince_ = tour_.now();
    else if (tour_.now() - *lagSince_ > kLongestLag) {
        ADD_FAILURE() << "The power-ups shown lag the server's for " << kLongestLag << " s: shown " << shown
                      << ", owned " << owned;
        forgetLag();
    }
}
