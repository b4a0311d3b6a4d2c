#include "bingo/WinnerTicker.h"

#include "bingo/BingoWidgets.h"
#include "core/DataCenter.h"
#include "engine/Actions.h"
#include "engine/Layer.h"
#include "ui/AvatarView.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kBoxesInWindow = 3;

/// An avatar that shows the theme's own stand-in until the picture is there.
class BingoAvatarView : public AvatarView {
public:
    explicit BingoAvatarView(const BingoTheme& theme) : theme_(theme) {}

private:
    std::string defaultPicture() const override { return theme_.named("bingo_*_avatar_default.png"); }

    const BingoTheme& theme_;
};

} // namespace

WinnerTicker::WinnerTicker(const BingoTheme& theme)
    : ClippingNode(theme.ticker.window), theme_(theme), strip_(add(Node::create()))
{}

void WinnerTicker::showWinner(const std::vector<PlayerInfo>& list)
{
    for (const PlayerInfo& winner : list) {
        if (std::ranges::count(winners, winner.place, &PlayerInfo::place) == 0)
            winners.push_back(winner);
    }
}

void WinnerTicker::startShowWinner()
{
    stopShowWinner();
    schedule(&WinnerTicker::_showWinner, 1);
    clearWinner();
}

void WinnerTicker::stopShowWinner()
{
    unschedule(&WinnerTicker::_showWinner);
}

void WinnerTicker::clearWinner()
{
    winners.clear();
    strip_->removeAllChildren();
    strip_->stopAllActions();
    strip_->setX(0);
}

void WinnerTicker::_showWinner()
{
    const int slot = strip_->childCount();
    if (slot >= std::ssize(winners))
        return;

    const BingoTheme::Ticker& ticker = theme_.ticker;
    const float offset = ticker.step * slot;
    auto* box = strip_->addAt(createBox(winners[slot]), {ticker.startX + offset, ticker.y});
    box->run(moveTo(1, {ticker.endX + offset, ticker.y}));
    if (slot >= kBoxesInWindow)
        strip_->run(moveTo(1, {ticker.step * (kBoxesInWindow - 1 - slot), 0}));
}

Node* WinnerTicker::createBox(const PlayerInfo& winner) const
{
    const BingoTheme::Ticker& ticker = theme_.ticker;
    auto* box = ColorLayer::create(colors::kBlack, {ticker.boxSize, ticker.boxSize});
    box->setPlacedByAnchor(true);

    auto* avatar = box->addAt(make<BingoAvatarView>(theme_), ticker.avatar);
    avatar->init(winner.avatar, ticker.avatarSize, ticker.avatarSize);
    if (winner.playerId == dataCenter().playerId)
        ui::addPicture(box, theme_.named("bingo_*_winner_mark.png"), ticker.avatar);
    ui::addPicture(box, theme_.file("*_bingo_rank_bg.png"), ticker.badge)->setScale(ticker.badgeScale);
    ui::addLabel(box, std::to_string(winner.place), bingo::plain(ticker.placeFontSize), ticker.badge);
    return box;
}
