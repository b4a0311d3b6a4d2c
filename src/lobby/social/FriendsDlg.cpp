/*
 * Shows three lists in one panel, with a single set of pointers to the table, notice and icon of
 * the chosen tab. Opening a tab builds these; the answer from the server then fills that list's
 * deque, and `showRows` redraws the table from it. The table's tag tells the source methods which
 * deque to read. `busy_` locks the tabs from a request until `endWait` accepts an answer for the
 * tab that is chosen.
 */
#include "lobby/social/FriendsDlg.h"

#include "core/CasinoApi.h"
#include "core/DataCenter.h"
#include "core/HotSoundUtil.h"
#include "core/PlayerId.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/TextField.h"
#include "lobby/social/FriendCell.h"
#include "lobby/social/InviteFriendsDlg.h"
#include "lobby/social/InviteTipsDlg.h"
#include "lobby/social/PersonalDlg.h"
#include "lobby/social/TabPanel.h"
#include "ui/ColorLabels.h"

using namespace engine;

namespace {

constexpr const char* kLoadingIcon = "ui/images/loading_icon.png";

} // namespace

bool FriendsDlg::init()
{
    if (!initWithTitle("ui/images/pop_friends.png"))
        return false;

    Menu* ownMenu = addOwnMenu(background);
    panel_ = TabPanel::addBeside(ownMenu, ui::corner(176, 14));
    friendsTab_ = panel_->addTab("ui/images/tab_friends", ui::corner(31, 332), {this, &FriendsDlg::onFriendsTab});
    searchTab_ = panel_->addTab("ui/images/tab_search", ui::corner(31, 267), {this, &FriendsDlg::onSearchTab});
    requestsTab_ = panel_->addTab("ui/images/tab_request", ui::corner(31, 202), {this, &FriendsDlg::onRequestTab});
    ui::addButton(ownMenu, "ui/images/invite_friend_btn.png", ui::corner(41, 60), {this, &FriendsDlg::onInvite});

    observer_.observe("FRIENDS_UPDATE", this, &FriendsDlg::onFriendsUpdate);
    // Waiting requests take precedence over the friends list. Either call uses `panel_` and the
    // tab items, so it has to come after they are made.
    if (dataCenter().friend_request_count > 0)
        onRequestTab();
    else
        onFriendsTab();
    return true;
}

void FriendsDlg::onExit()
{
    SocialDialog::onExit();
    observer_.stopAll();
}

// ---- Friends -------------------------------------------------------------------------------------------------------

void FriendsDlg::onFriendsTab()
{
    if (busy_)
        return;
    panel_->choose(friendsTab_);
    addLongList(List::Friends);
    addInvitationNotice();
    requestFriends();
}

void FriendsDlg::addInvitationNotice()
{
    // One hidden parent holds the texts and the button, so that `showRows` can show or hide the
    // whole notice through `emptyNotice_`. It stays hidden until an answer has proved the list
    // empty.
    emptyNotice_ = panel_->add(Node::create());
    emptyNotice_->setVisible(false);
    ui::addLabel(emptyNotice_, "YOU HAVE NO FRIENDS", {24}, {262, 316});

    // A label for each piece lets the bonus have a colour of its own in the middle of a sentence.
    // The pieces are placed by hand: the first three share the line at height 248, centred on 128,
    // 222 and 362, so a longer text needs new positions.
    const auto addPiece = [this](const std::string& text, Vec2 position, Color color = {130, 130, 130}) {
        auto* piece = emptyNotice_->addAt(ColorTTFLabel::create(ui::kBoldFont, 20), position);
        piece->setSpecialColor(color, text);
        piece->setScale(0.7f);
    };
    addPiece("You can get", {128, 248});
    addPiece(inviteBonusText(), {222, 248}, {248, 28, 0});
    addPiece("bonus chips for each", {362, 248});
    addPiece("friend invited if your friend has installed the", {262, 216});
    addPiece("game and enter your invite code.", {262, 184});

    MenuItem* invite =
        ui::addButton(addOwnMenu(emptyNotice_), "tab_btn.png", ui::corner(158, 58), {this, &FriendsDlg::onInvite});
    ui::addCaption(invite, "INVITE NOW", {21});
}

// Also called by `onFriendsUpdate`, which refreshes the rows in the table that is already there,
// without building the tab again.
void FriendsDlg::requestFriends()
{
    CasinoApi::getFriends({this, &FriendsDlg::getFriendsCallback});
    busy_ = true;
}

void FriendsDlg::getFriendsCallback(const HttpResponse& response)
{
    const JsonReader answer = CasinoApi::readAnswer(response);
    // `endWait` has to be tested first, because it also hides the icon and unlocks the tabs. With
    // the tests swapped, a failed answer would leave `busy_` set and the tabs dead.
    if (!endWait(friendsTab_) || !answer.ok())
        return;
    friends_.clear();
    // Players who are online go to the front and the others to the back. The online ones thus end
    // up in reverse order of the answer: A online, B offline, C online, D offline gives C, A, B,
    // D.
    for (const PlayerInfo& player : answer["friends"].map(PlayerInfo::fromFriendRow))
        friends_.insert(player.online ? friends_.begin() : friends_.end(), player);
    showRows();
}

