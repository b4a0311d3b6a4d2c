#pragma once

// What the shop sells, dearest first. The pictures of the first-purchase offer are painted from this table too.

#include "server/Player.h"

namespace server {

/// One pack on sale. Gains stay below 2^31 hundredths, which is what the game can announce.
struct ShopRow {
    const char* product;
    std::int64_t amount;
    std::int64_t bonus;
    int tickets;
    const char* price;
};

// clang-format off
constexpr ShopRow kCoinRows[] = {
    {"coins005", 375'000 * kCoin, 375'000 * kCoin, 60, "$99.99"},
    {"coins004", 187'500 * kCoin, 112'500 * kCoin, 25, "$49.99"},
    {"coins003",  80'000 * kCoin,  40'000 * kCoin, 12, "$24.99"},
    {"coins002",  32'000 * kCoin,   8'000 * kCoin,  4,  "$9.99"},
    {"coins001",   9'000 * kCoin,   1'000 * kCoin,  1,  "$2.99"},
};

constexpr ShopRow kGemRows[] = {
    {"gems005", 1200, 1200, 60, "$99.99"},
    {"gems004",  625,  375, 25, "$49.99"},
    {"gems003",  300,  150, 12, "$24.99"},
    {"gems002",  120,   30,  4,  "$9.99"},
    {"gems001",   35,    5,  1,  "$2.99"},
};
// clang-format on

/// What the first-purchase pack at a coin row's price holds. The game recognises such a pack by this very multiple.
constexpr Money offerCoins(const ShopRow& row)
{
    return 3 * (row.amount + row.bonus);
}

} // namespace server
