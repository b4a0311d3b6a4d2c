#pragma once

#include "core/Singleton.h"
#include "rooms/RoomRecords.h"

#include <map>

/// What every kind of slot room knows of the visit in progress: the room, its players and the talk so far. The first
/// request creates it and the room's lobby button deletes it.
class SocialSlotsDataCenter : public Singleton<SocialSlotsDataCenter> {
public:
    static void destoryInstance() { destroyInstance(); }

    /// The room types by game group. They outlast a visit and go only when the game ends.
    using RoomTypeCache = std::map<std::string, std::vector<SocialRoomType>>;
    static RoomTypeCache& g_cRoomTypeCache() { return engine::service<RoomTypeCache>(); }

    std::vector<Message> chatHistory; ///< oldest first
    int lastChatId = 0;               ///< the newest chat event already taken in
    int lastEmotVer = 0;
    SocialUser myUser;
    std::vector<SocialUser> users; ///< as last seated, the own player included
    int roomId = 0;
};

/// Short for `*SocialSlotsDataCenter::getInstance()`.
inline SocialSlotsDataCenter& roomState()
{
    return *SocialSlotsDataCenter::getInstance();
}