void FriendsDlg::onFriendsUpdate()
{
    // With another tab chosen nothing is fetched, as `onFriendsTab` asks for a new list whenever
    // it opens.
    if (panel_->isChosen(friendsTab_))
        requestFriends();
}

// ---- Requests ------------------------------------------------------------------------------------------------------

void FriendsDlg::onRequestTab()
{
    if (busy_)
        return;
    panel_->choose(requestsTab_);
    addLongList(List::Requests);
    emptyNotice_ = ui::addLabel(panel_, "YOU HAVE NO REQUESTS", {24, kAbsentGrey}, {262, 212});
    emptyNotice_->setVisible(false);
    CasinoApi::getFriendRequests({this, &FriendsDlg::getRequestsCallback});
    busy_ = true;
}

void FriendsDlg::getRequestsCallback(const HttpResponse& response)
{
    const JsonReader answer = CasinoApi::readAnswer(response);
    if (!endWait(requestsTab_) || !answer.ok())
        return;
    const std::vector<PlayerInfo> askers = answer["requests"].map(PlayerInfo::fromRequestRow);
    requests_.assign(askers.begin(), askers.end());
    showRows();
    // Reached only with a good answer, so a failed one leaves the published count as it was.
    publishRequestCount();
}

void FriendsDlg::onAcceptFriend(const std::string& playerId)
{
    HotSoundUtil::click();
    // Nothing is sent until the player confirms. The lambda holds its own copy of the id, since
    // the reference need not outlive this call.
    confirm("FRIEND ACCEPT", "Accept friend request?", [this, playerId] { doAcceptRequest(playerId); });
}

void FriendsDlg::onIgnoreFriend(const std::string& playerId)
{
    HotSoundUtil::click();
    confirm("FRIEND IGNORE", "Ignore friend request?", [this, playerId] { doIgnoreRequest(playerId); });
}

void FriendsDlg::doAcceptRequest(const std::string& playerId)
{
    CasinoApi::acceptFriend(playerId, settleRequestOf(playerId));
}

void FriendsDlg::doIgnoreRequest(const std::string& playerId)
{
    CasinoApi::ignoreFriend(playerId, settleRequestOf(playerId));
}

/// By the time of the answer the player may have pressed another row's button, or left the tab.
HttpHandler FriendsDlg::settleRequestOf(const std::string& playerId)
{
    // Accepting and ignoring end alike: the request leaves the list. Only an "ok" does this; after
    // any other answer the row stays and its buttons can be pressed again.
    return {this, [this, playerId](const HttpResponse& response) {
                if (!CasinoApi::readAnswer(response).ok())
                    return;
                const PlayerId settled = PlayerId::fromText(playerId);
                // The request is looked up by player, not by row number, because rows may have
                // moved since the press. If a newer list no longer holds it, nothing is erased.
                std::erase_if(requests_, [&](const PlayerInfo& asker) {
                    return PlayerId::fromText(asker.playerId).isSamePlayer(settled);
                });
                // `table_` and `emptyNotice_` belong to the chosen tab, so rows are redrawn only
                // if that is this one. The count is published in either case.
                if (panel_->isChosen(requestsTab_))
                    showRows();
                publishRequestCount();
            }};
}

void FriendsDlg::publishRequestCount()
{
    // Stored before the notification, so that whoever reads the count on hearing it finds the new
    // number.
    dataCenter().friend_request_count = static_cast<int>(requests_.size());
    postNotification("FRIEND_REQUEST_UPDATE");
}

// ---- Search --------------------------------------------------------------------------------------------------------

void FriendsDlg::onSearchTab()
{
    if (busy_)
        return;
    panel_->choose(searchTab_);
    Menu* tabMenu = addOwnMenu(panel_);

    // The field's picture is itself a button, so a press anywhere on it gives the text field the
    // focus.
    MenuItem* fieldButton =
        ui::addButton(tabMenu, "ui/images/textedit.png", ui::corner(48, 319), {this, &FriendsDlg::onEditSearch});
    searchField_ = fieldButton->addAt(TextField::create("Enter Friend's Code", ui::kBoldFont, 24),
                                      fieldButton->middle() - Vec2(15, 0));
    searchField_->setColor({184, 184, 184});
    MenuItem* search =
        ui::addButton(tabMenu, "ui/images/pop_btn.png", ui::corner(370, 316), {this, &FriendsDlg::onSearch});
    ui::addCaption(search, "SEARCH", {19});

    ui::addLabel(panel_, "YOUR FRIEND CODE:", {19}, {210, 46});
    ui::addLabel(panel_, dataCenter().playerId, {19, {255, 192, 0}}, ui::anchored(anchors::kBottomLeft, {328, 33}));

    emptyNotice_ = ui::addLabel(panel_, "NO RESULTS", {24, kAbsentGrey}, {262, 190});
    emptyNotice_->setVisible(false);
    addTable(List::Search, {448, 64}, 248);
    // Created hidden: `onSearch` shows it and `endWait` hides it again. Opening this tab sends no
    // request, so `busy_` stays false until a search.
    loadingIcon_ = ui::addPicture(panel_, kLoadingIcon, {268, 190});
    loadingIcon_->setVisible(false);
}

