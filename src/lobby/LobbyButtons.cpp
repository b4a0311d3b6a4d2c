// What the buttons of the lobby's two bars open.

#include "lobby/BaseMainScene.h"

#include "core/DataCenter.h"
#include "core/HotSoundUtil.h"
#include "core/Util.h"
#include "lobby/ZLOptionDialog.h"
#include "lobby/ZLPayDialog.h"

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
    if (!optionDialog)
        optionDialog = add(ZLOptionDialog::create());
    optionDialog->animShow();
}

void BaseMainScene::showFreeCoinsCallback()
{
    HotSoundUtil::click();
    Util::backSceneNoExit();
    PlatformAPI::showFyber();
}

void BaseMainScene::showMessageCallback()
{
    HotSoundUtil::click();
    setMessageCount(0);
}

void BaseMainScene::showPersonalCallback()
{
    HotSoundUtil::click();
}

void BaseMainScene::showFriendsCallback()
{
    HotSoundUtil::click();
}

void BaseMainScene::showRewardCenterCallback()
{
    HotSoundUtil::click();
}

void BaseMainScene::showBigBonusCallback()
{
    onShowInviteEmails();
}

void BaseMainScene::onShowInviteEmails()
{
    if (PlatformAPI::canGetEmails())
        PlatformAPI::getEmails();
    if (!PlatformAPI::isGetEmailNeedNotify())
        onGetUserEmails();
}

void BaseMainScene::onGetUserEmails()
{
    if (dataCenter().emails.empty())
        PlatformAPI::sendInviteCodeEmail(dataCenter().invite_code, {});
}
