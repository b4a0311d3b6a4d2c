/*
 * Drives a contest room by changing the server's own room and then acting on the screen. Boards
 * are rigged before the spin that is to land on them, and a round opens only in a room that has
 * been made quiet first.
 */
#include "journeys/rooms/ContestJourney.h"

using server::ContestRoom;

void ContestJourney::enterQuietRoom()
{
    enterRoom<ContestSlotsScene>();
    onServer([](ContestRoom& room, Seat&) {
        room.computersPlay = room.opensByItself = false;
        // Only battle rooms have this setting, hence the cast, which gives null in a horse room.
        if (auto* battle = dynamic_cast<server::BattleRoom*>(&room))
            battle->chestPercent = 0;
    });
}

void ContestJourney::spinTo(const Board& board)
{
    onServer([&](ContestRoom& room, Seat&) { room.riggedBoards.push_back(board); });
    spinAndWait();
}

void ContestJourney::openRound()
{
    onServer([](ContestRoom& room, Seat&) { room.openRound(room.seats.back()); });
}

void ContestJourney::enterQuietRound()
{
    enterQuietRoom();
    openRound();
    waitFor<ContestRound>();
    waitFor(roundButton("spin"));
    play(1.5f);
}

void ContestJourney::startWheels(const Board& board)
{
    onServer([&](ContestRoom& room, Seat&) { room.riggedBoards.push_back(board); });
    tap(roundButton("spin"));
    waitFor(roundButton("spin_dark"));
}

void ContestJourney::spinWheelsTo(const Board& board)
{
    startWheels(board);
    waitFor(roundButton("spin"));
}

void ContestJourney::answerNextPollWith(std::string room)
{
    server.replaceNextAnswer(game.root + "status", statusAnswer(std::move(room)));
}
