#pragma once

#include <cstdint>
#include <string_view>

namespace tollvane::slots::TheJurassic {

enum class JurassicEgg : std::int32_t {
    EGG_NONE,
    EGG_FREE_7,
    EGG_FREE_10,
    EGG_FREE_12,
    EGG_FREE_15,
    EGG_FREE_20,
    EGG_FREE_25,
    EGG_FREE_30,
    EGG_FREE_50,
    EGG_COIN_50,
    EGG_COIN_100,
    EGG_COIN_200,
    EGG_COIN_500,
    EGG_COIN_1000,
    EGG_COIN_2500,
    EGG_W,
    EGG_RANDOM
};

/// An egg kind's name in the server's pool, and what it holds. The wild egg and the random egg hold no prize
/// themselves.
struct EggKind {
    std::string_view name;
    int freeSpins = 0;
    int lineBets = 0;
};

/// In the order of `JurassicEgg`.
inline constexpr EggKind kEggKinds[] = {
    {},
    {.name = "EGG_FREE_7", .freeSpins = 7},
    {.name = "EGG_FREE_10", .freeSpins = 10},
    {.name = "EGG_FREE_12", .freeSpins = 12},
    {.name = "EGG_FREE_15", .freeSpins = 15},
    {.name = "EGG_FREE_20", .freeSpins = 20},
    {.name = "EGG_FREE_25", .freeSpins = 25},
    {.name = "EGG_FREE_30", .freeSpins = 30},
    {.name = "EGG_FREE_50", .freeSpins = 50},
    {.name = "EGG_COIN_50", .lineBets = 50},
    {.name = "EGG_COIN_100", .lineBets = 100},
    {.name = "EGG_COIN_200", .lineBets = 200},
    {.name = "EGG_COIN_500", .lineBets = 500},
    {.name = "EGG_COIN_1000", .lineBets = 1000},
    {.name = "EGG_COIN_2500", .lineBets = 2500},
    {.name = "EGG_W"},
    {.name = "EGG_RANDOM"},
};

constexpr const EggKind& kindOf(JurassicEgg egg)
{
    return kEggKinds[static_cast<int>(egg)];
}

/// `EGG_NONE` for a name that is no egg's.
constexpr JurassicEgg eggNamed(std::string_view name)
{
    for (const EggKind& kind : kEggKinds)
        if (kind.name == name)
            return static_cast<JurassicEgg>(&kind - kEggKinds);
    return JurassicEgg::EGG_NONE;
}

/// What a random egg turns into for a random number: any of the kinds that hold a prize, with equal chance.
constexpr JurassicEgg prizeEggFor(std::uint32_t draw)
{
    return static_cast<JurassicEgg>(1 + draw % static_cast<int>(JurassicEgg::EGG_COIN_2500));
}

} // namespace tollvane::slots::TheJurassic
