/*
 * Polls for server notices through the scripts and shows them as popups. A request only runs a
 * script; the reply comes back later as a notification, which may also set a new pace. The pace is
 * shared by all layers, so changing scenes does not bring the next request forward.
 */
#include "lobby/ZLAlertLayer.h"

#include "core/Singleton.h"
#include "core/Util.h"
#include "engine/Lua.h"
#include "engine/Values.h"
#include "lobby/BigEventDlg.h"
#include "net/JsonReader.h"
#include "ui/MessageDialogs.h"

using namespace engine;

namespace {

/// The pace of the requests, which outlasts each layer. Times are seconds on the server's clock.
struct AlertPace : Singleton<AlertPace> {
    // Used until a reply brings an integer "poll".
    int poll = 5;
    int lastTime = 0;   ///< of the last request
    int updateTime = 0; ///< of the last reply
};

CCLayerDialog* createEvent(const JsonReader& alert)
{
    auto* event = BigEventDlg::create(alert["type"].asString(), alert["image"].asString());
    event->setUrl(alert["url"].asString());
    return event;
}

CCLayerDialog* createMessage(const JsonReader& alert)
{
    auto* box = ZLConfirmDlg::create();
    box->setTitle(alert["title"].asString());
    box->setContent(alert["text"].asString());
    box->setOkString("OK");
    box->onlyShowOk();
    // Without an integer duration the box keeps its own setting.
    if (alert["duration"].isInt())
        box->setDuration(alert["duration"]);
    return box;
}

/// An alert takes every touch, so it must not lie under a popup that was opened beside the layer, such as the offer.
Node* frontOf(Node* layer)
{
    // Only visible popups directly under the layer's parent count. With none of them, or with no
    // parent, the alert opens on the layer itself.
    const auto isPopup = [](Node* node) { return node->isVisible() && dynamic_cast<CCLayerDialog*>(node); };
    Node* scene = layer->parent();
    return scene && std::ranges::any_of(scene->children(), isPopup) ? scene : layer;
}

} // namespace

void ZLAlertLayer::onEnter()
{
    observer_.observe("ALERTS_UPDATE", this, &ZLAlertLayer::onAlertsUpdate);
}

void ZLAlertLayer::onExit()
{
    observer_.stopAll();
    unscheduleAll();
}

void ZLAlertLayer::getAlert()
{
    // The time is noted when asking, so that a slow reply does not cause a new request at each
    // check.
    AlertPace::getInstance()->lastTime = Util::timeNow();
    Lua::get().runString("GameAPI.getAlerts()");
}

void ZLAlertLayer::intervalGetAlert()
{
    const AlertPace& pace = *AlertPace::getInstance();
    // The wait runs from the later of the two times and must be exceeded. With a poll of 5, a
    // request at 100 and a reply at 102, the next request goes out at 108, not at 107.
    if (Util::timeNow() - std::max(pace.lastTime, pace.updateTime) > pace.poll)
        getAlert();
}

void ZLAlertLayer::onAlertsUpdate(Object* reply)
{
    AlertPace& pace = *AlertPace::getInstance();
    // Noted before the reply is examined, so an unreadable one also delays the next request.
    pace.updateTime = Util::timeNow();

    const auto* text = dynamic_cast<StringObject*>(reply);
    const auto answer = text ? JsonReader::parse(text->value()) : JsonReader();
    if (!answer.ok())
        return;
    if (answer["poll"].isInt())
        pace.poll = answer["poll"];
    // Just the first alert of a reply is shown; the rest are ignored.
    showAlert(answer["data"][0]);
}

void ZLAlertLayer::showAlert(const JsonReader& alert)
{
    // An alert of any other type opens nothing.
    if (alert["type"] == "image")
        CCLayerDialog::open(frontOf(this), createEvent(alert));
    else if (alert["type"] == "message")
        CCLayerDialog::open(frontOf(this), createMessage(alert));
}

void ZLAlertLayer::showLoading()
{
    // Repeated calls share one overlay, so a single hideLoading is enough to remove it.
    if (!alertLoading)
        alertLoading = CCLayerDialog::addLoadingOverlay(this);
}

void ZLAlertLayer::hideLoading()
{
    // The reference is cleared before the overlay goes, so a second call does nothing.
    if (CCLayerDialog* overlay = std::exchange(alertLoading, {}))
        overlay->removeFromParent();
}
