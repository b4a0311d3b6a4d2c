// The player's moves in a round: daubs, claims and power-ups.

#include "bingo/BingoConfirmDialog.h"
#include "bingo/BingoScene.h"
#include "bingo/BingoWidgets.h"
#include "bingo/PowerupMeter.h"
#include "core/DataCenter.h"
#include "core/HotSoundUtil.h"
#include "engine/Actions.h"
#include "engine/Log.h"

using namespace engine;

namespace {

constexpr int kBuyPanelZ = 3;
// Where the top middle of the open panel lies in root: x 480 is the middle of the 960 wide area
// and y 640 is its top edge.
constexpr Vec2 kBuyPanelShown{480, 640};
// The place of an entry is also the number in its button's picture name and the index of the pack
// that the button sells.
constexpr Vec2 kBuyButtons[] = {{250, 74}, {430, 74}};

bool canAfford(const BingoItemOnSale& item)
{
    return dataCenter().getCoin() >= item.price;
}

} // namespace

// A tap on a number that the tower has not presented is dropped here and sends nothing.
void BingoScene::onSelectedBingoCell(int cardId, int number, int, int)
{
    if (numberView_->hasPresented(number))
        actDaub(cardId, number, numberView_->meter().isCountingDown());
}

void BingoScene::onDaub(const std::string& answer)
{
    const auto* daub = parsedInTheme<EgyptDaubParser>(answer);
    if (daub->refused)
        return;
    daub->totals.apply();
    // Each cell is copied, since the card's id has to be written into it and the parsed answer is
    // const.
    for (BingoCardCell cell : daub->confirmed) {
        cell.cardId = daub->cardId;
        cardLayer_->selectCell(cell);
    }
    if (daub->goodBingo)
        onBingo(true, daub->cardId);

    PowerupMeter& meter = numberView_->meter();
    // Without a power-up earned the meter shows its progress, and at the full level
    // showPowerup(None) follows. With a full level of 4, level 2 only moves the progress and level
    // 4 does both; an earned power-up skips the progress.
    if (daub->earnedPowerup == BingoPowerupType::None)
        meter.showPowerupProgress(daub->meterLevel);
    if (daub->earnedPowerup != BingoPowerupType::None || daub->meterLevel == daub->fullMeterLevel)
        meter.showPowerup(daub->earnedPowerup);
}

void BingoScene::onBingoPressed(int cardId, bool hasPattern)
{
    if (hasPattern) {
        actBingo(cardId);
        return;
    }
    // Nothing is claimed yet: the card's id is copied into both call-backs, which run after this
    // method has returned.
    add(BingoConfirmDialog::create(
        theme, theme.questionTitle, "You haven't got any winning \npatterns…are you sure to \ncall a Bingo?", "Bingo",
        [this, cardId] { onConfirmBingo(cardId); }, "Cancel", [this, cardId] { onCancelBingo(cardId); }));
}

void BingoScene::onBingo(bool good, int cardId)
{
    theme.play(good ? theme.sounds.goodBingo : theme.sounds.badBingo);
    // The result is set before the cards are asked whether all are used, so that this card can
    // count among them.
    cardLayer_->setBingoResult(cardId, good);
    if (cardLayer_->isAllCardUsed())
        numberView_->meter().closeProgress();
}

// A power-up request names a single card although its effect is spread over all of them, so the
// first id will do; 0 stands for no card.
int BingoScene::aCardInPlay() const
{
    const std::vector<int> ids = cardLayer_->getCardIDs();
    return ids.empty() ? 0 : ids.front();
}

// A type other than None is used at once; None means there is nothing to use and leads to the buy
// panel instead.
void BingoScene::onPowerUpPressed(BingoPowerupType type)
{
    if (type != BingoPowerupType::None) {
        theme.play(theme.sounds.usePowerup);
        actUsePowerUP(aCardInPlay());
        return;
    }

    const auto& packs = bingoData().itemsOnSale;
    if (packs.empty())
        return;
    // Only the first pack's price decides whether the panel opens; onBuyPropPress checks the price
    // of the pack that is really pressed.
    if (!canAfford(packs.front())) {
        onNoMoney();
        return;
    }
    HotSoundUtil::click();
    showBuyProp(true);
}

void BingoScene::onUsePowerUP(const std::string& answer)
{
    const auto* use = parsedInTheme<EgyptUsePowerupParser>(answer);
    if (use->refused) {
        onUsePowerUPFailed();
        return;
    }
    use->totals.apply();
    numberView_->updatePowerupNumber();
    numberView_->meter().setPowerUpUsed(use->usedPowerup, use->freezeSeconds);
    // One answer serves every card: each gets the cells listed under its own id, and a double
    // payout marks them all.
    for (const int cardId : cardLayer_->getCardIDs()) {
        if (use->usedPowerup == BingoPowerupType::DoublePayout)
            cardLayer_->setX2Payout(cardId);
        for (const BingoCardCell& cell : use->getPowerupLocations(cardId))
            cardLayer_->setPowerUp(cardId, cell);
    }
}

void BingoScene::onUsePowerUPFailed()
{
    numberView_->meter().offerAgain();
}

void BingoScene::addBuyPanel()
{
    // With a picture 150 high the top starts at 790 and the bottom at 640, just out of sight.
    buyPanel_ = ui::addPicture(root, theme.file("*_bingo_buy_prop_bg.png"), ui::anchored(anchors::kTop, kBuyPanelShown),
                               kBuyPanelZ);
    buyPanel_->setY(kBuyPanelShown.y + buyPanel_->height());
    buyPanel_->setVisible(false);

    auto* menu = ui::addMenu(buyPanel_);
    for (int i = 0; i < std::ssize(kBuyButtons); ++i) {
        bingo::addButton(menu, theme.file(format("*_bingo_buy_prop_btn_%d.png", i)), kBuyButtons[i],
                         [this, i] { onBuyPropPress(i); });
    }
    bingo::addButton(menu, theme.file(theme.buyPanelClose), {570, 74}, {this, &BingoScene::onCloseBuyPropAction});
}

/// Put away, the panel waits above the top edge, hidden so that it costs no draw calls.
void BingoScene::showBuyProp(bool show)
{
    // A slide that is still running has to end first, or the hiding step at the end of an earlier
    // one could blank a panel that was just opened again.
    buyPanel_->stopAllActions();
    if (show)
        buyPanel_->setVisible(true);
    buyPanel_->run(sequence(moveTo(0.2f, kBuyPanelShown + Vec2(0, show ? 0 : buyPanel_->height())),
                            show ? nullptr : call(buyPanel_, &Node::setVisible, false)));
}

// The panel closes whatever happens next. There may be fewer packs than buttons, and a button
// without a pack then does no more than that.
void BingoScene::onBuyPropPress(int index)
{
    HotSoundUtil::click();
    showBuyProp(false);
    const auto& packs = bingoData().itemsOnSale;
    if (index >= std::ssize(packs))
        return;
    if (canAfford(packs[index]))
        actBuyPowerUpInGame(packs[index].id, aCardInPlay());
    else
        onNoMoney();
}

void BingoScene::onCloseBuyPropAction()
{
    HotSoundUtil::click();
    showBuyProp(false);
}

void BingoScene::onBuyItemInGameSuccess(const std::string& answer)
{
    const auto* purchase = parsed<EgyptBuyItemInGameParser>(answer);
    if (purchase->refused)
        return;
    purchase->totals.apply();
    topBar->updateAccount();
    numberView_->updatePowerupNumber();
    if (purchase->loadedPowerup != BingoPowerupType::None)
        numberView_->meter().showPowerup(purchase->loadedPowerup);
}
