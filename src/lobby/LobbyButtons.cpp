// What the buttons of the lobby's two bars open.

#include "lobby/BaseMainScene.h"

#include "core/DataCenter.h"
#include "core/HotSoundUtil.h"
#include "core/Util.h"
#include "lobby/ZLOptionDialog.h"
#include "lobby/ZLPayDialog.h"
#include "lobby/rewards/RewardCenterDlg.h"
#include "lobby/social/FriendsDlg.h"
#include "lobby/social/InviteFriendsDlg.h"
#include "lobby/social/InviteTipsDlg.h"
#include "lobby/social/MessageDlg.h"
#include "lobby/social/PersonalDlg.h"

void BaseMainScene::buyCoinCallback()
{
    HotSoundUtil::click();
    ZLPayDialog::openOn(this);
}

void BaseMainScene::buyGemCallback()
{
    HotSoundUtil::click();
    ZLPayGemsDialog::openOn(this);
}

void BaseMainScene::showSettings()
{
    HotSoundUtil::click();
    // Created on the first tap and then reused, whereas the other dialogs opened here are built
    // anew each time.
    if (!optionDialog)
        optionDialog = add(ZLOptionDialog::create());
    optionDialog->animShow();
}

void BaseMainScene::showFreeCoinsCallback()
{
    HotSoundUtil::click();
    // Called first so that the scene survives while the offers cover the game.
    Util::backSceneNoExit();
    PlatformAPI::showFyber();
}

void BaseMainScene::showMessageCallback()
{
    HotSoundUtil::click();
    CCLayerDialog::open(this, MessageDlg::create());
    // The count is reset on opening, whether or not the messages get read.
    setMessageCount(0);
}

void BaseMainScene::showPersonalCallback()
{
    HotSoundUtil::click();
    CCLayerDialog::open(this, PersonalDlg::create())->setPlayerData(PlayerInfo::mine());
}

void BaseMainScene::showFriendsCallback()
{
    HotSoundUtil::click();
    CCLayerDialog::open(this, FriendsDlg::create());
}

void BaseMainScene::showRewardCenterCallback()
{
    HotSoundUtil::click();
    CCLayerDialog::open(this, RewardCenterDlg::create());
}

void BaseMainScene::showBigBonusCallback()
{
    // The tips come first; their callback carries on with `onShowInviteEmails`.
    CCLayerDialog::open(this, InviteTipsDlg::create())
        ->setCallback(engine::guarded(this, &BaseMainScene::onShowInviteEmails));
}

void BaseMainScene::onShowInviteEmails()
{
    if (PlatformAPI::canGetEmails())
        PlatformAPI::getEmails();
    // Where the platform announces the end of its email lookup, the next step is left to that
    // notification. Elsewhere `onGetUserEmails` runs at once with whatever `dataCenter().emails`
    // holds.
    if (!PlatformAPI::isGetEmailNeedNotify())
        onGetUserEmails();
}

void BaseMainScene::onGetUserEmails()
{
    // With no addresses to choose from, an email with the invite code and an empty recipient list
    // is opened instead of the list of friends.
    if (dataCenter().emails.empty())
        PlatformAPI::sendInviteCodeEmail(dataCenter().invite_code, {});
    else
        CCLayerDialog::open(this, InviteFriendsDlg::create());
}
