/*
 * Keeps the newest chat lines and emoji in two separate lists, each with its own counter. Every
 * event carries its number, so a game can compare the newest ids with those it has seen.
 */
#include "server/rooms/RoomTalk.h"

#include "server/base/Json.h"

namespace server {
namespace {

/// Far more than can happen between two polls.
constexpr unsigned kEventsKept = 10;

void appendEvent(Json::Value& events, Json::Value event)
{
    // Added first and trimmed after: the eleventh event pushes out the first, and the newest stays
    // last.
    events.append(std::move(event));
    if (Json::Value oldest; events.size() > kEventsKept)
        events.removeIndex(0, &oldest);
}

} // namespace

void RoomTalk::say(const Player& speaker, int seat, const std::string& text)
{
    const Json::Value line = object({{"uid", speaker.id}, {"sid", seat}, {"nick", speaker.name}, {"txt", text}});
    // Counted up before use, so the first line is number 1 and 0 means that nothing was said.
    appendEvent(chats_, object({{"lastChatId", ++lastChatId_}, {"lastChat", line}}));
}

void RoomTalk::emote(const Player& sender, int seat, int emoji)
{
    const Json::Value face = object({{"uid", sender.id}, {"sid", seat}, {"eid", emoji}});
    appendEvent(emoji_, object({{"lastEmotVer", ++lastEmojiId_}, {"lastEmot", face}}));
}

Json::Value RoomTalk::toJson(bool withEvents) const
{
    Json::Value event = object({{"lastchatid", lastChatId_}, {"lastemotver", lastEmojiId_}});
    if (withEvents) {
        event["lastchats"] = chats_;
        event["lastemots"] = emoji_;
    }
    return event;
}

} // namespace server
