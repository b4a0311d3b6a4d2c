#pragma once

#include "engine/HttpClient.h"
#include "lobby/social/SocialDialog.h"

namespace engine {
class EditBox;
}

/// Lets an invited player enter their friend's code, for which the server pays both of them. When it has closed after a
/// success, "INVITE_CODE_VERIFIED" is posted.
class InviteCodeDlg : public SocialDialog {
public:
    static InviteCodeDlg* create() { return engine::make<InviteCodeDlg>(); }

    bool init() override;

private:
    void onVerify();
    void verifyCallback(const engine::HttpResponse& response);
    void onInviteCodeVerified();

    engine::EditBox* codeBox_ = nullptr;
};
