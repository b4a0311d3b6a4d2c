#pragma once

/// The screen on which a game is chosen.
enum class Hall { Lobby, SlotRooms, BingoRooms };

/// One of the games, as a player finds it.
struct ListedGame {
    const char* name; ///< of its pack, and of its tile or card
    Hall hall = Hall::Lobby;
};

// clang-format off
/// The machines in the order of their game ids, then the rooms.
inline constexpr ListedGame kListedGames[] = {
    {"aladdin"},  {"cowboy"}, {"black_knight"}, {"miner"},  {"eismeer"}, {"elf"},
    {"arthur"},   {"viking"}, {"ufo"},          {"zombie"}, {"red_hat"}, {"candy"},
    {"jurassic"}, {"circus"}, {"fruit"},        {"egypt"},
    {"wheel",       Hall::SlotRooms},  {"wow",          Hall::SlotRooms},  {"horse_racing", Hall::SlotRooms},
    {"egypt_bingo", Hall::BingoRooms}, {"pirate_bingo", Hall::BingoRooms}, {"magic_bingo",  Hall::BingoRooms},
};
// clang-format on

constexpr const ListedGame& machineWithId(int gameId)
{
    return kListedGames[gameId - 1];
}
