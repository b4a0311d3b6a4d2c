/*
 * Runs what the slot rooms share, from seating the players to leaving, around the answers to
 * polls. A game must create the panel, the seats and the emoji layer through the create methods
 * before anything here reports to them. In `dealAPIFinished` a status spreads its emoji, chat and
 * players over panel and seats, while a join clears away the signs of trouble; `dealAPIFailed`
 * picks a dialog and decides whether to poll again. When the frame seats the players itself, the
 * list in `SocialSlotsDataCenter` is what the next status is compared with. Rejoining leads from
 * the error dialog through `menuReconnect` to the game's own request.
 */
#include "rooms/SocialSlotsUIFrame.h"

#include "core/DataCenter.h"
#include "core/HotSoundUtil.h"
#include "core/Util.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "lobby/ZLPayDialog.h"
#include "lobby/social/PersonalDlg.h"
#include "rooms/DroppedCoin.h"
#include "rooms/RoomErrorDialog.h"
#include "rooms/RoomLayout.h"
#include "rooms/RoomRequests.h"
#include "rooms/SocialSlotsDataCenter.h"
#include "rooms/StatusPoll.h"
#include "ui/Layout.h"

using namespace engine;

namespace {

// A greater number lies further in front, so trouble at 101 covers even an open chat at 100.
constexpr int kSeatsZ = 10;
constexpr int kPanelZ = 11;
constexpr int kCoinsZ = 12;
constexpr int kEmojiZ = 14;
constexpr int kIdleWarningZ = 14;
constexpr int kProfileZ = 29;
constexpr int kShopZ = 30;
constexpr int kChatZ = 100;
constexpr int kTroubleZ = 101;

// The frame keeps no pointers to these children and finds them again by tag, so the numbers must
// differ from each other.
constexpr int kChatTag = 1001;
constexpr int kIdleWarningTag = 1111;
constexpr int kLoadingViewTag = 1114;
constexpr int kProfileTag = 1115;

constexpr int kSpinPatience = 20;
constexpr int kShortestSpin = 2;
constexpr int kMostCoins = 30;

/// Where the lobby's dialogs go, which centre themselves in the window.
Vec2 dialogCorner()
{
    return {12 - sideMargin(), 0};
}

} // namespace

bool SocialSlotsUIFrame::init()
{
    loadSheet("ui/images/bottom_bar.plist");
    loadSheet(kSocialSheet);
    observer_.observe("PAYMENT", this, &SocialSlotsUIFrame::onPayment);
    observer_.observe("PAYMENT_FAILED", this, &SocialSlotsUIFrame::onPaymentFailed);
    return true;
}

void SocialSlotsUIFrame::onExit()
{
    if (auto* chat = childByTag<ChatLayer>(kChatTag))
        chat->menuCancel();
    removeChildByTag(kProfileTag);
    observer_.stopAll();
    cancelAllNetworkRequest();
}

void SocialSlotsUIFrame::createMenuPanelLayer(MenuPanelLayerDelegate* delegate)
{
    menuPanelLayer = add(MenuPanelLayer::create(), kPanelZ);
    menuPanelLayer->setDelegate(delegate);
    menuPanelLayer->setMenuItemsEnable(false);
}

void SocialSlotsUIFrame::createPersonsLayer()
{
    personsLayer = add(PersonsLayer::create(this), kSeatsZ);
}

void SocialSlotsUIFrame::createEmojLayer()
{
    emojLayer = add(EmojLayer::create(this), kEmojiZ);
}

void SocialSlotsUIFrame::showStanding(std::int64_t chips, int level, std::int64_t experience, std::int64_t levelLimit)
{
    menuPanelLayer->updateChips(std::to_string(chips));
    menuPanelLayer->updateLevel(std::to_string(level));
    menuPanelLayer->updateLevelProgress(levelProgress(experience, levelLimit));
}

void SocialSlotsUIFrame::showOwnStanding()
{
    const DataCenter& player = dataCenter();
    showStanding(player.getCoin(), player.level, player.experience, player.level_max_xp);
}

void SocialSlotsUIFrame::showTotalBet(int betPerLine)
{
    // Widened before the multiplication, so that a large bet times the line count cannot overflow
    // an int.
    menuPanelLayer->updateTotalBet(std::to_string(std::int64_t{betPerLine} * kRoomLineCount));
}

