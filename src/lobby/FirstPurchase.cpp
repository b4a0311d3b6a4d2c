/*
 * Keeps the offered step as an index into `kLadder` in `DataCenter`, with -1 for a closed offer.
 */
#include "lobby/FirstPurchase.h"

#include "core/DataCenter.h"
#include "core/PlatformAPI.h"
#include "core/Util.h"

void buyProduct(const std::string& productId)
{
    Util::backSceneNoExit();
    PlatformAPI::buyItem(productId, dataCenter().playerId);
}

namespace first_purchase {

void openAfter(const std::vector<std::string>& purchasedSkus)
{
    int step = 0;
    for (const auto& sku : purchasedSkus) {
        // A purchase counts only if it matches the current step. "$2.99", "$24.99", "$9.99" climb
        // two steps, leaving "$24.99" on offer. Returning at the top keeps `step` from indexing
        // past the ladder.
        if (sku == kLadder[step].sku && ++step == std::ssize(kLadder))
            return close();
    }
    dataCenter().firstPaymentOpen = true;
    dataCenter().firstPaymentIndex = step;
}

void close()
{
    dataCenter().firstPaymentOpen = false;
    dataCenter().firstPaymentIndex = -1;
}

const Pack* offeredPack()
{
    const int step = dataCenter().firstPaymentIndex;
    return step >= 0 && step < std::ssize(kLadder) ? &kLadder[step] : nullptr;
}

void buyOfferedPack()
{
    if (const Pack* pack = offeredPack())
        buyProduct(pack->productId);
}

} // namespace first_purchase
