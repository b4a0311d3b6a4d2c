/*
 * Connects the game with the services of the device and books what they bring back. Requests go
 * out through the wrappers in JavaCalls.h. Purchases return either as new totals, from which the
 * gains are worked out and posted as "PAYMENT", or as a product index, whose grant is added and
 * told to the payment observer. These paths also store the mark of a paying player, which silences
 * showAppLovin. The device's id, its folders and the observer waiting for a picture live in one
 * singleton.
 */
#include "core/PlatformAPI.h"

#include "app/JavaCalls.h"
#include "core/DataCenter.h"
#include "core/Singleton.h"
#include "core/Util.h"
#include "engine/Files.h"
#include "engine/Java.h"
#include "engine/Log.h"
#include "engine/MessageBox.h"
#include "engine/Notifications.h"
#include "engine/Settings.h"
#include "net/AnswerStamp.h"
#include "net/JsonReader.h"

#include <json/value.h>

using engine::JavaString;
namespace settings = engine::settings;

namespace {

constexpr char kIsPayUserKey[] = "is_pay_user";
constexpr char kSpinCountKey[] = "classic_slots_spin_count";
constexpr int kPicturePicked = 1;
// Counts the whole order, with both ids and the separator between them.
constexpr std::size_t kLongestPurchaseText = 499;

// What paymentFinish adds for a product index. A row brings coins or gems: index 3 gives 16500
// coins, index 33 gives 130 gems.
struct Grant {
    int index;
    std::int64_t coins;
    std::int64_t gems;
};

// clang-format off
constexpr Grant kGrants[] = {
    {1, 2500, 0}, {2, 7400, 0}, {3, 16500, 0}, {4, 40000, 0}, {5, 125000, 0}, {6, 300000, 0},
    {11, 0, 30},  {22, 0, 60},  {33, 0, 130},  {44, 0, 320},  {55, 0, 1000},  {66, 0, 2400},
};
// clang-format on

/// What is remembered of the device during one run.
struct Device : Singleton<Device> {
    std::string id;
    std::string m_extpath;
    std::string m_avatarpath;
    // Not owned. It is set while a picture is awaited and null otherwise.
    PickImageObserver* pickerObserver = nullptr;
};

void callWithText(void (*method)(jstring), const std::string& text)
{
    // The temporary JavaString lives until the end of this statement, so its reference stays valid
    // for the whole call.
    method(JavaString(text).get());
}

// Asks Java only while the folder is empty, and keeps the answer in the caller's string. "NONE" is
// replaced by the game's own writable folder, and that is kept too, so later calls return it
// directly. An empty answer is not remembered: the next call asks again.
const std::string& rememberedFolder(std::string& folder, jstring (*askJava)())
{
    if (folder.empty())
        folder = JavaString(askJava()).utf8();
    if (folder == "NONE")
        folder = engine::files::writablePath();
    return folder;
}

void announcePurchase()
{
    engine::showMessageBox("Purchase Success", "Purchase");
}

ZLPayData* takeOverTotals(std::int64_t credits, std::int64_t gems, std::int64_t tickets)
{
    // A total that a newer answer has told already holds what the purchase brought, and a difference with it would be
    // a gain of nothing the player bought: such a gain is none.
    DataCenter& player = dataCenter();
    auto* gains = engine::make<ZLPayData>();
    if (player.takes(DataCenter::Total::Coins)) {
        // The gain has to be taken before the total is overwritten. With 5000 coins held and 7500
        // reported it is 2500; after setCoin the difference would be 0.
        gains->coinGain = static_cast<int>(credits - player.getCoin());
        player.setCoin(credits);
    }
    if (player.takes(DataCenter::Total::Gems)) {
        gains->gemGain = static_cast<int>(gems - player.getGem());
        player.setGem(gems);
    }
    if (player.takes(DataCenter::Total::Tickets)) {
        gains->ticketGain = static_cast<int>(tickets - player.tickets);
        player.tickets = static_cast<int>(tickets);
    }
    return gains;
}

void markAsPayingPlayer()
{
    settings::setBool(kIsPayUserKey, true);
    // Written out at once, so that the mark survives if the game is ended right after the
    // purchase.
    settings::flush();
}

} // namespace

