#pragma once

#include "core/Util.h"
#include "engine/BitmapLabel.h"
#include "journeys/rooms/RoomJourney.h"
#include "rooms/wheel/WheelDealScene.h"
#include "server/rooms/WheelDeal.h"
#include "server/rooms/WheelRules.h"

/// A journey through the wheel-deal room.
class WheelJourney : public RoomJourney {
protected:
    using Seat = server::Seat;
    using WheelRoom = server::WheelRoom;

    static inline const server::Board kBlankBoard = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 1, 2}, {3, 4, 5}};

    explicit WheelJourney(JourneyOptions options = {}) : RoomJourney("wheel", options) {}

    template <class Use>
    auto onServer(Use use)
    {
        return inOwnRoom<server::WheelDeal, WheelRoom>(use);
    }

    /// Enters a room whose computer players sit still.
    void enterQuietRoom()
    {
        enterRoom<WheelDealScene>();
        onServer([](WheelRoom& room, Seat&) { room.computersPlay = false; });
    }

    WheelDealScene& scene() { return *waitFor<WheelDealScene>(); }

    void spinTo(const server::Board& board)
    {
        onServer([&](WheelRoom& room, Seat&) { room.riggedBoards.push_back(board); });
        spinAndWait();
    }

    int polls() const { return static_cast<int>(server.requests("slotswheel/status").size()); }

    /// Until the room that the jackpot wheel gives way to shows this win on its panel.
    void waitForWheelWinOnPanel(server::Money win, float patience = kPatience)
    {
        waitUntil(
            "the win on the panel",
            [&] {
                auto* bar = find<MenuPanelLayer>();
                return bar && bar->winLabel->text() == Util::formatChips(win);
            },
            patience);
    }

    /// Has the next poll answered with this text as its "room". In it, "OWN" stands for the player's id.
    void answerNextPollWith(std::string room)
    {
        server.replaceNextAnswer("slotswheel/status", statusAnswer(std::move(room)));
    }
};
