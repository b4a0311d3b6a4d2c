/*
 * Takes a game from its loading screen to its start. Pictures and player data load side by side,
 * and whichever is ready last triggers the request for the reel strips. Good strips are stored in
 * the shared DataCenter, and the game opens after a short delay. Once the player turns back,
 * answers that still arrive no longer lead on to the next step.
 */
#include "lobby/PreGameLoading.h"

#include "core/DataCenter.h"
#include "core/Util.h"
#include "net/JsonReader.h"
#include "resources/ResManager.h"
#include "ui/ZLWaitingDialog.h"

using namespace engine;

namespace {

bool isPlayable(const DataCenter::Columns& columns)
{
    constexpr std::size_t kReels = 5;
    // Five filled strips pass and so do six, but one empty strip among them fails the whole set.
    return columns.size() >= kReels && std::ranges::none_of(columns, [](const auto& strip) { return strip.empty(); });
}

} // namespace

void PreGameLoading::loadImages(const std::vector<std::string>& paths)
{
    // The whole batch is counted before its first picture is requested, so the count covers
    // pictures that have not been started yet.
    addLoadCount(static_cast<int>(paths.size()));
    for (const auto& path : paths)
        addImageAsync(path);
}

void PreGameLoading::loadPackImages(const std::vector<std::string>& names)
{
    for (const auto& name : names)
        loadImages({ResManager::getResPath(name)});
}

void PreGameLoading::loadMachine(const std::vector<std::string>& packImages)
{
    LoadingScreen::loadResource();
    loadPackImages(packImages);
    retrivePlayerInfo(getGameID());
}

void PreGameLoading::retrivePlayerInfo(int gameId)
{
    // A report that the last start could not send again is settled before this game can make another: only one is
    // kept, and the next would take its place.
    if (!dataCenter().submitSpinData.empty()) {
        Util::respin({this, [this, gameId](const HttpResponse& response) { onPendingSpin(response, gameId); }});
        // The chain goes on in onPendingSpin, which asks for the player's data itself.
        return;
    }
    Util::playerInfo(gameId, {this, &PreGameLoading::onPlayerInfo});
}

void PreGameLoading::onPendingSpin(const HttpResponse& response, int gameId)
{
    // This comes before the check for leaving, so that the result of the earlier spin is kept even
    // if the player has turned back meanwhile.
    if (response.succeeded && Util::updateForSpin(response.body))
        dataCenter().saveData();
    if (isLeaving())
        return;
    // Without an answer to the old report the loading stops here, and the player's data is not
    // requested.
    if (!response.succeeded) {
        ZLWaitingDialog::showNetErrorOn(this);
        return;
    }
    Util::playerInfo(gameId, {this, &PreGameLoading::onPlayerInfo});
}

void PreGameLoading::onPlayerInfo(const HttpResponse& response)
{
    if (isLeaving())
        return;
    if (!response.succeeded) {
        ZLWaitingDialog::showNetErrorOn(this);
        return;
    }
    Util::updateForPlayerinfo(response.body);
    dataReady = true;
    // If pictures are still loading, onImagesLoaded finds dataReady set and makes this call
    // instead.
    if (loadCount == 0)
        getSlotsConfigure();
}

void PreGameLoading::onImagesLoaded()
{
    if (dataReady && !isLeaving())
        getSlotsConfigure();
}

void PreGameLoading::turnBack()
{
    leaving_ = true;
    // Stops the delayed call that finishSoon may have started; the flag alone would not, since it
    // is checked before the delay and not after it.
    stopAllActions();
}

void PreGameLoading::getSlotsConfigure()
{
    Util::slotsConfigureInfo(getGameID(), {this, [this](const HttpResponse& response) {
                                               if (!isLeaving())
                                                   onGetSlotsConfigure(response);
                                           }});
}

void PreGameLoading::onGetSlotsConfigure(const HttpResponse& response)
{
    if (readColumns(response))
        finishSoon();
}

bool PreGameLoading::readColumns(const HttpResponse& response)
{
    const auto answer = response.succeeded ? JsonReader::parse(response.body) : JsonReader();
    const DataCenter::Columns normal = answer["normal_columns"];
    // The free spin strips start as a copy of the normal ones, for the answer to replace if it has
    // its own.
    DataCenter::Columns free = normal;
    answer["free_spin_columns"].readInto(free);
    // The order matters: isPlayableOn is asked only about strips that already have five filled
    // columns. Nothing is stored before all the checks pass, so a refused answer leaves the strips
    // in DataCenter as they were.
    if (!isPlayable(normal) || !isPlayable(free) || !isPlayableOn(normal, free)) {
        ZLWaitingDialog::showNetErrorOn(this);
        return false;
    }
    dataCenter().normal_columns = normal;
    dataCenter().free_spin_columns = free;
    return true;
}

// By default any strips that passed the basic check will do; a machine with further needs
// overrides this.
bool PreGameLoading::isPlayableOn(const DataCenter::Columns&, const DataCenter::Columns&) const
{
    return true;
}

void PreGameLoading::finishSoon()
{
    if (!isLeaving())
        after(0.5f, &PreGameLoading::onLoadFinish);
}

void PreGameLoading::toMainScene()
{
    Util::toMain();
}