MPaymentObserver::~MPaymentObserver()
{
    stopObservingPayments();
}

void MPaymentObserver::stopObservingPayments()
{
    // Only the observer's own registration is withdrawn. If another has taken its place meanwhile,
    // that one stays.
    if (PlatformAPI::m_pObserver == this)
        PlatformAPI::m_pObserver = nullptr;
}

// Without this, a picture that arrives after the observer is gone would be reported to a dead
// object.
PickImageObserver::~PickImageObserver()
{
    if (auto& observer = Device::getInstance()->pickerObserver; observer == this)
        observer = nullptr;
}

std::string PlatformAPI::getUUID()
{
    std::string& id = Device::getInstance()->id;
    if (id.empty())
        id = JavaString(javaGetMgetUUID()).utf8();
    return id;
}

// Unlike the id from getUUID, this is not remembered; each call asks Java.
std::string PlatformAPI::getKey()
{
    return JavaString(javaGetMgetImei()).utf8();
}

std::string PlatformAPI::getExtpath()
{
    return rememberedFolder(Device::getInstance()->m_extpath, javaGetMgetExtPath);
}

std::string PlatformAPI::getAvatarDir()
{
    return rememberedFolder(Device::getInstance()->m_avatarpath, javaGetMgetAvatarPath);
}

void PlatformAPI::emptyDir(const std::string& path)
{
    callWithText(javaSetMemptyDir, path);
}

void PlatformAPI::getEmails()
{
    const std::string text = JavaString(javaGetMgetEmails()).modifiedUtf8();
    const auto accounts = JsonReader::parse(text);
    // An empty text, or JSON that is something other than a list, leaves the addresses known so
    // far untouched.
    if (!text.empty() && (accounts.isArray() || !accounts.exists()))
        dataCenter().emails = accounts.map([](const JsonReader& account) { return account["address"].asString(); });
}

void PlatformAPI::buyItem(const std::string& productId, const std::string& playerId)
{
    // A shortened order would name another product or another player, so one that does not fit is not sent.
    const std::string order = productId + "||" + playerId;
    // With a player id of 10 characters, the product id may have up to 487: 499 less 10 and less 2
    // for the separator.
    if (order.size() > kLongestPurchaseText)
        return engine::logLine("no product has an id of %zu characters", productId.size());
    callWithText(javaSetMbuyItem, order);
}

void PlatformAPI::buyIAP(int index)
{
    javaSetMbuyProduct(index);
}

// The arguments are the player's new totals, not amounts to add.
void PlatformAPI::googlePayFinish(std::int64_t credits, std::int64_t gems, std::int64_t tickets)
{
    announcePurchase();
    engine::postNotification("PAYMENT", takeOverTotals(credits, gems, tickets));
    markAsPayingPlayer();
}

// Like googlePayFinish, but from the server's answer, where totals may be missing. An answer
// without a single number among the three changes nothing and shows no message.
void PlatformAPI::googlePayFinish2(const std::string& json)
{
    // The store's check, which the Java part forwards whole.
    const AnswerStamp::Handling handling(json);
    const auto answer = JsonReader::parse(json);
    const JsonReader credits = answer["newCredits"];
    const JsonReader gems = answer["newGems"];
    const JsonReader tickets = answer["newTickets"];
    if (!credits.isNumber() && !gems.isNumber() && !tickets.isNumber())
        return;

    const DataCenter& player = dataCenter();
    // A total missing from the answer falls back to the present one, so its gain comes out as 0
    // and the value stays.
    ZLPayData* gains = takeOverTotals(credits.asInt64(player.getCoin()), gems.asInt64(player.getGem()),
                                      tickets.asInt64(player.tickets));
    announcePurchase();
    engine::postNotification("PAYMENT", gains);
    markAsPayingPlayer();
}

void PlatformAPI::paymentFinish(int index)
{
    const auto* grant = std::ranges::find(kGrants, index, &Grant::index);
    if (grant != std::end(kGrants)) {
        dataCenter().addGem(grant->gems); // first, so that the save which comes with the coins holds them too
        dataCenter().addCoin(grant->coins);
    }
    // Told after the grant is booked, so the observer already sees the new balance.
    if (m_pObserver)
        m_pObserver->onBuyItemSuccess(index);
    markAsPayingPlayer();
}

