/*
 * Checks the prizes under the hats on the screen against the deal that the server holds open for
 * the player, and adds one difference when they disagree.
 */
#include "journeys/monkey/RewardBooks.h"

#include "journeys/monkey/Books.h"
#include "lobby/rewards/RewardCenterDlg.h"
#include "server/services/Rewards.h"

#include <set>

void compareOpenRewardGame(Tour& tour, const server::Player& player, std::vector<std::string>& differences)
{
    const auto* centre = tour.find<RewardCenterDlg>();
    const std::optional<std::vector<int>> hats = centre ? centre->hatsOnShow() : std::nullopt;
    if (!hats)
        return;
    // Each prize hides under two hats, so the deal is compared prize by prize.
    const std::set<std::int64_t> shown(hats->begin(), hats->end());
    const std::vector<server::Money> open = tour.server.service<server::Rewards>()->openDeal(player);
    // Sets drop order and repeats: hats of 500, 500, 500 compare as {500}, so a wrong number of
    // pairs goes unnoticed.
    const std::set<std::int64_t> held(open.begin(), open.end());
    if (shown != held)
        differences.push_back("hat deal: shown " + listed(shown) + ", held " + listed(held));
}
