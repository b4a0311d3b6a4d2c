/*
 * Builds the options popup and applies each change as soon as it is tapped. The switches show and
 * flip settings kept in the shared DataCenter, while the other rows open feedback, the invite code
 * dialog or the privacy policy. The invite code row disappears once the code is verified, whether
 * that was known when the dialog was built or is announced while it is open.
 */
#include "lobby/ZLOptionDialog.h"

#include "core/DataCenter.h"
#include "core/HotSoundUtil.h"
#include "core/PlatformAPI.h"
#include "core/Util.h"
#include "engine/Configuration.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "lobby/social/InviteCodeDlg.h"
#include "ui/PopupPanel.h"

using namespace engine;

namespace {

constexpr const char* kVersion = "2.19.4";
// The bottom edges of the six rows, from the lowest up. The captions and buttons in init have
// their own heights, which must be moved along with these: "SOUND EFFECTS" at 417 lies in the row
// that starts at 388.
constexpr float kRowBottoms[] = {93, 153, 212, 272, 330, 388};

void addRowBackgrounds(Node* panel)
{
    // The two pictures take turns, beginning with cell_bg1 in the lowest row.
    for (int row = 0; const float y : kRowBottoms) {
        const char* picture = row++ % 2 == 0 ? "ui/images/popup/cell_bg1.png" : "ui/images/popup/cell_bg2.png";
        ui::addPicture(panel, picture, ui::corner(26, y));
    }
}

} // namespace

bool ZLOptionDialog::init()
{
    const DataCenter& player = dataCenter();
    background = PopupPanel::addTo(this, "ui/images/personal_bg2.png");
    background->addCloseButton({this, &ZLOptionDialog::close}, ui::corner(616, 460));
    background->addTitle("OPTIONS", 420);
    addRowBackgrounds(background);

    addCaption("SOUND EFFECTS", 417);
    addSwitch(player.isSound(), 418.3f, {this, &ZLOptionDialog::onSoundChange});
    addCaption("MUSIC", 357);
    addSwitch(player.isMusic(), 359.7f, {this, &ZLOptionDialog::onMusicChange});
    addCaption("NOTIFICATION", 298);
    addSwitch(player.isNotify(), 299.7f, {this, &ZLOptionDialog::onNotifyChange});
    addCaption("FEEDBACK", 240);
    addRowButton("SUPPORT", 238.9f, {this, &ZLOptionDialog::onSupport});
    // This label and the button below it are kept in fields because onInviteCodeVerified hides
    // them.
    inviteCodeLabel = addCaption("INVITE CODE", 180);
    verifyButton = addRowButton("VERIFY", 179.9f, {this, &ZLOptionDialog::onVerify});
    addCaption("PRIVACY POLICY", 122);
    addRowButton("VIEW", 121.9f, {this, &ZLOptionDialog::onPolicy});
    addFooter();

    if (player.invite_verified)
        onInviteCodeVerified();
    observer_.observe("INVITE_CODE_VERIFIED", this, &ZLOptionDialog::onInviteCodeVerified);
    return true;
}

Node* ZLOptionDialog::addCaption(const std::string& text, float y)
{
    // Anchored on the left, so that captions of different lengths all begin at 60.
    return ui::addLabel(background, text, {28}, ui::anchored(anchors::kLeft, {60, y}));
}

void ZLOptionDialog::addSwitch(bool on, float y, MenuItem::Handler handler)
{
    // The "off" picture is the normal state and the "on" picture the selected one, so setSelected
    // is what shows the setting.
    auto* toggle = Util::createMainBtn("btn_off.png", "btn_on.png", 0, 0, std::move(handler), From::Frame);
    toggle->setSelected(on);
    addMenuItem(toggle);
    background->placeButton(toggle, {552, y});
}

Node* ZLOptionDialog::addRowButton(const std::string& text, float y, MenuItem::Handler handler)
{
    // The usual button, narrowed to the column, with its label widened back.
    const auto button = background->addTextButton(text, {555.1, y}, std::move(handler), 26);
    button.item->setScaleX(0.804f);
    // The label is squeezed along with its button, and 0.804 times 1.196 is about 0.96, so the
    // text comes out nearly at its normal width.
    button.label->setScaleX(1.196f);
    return button.item;
}

void ZLOptionDialog::addFooter()
{
    constexpr Color kGrey{145, 145, 145};
    constexpr Color kGold{255, 192, 1};
    // The position given is the right end of the text, which grows to the left.
    const auto addText = [this](const std::string& text, Color color, float right) {
        return ui::addLabel(background, text, {18, color}, ui::anchored(anchors::kRight, {right, 64.3}));
    };
    addText("Invite Code:", kGrey, 190);
    // The code ends at 278 and is held to a width of 82, so it begins no further left than 196 and
    // stays clear of its caption, which ends at 190.
    ui::fitWidth(addText(dataCenter().invite_code, kGold, 278), 82);
    addText("Friend Code: " + dataCenter().playerId, kGrey, 488);
    addText(format("Version: V%s", kVersion), kGrey, 638.3f);
}

void ZLOptionDialog::onExit()
{
    CCLayerDialog::onExit();
    // Ends the notice about the invite code, whose handler uses this dialog's label and button.
    observer_.stopAll();
}

void ZLOptionDialog::close()
{
    HotSoundUtil::click();
    dismiss();
}

void ZLOptionDialog::onSoundChange(MenuItem* toggle)
{
    HotSoundUtil::click();
    dataCenter().setSoud(!dataCenter().isSound());
    // The switch is set from the stored value after the change, so it shows what DataCenter now
    // holds.
    toggle->setSelected(dataCenter().isSound());
}

void ZLOptionDialog::onMusicChange(MenuItem* toggle)
{
    HotSoundUtil::click();
    const bool on = !dataCenter().isMusic();
    dataCenter().setMusic(on);
    toggle->setSelected(on);
    // Music is heard all the time, so besides storing the setting the change has to start or stop
    // it at once.
    if (on)
        HotSoundUtil::mainBackMusic();
    else
        Util::stopBackMusic();
}

void ZLOptionDialog::onNotifyChange(MenuItem* toggle)
{
    HotSoundUtil::click();
    dataCenter().setNotify(!dataCenter().isNotify());
    toggle->setSelected(dataCenter().isNotify());
}

void ZLOptionDialog::onSupport()
{
    HotSoundUtil::click();
    Util::backSceneNoExit();
    PlatformAPI::feedback();
}

void ZLOptionDialog::onVerify()
{
    HotSoundUtil::click();
    openOnTop(InviteCodeDlg::create(), kMenuZ);
}

void ZLOptionDialog::onPolicy()
{
    HotSoundUtil::click();
    // The page name is appended directly, so webSite has to end with a slash.
    PlatformAPI::openURL(configuration().webSite + "PrivacyPolicy.html");
}

// Runs from init for a player already verified, and again on the notice. Repeating it changes
// nothing, and the flag it sets makes a dialog opened later hide the row from the start.
void ZLOptionDialog::onInviteCodeVerified()
{
    inviteCodeLabel->setVisible(false);
    verifyButton->setVisible(false);
    dataCenter().invite_verified = true;
}