void PlatformAPI::freeCoinsFinish(int coins)
{
    dataCenter().addCoin(coins);
    if (m_pObserver)
        m_pObserver->onFreeCoinsFinish(coins);
}

void PlatformAPI::iosPayFinish(const std::string& receipt)
{
    Util::verifyIosPay(receipt);
}

void PlatformAPI::initTapjoy()
{
    javaVoidMinitTapjoy();
}

void PlatformAPI::initAppflood()
{
    javaVoidMinitAppflood();
}

void PlatformAPI::initFyber()
{
    javaVoidMinitFyber();
}

void PlatformAPI::initAppLovin()
{
    javaVoidMinitAppLovin();
}

void PlatformAPI::showTapjoy()
{
    javaVoidMshowTapjoy();
}

void PlatformAPI::showFyber()
{
    javaVoidMshowFayber();
}

// Called once for each spin. A paying player returns before the count, so the stored number stands
// still from the purchase on.
void PlatformAPI::showAppLovin()
{
    if (settings::getBool(kIsPayUserKey))
        return;
    const int spins = settings::getInt(kSpinCountKey) + 1;
    settings::setInt(kSpinCountKey, spins);

    const DataCenter& player = dataCenter();
    // With applovin_spin at 5, the spins 5, 10 and 15 show an ad. The test for a value above zero
    // has to come before the remainder, since dividing by zero is undefined.
    if (player.show_applovin && player.applovin_spin > 0 && spins % player.applovin_spin == 0)
        javaVoidMshowAppLovin();
}

void PlatformAPI::eventLog(const std::string& name)
{
    callWithText(javaSetMumenOnEvent, name);
}

void PlatformAPI::logError(const std::string& text)
{
    callWithText(javaSetMlogError, text);
}

void PlatformAPI::bonusNotify(int seconds)
{
    if (dataCenter().isNotify())
        javaSetMbonusNotify(seconds);
}

void PlatformAPI::showRateDlg(int kind)
{
    javaSetMshowRateDlg(kind);
}

// Prefers the address that the server supplied; without one, Java decides by itself where the
// update is found.
void PlatformAPI::showUpdate()
{
    if (const std::string& url = dataCenter().update_url; !url.empty())
        callWithText(javaSetMupdateUrl, url);
    else
        javaVoidMupdateMe();
}

void PlatformAPI::openURL(const std::string& url)
{
    callWithText(javaSetMopenURL, url);
}

void PlatformAPI::feedback()
{
    javaVoidMfeedback();
}

void PlatformAPI::inviteFriend()
{
    javaVoidMinviteFriend();
}

void PlatformAPI::sendInviteCodeEmail(const std::string& code, const std::vector<std::string>& emails)
{
    Json::Value invitation;
    invitation["code"] = code;
    invitation["emails"] = Json::arrayValue;
    for (const std::string& address : emails)
        invitation["emails"].append(address);

    // Has to come before the call to Java, because inviting opens another activity and that would
    // end a running game.
    Util::backSceneNoExit();
    callWithText(javaSetMinviteFriendsForCode, compactJson(invitation));
}

// A second call replaces the observer of the first, which then hears nothing more.
void PlatformAPI::openGallary(PickImageObserver* observer)
{
    Device::getInstance()->pickerObserver = observer;
    javaVoidMshowUploadAvatar();
}

void PlatformAPI::uplodAvatar(int code, const std::string& path)
{
    // Taken out before it is told, so one request gets one answer, and an observer that opens the
    // gallery again from its callback keeps its new registration.
    PickImageObserver* observer = std::exchange(Device::getInstance()->pickerObserver, nullptr);
    if (observer && code == kPicturePicked)
        observer->onPickImageSuccess(path);
    else if (observer)
        observer->onPickImageFail(code);
}

void PlatformAPI::uploadAvatrFinish()
{
    javaVoidMuploadAvatarFinish();
}

void PlatformAPI::autoRemoveAvatars()
{
    javaVoidMremoveAvatars();
}