void SocialSlotsUIFrame::onTapLobby()
{
    // The scene runs on through the cross-fade, and nothing in it may bring the room's state back to life.
    stopEverything();
    cancelAllNetworkRequest();
    observer_.stopAll();

    LeaveAPI::create()->start();
    Util::stopBackMusic();
    Util::toSocailMain();
    // Comes last, so that the leave request is built while the room's state still exists.
    SocialSlotsDataCenter::destoryInstance();
}

// ---- Answers -------------------------------------------------------------------------------------------------------

void SocialSlotsUIFrame::getStatus(float milliseconds)
{
    // The request is built when the wait ends, not when the poll is scheduled, so it starts from
    // the room's state at that moment.
    schedulePoll(this, milliseconds, [this] { sendRequest(createStatusRequest()); });
}

// A spin that was accepted matches neither branch: its result comes with a status, so the watchdog
// has to run on.
void SocialSlotsUIFrame::dealAPIFinished(SocialSlotsRequest* request)
{
    if (auto* status = dynamic_cast<SocialSlotsStatusAPI*>(request)) {
        takeStatus(*status);
    } else if (auto* join = dynamic_cast<SocialSlotsQuickJoinAPI*>(request)) {
        closeErrorDlg();
        closeLoadingView();
        closeSpinMonitor();
        if (autoManageUser)
            initUsers(join->users);
    }
}

void SocialSlotsUIFrame::takeStatus(SocialSlotsStatusAPI& status)
{
    const PlayerId own = roomState().myUser.uid;
    // Fetching moves the cursor on, so each list is asked for just once per answer.
    for (const MessageEmoji& emoji : status.getEmojiData()) {
        if (emoji.uid.isSamePlayer(own))
            menuPanelLayer->showEmoji(emoji.eid);
        else
            personsLayer->onUserEmoji(emoji);
    }
    for (const Message& line : status.getChatData()) {
        // Scheduled rather than called, so that an open chat is reloaded from the history after
        // this loop and not within it.
        scheduleOnce(&SocialSlotsUIFrame::refreshChatView, 0);
        if (line.uid.isSamePlayer(own))
            menuPanelLayer->speak(line.txt);
        else
            personsLayer->onUserSpeak(line);
    }
    if (status.isIdleForLong())
        showTimeUpTips();
    if (autoManageUser)
        updateUsers(status.users);
}

// A status that fails with 3101 offers to rejoin and ends the polling; one with 500 offers only
// the lobby and ends it too; a code outside those two groups shows nothing and polls again.
// Requests of other names fail here without notice.
void SocialSlotsUIFrame::dealAPIFailed(SocialSlotsRequest* request)
{
    const std::string& name = request->getAPIName();
    if (name == "spin") {
        closeSpinMonitor();
        showRejoinDlg();
        // Follows the dialog, because a game's `onSpinLost` may count on its being up.
        onSpinLost();
    } else if (name == "quickjoin" || name == "reconnect") {
        showErrorDlg(kUnreachableText, nullptr);
    } else if (name == "status") {
        const int code = request->getErrorCode();
        // While a rejoin is under way, its answer decides what the player sees.
        if (!childByTag(kLoadingViewTag)) {
            if (isSeatLost(code))
                showRejoinDlg();
            else if (isServerFault(code))
                showErrorDlg(kUnreachableText, nullptr);
        }
        // Anything else may pass: a time-out, a lost connection, a gateway's page or a cut-off answer.
        if (!endsPolling(code))
            pollLater();
    }
}

// ---- Players -------------------------------------------------------------------------------------------------------

void SocialSlotsUIFrame::initAutoManageUser()
{
    // Seats the players that the room's state already holds, so unlike in `initUsers` there is
    // nothing to store.
    if (autoManageUser)
        seatAnew(roomState().users);
}

void SocialSlotsUIFrame::initUsers(const std::vector<SocialUser>& users)
{
    seatAnew(users);
    roomState().users = users;
}

void SocialSlotsUIFrame::updateUsers(const std::vector<SocialUser>& users)
{
    // Has to precede the assignment: `before` refers to the stored list itself, and the other
    // order would compare the new list with itself and find no change.
    reseat(roomState().users, users);
    roomState().users = users;
}

