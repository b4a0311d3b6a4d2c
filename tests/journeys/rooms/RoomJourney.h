#pragma once

#include "journeys/Journey.h"
#include "rooms/MenuPanelLayer.h"
#include "server/rooms/RoomService.h"

/// The steps that the journeys through the three slot rooms share. All requests are recorded.
class RoomJourney : public Journey {
protected:
    /// `pack` is the room's folder: "wheel", "wow" or "horse_racing".
    explicit RoomJourney(std::string pack, JourneyOptions options = {});

    /// From the start of the game, or from the lobby of the slot rooms, to a tap on the room's card.
    void tapRoomCard();
    /// Enters with the lowest stakes, and waits until a node of class `T` shows.
    template <class T>
    T* enterRoom()
    {
        tapRoomCard();
        tap("select_room_ok_btn.png");
        return waitFor<T>();
    }
    void waitForRoomLobby();

    MenuPanelLayer& panel();
    /// Whether the spin button takes taps.
    bool canSpin() const { return shows("spin_btn.png"); }
    /// Taps the spin button and waits until it is back.
    void spinAndWait();
    /// The panel's chips and the player record both hold what the server's wallet does.
    void expectCoinsSettled();

    /// A successful status with this text as its "room". In it, "OWN" stands for the player's id.
    std::string statusAnswer(std::string room);

    /// Answers what `use(room, seat)` does with the player's room and seat, while the server stands still.
    template <class Service, class Room = server::Room, class Use>
    auto inOwnRoom(Use use)
    {
        const server::PlayerId player = server.player()->id;
        const auto service = server.service<Service>();
        Room* room = service->template roomOf<Room>(player);
        if (!room)
            throw std::logic_error("the player has no seat");
        return use(*room, *room->seatOf(player));
    }

private:
    std::string pack_;
    bool started_ = false;
};
