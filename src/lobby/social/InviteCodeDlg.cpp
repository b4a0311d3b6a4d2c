/*
 * Sends a friend's invite code to the server and reports the outcome in an alert. After a success
 * the coins are updated at once, but the dialog's own closing and the `invite_verified` flag wait
 * for the alert's OK, which leads to `onInviteCodeVerified`.
 */
#include "lobby/social/InviteCodeDlg.h"

#include "core/CasinoApi.h"
#include "core/DataCenter.h"
#include "core/HotSoundUtil.h"
#include "core/Util.h"
#include "engine/EditBox.h"
#include "engine/Notifications.h"
#include "ui/MessageDialogs.h"

using namespace engine;

namespace {

constexpr int kLongestCode = 15;
constexpr const char* kExplanation = "If you are invited by friends, you can fill in your friend's\n"
                                     "INVITE CODE so as to receive bonus and reward your\n"
                                     "friend too. Or you can skip it now, you may do it in the\n"
                                     "option menu in game.\n"
                                     "You can also invite friends to win bonus. More friends,\n"
                                     "more bonus, more fun!";
constexpr const char* kResultTitle = "VERIFY RESULT";

} // namespace

bool InviteCodeDlg::init()
{
    ui::addBackdrop(this, "ui/images/black_p.png"); // the taller settings show below it
    if (!initWithTitle("ui/images/pop_invite_code.png"))
        return false;
    ui::addLabel(background, kExplanation, {22}, ui::anchored(anchors::kBottomLeft, {54, 174}));

    codeBox_ = background->addAt(EditBox::create({315, 48}, "ui/images/textedit.png", ui::kBoldFont, 24), {230, 89});
    codeBox_->setTextColor({184, 184, 184});
    codeBox_->setPlaceholder("Enter Invite Code", {127, 127, 127});
    codeBox_->setMaxLength(kLongestCode);
    enableTouch(codeBox_);

    background->addTextButton("VERIFY", ui::corner(414, 64), {this, &InviteCodeDlg::onVerify}, 21);
    return true;
}

void InviteCodeDlg::onVerify()
{
    // Trimming works on a copy, so the box keeps what was typed. A code of nothing but blanks
    // counts as empty and is not sent.
    std::string code = codeBox_->text();
    if (Util::trim(code).empty())
        return;
    HotSoundUtil::click();
    CasinoApi::verifyInviteCode(code, {this, &InviteCodeDlg::verifyCallback});
}

void InviteCodeDlg::verifyCallback(const HttpResponse& response)
{
    const JsonReader answer = CasinoApi::readAnswer(response);
    if (answer.ok()) {
        // The new total is stored only if `takes` agrees; the alert and "credits_change" follow
        // either way. The notification comes after the store, so its listeners read the updated
        // coins.
        if (dataCenter().takes(DataCenter::Total::Coins))
            dataCenter().setCoin(answer["new_credits"]);
        ZLAlertDlg* box = alert("Successful verification.");
        box->setTitle(kResultTitle);
        box->setOkFunc(guarded(this, &InviteCodeDlg::onInviteCodeVerified));
        postNotification("credits_change");
    } else if (answer["status"] == "fail") {
        // The server's own message explains the refusal, and the dialog stays open for another
        // try. An answer that is neither "ok" nor "fail" shows nothing here.
        alert(answer["msg"])->setTitle(kResultTitle);
    }
}

void InviteCodeDlg::onInviteCodeVerified()
{
    dismissAndRemove();
    // Set before the notification, so that its listeners already find the flag true.
    dataCenter().invite_verified = true;
    postNotification("INVITE_CODE_VERIFIED");
}
