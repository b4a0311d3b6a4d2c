/*
 * Builds a player's card from a background and the parts laid over it, and keeps its figures up to
 * date. Each part sits in a slot, and its setter takes the old part off before the new one goes
 * in. Places are measured from the top of the card, so the background, which gives the card its
 * size, has to come first.
 */
#include "rooms/CCNodeUser.h"

#include "core/Util.h"
#include "engine/Actions.h"
#include "engine/BitmapLabel.h"
#include "engine/Label.h"
#include "rooms/Emoji.h"
#include "ui/AvatarView.h"
#include "ui/Layout.h"

using namespace engine;

namespace {

constexpr const char* kFigureFont = "ui/font/hot_font.fnt";
constexpr float kFigureScale = 0.8f;
constexpr float kWidestFigure = 72;
constexpr float kWidestName = 110; ///< what fits on the card's title strip
constexpr float kAvatarSide = 60;

std::string chipsText(const std::string& chips)
{
    return "$" + Util::formatChips(chips);
}

/// A long amount is narrowed, or it would run off the card and, on the right, off the screen.
float widthScaleOf(const Node* figure)
{
    // Gives 0.8 up to a width of 90 and less beyond it, so that the figure takes up 72 at most: a
    // width of 180 gives 0.4.
    return kWidestFigure / std::max(figure->width(), kWidestFigure / kFigureScale);
}

BitmapLabel* createFigure(const std::string& text, Color color = colors::kWhite)
{
    auto* label = BitmapLabel::create(text, kFigureFont);
    label->setScale(widthScaleOf(label), kFigureScale);
    label->setColor(color);
    return label;
}

void changeFigure(BitmapLabel* label, const std::string& text, float pulseDelay)
{
    // An update with the same text must not pulse.
    if (label->text() == text)
        return;
    label->setText(text);
    const float widthScale = widthScaleOf(label);
    label->setScaleX(widthScale);
    // Both axes grow by a quarter and fall back, so a narrowed figure keeps its proportions: from
    // 0.4 by 0.8 to 0.5 by 1.
    label->run(sequence(delay(pulseDelay), scaleTo(0.1f, widthScale / kFigureScale, 1),
                        scaleTo(0.1f, widthScale, kFigureScale)));
}

bool continuesCharacter(char byte)
{
    // In UTF-8 the bytes after a character's first have the form 10xxxxxx.
    return (byte & 0xC0) == 0x80;
}

} // namespace

CCNodeUser* CCNodeUser::create(Handler onTap, const PlayerId& uid, const std::string& nick, const std::string& chips,
                               const std::string& commonData, const std::string& avatarId, const std::string& giftImage)
{
    auto* card = make<CCNodeUser>(Size(), std::move(onTap));
    card->uid = uid;
    card->setBGImage(Sprite::fromFile("ui/images/img_user_bg.png"));
    card->setAvatarImage(AvatarView::create(avatarId, kAvatarSide, kAvatarSide));
    card->setGiftImage(Sprite::fromFile(giftImage));
    auto* name = Label::create(handlerNick(nick), ui::kPlainFont, 20);
    // A name 220 wide is halved, a short one is not enlarged. The lower bound of 1 keeps a label
    // without width from causing a division by zero.
    name->setScale(std::min(1.0f, kWidestName / std::max(name->width(), 1.0f)));
    card->setNameLabel(name);
    card->setChipsLabel(createFigure(chipsText(chips)));
    card->setCommonDataLabel(createFigure(commonData, {255, 0, 100}));
    return card;
}

std::string CCNodeUser::handlerNick(const std::string& nick)
{
    constexpr std::size_t kLongest = 12;
    if (nick.size() <= kLongest)
        return nick;
    // The limit counts bytes, and a cut inside a character would leave broken text. With five
    // characters of three bytes each, end goes from 11 back to 9, and three whole characters
    // remain.
    std::size_t end = kLongest - 1;
    while (end > 0 && continuesCharacter(nick[end]))
        --end;
    return nick.substr(0, end) + "...";
}

void CCNodeUser::updateChips(const std::string& chips, float delay)
{
    changeFigure(chipsLabel_, chipsText(chips), delay);
}

void CCNodeUser::updateCommonDataLabel(const std::string& text)
{
    changeFigure(commonDataLabel_, text, 0);
}

void CCNodeUser::showEmoji(int id)
{
    addAt(emoji::play(id), {38, 58}, 10);
}

template <class Part>
void CCNodeUser::replacePart(Part*& slot, Part* part, Vec2 fromTopLeft)
{
    // Without this check the part in use would be taken off the card and added again.
    if (part == slot)
        return;
    if (slot)
        slot->removeFromParent();
    slot = addAt(part, {fromTopLeft.x, height() - fromTopLeft.y}, 1);
}

void CCNodeUser::setBGImage(Sprite* background)
{
    if (background == background_)
        return;
    if (background_)
        background_->removeFromParent();
    background_ = ui::add(this, background, ui::anchored(anchors::kBottomLeft, {0, 0}));
    setSize(background->size());
}

void CCNodeUser::setAvatarImage(Sprite* avatar)
{
    replacePart(avatar_, avatar, {39.5, 58.5});
}

void CCNodeUser::setGiftImage(Sprite* gift)
{
    replacePart(gift_, gift, {105.5, 62});
}

void CCNodeUser::setNameLabel(Label* label)
{
    replacePart(nameLabel_, label, {75, 14.5});
}

void CCNodeUser::setChipsLabel(BitmapLabel* label)
{
    replacePart(chipsLabel_, label, {92.5, 107});
}

void CCNodeUser::setCommonDataLabel(BitmapLabel* label)
{
    replacePart(commonDataLabel_, label, {22, 107});
}