void SocialSlotsUIFrame::seatAnew(const std::vector<SocialUser>& users)
{
    personsLayer->clear();
    personsLayer->setSeatID(roomState().myUser.sid);
    // With an empty `before`, everyone but the own player counts as a newcomer.
    reseat({}, users);
}

// Leavers are handled first, so that a seat that changes hands is emptied before it is filled:
// when seat 2 passes from A to B, `onUserLeave` for A comes before `onUserJoin` for B.
void SocialSlotsUIFrame::reseat(const std::vector<SocialUser>& before, const std::vector<SocialUser>& now)
{
    for (const SocialUser& user : before) {
        if (containUser(user.uid, now))
            continue;
        // The own player has no seat on the screen; the one shown in its place is whoever holds the seventh.
        if (user.uid.isOwn())
            _onKickMyself();
        else
            personsLayer->onUserLeave(user.uid, user.sid);
    }
    for (const SocialUser& user : now) {
        if (user.uid.isOwn())
            continue;
        // For a newcomer there is no earlier record, and the first test below keeps this one from
        // being read.
        const SocialUser known = getUserByID(user.uid, before);
        if (!containUser(user.uid, before))
            personsLayer->onUserJoin(user);
        else if (user.actchip != known.actchip || user.commonData != known.commonData)
            personsLayer->onUserInfoUpdate(user);
    }
}

// With `updateUsers` this happens once per loss: the list stored afterwards lacks the own player,
// so the next comparison does not miss it again.
void SocialSlotsUIFrame::_onKickMyself()
{
    showRejoinDlg();
    cancelStatusAPI();
}

void SocialSlotsUIFrame::onUserClick(const PlayerId& uid)
{
    // The tag lets `onExit` take the dialog away.
    addAt(PersonalDlg::create(), dialogCorner(), kProfileZ, kProfileTag)->showPlayerInfo(uid.text());
}

// ---- Trouble -------------------------------------------------------------------------------------------------------

void SocialSlotsUIFrame::showErrorDlg(const std::string& text, std::function<void()> rejoin)
{
    // A loading view left standing would also keep `dealAPIFailed` from showing a dialog for later
    // polls.
    closeLoadingView();
    RoomErrorDialog::showOn(this, {.text = text, .onLobby = [this] { onTapLobby(); }, .onRejoin = std::move(rejoin)},
                            kTroubleZ);
}

void SocialSlotsUIFrame::showRejoinDlg()
{
    showErrorDlg(kRejoinText, [this] { menuReconnect(); });
}

void SocialSlotsUIFrame::closeErrorDlg()
{
    RoomErrorDialog::closeOn(this);
}

// The loading view goes up before the request is sent, because its tag is what tells
// `dealAPIFailed` that a rejoin is under way.
void SocialSlotsUIFrame::menuReconnect()
{
    closeErrorDlg();
    showLoadingView("No longer connected, reconnecting…");
    sendReconnectCMD();
}

void SocialSlotsUIFrame::showLoadingView(const std::string& text)
{
    // Keeps a single view under the tag, however often the text changes.
    closeLoadingView();
    auto* view = add(Layer::create(), kTroubleZ, kLoadingViewTag);
    view->add(createVeil(150));
    ui::addLabel(view, text, {.size = 24, .font = ui::kPlainFont}, kRoomArea.center());
}

void SocialSlotsUIFrame::closeLoadingView()
{
    removeChildByTag(kLoadingViewTag);
}

void SocialSlotsUIFrame::showTimeUpTips()
{
    // Every status that finds the player idle for long comes here, and without this test the
    // warnings would pile up.
    if (childByTag(kIdleWarningTag))
        return;
    auto* warning = addAt(Sprite::fromFile("ui/images/img_tips.png"), {480, 706}, kIdleWarningZ, kIdleWarningTag);
    ui::addCaption(warning, "You must spin or you will be removed.", {.size = 26, .font = ui::kPlainFont}, {0, 3});
    warning->run(moveTo(1, {480, 606}));
}

void SocialSlotsUIFrame::closeTimeUpTips()
{
    // The tag stays on the warning while it slides out, so a status within that second adds no
    // other.
    if (Node* warning = childByTag(kIdleWarningTag))
        warning->run(sequence(moveBy(1, {0, 100}), removeSelf()));
}

// ---- Spinning ------------------------------------------------------------------------------------------------------

