/*
 * Builds the requests a room sends and decodes the answers into the shared `roomState()`. A join
 * stores the room id, the own seat and the last chat and emoji numbers; later requests send the
 * first two through `initFromSeat`, and the status answer uses the numbers to tell new events from
 * old. A join therefore has to be decoded before the others are created. The own seat's coins and
 * level go on from there to `dataCenter()`.
 */
#include "rooms/RoomRequests.h"

#include "core/DataCenter.h"
#include "rooms/SocialSlotsDataCenter.h"

using engine::make;

namespace {

/// The own seat is the authority on the player's coins and level.
void adoptOwnSeat(const std::vector<SocialUser>& users)
{
    // Without this, `getUserByID` would return an empty record for a list that lacks the own
    // player, and coins and level would be overwritten with zeros.
    if (!containUser(PlayerId::own(), users))
        return;
    // The inner assignment yields the stored record, so `own` refers to the one in the room state
    // and not to a temporary.
    const SocialUser& own = roomState().myUser = getUserByID(PlayerId::own(), users);
    DataCenter& player = dataCenter();
    // Coins and progress are asked about separately, so one may be taken over while the other
    // keeps its local value.
    if (player.takes(DataCenter::Total::Coins))
        player.setCoin(own.actchip);
    if (player.takes(DataCenter::Total::Progress)) {
        player.experience = own.exp;
        player.level_max_xp = own.explvlup;
        player.level = own.lvl;
    }
}

std::string withoutOuterSpace(const std::string& text)
{
    constexpr const char* kSpace = " \t\n\v\f\r";
    const std::size_t first = text.find_first_not_of(kSpace);
    // For two spaces, "hi" and a space, `first` is 2 and the last kept character is at 3, so two
    // characters are taken. Text of nothing but space gives an empty string.
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

} // namespace

void RoomRequest::initGet(ZLHTTPRequestDelegate* delegate, const std::string& name, const std::string& morePath,
                          APIType type)
{
    // `name` is both part of the address and the name the request goes by; `morePath` enters the
    // address alone, so handlers can compare names without regard to it.
    init(delegate, dataCenter().social_api + name + morePath, type, name, HttpMethod::Get, kRoomTimeout);
}

void RoomRequest::initPost(ZLHTTPRequestDelegate* delegate, const std::string& name, APIType type)
{
    init(delegate, dataCenter().social_api + name, type, name, HttpMethod::Post, kRoomTimeout);
}

void RoomRequest::initFromSeat(ZLHTTPRequestDelegate* delegate, const std::string& name, APIType type)
{
    initPost(delegate, name, type);
    // Room, player and token are read when the request is created, so a later change of the room
    // state does not reach it.
    addPOSTValue("r", std::to_string(roomState().roomId));
    addPOSTValue("u", roomState().myUser.uid.text());
    addPOSTValue("s", dataCenter().token);
}

// ---- Joining -------------------------------------------------------------------------------------------------------

SocialSlotsQuickJoinAPI::SocialSlotsQuickJoinAPI()
{
    // Done before `initJoin` runs, because a reconnect sends the uid of `myUser`.
    roomState().myUser.uid = PlayerId::own();
}

void SocialSlotsQuickJoinAPI::initJoin(ZLHTTPRequestDelegate* delegate, bool reconnect, int roomType)
{
    // A reconnect names the room still held in the room state; a fresh join has none to name and
    // sends just the player and the token. Both add the room type.
    if (reconnect) {
        initFromSeat(delegate, "reconnect", APIType::Other);
    } else {
        initPost(delegate, "quickjoin", APIType::Other);
        addPOSTValue("u", PlayerId::own().text());
        addPOSTValue("s", dataCenter().token);
    }
    addPOSTValue("t", std::to_string(roomType));
}

void SocialSlotsQuickJoinAPI::decode(const JsonReader& answer)
{
    success = answer.ok();
    // A refused join leaves the room state as it was.
    if (!success)
        return;
    const JsonReader room = answer["room"];
    users = room["users"].map([](const JsonReader& user) { return readSocialUser(user, RoomAnswer::Join); });
    adoptOwnSeat(users);

    SocialSlotsDataCenter& state = roomState();
    state.roomId = room["rid"];
    // These numbers are the starting line for `getChatData` and `getEmojiData`: with 40 stored
    // here, the first chat line reported after the join is 41.
    state.lastChatId = room["event"]["lastchatid"];
    state.lastEmotVer = room["event"]["lastemotver"];
    state.users = users;
}

// ---- Polling -------------------------------------------------------------------------------------------------------

void SocialSlotsStatusAPI::initStatus(ZLHTTPRequestDelegate* delegate, const std::string& morePath)
{
    const std::string seat = "/r/" + std::to_string(roomState().roomId) + "/u/" + PlayerId::own().text();
    initGet(delegate, "status", seat + morePath, APIType::Status);
}

void SocialSlotsStatusAPI::decode(const JsonReader& answer)
{
    // Read ahead of the check, so the server's time is taken even from an answer that
    // `decodeStatus` turns down.
    srvtime = answer["srvtime"];
    if (!decodeStatus(answer))
        return;
    const JsonReader room = answer["room"];
    const JsonReader event = room["event"];
    utimeout = room["utimeout"];
    lastchatid = event["lastchatid"];
    lastemotver = event["lastemotver"];
    lastchats = event["lastchats"];
    lastemots = event["lastemots"];

    // Set even if the list lacks the own player, as `initFromSeat` sends this uid with later
    // requests.
    roomState().myUser.uid = PlayerId::own();
    users = room["users"].map([](const JsonReader& user) { return readSocialUser(user, RoomAnswer::Status); });
    adoptOwnSeat(users);
    // `SocialUser` has no field for the time of the last update, so the raw list is gone through
    // again for it. If the own player is not in it, `lastupdate` keeps its value.
    for (const JsonReader user : room["users"]) {
        if (isOwn(user))
            lastupdate = user["lastupdate"];
    }
}

// Returns the lines newer than the last one seen, adds them to the history and moves the mark on.
// With the mark at 40 and an answer that holds 39 to 42, it gives 41 and 42; asked again, it gives
// none once the mark is 42.
std::vector<Message> SocialSlotsStatusAPI::getChatData()
{
    SocialSlotsDataCenter& state = roomState();
    std::vector<Message> lines;
    for (const JsonReader event : lastchats) {
        const JsonReader line = event["lastChat"];
        if (event["lastChatId"].asInt() > state.lastChatId)
            lines.push_back(
                {.uid = PlayerId::read(line["uid"]), .sid = line["sid"], .nick = line["nick"], .txt = line["txt"]});
    }
    state.chatHistory.insert(state.chatHistory.end(), lines.begin(), lines.end());
    // Moved after the loop, which compares every line with the old mark.
    state.lastChatId = lastchatid;
    return lines;
}

// Works like `getChatData` with a mark of its own, but keeps no history.
std::vector<MessageEmoji> SocialSlotsStatusAPI::getEmojiData()
{
    std::vector<MessageEmoji> events;
    for (const JsonReader event : lastemots) {
        const JsonReader emoji = event["lastEmot"];
        if (event["lastEmotVer"].asInt() > roomState().lastEmotVer)
            events.push_back({.uid = PlayerId::read(emoji["uid"]), .sid = emoji["sid"], .eid = emoji["eid"]});
    }
    roomState().lastEmotVer = lastemotver;
    return events;
}

bool SocialSlotsStatusAPI::isIdleForLong() const
{
    // A third of the timeout, rounded up: for 100, 200 / 3 is 66, which leaves 34, so the player
    // counts as idle from 35 on. The doubling is done in 64 bits so that a large timeout does not
    // overflow.
    const std::int64_t threshold = utimeout - 2 * std::int64_t{utimeout} / 3;
    // Widened before the subtraction, so that extreme times from the server cannot overflow.
    return static_cast<__int128>(srvtime) - lastupdate > threshold;
}

// ---- The small requests --------------------------------------------------------------------------------------------

ChatAPI* ChatAPI::create(ZLHTTPRequestDelegate* delegate, const std::string& text)
{
    const std::string line = withoutOuterSpace(text);
    // Callers must expect null: blank text makes no request.
    if (line.empty())
        return nullptr;
    auto* request = make<ChatAPI>();
    request->initFromSeat(delegate, "chat", APIType::Other);
    request->addPOSTValue("c", line);
    return request;
}

EmojiAPI* EmojiAPI::create(ZLHTTPRequestDelegate* delegate, int emojiId)
{
    auto* request = make<EmojiAPI>();
    request->initFromSeat(delegate, "emot", APIType::Other);
    request->addPOSTValue("e", std::to_string(emojiId));
    return request;
}

SpinAPI* SpinAPI::create(ZLHTTPRequestDelegate* delegate, int bet, const std::string& name)
{
    auto* request = make<SpinAPI>();
    // The game chooses the name, so each can spin at its own address, while the type stays `Spin`
    // for all.
    request->initFromSeat(delegate, name, APIType::Spin);
    request->addPOSTValue("b", std::to_string(bet));
    return request;
}

LeaveAPI* LeaveAPI::create()
{
    auto* request = make<LeaveAPI>();
    request->initFromSeat(nullptr, "leave", APIType::Other);
    return request;
}

SyncAccountAPI* SyncAccountAPI::create(ZLHTTPRequestDelegate* delegate)
{
    auto* request = make<SyncAccountAPI>();
    request->initFromSeat(delegate, "syncaccount", APIType::Other);
    return request;
}

GetRoomTypeAPI* GetRoomTypeAPI::create(ZLHTTPRequestDelegate* delegate)
{
    auto* request = make<GetRoomTypeAPI>();
    // Needs no seat or room id, so it can be asked before any join.
    request->initGet(delegate, "roomtypes", "/u/" + PlayerId::own().text() + "/s/" + dataCenter().token,
                     APIType::Other);
    return request;
}

void GetRoomTypeAPI::decode(const JsonReader& answer)
{
    success = answer.ok();
    if (!success)
        return;
    std::vector<SocialRoomType> types;
    for (const JsonReader type : answer["types"]) {
        // Types with a negative id are left out.
        if (type["id"].asInt() >= 0)
            types.push_back({.id = type["id"], .minbetchip = type["minbetchip"], .maxbetchip = type["maxbetchip"]});
    }
    // Replaces the whole list cached for this game group, even with an empty one; a failed answer
    // has returned above and leaves the cache alone.
    SocialSlotsDataCenter::g_cRoomTypeCache()[answer["gamegroupid"].asString()] = std::move(types);
}
