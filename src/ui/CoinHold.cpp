/*
 * Reads the balance afresh on each call and writes it through setCoin, gradually or directly.
 */
#include "ui/CoinHold.h"

#include "core/DataCenter.h"
#include "engine/Actions.h"
#include "ui/GameActions.h"

void CoinHold::animinCoin(bool)
{
    constexpr int kCountingTag = 9001;
    const std::int64_t balance = dataCenter().getCoin();
    if (coin == balance)
        return;
    // Two counts at once would overwrite each other's amounts.
    stopActionByTag(kCountingTag);
    run(engine::tagged(kCountingTag, CCCoinTo::create(1, balance)));
}

void CoinHold::updateData()
{
    setCoin(dataCenter().getCoin());
    stopAllActions();
}
