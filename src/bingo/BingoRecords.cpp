/*
 * Holds the unsettled card purchases in a map by room and writes the whole map to the settings as
 * JSON after every change, so that a purchase and its key outlive the game. The next start reads
 * them back through readPurchases.
 */
#include "bingo/BingoRecords.h"

#include "core/DataCenter.h"
#include "engine/Settings.h"
#include "net/JsonReader.h"
#include "net/RequestKey.h"

#include <json/value.h>

namespace {

constexpr char kPurchasesKey[] = "bingoUnsettledCards";

} // namespace

SocialBingoDataCenter::Purchase SocialBingoDataCenter::unsettledPurchase(const std::string& room, int count)
{
    const std::string& player = dataCenter().playerId;
    Purchase& purchase = unsettledPurchases_[room];
    // A room without a purchase shows up here with an empty key. While the player's purchase of 2
    // cards is open, a call with a count of 4 returns the 2 with their old key; another player's
    // entry is overwritten.
    if (purchase.key.empty() || purchase.playerId != player) {
        purchase = {.count = count, .key = requestKey::make(), .playerId = player};
        keepPurchases();
    }
    return purchase;
}

void SocialBingoDataCenter::settlePurchase(const std::string& room)
{
    if (unsettledPurchases_.erase(room) > 0)
        keepPurchases();
}

void SocialBingoDataCenter::forgetRefusedPurchase(const std::string& key)
{
    // Looks through every room, as only the key is given.
    if (std::erase_if(unsettledPurchases_, [&](const auto& each) { return each.second.key == key; }) > 0)
        keepPurchases();
}

bool SocialBingoDataCenter::hasUnsettledPurchase(const std::string& room) const
{
    const auto found = unsettledPurchases_.find(room);
    return found != unsettledPurchases_.end() && !found->second.key.empty() &&
           found->second.playerId == dataCenter().playerId;
}

void SocialBingoDataCenter::keepPurchases() const
{
    Json::Value kept(Json::objectValue);
    for (const auto& [room, purchase] : unsettledPurchases_) {
        Json::Value& entry = kept[room];
        entry["count"] = purchase.count;
        entry["key"] = purchase.key;
        entry["player"] = purchase.playerId;
    }
    engine::settings::setString(kPurchasesKey, compactJson(kept));
    // Flushed at once, so a new key is on disk before unsettledPurchase returns it.
    engine::settings::flush();
}

std::map<std::string, SocialBingoDataCenter::Purchase> SocialBingoDataCenter::readPurchases()
{
    std::map<std::string, Purchase> purchases;
    for (const auto& [room, entry] : JsonReader::parse(engine::settings::getString(kPurchasesKey)).members()) {
        Purchase purchase{
            .count = entry["count"].asInt(), .key = entry["key"].asString(), .playerId = entry["player"].asString()};
        // An entry without a count or a key could not be sent again, so it is dropped.
        if (purchase.count > 0 && !purchase.key.empty())
            purchases.emplace(room, std::move(purchase));
    }
    return purchases;
}
