/*
 * Builds three alternative middles for one dark panel and switches between them by visibility
 * alone. The nodes and labels are made once, in the constructor, and afterwards only their text
 * changes. Each show method goes through showOnly, which hides the other two, so they can be
 * called in any order and as often as needed.
 */
#include "bingo/BingoWaitingPanel.h"

#include "bingo/BingoWidgets.h"
#include "core/Util.h"
#include "engine/Actions.h"
#include "engine/BitmapLabel.h"
#include "engine/Label.h"
#include "engine/Log.h"

using namespace engine;

BingoWaitingPanel* BingoWaitingPanel::create(const BingoTheme& theme, int cardsBought)
{
    return make<BingoWaitingPanel>(theme, cardsBought);
}

BingoWaitingPanel::BingoWaitingPanel(const BingoTheme& theme, int cardsBought)
{
    setPicture(theme.file(bingo::kBlackPanel));
    ui::addLabel(this, "Current round in progress \nNext round will start soon", {30}, {width() / 2, 440});
    ui::addLabel(this, format("You have bought %d %s", cardsBought, cardsBought < 2 ? "card" : "cards"), {26},
                 {width() / 2, 30});

    waiting_ = ui::addCaption(this, "Please wait a few seconds \nfor more players", {30});

    const std::string font = theme.file("font/bingo_count_down_font.fnt");
    countDown_ = addAt(Node::create(), middle());
    time_ = ui::addBitmapLabel(countDown_, "", font, {0, -30});
    time_->setScale(0.6f);
    ui::addPicture(countDown_, theme.file("count_down_timer.png"), {0, 50});

    bingos_ = addAt(Node::create(), middle());
    bingoCount_ = ui::addBitmapLabel(bingos_, "", font, {0, 30});
    bingoCaption_ = ui::addBitmapLabel(bingos_, "", font, {0, -50});

    // Comes last because showOnly reads all three part pointers, which have no value until the
    // lines above have set them.
    showWaitingForPlayers();
}

void BingoWaitingPanel::showCountDown(int seconds)
{
    showOnly(countDown_);
    time_->setText(Util::formatTimeoutWithoutHour(seconds));
}

void BingoWaitingPanel::showBingoCount(int count)
{
    showOnly(bingos_);
    // Compared before the new text is set, so only a count that differs makes the label swell to
    // 1.2 and shrink back.
    if (bingoCount_->text() != std::to_string(count))
        bingoCount_->run(sequence(scaleTo(0.2f, 1.2f), scaleTo(0.2f, 1)));
    bingoCount_->setText(std::to_string(count));
    bingoCaption_->setText(count < 2 ? "Bingo" : "Bingos");
}

void BingoWaitingPanel::showOnly(const Node* part)
{
    for (Node* each : {waiting_, countDown_, bingos_})
        each->setVisible(each == part);
}
