/*
 * Shows an event picture fetched over HTTP and turns a tap on it into a jump elsewhere. `init`
 * stores the picture's address and puts up the loading sign; `show` starts the request, whose
 * outcome comes back through `requestFinished` or `requestFailed`. `imageRequest` holds the
 * download under way and is empty otherwise, so that `cancelDownload` can run at any time. The
 * tap's target comes separately through `setUrl`.
 */
#include "lobby/BigEventDlg.h"

#include "core/DataCenter.h"
#include "core/PlatformAPI.h"
#include "core/Util.h"
#include "engine/Director.h"
#include "engine/TextureCache.h"
#include "lobby/ZLPayDialog.h"
#include "resources/ResManager.h"
#include "ui/PopupPanel.h"

#include <charconv>

using namespace engine;

namespace {

constexpr int kHttpOk = 200;

bool isInstalled(int gameId)
{
    // Machine 1 counts as installed without a look at its pack, while 0 and negative ids do not.
    if (gameId <= 1)
        return gameId == 1;
    const auto& games = dataCenter().games;
    const auto game = games.find(gameId);
    return game != games.end() &&
           ResManager::getInstance()->haveRes(packOfGame(gameId), game->second.zip_url, game->second.zip_version);
}

/// `path` is "classic/" and a game id.
void enterMachine(std::string_view path)
{
    const auto parts = Util::split(path, "/", false);
    if (parts.size() != 2 || parts[0] != "classic")
        return;
    int gameId = 0;
    // Text that is not a number leaves `gameId` at 0, which `isInstalled` turns down.
    std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), gameId);
    if (isInstalled(gameId))
        Util::gotoGame(gameId);
}

void follow(const std::string& link)
{
    constexpr std::size_t kPathStart = std::string_view("slots://").size();
    if (link.starts_with("http:")) {
        // Has to come before the browser opens, so that the running scene survives the trip out of
        // the app.
        Util::backSceneNoExit();
        PlatformAPI::openURL(link);
    } else if (link.starts_with("slots:") && link.size() > kPathStart) {
        enterMachine(std::string_view(link).substr(kPathStart));
    } else if (link.starts_with("payment:")) {
        ZLPayDialog::openOn(Director::get().runningScene());
    }
}

} // namespace

BigEventDlg* BigEventDlg::create(const std::string& type, const std::string& imageUrl)
{
    return make<BigEventDlg>(type, imageUrl);
}

BigEventDlg::~BigEventDlg()
{
    cancelDownload();
}

bool BigEventDlg::init(const std::string& /*type*/, const std::string& url)
{
    imageUrl = url;
    auto* background = PopupPanel::addTo(this);
    background->addTitle("BIG EVENT");
    background->addCloseButton({this, &BigEventDlg::dismissAndRemove});
    showLoading();
    return true;
}

void BigEventDlg::show()
{
    CCLayerDialog::show();
    cancelDownload();
    imageRequest = ZLHTTPRequest::createWithUrl(this, imageUrl);
    imageRequest->start();
}

void BigEventDlg::onExit()
{
    CCLayerDialog::onExit();
    cancelDownload();
}

void BigEventDlg::cancelDownload()
{
    // The member is emptied before the cancel, and the local reference keeps the request alive
    // until the call returns. A second call, as from the destructor after `onExit`, finds nothing
    // to do.
    if (const auto request = std::exchange(imageRequest, nullptr))
        request->cancel();
}

void BigEventDlg::requestFinished(ZLHTTPRequest* request)
{
    // The response is read before `imageRequest` is reset below, as that may drop the last
    // reference to the request. A status other than 200 and bytes that give no texture both end in
    // `requestFailed`.
    Texture* texture = request->getResponseCode() == kHttpOk
                           ? TextureCache::get().loadBytes("big_event.png", request->getResponseString())
                           : nullptr;
    if (!texture)
        return requestFailed(request);

    imageRequest.reset();
    hideLoading();
    auto* picture = Sprite::create(texture);
    auto* button = SpriteMenuItem::create(picture, picture, {this, &BigEventDlg::eventClick});
    button->setPosition(windowCenter() - Vec2(0, 20));
    addMenuItem(button);
}

void BigEventDlg::requestFailed(ZLHTTPRequest*)
{
    imageRequest.reset();
    dismissAndRemove();
}

void BigEventDlg::eventClick()
{
    // The link is a member, so it is followed before the dialog is removed. One that matches no
    // known form just closes the popup.
    follow(link);
    dismissAndRemove();
}
