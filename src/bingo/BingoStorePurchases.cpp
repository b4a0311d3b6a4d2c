#include "bingo/BingoStorePurchases.h"

#include "bingo/BingoParsers.h"
#include "bingo/BingoRequests.h"
#include "engine/Notifications.h"

namespace {

/// The bingo screens hear the one, the lobby the other, whichever shows by now.
void tellTheWallet()
{
    engine::postNotification("ACCOUNT_CHANGED");
    engine::postNotification("credits_change");
}

/// Takes the balances of an answer that is not a refusal.
template <class Parser>
void takeTheBalances(const std::string& answer)
{
    const auto* settled = parsed<Parser>(answer);
    if (!settled->refused) {
        settled->totals.apply();
        tellTheWallet();
    }
}

} // namespace

void BingoStorePurchases::goOnWith(const BingoBaseAPI& request)
{
    sendRequest(request.copyFor(this));
}

void BingoStorePurchases::onBuyCard(const std::string& answer)
{
    takeTheBalances<EgyptSelectCardsParser>(answer);
}

void BingoStorePurchases::onUsePowerUP(const std::string& answer)
{
    takeTheBalances<EgyptUsePowerupParser>(answer);
}

void BingoStorePurchases::onBuyItemInGameSuccess(const std::string& answer)
{
    takeTheBalances<EgyptBuyItemInGameParser>(answer);
}

void BingoStorePurchases::onBuyItemSuccess(const std::string& answer)
{
    const auto* purchase = parsed<EgyptBuyItemParser>(answer);
    if (!purchase->refused) {
        purchase->totals.apply();
        tellTheWallet();
    }
    if (listener_)
        listener_(answer);
}
