#pragma once

#include "core/PlatformAPI.h"
#include "engine/HttpClient.h"
#include "engine/Notifications.h"
#include "lobby/social/PlayerInfo.h"
#include "lobby/social/SocialDialog.h"

namespace engine {
class TextField;
}
class TabPanel;

/// One player's page, with a profile tab and a records tab. On the own page the name and the avatar can be changed; on
/// another player's, the friendship. It stays empty until `setPlayerData` or `showPlayerInfo` fills it.
class PersonalDlg : public SocialDialog, public PickImageObserver {
public:
    static PersonalDlg* create() { return engine::make<PersonalDlg>(); }

    bool init() override;
    void onExit() override;

    void setPlayerData(const PlayerInfo& player);
    /// Fetches the player from the server.
    void showPlayerInfo(const std::string& playerId);
    bool isMe() const;

    void onPickImageFail(int /*code*/) override {}
    void onPickImageSuccess(const std::string& path) override;

private:
    enum class RecordsState { NotRequested = 0, Requested = 1, Loaded = 2 };

    struct Records {
        int spins = 0;
        int spinsWon = 0;
        std::string winnings;
        std::string biggestWin;
    };

    void userInfoCallback(const engine::HttpResponse& response);
    void openTab(engine::MenuItem* tab);

    void onProfile();
    engine::Label* addProfileRow(float y, const std::string& caption, const std::string& value = {});
    void addNameField();
    void addOwnButtons();
    void addVisitorButtons();
    engine::MenuItem* addPageButton(const std::string& picture, ui::Spot spot, engine::MenuItem::Handler handler = {});

    void onRecords();
    void recordsCallback(const engine::HttpResponse& response);
    void addRecordRows();

    void onEditName();
    void onTextFieldDetachWithIME();

    void onUploadAvatar();
    void onUploadLocation();
    void onHttpRequestCompleted(const engine::HttpResponse& response);
    void onAvartaUpdate(engine::Object* avatarId);

    void onAddFriend();
    void onRemoveFriend();
    void doAddFriend();
    void doRemoveFriend();
    void addFriendCallback(const engine::HttpResponse& response) { friendshipCallback(response, true); }
    void removeFriendCallback(const engine::HttpResponse& response) { friendshipCallback(response, false); }
    void friendshipCallback(const engine::HttpResponse& response, bool isFriend);
    void showFriendship();

    PlayerInfo player_;
    /// The player is known and no answer is awaited; the tabs do nothing otherwise.
    bool ready_ = false;
    RecordsState recordsState_ = RecordsState::NotRequested;
    Records records_;

    TabPanel* panel_ = nullptr;
    engine::MenuItem* profileTab_ = nullptr;
    engine::MenuItem* recordsTab_ = nullptr;
    engine::Sprite* avatar_ = nullptr;
    engine::Menu* pageMenu_ = nullptr;
    engine::TextField* nameField_ = nullptr;
    engine::Weak<engine::MenuItem> addFriendButton_;
    engine::Weak<engine::MenuItem> removeFriendButton_;

    /// The scene that was retagged for a trip to the gallery, and the tag that it gets back.
    engine::Weak<engine::Node> retaggedScene_;
    int tagBeforeGallery_ = engine::kNoTag;
    engine::NotificationObserver observer_;
};
