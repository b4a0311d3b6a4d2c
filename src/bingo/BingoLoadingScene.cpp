/*
 * Waits for two things that may finish in either order, the resources and the server's answer
 * about the room, and opens the card shop when both are there. Whichever of onLoadFinish and
 * dealAPIFinished comes last does the opening. A refusal or a failed request shows an error box
 * that leads to the lobby instead.
 */
#include "bingo/BingoLoadingScene.h"

#include "bingo/BingoBuyCardScene.h"
#include "bingo/BingoParsers.h"
#include "bingo/BingoRequests.h"
#include "core/Util.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "rooms/RoomErrorDialog.h"

using namespace engine;

void BingoLoadingScene::loadResource()
{
    audio::stopMusic(true);
    sendRequest(BingoGetRoomBaseInfoAPI::create(this));
    getSlotsConfigure();
}

void BingoLoadingScene::onLoadFinish()
{
    resourcesReady = true;
    openShopWhenReady("resouce ready, waiting for quick join return...");
}

void BingoLoadingScene::dealAPIFinished(SocialSlotsRequest* request)
{
    const auto* room = parsed<EgyptGetRoomBaseInfoParser>(static_cast<BingoBaseAPI*>(request)->answerText);
    // Returns before answerReady is set, so resources that finish later cannot open the shop
    // behind the error box.
    if (room->refused) {
        dealAPIFailed(request);
        return;
    }
    answerReady = true;
    // Must be stored before the call below, which may build the shop from it at once.
    bingoData().cardsOnSale = room->cardsOnSale;
    openShopWhenReady("quick join ready, waiting for resouce async loding return...");
}

void BingoLoadingScene::openShopWhenReady(const char* waitingNote)
{
    if (!resourcesReady || !answerReady)
        logLine("%s", waitingNote);
    else if (!isLeaving())
        Util::replaceScene(BingoBuyCardScene::scene(theme_, bingoData().cardsOnSale));
}

void BingoLoadingScene::dealAPIFailed(SocialSlotsRequest*)
{
    logLine("join in room fail");
    showErrorView(kUnreachableText);
}

void BingoLoadingScene::showErrorView(const std::string& text)
{
    RoomErrorDialog::showOn(this, {.text = text, .onLobby = menuSocialLobby});
}

void BingoLoadingScene::menuSocialLobby()
{
    Util::stopBackMusic();
    Util::toSocailBingo();
}

void BingoLoadingScene::toMainScene()
{
    stopAllActions();
    // The request was made with this scene as its receiver, so it is cancelled before the scene is
    // left.
    cancelAllNetworkRequest();
    menuSocialLobby();
}
