/*
 * Lets the winners of a round slide into a clipped window one after the other. Winners wait in a
 * list, and a scheduled step turns the next one into a box on a strip, which itself moves along
 * once the window is full. The number of boxes on the strip is the only record of how far the list
 * has been shown, so list and strip must be emptied together. Starting empties both, so winners
 * must be handed over after the start.
 */
#include "bingo/WinnerTicker.h"

#include "bingo/BingoRecords.h"
#include "bingo/BingoWidgets.h"
#include "core/PlayerId.h"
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

/// The boxes side by side. Those wholly outside the window are not drawn at all, since they would only be clipped away.
/// No box covers another, so the others are drawn layer by layer: every box's square, then every box's first picture,
/// and so on, which sends the like pictures of all boxes in one draw call.
class WinnerTicker::BoxStrip : public Node {
public:
    explicit BoxStrip(Rect window) : window_(window) {}

    void drawTree(Renderer& renderer, const Transform& world) override
    {
        struct Shown {
            Node* box;
            Transform world;
            std::vector<Node*> pictures;
        };
        std::vector<Shown> shown;
        std::size_t layers = 0;
        for (Node* box : children()) {
            if (box->isVisible() && isInWindow(*box)) {
                shown.push_back({box, world * box->toParentTransform(), box->children()});
                layers = std::max(layers, shown.back().pictures.size());
            }
        }
        for (const Shown& each : shown)
            each.box->draw(renderer, each.world);
        // Layers go by the order of a box's children. The player's own box has one picture more,
        // the mark, so its badge comes in layer 2 where the others have theirs in layer 1; the
        // order within a box still holds.
        for (std::size_t layer = 0; layer < layers; ++layer) {
            for (const Shown& each : shown) {
                if (layer < each.pictures.size())
                    each.pictures[layer]->visit(renderer, each.world);
            }
        }
    }

private:
    bool isInWindow(const Node& box) const
    {
        // From box to strip, then from strip to ticker, so that the strip's own shift counts too.
        const Transform toWindow = toParentTransform() * box.toParentTransform();
        const auto reaches = [&](const Rect& spot) { return !toWindow.apply(spot).intersection(window_).isEmpty(); };
        // A picture may stick out of its box's square, so the box is drawn while either still
        // reaches the window.
        return reaches(Rect({}, box.size())) ||
               std::ranges::any_of(box.children(), [&](const Node* picture) { return reaches(picture->bounds()); });
    }

    Rect window_; ///< in the ticker's coordinates
};

WinnerTicker::WinnerTicker(const BingoTheme& theme)
    : ClippingNode(theme.ticker.window), theme_(theme), strip_(add(make<BoxStrip>(theme.ticker.window)))
{}

void WinnerTicker::showWinner(const std::vector<PlayerInfo>& list)
{
    for (const PlayerInfo& winner : list) {
        // The queue grows within the loop, so a place that comes twice in one call is dropped as
        // well: places 1, 2, 2 queue two winners, and the same list again adds none.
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
    // Boxes already moving finish their slide, and the queue stays as it is.
    unschedule(&WinnerTicker::_showWinner);
}

void WinnerTicker::clearWinner()
{
    winners.clear();
    // Were five boxes left here, the next five winners would be passed over.
    strip_->removeAllChildren();
    // A move still running would carry the strip away from 0 again.
    strip_->stopAllActions();
    strip_->setX(0);
}

void WinnerTicker::_showWinner()
{
    // Slots count from 0, so the number of boxes is also the index of the next winner. With nobody
    // waiting, the step does nothing until its next turn.
    const int slot = strip_->childCount();
    if (slot >= std::ssize(winners))
        return;

    const BingoTheme::Ticker& ticker = theme_.ticker;
    const float offset = ticker.step * slot;
    auto* box = strip_->addAt(createBox(winners[slot]), {ticker.startX + offset, ticker.y});
    box->run(moveTo(1, {ticker.endX + offset, ticker.y}));
    // Boxes keep their place on the strip, and the strip shifts under the window. Slot 5 ends at
    // endX + 5 steps and the strip at -3 steps, so the box rests at endX + 2 steps, just where
    // slot 2 did.
    if (slot >= kBoxesInWindow)
        strip_->run(moveTo(1, {ticker.step * (kBoxesInWindow - 1 - slot), 0}));
}

Node* WinnerTicker::createBox(const PlayerInfo& winner) const
{
    const BingoTheme::Ticker& ticker = theme_.ticker;
    auto* box = ColorLayer::create(colors::kBlack, {ticker.boxSize, ticker.boxSize});
    box->setPlacedByAnchor(true);

    // Added from back to front: the mark and the badge lie over the avatar, and the place number
    // over the badge.
    auto* avatar = box->addAt(make<BingoAvatarView>(theme_), ticker.avatar);
    avatar->init(winner.avatar, ticker.avatarSize, ticker.avatarSize);
    if (PlayerId::fromText(winner.playerId).isOwn())
        ui::addPicture(box, theme_.named("bingo_*_winner_mark.png"), ticker.avatar);
    ui::addPicture(box, theme_.file("*_bingo_rank_bg.png"), ticker.badge)->setScale(ticker.badgeScale);
    ui::addLabel(box, std::to_string(winner.place), bingo::plain(ticker.placeFontSize), ticker.badge);
    return box;
}
