/*
 * Builds the header once, in the constructor, and afterwards changes only texts and visibility.
 * The title and the round's totals share one place, and `showBingoInfo` decides which of them is
 * seen. The owner pushes the round's numbers in through the setters, while coins and gems are read
 * again from `dataCenter()` when a payment or account notice comes. Presses are passed on to
 * `delegate`, if there is one.
 */
#include "bingo/BingoRoomTopBar.h"

#include "bingo/BingoWidgets.h"
#include "bingo/WinnerTicker.h"
#include "core/DataCenter.h"
#include "core/Util.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "engine/Menu.h"

using namespace engine;

namespace {

constexpr Color kAmber{255, 192, 0};
constexpr int kPatternPictures = 13;

/// Egypt's help button shows the winning patterns, one a second.
Sprite* addPatternShow(Node* parent, Vec2 position)
{
    // The first picture stands until the animation runs; one turn through the 13 pictures takes 13
    // seconds.
    auto* pattern = ui::addPicture(parent, "bingo_egypt_path_1.png", position);
    pattern->setScale(0.4f);
    pattern->run(forever(animate(frames("bingo_egypt_path_%d.png", 1, kPatternPictures), 1)));
    return pattern;
}

} // namespace

BingoRoomTopBar::BingoRoomTopBar(const BingoTheme& theme)
{
    setPicture(theme.file("bingo_*_header_bg.png"));
    theme.loadSheet("*_bingo_top_bar");

    auto* content = bingo::addBox(this, {bingo::kDesignSize.width, height()}, middle());
    addTitleAndTotals(content, theme);
    coins_ = ui::addLabel(content, "", bingo::plain(20), theme.topBar.coins);
    gems_ = ui::addLabel(content, "", bingo::plain(20), theme.topBar.gems);
    addButtons(content, theme);
    ticker_ = content->add(WinnerTicker::create(theme));

    // The labels start empty and the notices tell only of later changes, so the present balance is
    // filled in here.
    updateAccount();
    for (const char* change : {"PAYMENT", "ACCOUNT_CHANGED"})
        observer_.observe(change, this, &BingoRoomTopBar::updateAccount);
}

void BingoRoomTopBar::addTitleAndTotals(Node* content, const BingoTheme& theme)
{
    const float y = height() / 2 + theme.topBar.titleLift;
    title_ = ui::addPicture(content, theme.named("bingo_*_title.png"), {476, y});
    totals_ = ui::addPicture(content, theme.named("bingo_*_numtitle.png"), {480, y});
    // These labels are children of `totals_`: their places count from it, and they are shown and
    // hidden with it. They read "--" until a setter is called.
    bingosLeft_ = ui::addLabel(totals_, "--", {32}, {-4, 38});
    players_ = ui::addLabel(totals_, "--", bingo::plain(20, kAmber), {40, 10});
    cards_ = ui::addLabel(totals_, "--", bingo::plain(20, kAmber), {110, 10});
    showBingoInfo(false);
}

void BingoRoomTopBar::addButtons(Node* content, const BingoTheme& theme)
{
    using Delegate = BingoRoomTopBarDelegate;
    auto* menu = ui::addMenu(content);
    // The inner function holds the member pointer by value, as it outlives this method. It reads
    // `delegate` only at the press, so the owner can set it after `create`; a press with none set
    // does nothing.
    const auto telling = [this](void (Delegate::*pressed)()) {
        return [this, pressed] {
            if (delegate)
                (delegate->*pressed)();
        };
    };
    const auto addButton = [&](const char* frame, Vec2 position, void (Delegate::*pressed)()) {
        menu->addAt(SpriteMenuItem::create(theme.named(frame), colors::kWhite, telling(pressed)), position);
    };

    const BingoTheme::TopBar& places = theme.topBar;
    addButton("bingo_*_homeback_btn.png", places.home, &Delegate::onTopBarBackHomePressed);
    addButton("bingo_*_shop_btn.png", {160, places.shopY}, &Delegate::onTopBarAddCoinsPressed);
    addButton("bingo_*_shop_btn.png", {330, places.shopY}, &Delegate::onTopBarAddGemsPressed);
    if (theme.rule == BingoTheme::Rule::Patterns) {
        // The moving picture is no button itself, so an item of its size is put at the same place
        // to take the presses.
        const Size shown = addPatternShow(content, places.lines)->bounds().size();
        menu->addAt(MenuItem::create(shown, telling(&Delegate::onTopBarLinesPressed)), places.lines);
    } else {
        addButton("*_intro_btn.png", places.lines, &Delegate::onTopBarLinesPressed);
    }
}

void BingoRoomTopBar::setLeftBingo(int count)
{
    bingosLeft_->setText(std::to_string(count));
}

void BingoRoomTopBar::setPlayerNumber(int count)
{
    players_->setText(std::to_string(count));
}

void BingoRoomTopBar::setCardNumber(int count)
{
    cards_->setText(std::to_string(count));
}

void BingoRoomTopBar::showBingoInfo(bool on)
{
    totals_->setVisible(on);
    title_->setVisible(!on);
}

void BingoRoomTopBar::updateAccount()
{
    coins_->setText(Util::formatChips(dataCenter().getCoin()));
    gems_->setText(Util::formatNumber(dataCenter().getGem()));
}
