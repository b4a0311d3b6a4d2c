#pragma once

#include "engine/HttpClient.h"
#include "engine/Notifications.h"
#include "engine/TableView.h"
#include "lobby/social/PlayerInfo.h"
#include "lobby/social/SocialDialog.h"

#include <deque>

namespace engine {
class TextField;
}
class FriendCell;
class TabPanel;

/// The player's friends, a search by friend code, and the requests that wait for an answer, on three tabs. It keeps
/// the count behind the lobby's request badge up to date.
class FriendsDlg : public SocialDialog, public engine::TableSource {
public:
    static FriendsDlg* create() { return engine::make<FriendsDlg>(); }

    bool init() override;
    void onExit() override;

    int numberOfCellsInTableView(engine::TableView* table) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableCell* tableCellAtIndex(engine::TableView* table, int index) override;

private:
    /// Each is the tag of its table.
    enum class List { Search = 101, Requests = 102, Friends = 103 };

    void onFriendsTab();
    void addInvitationNotice();
    void requestFriends();
    void getFriendsCallback(const engine::HttpResponse& response);
    void onFriendsUpdate();

    void onRequestTab();
    void getRequestsCallback(const engine::HttpResponse& response);
    void onAcceptFriend(const std::string& playerId);
    void onIgnoreFriend(const std::string& playerId);
    void doAcceptRequest(const std::string& playerId);
    void doIgnoreRequest(const std::string& playerId);
    engine::HttpHandler settleRequestOf(const std::string& playerId);
    void publishRequestCount();

    void onSearchTab();
    void onEditSearch();
    void onSearch();
    void searchFriendCallback(const engine::HttpResponse& response);

    void onViewFriend(const std::string& playerId);
    void onInvite();

    void addLongList(List list);
    void addTable(List list, engine::Size size, float y);
    bool endWait(const engine::MenuItem* tab);
    void showRows();
    FriendCell* createCell(List list, int index);
    const std::deque<PlayerInfo>& rowsOf(const engine::TableView* table) const;

    /// A list or a search is awaited, and the tabs do nothing.
    bool busy_ = false;
    std::deque<PlayerInfo> friends_;
    std::deque<PlayerInfo> requests_;
    std::deque<PlayerInfo> searchResult_; ///< one player or none

    TabPanel* panel_ = nullptr;
    engine::MenuItem* friendsTab_ = nullptr;
    engine::MenuItem* searchTab_ = nullptr;
    engine::MenuItem* requestsTab_ = nullptr;

    // Those of the tab that shows
    engine::TableView* table_ = nullptr;
    engine::Node* emptyNotice_ = nullptr;
    engine::Node* loadingIcon_ = nullptr;
    engine::TextField* searchField_ = nullptr;

    engine::NotificationObserver observer_;
};
