#pragma once

#include "engine/MenuItem.h"
#include "engine/Notifications.h"
#include "ui/CCLayerDialog.h"

class PopupPanel;

/// The settings: three switches, support, the invitation code's entry and the privacy policy, over a footer with the
/// player's codes. The lobby makes it once and shows it again.
class ZLOptionDialog : public CCLayerDialog {
public:
    static ZLOptionDialog* create() { return engine::make<ZLOptionDialog>(); }

    bool init() override;
    void onExit() override;

private:
    engine::Node* addCaption(const std::string& text, float y);
    void addSwitch(bool on, float y, engine::MenuItem::Handler handler);
    engine::Node* addRowButton(const std::string& text, float y, engine::MenuItem::Handler handler);
    void addFooter();

    void close();
    void onSoundChange(engine::MenuItem* toggle);
    void onMusicChange(engine::MenuItem* toggle);
    void onNotifyChange(engine::MenuItem* toggle);
    void onSupport();
    void onVerify();
    void onPolicy();
    void onInviteCodeVerified();

    PopupPanel* background = nullptr;
    engine::Node* inviteCodeLabel = nullptr;
    engine::Node* verifyButton = nullptr;
    engine::NotificationObserver observer_;
};
