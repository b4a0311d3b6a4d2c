#pragma once

#include "journeys/rooms/RoomJourney.h"
#include "rooms/contest/ContestRound.h"
#include "rooms/contest/ContestSlotsScene.h"
#include "server/rooms/Battles.h"
#include "server/rooms/HorseRaces.h"

/// What tells the battle room from the horse room on the screen and on the wire.
struct ContestGame {
    std::string pack;
    std::string root;
    std::string roundSpin;
    int payPages;
    std::string banner; ///< that announces a round
};

inline const ContestGame kBattleGame{"wow", "slotswow/", "fightspin", 11, "down_dlg_bg.png"};
inline const ContestGame kHorseGame{"horse_racing", "slotshorse/", "horsespin", 7, "start_racing_bg.png"};

/// A journey through a contest room in which nothing happens unless the journey makes it.
class ContestJourney : public RoomJourney {
protected:
    using Board = server::Board;
    using Seat = server::Seat;

    static inline const Board kBlankReels = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 1, 2}, {3, 4, 5}};
    /// Three of the best symbol in the middle row, with a wild between them.
    static inline const Board kWinningReels = {{0, 8, 2}, {3, 9, 5}, {6, 8, 7}, {0, 1, 2}, {3, 4, 5}};
    static inline const Board kBlankWheels = {{0, 1, 2}, {3, 4, 5}, {6, 7, 0}};
    /// Pays 40 line bets on the middle line.
    static inline const Board kWinningWheels = {{0, 7, 1}, {2, 7, 3}, {4, 7, 5}};

    explicit ContestJourney(ContestGame game, JourneyOptions options = {})
        : RoomJourney(game.pack, options), game(std::move(game))
    {}

    /// Answers what `use(room, seat)` does with the player's room and seat.
    template <class Use>
    auto onServer(Use use)
    {
        return game.pack == kBattleGame.pack ? inOwnRoom<server::Battles, server::ContestRoom>(use)
                                             : inOwnRoom<server::HorseRaces, server::ContestRoom>(use);
    }

    void enterQuietRoom();
    void spinTo(const Board& board);
    void openRound();
    /// From the start of the game to the moment when the round's buttons come on.
    void enterQuietRound();

    std::string roundButton(const std::string& name) const { return game.pack + "_" + name + ".png"; }
    /// Taps the spin button of the round. The second also waits for it to come back.
    void startWheels(const Board& board);
    void spinWheelsTo(const Board& board);
    /// Has the next poll answered with this text as its "room". In it, "OWN" stands for the player's id.
    void answerNextPollWith(std::string room);
    int polls() const { return static_cast<int>(server.requests(game.root + "status").size()); }

    const ContestGame game;
};
