#pragma once

#include "lobby/social/SocialDialog.h"

/// Explains the invitation bonus and shows the player's own code. Its button closes it and hands over to its opener.
class InviteTipsDlg : public SocialDialog {
public:
    static InviteTipsDlg* create() { return engine::make<InviteTipsDlg>(); }

    bool init() override;
    void onExit() override;

    void setCallback(std::function<void()> callback) { callback_ = std::move(callback); }

private:
    void addExplanation();
    void onInviteFriends();

    std::function<void()> callback_;
};

/// What an invitation is worth, in whole coins: "$1500".
std::string inviteBonusText();
