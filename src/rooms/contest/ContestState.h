#pragma once

#include "rooms/RoomRecords.h"

// The battle room and the horse room are contest rooms: slot rooms whose server now and then opens a round, in which
// the players spin three item wheels against each other. This folder holds what the two have in common.

/// A spin in a round costs this many times the bet per line.
inline constexpr int kRoundLineCount = 9;

struct ContestUser : SocialUser {
    int lastspinid = 0;          ///< one growing number serves slot spins and round spins
    std::vector<int> fightprops; ///< one entry for each treasure chest; only a battle room's join tells them
};

/// A result of the reels or of a round's wheels. The shape of its matrix says which, and any other shape is no result.
struct ContestSpin : spin_data {
    static constexpr int kRows = 3;
    static constexpr int kReels = 5;
    static constexpr int kWheels = 3;
    static constexpr int kChestSymbol = 11;

    bool isSlotSpin() const { return hasColumns(kReels); }
    bool isRoundSpin() const { return hasColumns(kWheels); }
    /// Whether the line names a row that exists in every column.
    bool canShow(const combination& line) const;

    // The last treasure chest in the matrix
    bool special = false;
    int row = 0;
    int column = 0;
    int value = 0;

private:
    bool hasColumns(int count) const;
};

/// A cell above 100 is a chest with an item inside.
ContestSpin readContestSpin(const JsonReader& json);

struct ContestRoomInfo {
    int rid = 0;
    int statffreq = 500; ///< milliseconds between polls
    std::vector<int> betrange;
    std::vector<ContestUser> users;
};

/// What a contest room remembers from scene to scene. Each game's singleton derives from it.
struct ContestState {
    /// The chosen bet per line; 0 when none is on offer.
    int bet() const { return entryAt(room.betrange, betIndex); }
    /// Takes the nearest entry that exists.
    void chooseBet(int index);
    void offerBets(std::vector<int> bets);

    ContestUser owner;
    ContestRoomInfo room;
    std::vector<std::vector<int>> paylines;
    int betIndex = 0;
};
