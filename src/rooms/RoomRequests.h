#pragma once

#include "net/SocialSlotsRequest.h"
#include "rooms/RoomRecords.h"

/// A request below `DataCenter::social_api`, the root of the chosen kind of room. Its API name is the first step of its
/// path, and unless a subclass decodes otherwise it succeeds when "status" is "ok".
class RoomRequest : public SocialSlotsRequest {
protected:
    void initGet(ZLHTTPRequestDelegate* delegate, const std::string& name, const std::string& morePath, APIType type);
    void initPost(ZLHTTPRequestDelegate* delegate, const std::string& name, APIType type);
    /// A POST with the fields by which the server finds the player's seat: "r", "u" and "s".
    void initFromSeat(ZLHTTPRequestDelegate* delegate, const std::string& name, APIType type);

    void decode(const JsonReader& answer) override { success = answer.ok(); }
};

/// The base of every game's "quickjoin" and "reconnect". Its decoder, which the game's own calls first, fills
/// `SocialSlotsDataCenter`, gives the player record the own seat's coins and level, and settles `success`.
class SocialSlotsQuickJoinAPI : public RoomRequest {
public:
    SocialSlotsQuickJoinAPI();

    std::vector<SocialUser> users;

protected:
    /// A reconnect also names the room, by the id that the last join gave.
    void initJoin(ZLHTTPRequestDelegate* delegate, bool reconnect, int roomType);
    void decode(const JsonReader& answer) override;
};

/// The base of every game's "status" poll. Its decoder, which the game's own calls first, gives the player record the
/// own seat's coins and level, and settles `success` and the error code.
class SocialSlotsStatusAPI : public RoomRequest {
public:
    /// What is newer than the cursors of `SocialSlotsDataCenter`, which move on. Chat lines join its history.
    std::vector<Message> getChatData();
    std::vector<MessageEmoji> getEmojiData();

    /// Whether the own player has been idle for more than a third of the time that the server allows.
    bool isIdleForLong() const;

    std::vector<SocialUser> users;

protected:
    /// "status/r/<room>/u/<uid>" followed by `morePath`.
    void initStatus(ZLHTTPRequestDelegate* delegate, const std::string& morePath = {});
    void decode(const JsonReader& answer) override;

private:
    JsonReader lastchats;
    JsonReader lastemots;
    int lastchatid = 0;
    int lastemotver = 0;
    std::int64_t srvtime = 0;
    int utimeout = 0;
    std::int64_t lastupdate = 0;
};

/// Says one line to the room. It comes back, like everybody's, with a status.
class ChatAPI : public RoomRequest {
public:
    /// Null when the text is blank.
    static ChatAPI* create(ZLHTTPRequestDelegate* delegate, const std::string& text);
};

class EmojiAPI : public RoomRequest {
public:
    static EmojiAPI* create(ZLHTTPRequestDelegate* delegate, int emojiId);
};

/// Stakes `bet` on every line. The answer says only that the spin was taken: its result comes with a status.
class SpinAPI : public RoomRequest {
public:
    /// The rounds of the battle and race rooms post the same fields under a name of their own.
    static SpinAPI* create(ZLHTTPRequestDelegate* delegate, int bet, const std::string& name = "spin");
};

/// Gives up the seat. It is started directly, and nobody waits for its answer.
class LeaveAPI : public RoomRequest {
public:
    static LeaveAPI* create();

protected:
    void decode(const JsonReader&) override {}
};

/// Tells the room that a purchase has changed the wallet.
class SyncAccountAPI : public RoomRequest {
public:
    static SyncAccountAPI* create(ZLHTTPRequestDelegate* delegate);

protected:
    void decode(const JsonReader&) override {}
};

/// Fetches the game's levels of stakes into `SocialSlotsDataCenter::g_cRoomTypeCache`.
class GetRoomTypeAPI : public RoomRequest {
public:
    static GetRoomTypeAPI* create(ZLHTTPRequestDelegate* delegate);

protected:
    void decode(const JsonReader& answer) override;
};
