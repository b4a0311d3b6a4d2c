#include "bingo/BingoStorePurchases.h"

#include "bingo/BingoParsers.h"
#include "engine/Notifications.h"

void BingoStorePurchases::onBuyItemSuccess(const std::string& answer)
{
    const auto* purchase = parsed<EgyptBuyItemParser>(answer);
    if (!purchase->refused) {
        purchase->totals.apply();
        // The bingo screens hear the one, the lobby the other, whichever shows by now.
        engine::postNotification("ACCOUNT_CHANGED");
        engine::postNotification("credits_change");
    }
    if (listener_)
        listener_(answer);
}
