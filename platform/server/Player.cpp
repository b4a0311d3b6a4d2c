/*
 * Wallet and level arithmetic of a player; it changes the fields in memory only.
 */
#include "server/Player.h"

#include <algorithm>

namespace server {
namespace {

constexpr std::int64_t kFirstLevelLimit = 1000;
constexpr Money kBonusPerLevel = 250 * kCoin;

} // namespace

bool Player::pay(Money amount)
{
    // A negative amount would otherwise add coins.
    if (amount < 0 || amount > coins)
        return false;
    coins -= amount;
    return true;
}

void Player::win(Money amount)
{
    coins += amount;
    totalWinnings += amount;
    biggestWin = std::max(biggestWin, amount);
}

Money Player::gainExperience(Money stake)
{
    // Rounds up to whole coins: a stake of 250 earns 3.
    experience += (stake + kCoin - 1) / kCoin;
    Money bonus = 0;
    // One stake may pass several levels: 5200 at level 1 leaves 4200 at level 2, then 200 at level
    // 3, for a bonus of 500 + 750 coins.
    while (experience >= levelLimit()) {
        experience -= levelLimit();
        ++level;
        bonus += kBonusPerLevel * level;
    }
    coins += bonus;
    return bonus;
}

std::int64_t Player::levelLimit() const
{
    return kFirstLevelLimit * level * level;
}

} // namespace server
