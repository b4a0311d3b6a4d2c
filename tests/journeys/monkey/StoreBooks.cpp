/*
 * Compares the power-up counts that the open store shows with the stock that the server keeps for
 * the player.
 */
#include "journeys/monkey/StoreBooks.h"

#include "bingo/BingoStoreDialog.h"
#include "journeys/monkey/Books.h"
#include "server/bingo/Bingo.h"

void compareStoreCounters(Tour& tour, const server::Player& player, std::vector<std::string>& differences)
{
    const auto* store = tour.find<BingoStoreDialog>();
    const std::optional<std::vector<int>> shown = store ? store->countsShown() : std::nullopt;
    if (!shown)
        return;
    const server::bingo::Stock owned = tour.server.service<server::bingo::Bingo>()->stockOf(player);
    // Counts are compared by position, so both lists must hold the kinds in the same order and
    // number.
    if (!std::ranges::equal(*shown, owned))
        differences.push_back("power-ups in the store: shown " + listed(*shown) + ", owned " + listed(owned));
}
