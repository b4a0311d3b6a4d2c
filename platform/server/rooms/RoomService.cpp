/*
 * Answers the requests of a room's players and keeps the list of rooms. Joins go through `enter`,
 * which gives up any earlier seat, sits the player down and reports the room. Requests from a
 * seated player go through `visit`, which brings the room up to date before it looks for the seat.
 * A room's id is its index plus one, so rooms must never be removed or reordered. A spin answers
 * with an empty object, and its result travels with the next status.
 */
#include "server/rooms/RoomService.h"

#include "server/services/Tournaments.h"

namespace server {
namespace {

/// Sixty characters of up to four bytes.
constexpr std::size_t kLongestChatLine = 240;

/// Type 0 is what a game asks for when it knows no better: the lowest stakes.
const RoomType& typeAskedFor(const Request& request)
{
    // Both 0 and 1 give index 0, and 4 gives index 3. The reference points into the one table of
    // types, so types can be compared by address.
    return kRoomTypes[std::max(request.integer("t", 0, std::size(kRoomTypes)), 1) - 1];
}

} // namespace

RoomService::RoomService(Casino& casino, const std::string& root, std::string gameGroup, StatusAccess statusAccess)
    : Service(casino, root, Refusals::Coded), gameGroup_(std::move(gameGroup)), statusAccess_(statusAccess)
{
    route(root + "/roomtypes", &RoomService::roomTypes);
    route(root + "/quickjoin", &RoomService::quickJoin);
    route(root + "/reconnect", &RoomService::reconnect);
    route(root + "/status", &RoomService::status);
    route(root + "/spin", &RoomService::spin);
    route(root + "/chat", &RoomService::chat);
    route(root + "/emot", &RoomService::emote);
    route(root + "/leave", &RoomService::leave);
    route(root + "/syncaccount", &RoomService::syncAccount);
}

// ---- Finding a seat ------------------------------------------------------------------------------------------------

Answer RoomService::roomTypes(const Request& request)
{
    tokenHolder(request, "u", "s");
    const auto describe = [](const RoomType& type) {
        const int lines = tollvane::slots::kThirtyLines.size();
        // With 30 lines, the first type's bets of 10 to 200 per line are told as 300 to 6000 per
        // spin.
        return object(
            {{"id", type.id}, {"minbetchip", type.bets.front() * lines}, {"maxbetchip", type.bets.back() * lines}});
    };
    return object({{"gamegroupid", gameGroup_}, {"types", arrayOf(kRoomTypes, describe)}});
}

Answer RoomService::quickJoin(const Request& request)
{
    Player& player = tokenHolder(request, "u", "s");
    return enter(roomFor(player, request), player, request);
}

Answer RoomService::reconnect(const Request& request)
{
    Player& player = tokenHolder(request, "u", "s");
    Room* room = findRoom(request.integer("r"));
    // A player still seated may return even to a full table. The type asked for counts only when
    // this room cannot be used and `roomFor` has to choose.
    const bool canReturn = room && (room->seatOf(player.id) || room->hasPlaceForPerson());
    return enter(canReturn ? *room : roomFor(player, request), player, request);
}

Room& RoomService::roomFor(const Player& player, const Request& request)
{
    const RoomType& type = typeAskedFor(request);
    // A player already at a table of this type keeps it, so joining twice does not move them.
    // Otherwise the oldest room with a place is taken, and a new one opened only if there is none.
    if (Room* current = findRoomOf(player.id); current && &current->type == &type)
        return *current;
    for (const auto& room : rooms_) {
        if (&room->type == &type && room->hasPlaceForPerson())
            return *room;
    }
    // The size is read before the room is added: the first room gets id 1 and lands at index 0,
    // where `findRoom` looks for it.
    return *rooms_.emplace_back(openRoom({static_cast<int>(rooms_.size()) + 1, type, casino, dice}));
}

Answer RoomService::enter(Room& room, Player& player, const Request& request)
{
    // Leaving the earlier room first keeps a player in one room at a time, which `findRoomOf`
    // counts on when it returns the first match.
    if (Room* earlier = findRoomOf(player.id); earlier && earlier != &room)
        earlier->leave(player.id);
    // Joining comes before `visit`, whose `catchUp` removes idlers: a player who returns after a
    // long silence has the idle time renewed first and keeps the seat.
    room.join(player);
    return report(visit(room.id, player.id), request, Telling::Join);
}

Answer RoomService::leave(const Request& request)
{
    const auto [room, seat] = seatedAt(request);
    // This destroys the seat, so `seat` must not be used afterwards.
    room.leave(seat.player.id);
    return object();
}

Room* RoomService::findRoom(int id)
{
    return id >= 1 && id <= std::ssize(rooms_) ? rooms_[id - 1].get() : nullptr;
}

Room* RoomService::findRoomOf(PlayerId player)
{
    for (const auto& room : rooms_) {
        if (room->seatOf(player))
            return room.get();
    }
    return nullptr;
}

RoomService::Visit RoomService::seatedAt(const Request& request)
{
    const PlayerId player = tokenHolder(request, "u", "s").id;
    return visit(request.integer("r"), player);
}

RoomService::Visit RoomService::visit(int roomId, PlayerId player)
{
    Room* room = findRoom(roomId);
    if (room)
        room->catchUp();
    Seat* seat = room ? room->seatOf(player) : nullptr;
    if (!seat)
        throw Refusal("not seated", kNoSeat);
    return {*room, *seat};
}

// ---- Playing -------------------------------------------------------------------------------------------------------

Answer RoomService::status(const Request& request)
{
    // Polling does not touch `lastAction`, nor do chat and emoji, so a player who only watches
    // still loses the seat after the idle limit.
    if (statusAccess_ == StatusAccess::WithToken)
        return report(seatedAt(request), request, Telling::Status);
    return report(visit(request.integer("r"), request.playerId("u")), request, Telling::Status);
}

Answer RoomService::report(const Visit& visit, const Request& request, Telling telling)
{
    casino.service<Tournaments>().payPrizes(visit.seat.player);
    // Called before the room is described, so that whatever the game changes here is in this same
    // answer.
    visit.room.onReport(visit.seat, request);
    Json::Value answer = object({{"room", visit.room.describe(visit.seat, request, telling)}});
    // Only a status tells the time, and a refused one does not: the game weighs it against the room's "lastupdate".
    if (telling == Telling::Status)
        answer["srvtime"] = secondsOf(now());
    return answer;
}

Answer RoomService::spin(const Request& request)
{
    const auto [room, seat] = seatedAt(request);
    room.spin(seat, request.integer("b"));
    return object();
}

Answer RoomService::chat(const Request& request)
{
    const auto [room, seat] = seatedAt(request);
    const std::string& line = request.text("c");
    // The length is in bytes, not characters: 240 bytes pass and 241 are refused.
    if (line.empty() || line.size() > kLongestChatLine || !isUtf8(line))
        throw Refusal("bad chat line");
    room.talk.say(seat.player, seat.number, line);
    return object();
}

Answer RoomService::emote(const Request& request)
{
    const auto [room, seat] = seatedAt(request);
    room.talk.emote(seat.player, seat.number, request.integer("e", 0, RoomTalk::kEmojiCount - 1));
    return object();
}

Answer RoomService::syncAccount(const Request& request)
{
    // Rooms play from the account's own wallet, so a purchase is already there: the game learns the new coins from
    // its next status.
    seatedAt(request);
    // The call above has still brought the room up to date and refused a player without a seat.
    return object();
}

} // namespace server