void FriendsDlg::onEditSearch()
{
    searchField_->focus();
}

void FriendsDlg::onSearch()
{
    if (searchField_->text().empty())
        return;
    HotSoundUtil::click();
    loadingIcon_->setVisible(true);
    CasinoApi::getUserInfo(searchField_->text(), {this, &FriendsDlg::searchFriendCallback});
    busy_ = true;
}

void FriendsDlg::searchFriendCallback(const HttpResponse& response)
{
    const JsonReader answer = CasinoApi::readAnswer(response);
    // A "fail" passes too: it empties the result and brings up "NO RESULTS". Any other failure
    // ends the wait but leaves the rows as they were.
    if (!endWait(searchTab_) || !(answer.ok() || answer["status"] == "fail"))
        return;
    searchResult_.clear();
    // An "ok" without a player id also counts as no result.
    if (answer.ok() && !answer["playerId"].asString().empty())
        searchResult_.push_back(PlayerInfo::fromUserInfo(answer));
    showRows();
}

// ---- Other dialogs -------------------------------------------------------------------------------------------------

void FriendsDlg::onViewFriend(const std::string& playerId)
{
    HotSoundUtil::click();
    openOnTop(PersonalDlg::create(), kMenuZ)->showPlayerInfo(playerId);
}

void FriendsDlg::onInvite()
{
    openOnTop(InviteFriendsDlg::create(), kMenuZ);
}

// ---- The lists -----------------------------------------------------------------------------------------------------

void FriendsDlg::addLongList(List list)
{
    // A height of 354 holds six whole rows of 58, which take 348.
    addTable(list, {448, 354}, 26);
    enableTouch(table_);
    loadingIcon_ = ui::addPicture(panel_, kLoadingIcon, {268, 212}, 1);
    loadingIcon_->run(forever(rotateBy(0.1f, 10)));
}

void FriendsDlg::addTable(List list, Size size, float y)
{
    table_ = panel_->addAt(TableView::create(this, size), {42, y}, 0, static_cast<int>(list));
}

/// False for the answer of a tab that no longer shows, which is dropped.
bool FriendsDlg::endWait(const MenuItem* tab)
{
    // A late answer must not end another tab's wait. `onFriendsUpdate` can send a second request
    // while the first is out; the first answer unlocks the tabs, the player opens the requests,
    // and the second then arrives while `busy_` stands for the requests.
    if (!panel_->isChosen(tab))
        return false;
    loadingIcon_->setVisible(false);
    busy_ = false;
    return true;
}

void FriendsDlg::showRows()
{
    // Call this after changing the deque of the chosen tab, as both the table and the notice read
    // it.
    table_->reloadData();
    emptyNotice_->setVisible(rowsOf(table_).empty());
}

const std::deque<PlayerInfo>& FriendsDlg::rowsOf(const TableView* table) const
{
    const List list{table->tag()};
    return list == List::Friends ? friends_ : list == List::Requests ? requests_ : searchResult_;
}

int FriendsDlg::numberOfCellsInTableView(TableView* table)
{
    return static_cast<int>(rowsOf(table).size());
}

Size FriendsDlg::cellSizeForTable(TableView*)
{
    return FriendCell::kSize;
}

TableCell* FriendsDlg::tableCellAtIndex(TableView* table, int index)
{
    auto* cell = table->dequeueCell<FriendCell>();
    if (!cell)
        cell = createCell(List{table->tag()}, index);
    // Needed for new and reused cells alike, since `createCell` uses the index for the background
    // only and sets no player.
    cell->showPlayer(rowsOf(table)[index]);
    return cell;
}

FriendCell* FriendsDlg::createCell(List list, int index)
{
    // The buttons are fixed here, once for each cell. That suits reuse because a table keeps the
    // same list, and so the same kind of row, throughout.
    auto* cell = FriendCell::create(index, list == List::Search ? 68 : 64);
    switch (list) {
    case List::Friends:
        cell->addOnlineState();
        cell->addButton("VIEW", 332, guarded(this, &FriendsDlg::onViewFriend));
        break;
    case List::Requests:
        cell->addButton("IGNORE", 214, guarded(this, &FriendsDlg::onIgnoreFriend));
        cell->addButton("ACCEPT", 332, guarded(this, &FriendsDlg::onAcceptFriend));
        break;
    case List::Search: cell->addButton("VIEW", 329, guarded(this, &FriendsDlg::onViewFriend)); break;
    }
    // A menu refuses touches while its cell is spare, and wherever the table clips it.
    enableTouch(cell->menu());
    return cell;
}
