/*
 * Asks the circus server for the player's board, keeps the answer, and opens the machine's scene
 * with it once loading finishes; a failed request offers only the way back to the lobby.
 */
#include "circus/CircusLoading.h"

#include "circus/CircusBoard.h"
#include "circus/CircusSlotsScene.h"
#include "ui/ZLWaitingDialog.h"

CircusLoading::CircusLoading()
    : MachineLoading(circus::kGameId, {"circus/bg.png", "circus/free_bg.png", "circus/circus.png"})
{}

void CircusLoading::getSlotsConfigure()
{
    historyRequest = CircusAPI::createGetHistoryAPI(this);
    sendRequest(historyRequest);
}

void CircusLoading::dealAPIFinished(SocialSlotsRequest* request)
{
    if (request != historyRequest)
        return;
    // Kept until onLoadFinish() builds the scene from it, which needs the boards but not the
    // request.
    results = std::exchange(historyRequest, nullptr)->data;
    finishSoon();
}

void CircusLoading::dealAPIFailed(SocialSlotsRequest*)
{
    historyRequest = nullptr;
    if (!isLeaving())
        ZLWaitingDialog::showNetErrorOn(this)->setOkFunc([this] { back2Lobby(); });
}

void CircusLoading::onLoadFinish()
{
    Util::replaceScene(CircusSlotsScene::scene(results));
}
