#pragma once

#include "server/rooms/Room.h"

namespace server {

/// The endpoints that every kind of slot room has below its root: "roomtypes", "quickjoin", "reconnect", "status",
/// "spin", "chat", "emot", "leave" and "syncaccount". It opens rooms as people need them and keeps them for good. A
/// game says how to open one, and adds any routes of its own with `seatedAt`.
class RoomService : public Service {
public:
    /// The code that tells a player's game to offer a rejoin.
    static constexpr int kNoSeat = 3101;

    /// The room in which the player sits; null when there is none.
    template <class R = Room>
    R* roomOf(PlayerId player)
    {
        return static_cast<R*>(findRoomOf(player));
    }

protected:
    /// Whether a game's status poll carries the session token.
    enum class StatusAccess { Open, WithToken };

    /// `root` is such as "slotswheel", and `gameGroup` is the name under which the game files the room types.
    RoomService(Casino& casino, const std::string& root, std::string gameGroup, StatusAccess statusAccess);

    virtual std::unique_ptr<Room> openRoom(const Room::Setup& setup) = 0;

    struct Visit {
        Room& room;
        Seat& seat;
    };
    /// The room "r", caught up, and in it the seat of the holder of "u" and "s". Refuses with `kNoSeat`.
    Visit seatedAt(const Request& request);

private:
    Answer roomTypes(const Request& request);
    Answer quickJoin(const Request& request);
    Answer reconnect(const Request& request);
    Answer status(const Request& request);
    Answer spin(const Request& request);
    Answer chat(const Request& request);
    Answer emote(const Request& request);
    Answer leave(const Request& request);
    Answer syncAccount(const Request& request);

    Room* findRoom(int id);
    Room* findRoomOf(PlayerId player);
    Room& roomFor(const Player& player, const Request& request);
    Visit visit(int roomId, PlayerId player);
    Answer enter(Room& room, Player& player, const Request& request);
    /// The answer of a join or a status. It tells the player's coins, so whatever a tournament owes is paid first.
    Answer report(const Visit& visit, const Request& request, Telling telling);

    std::string gameGroup_;
    StatusAccess statusAccess_;
    std::vector<std::unique_ptr<Room>> rooms_; ///< a room's id is its place here, counted from 1
};

} // namespace server
