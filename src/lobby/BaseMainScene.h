#pragma once

#include "core/PlatformAPI.h"
#include "engine/MenuItem.h"
#include "lobby/ZLAlertLayer.h"
#include "ui/CCScrollLayer.h"

class Badge;
class ZLOptionDialog;

namespace engine {
class BitmapLabel;
class Label;
class Menu;
struct HttpResponse;
} // namespace engine

/// What every lobby has: the balances and buttons along the top, the player, friends, rewards and timed bonus along the
/// bottom, and the dialogs that they open. `MainScene` adds the pages of machines between the two bars.
class BaseMainScene : public ZLAlertLayer, public MPaymentObserver, public CCScreenChangeObserver {
public:
    static BaseMainScene* create() { return engine::make<BaseMainScene>(); }

    bool init() override;
    void onExit() override;
    /// The bonus countdown.
    void update(float seconds) override;

    /// Clears the pages and their arrows away; a derived lobby then builds its own.
    virtual void createScene();
    void onPageChange(int page) override;
    void arrowLeftCallback(engine::Object* sender = nullptr);
    void arrowRightCallback(engine::Object* sender = nullptr);

    /// 0 hides the badge.
    void setMessageCount(int count);
    void setFriendRequestCount(int count);

    /// A spinner that blocks the whole lobby. It is up from the start.
    void showLoading();
    void hideLoading();

    void buyCoinCallback();
    using MPaymentObserver::onGooglePayFinish;
    /// Shows the new balance under a burst of coins.
    virtual void onGooglePayFinish();
    virtual void titleBarExit();

    // The scripts may read and replace these.
    engine::Weak<engine::SpriteMenuItem> m_left_arrow;
    engine::Weak<engine::SpriteMenuItem> m_right_arrow;
    engine::Weak<engine::Sprite> m_coming_soon;
    engine::Weak<engine::Menu> barMenu; ///< in a 960x640 frame at the centre of the window
    engine::Weak<engine::SpriteMenuItem> option;

protected:
    /// The parent of the pages, their arrows and the marker: over the bars, but under every dialog, however early.
    engine::Node* pageArea = nullptr;
    CCScrollLayer* scrollLayer = nullptr;

private:
    void buildBackground();
    void buildPlayerCard(engine::Menu* menu);
    void buildTitleBar(engine::Node* frame);
    void buildBottomBar(engine::Node* frame);
    void observeNotifications();

    void buyGemCallback();
    void showMessageCallback();
    void showBigBonusCallback();
    void showSettings();
    void showFreeCoinsCallback();
    void showPersonalCallback();
    void showFriendsCallback();
    void showRewardCenterCallback();
    void onShowInviteEmails();
    void onGetUserEmails();

    void onAvartaUpdate();
    void onNameUpdate();
    void onTicketsChange();
    void onCreditsChange();
    void showGems();
    void onFriendRequestUpdate();
    void onPayment(engine::Object* gains);
    void burstCoins();

    void askForBonusTime();
    void onGettimeuntilbonus(const engine::HttpResponse& response);
    void showBonusTime(int secondsLeft);
    void showBonusLevel();
    void specialCallback();
    void collectBonusCallback();
    void onCollectBonus(const engine::HttpResponse& response);

    engine::Label* coinsLabel = nullptr;
    engine::Label* gemsLabel = nullptr;
    engine::Label* ticketsLabel = nullptr;
    engine::Label* nameLabel = nullptr;
    engine::Sprite* avatarSprite = nullptr;
    Badge* messageBadge = nullptr;
    Badge* friendBadge = nullptr;

    engine::MenuItem* bonusButton = nullptr;
    engine::BitmapLabel* bonusTimeLabel = nullptr;
    engine::MenuItem* collectButton = nullptr;
    engine::Label* collectLabel = nullptr;
    engine::Sprite* bonusLevelSprite = nullptr;
    bool collecting = false;

    ZLOptionDialog* optionDialog = nullptr;
    CCLayerDialog* loadingDialog = nullptr;
};