void SocialSlotsUIFrame::startSpinMonitor()
{
    // Ends the checks of an earlier spin, so that one timer runs and counts from the new start.
    closeSpinMonitor();
    spinStartTime = Util::timeNow();
    schedule(&SocialSlotsUIFrame::checkSpinMonitor, 1);
}

void SocialSlotsUIFrame::closeSpinMonitor()
{
    unschedule(&SocialSlotsUIFrame::checkSpinMonitor);
}

void SocialSlotsUIFrame::checkSpinMonitor()
{
    // At 20 whole seconds the wait goes on; at 21 the spin is given up.
    if (secondsSinceSpin() <= kSpinPatience)
        return;
    // Without this the next check, a second later, would raise the dialog again.
    closeSpinMonitor();
    showRejoinDlg();
    onSpinLost();
}

int SocialSlotsUIFrame::secondsSinceSpin() const
{
    return Util::timeNow() - spinStartTime;
}

float SocialSlotsUIFrame::reelStopDelay() const
{
    // After 0 seconds the reels turn for 2 more, after 1 second for 1 more, after 5 not at all.
    // The clamp also holds the wait to 2 seconds if the clock has been set back.
    return static_cast<float>(kShortestSpin - std::clamp(secondsSinceSpin(), 0, kShortestSpin));
}

void SocialSlotsUIFrame::dropCoins(std::int64_t bet, std::int64_t win)
{
    // Without a bet there is nothing to divide by, and the most is taken. The ratio is limited
    // while still 64 bits wide, so the cast below cannot cut off a huge win.
    const std::int64_t times = bet > 0 ? std::clamp<std::int64_t>(win / bet, 0, kMostCoins) : kMostCoins;
    // A win of 250 on a bet of 100 holds it twice and drops (2 + 1) * 2 = 6 coins. From 14 times
    // on it is 30, and a win of 0 still drops 2.
    const int count = std::min(static_cast<int>(times + 1) * 2, kMostCoins);
    for (int i = 0; i < count; ++i)
        dropCoin(this, kCoinsZ, i, {windowCenter().x, kCoinFloor}, {264.46, 86});
    HotSoundUtil::coinFly();
}

// ---- Buying --------------------------------------------------------------------------------------------------------

void SocialSlotsUIFrame::onTapBuyChips()
{
    openShop();
}

void SocialSlotsUIFrame::showBuyCoinsDlg()
{
    HotSoundUtil::noMoney();
    openShop();
}

void SocialSlotsUIFrame::openShop()
{
    // Made at the first opening and kept for later ones; until then the payment handlers find a
    // null pointer.
    if (!payDialog)
        payDialog = addAt(ZLPayDialog::create(), dialogCorner(), kShopZ);
    payDialog->animShow();
}

void SocialSlotsUIFrame::onPayment()
{
    menuPanelLayer->updateChips(std::to_string(dataCenter().getCoin()));
    if (payDialog)
        payDialog->closeWaiting();
    // Sent even if this scene has never opened the shop, since the wallet has changed either way.
    sendRequest(SyncAccountAPI::create(this));
}

void SocialSlotsUIFrame::onPaymentFailed()
{
    if (payDialog)
        payDialog->closeWaiting();
}

// ---- Talking -------------------------------------------------------------------------------------------------------

void SocialSlotsUIFrame::onTapChat()
{
    showChatLayer(roomState().chatHistory, roomState().myUser.uid);
}

void SocialSlotsUIFrame::showChatLayer(std::vector<Message> history, const PlayerId& ownUid)
{
    // The chat receives a copy of the history, so later lines reach it through `refreshChatView`.
    add(ChatLayer::create(this, std::move(history), ownUid), kChatZ, kChatTag);
}

void SocialSlotsUIFrame::refreshChatView()
{
    // The chat may have been closed since the refresh was scheduled, or never opened.
    if (auto* chat = childByTag<ChatLayer>(kChatTag))
        chat->reloadData(roomState().chatHistory);
}

void SocialSlotsUIFrame::onChatButtonTap(const std::string& text)
{
    // Blank text gives no request. The line is not added to the history here, because it comes
    // back with a status.
    if (auto* request = ChatAPI::create(this, text))
        sendRequest(request);
}

void SocialSlotsUIFrame::onTapEmoji()
{
    emojLayer->showEmojiMenu();
}

void SocialSlotsUIFrame::onTapEmojType(int emojiId)
{
    sendRequest(EmojiAPI::create(this, emojiId));
}
