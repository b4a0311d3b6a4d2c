#include "lobby/social/InviteTipsDlg.h"

#include "core/DataCenter.h"
#include "ui/ColorLabels.h"

#include <algorithm>

using namespace engine;

namespace {

/// Line breaks have no glyph.
int glyphCount(const std::string& text)
{
    return static_cast<int>(std::ssize(text) - std::ranges::count(text, '\n'));
}

} // namespace

bool InviteTipsDlg::init()
{
    if (!initWithTitle("ui/images/pop_friends_invite_bonus.png"))
        return false;
    addExplanation();
    background->addButton("ui/images/invite_now.png", ui::corner(266, 70), {this, &InviteTipsDlg::onInviteFriends});
    return true;
}

void InviteTipsDlg::onExit()
{
    SocialDialog::onExit();
    callback_ = nullptr;
}

void InviteTipsDlg::addExplanation()
{
    const std::string opening = "You can get ";
    const std::string amount = inviteBonusText();
    const std::string head = opening + amount +
                             " bonus chips for each \nfriend invited if your friend has installed \n"
                             "the game and enter your invite code.\n\nYour invite code: ";
    const std::string text = head + dataCenter().invite_code;

    ui::addPicture(background, "ui/images/invite_note.png", {background->middle().x, 250});
    auto* label = background->addAt(ColorBMLabel::create(text, "ui/font/Arial-BoldMT.fnt"), {342, 245});
    label->setSpecialColor(colors::kRed, glyphCount(opening), glyphCount(opening + amount) - 1);
    label->setSpecialColor(colors::kRed, glyphCount(head), glyphCount(text) - 1);
}

void InviteTipsDlg::onInviteFriends()
{
    if (const auto callback = callback_)
        callback();
    dismissAndRemove();
}

std::string inviteBonusText()
{
    return "$" + std::to_string(dataCenter().invite_bonus / 100);
}
