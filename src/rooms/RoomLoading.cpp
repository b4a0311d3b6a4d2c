/*
 * Opens a room once two independent events have happened, the loading of its pictures and the
 * answer to the quick join. Each handler sets its own flag and looks at the other's, so whichever
 * comes second calls `openRoom`. A failed join shows an error box instead, whose button leads to
 * the lobby.
 */
#include "rooms/RoomLoading.h"

#include "core/Util.h"
#include "engine/Log.h"
#include "rooms/RoomErrorDialog.h"

void RoomLoading::join(SocialSlotsRequest* quickJoin, const std::vector<std::string>& pictures)
{
    if (isLeaving())
        return;
    Util::stopBackMusic();
    // Cleared before the request and the loading start, so that an early result is not wiped out.
    resourcesReady = joinReady = false;
    dataReady = true; // a room needs none of a machine's player data
    sendRequest(quickJoin);
    for (const std::string& picture : pictures) {
        if (picture.starts_with("ui/"))
            loadImages({picture});
        else
            loadPackImages({picture});
    }
}

void RoomLoading::onLoadFinish()
{
    resourcesReady = true;
    if (joinReady)
        openRoom();
    else
        engine::logLine("resouce ready, waiting for quick join return...");
}

void RoomLoading::dealAPIFinished(SocialSlotsRequest* request)
{
    // An answer that comes while the scene is being left must not open a room.
    if (request->getAPIName() != "quickjoin" || isLeaving())
        return;
    joinReady = true;
    if (resourcesReady)
        openRoom();
    else
        engine::logLine("quick join ready, waiting for resouce async loding return...");
}

void RoomLoading::dealAPIFailed(SocialSlotsRequest* request)
{
    if (request->getAPIName() != "quickjoin")
        return;
    engine::logLine("join in room fail");
    showErrorView(kUnreachableText);
}

void RoomLoading::showErrorView(const std::string& text)
{
    RoomErrorDialog::showOn(this, {.text = text, .onLobby = menuSocialLobby, .fontFile = errorFontFile});
}

void RoomLoading::menuSocialLobby()
{
    Util::stopBackMusic();
    Util::toSocailMain();
}

void RoomLoading::toMainScene()
{
    // Pending actions and requests are stopped before the lobby is called up.
    stopAllActions();
    cancelAllNetworkRequest();
    menuSocialLobby();
}
