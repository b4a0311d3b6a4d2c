#pragma once

#include "server/Player.h"

#include <json/value.h>

namespace server {

/// The latest chat lines and emoji of one room, numbered so that each player's game can tell which it has seen.
class RoomTalk {
public:
    static constexpr int kEmojiCount = 8;

    void say(const Player& speaker, int seat, const std::string& text);
    void emote(const Player& sender, int seat, int emoji);

    /// As a room's "event": the newest ids, and with `withEvents` the events themselves.
    Json::Value toJson(bool withEvents) const;

private:
    Json::Value chats_{Json::arrayValue};
    Json::Value emoji_{Json::arrayValue};
    int lastChatId_ = 0;
    int lastEmojiId_ = 0;
};

} // namespace server
