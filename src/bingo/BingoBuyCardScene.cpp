/*
 * Offers the cards for sale and turns a tap into a purchase, which leads to the bingo room when
 * the server accepts it. Each purchase has a key, kept in the shared bingo data until an answer
 * settles it, so that a repeated tap can send the same purchase again. From the tap until the
 * answer the offers are disabled and the loading panel runs. A refusal brings the offers back or,
 * when there is no seat, leaves the round.
 */
#include "bingo/BingoBuyCardScene.h"

#include "bingo/BingoRequests.h"
#include "bingo/BingoScene.h"
#include "bingo/BingoWidgets.h"
#include "core/DataCenter.h"
#include "core/HotSoundUtil.h"
#include "core/Util.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "lobby/ZLPayDialog.h"

using namespace engine;

namespace {

constexpr int kMostOffers = 4;

/// Two to a row, from the middle of the panel.
Vec2 offerOffset(int index, int offerCount)
{
    const int lift = offerCount > 2 ? 80 : 0;
    // Four offers stand at (-130, 80), (130, 80), (-130, -120) and (130, -120). One or two offers
    // have no lift and stay at the panel's middle height.
    return {-130 + 260 * (index % 2), lift - 200 * (index / 2)};
}

Vec2 priceSpot(const BingoTheme& theme, const Node& item, int index)
{
    const Vec2 given = theme.offerPrices[index];
    // A zero vector means that the theme gives no spot of its own, and the price then goes just
    // below the middle of the item.
    return given == Vec2() ? item.middle() + Vec2(10, -50) : given;
}

} // namespace

Scene* BingoBuyCardScene::scene(const BingoTheme& theme, const Offers& offers)
{
    return Scene::create(create(theme, offers));
}

BingoBuyCardScene* BingoBuyCardScene::create(const BingoTheme& theme, const Offers& offers)
{
    return make<BingoBuyCardScene>(theme, offers);
}

BingoBuyCardScene::BingoBuyCardScene(const BingoTheme& theme, const Offers& offers) : BingoScreen(theme)
{
    auto* panel = ui::addPicture(root, theme.file(bingo::kBlackPanel), {480, 270});
    addOffers(panel, offers);
    ui::addPicture(panel, theme.file("bingo_select_cards_txt.png"), {panel->width() / 2, 464});
    loadingPanel_ = panel->addAt(bingo::LoadingPanel::create(theme), panel->middle());
    Util::playBackMusic(theme.file(std::string("sound/") + theme.sounds.music), true);
}

void BingoBuyCardScene::addOffers(Node* panel, const Offers& offers)
{
    auto* menu = ui::addMenu(panel);
    // Offers after the fourth are not shown.
    const int shown = std::min<int>(std::ssize(offers), kMostOffers);
    for (int i = 0; i < shown; ++i) {
        // The place in the list decides the number of cards: offers[0] sells one card and
        // offers[3] four.
        const int count = i + 1;
        const int price = offers[i].price;
        auto* item =
            bingo::addButton(menu, theme.file(format("bingo_*_cards_%d.png", count)),
                             panel->middle() + offerOffset(i, shown), [=, this] { onCardSelectAction(count, price); });
        ui::addLabel(item, std::to_string(price), bingo::plain(20), priceSpot(theme, *item, i));
        item->setScale(0);
        item->run(bounceOut(scaleTo(1, 1)));
        offerItems_.push_back(item);
    }
}

void BingoBuyCardScene::onCardSelectAction(int count, int price)
{
    HotSoundUtil::click();
    // Returns before the purchase data is touched, so a tap without enough gems leaves no
    // unsettled purchase behind.
    if (dataCenter().getGem() < price) {
        theme.play(theme.sounds.needGems);
        ZLPayGemsDialog::openOn(this);
        return;
    }
    // Has to be asked before the next line, since fetching a purchase for this count may itself
    // leave one unsettled.
    const bool sentBefore = bingoData().hasUnsettledPurchase(dataCenter().social_api);
    const auto unsettled = bingoData().unsettledPurchase(dataCenter().social_api, count);
    // The count comes from the purchase and not from the tap: if one for three cards is still
    // unsettled, a tap on a single card sends the three again under the same key. The room is
    // later opened with this count.
    chosenCount_ = unsettled.count;
    actBuyCard(chosenCount_, unsettled.key, sentBefore);
    setWaiting(true);
}

// Disabling the offers keeps the player from starting a second purchase while the first is on its
// way.
void BingoBuyCardScene::setWaiting(bool waiting)
{
    for (MenuItem* item : offerItems_)
        item->setEnabled(!waiting);
    if (waiting)
        loadingPanel_->start(0.1f);
    else
        loadingPanel_->stop();
}

void BingoBuyCardScene::onSettled(const BingoBaseAPI& request)
{
    // Other requests may end up here too. If one of them settled the purchase, its key would be
    // gone and the next tap would count as a new purchase.
    if (dynamic_cast<const SelectCardAPI*>(&request))
        bingoData().settlePurchase(dataCenter().social_api);
}

void BingoBuyCardScene::onBuyCard(const std::string& answer)
{
    setWaiting(false);
    const auto* seat = parsedInTheme<EgyptSelectCardsParser>(answer);
    // The offers are already enabled again at this point, so after a refusal for another reason
    // than kNoSeat the player stays in the shop and can choose anew.
    if (seat->refused) {
        if (seat->errorCode == kNoSeat)
            leaveTheRoundThatHasGone(*seat);
        return;
    }
    // The copies of the purchase that are still on their way would open the room again.
    dropEverySending();
    // The totals, the items on sale and the room id go into the shared data first, so that they
    // are in place when the room's scene is built.
    seat->totals.apply();
    bingoData().itemsOnSale = seat->itemsOnSale;
    bingoData().roomId = seat->roomId;
    Util::replaceScene(
        BingoScene::scene(theme, seat->state, seat->countDown, seat->bingosLeft, chosenCount_, seat->cards));
}

void BingoBuyCardScene::onTopBarBackHomePressed()
{
    HotSoundUtil::click();
    leave();
}
