#include "bingo/BingoStorePurchases.h"

#include "bingo/BingoParsers.h"
#include "engine/Notifications.h"

namespace {

/// The bingo screens hear the one, the lobby the other, whichever shows by now.
void tellTheWallet()
{
    engine::postNotification("ACCOUNT_CHANGED");
    engine::postNotification("credits_change");
}

} // namespace

void BingoStorePurchases::onBuyCard(const std::string& answer)
{
    const auto* purchase = parsed<EgyptSelectCardsParser>(answer);
    if (!purchase->refused) {
        purchase->totals.apply();
        tellTheWallet();
    }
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
