/*
 * Carries purchases and power-up uses through to an answer without needing the screen that began
 * them. Both buy() and goOnWith() lead to carryOn(), which records the request under its key,
 * saves it and sends it. The answer handlers take the balances, and onSettled() drops the record.
 * After a sign-in sendKept() sends what an earlier run left behind, and onTheirWay_ keeps it from
 * repeating a key that this run has already sent.
 */
#include "bingo/BingoStorePurchases.h"

#include "bingo/BingoParsers.h"
#include "bingo/BingoRecords.h"
#include "bingo/BingoRequests.h"
#include "core/PlayerId.h"
#include "engine/Notifications.h"
#include "engine/Settings.h"
#include "net/JsonReader.h"

#include <json/value.h>

#include <vector>

namespace {

constexpr char kKeptKey[] = "bingoCarriedOn";
/// A request that the server still refuses after this many sign-ins is given up: no copy of it is left to be served.
constexpr int kMostSignIns = 3;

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
    } else if (settled->errorCode == SocialBingoBase::kNoSeat) {
        // This refusal brings balances of its own; any other leaves the wallet as it was.
        settled->accountOfNow.apply();
        tellTheWallet();
    }
}

} // namespace

void BingoStorePurchases::buy(const std::string& itemId)
{
    carryOn(BingoBuyItemAPI::create(this, itemId));
}

void BingoStorePurchases::goOnWith(const BingoBaseAPI& request)
{
    // The copy is made for this object, so that its answer comes here and not to the screen that
    // gave the request up.
    carryOn(request.copyFor(this));
}

void BingoStorePurchases::carryOn(BingoBaseAPI* request)
{
    const KeptBingoRequest kept = request->kept();
    onTheirWay_.insert(kept.key());
    // The second value is true only for a new key, so a key already kept causes no further write.
    // Saving comes before sending: a game closed in between still finds the request on disk.
    if (kept_.insert_or_assign(kept.key(), kept).second)
        keep();
    sendRequest(request);
}

void BingoStorePurchases::sendKept()
{
    const std::string player = PlayerId::own().text();
    // Requests of another player are dropped, as are those sent after enough sign-ins: one kept
    // with a count of 0 goes out at three sign-ins and is dropped at the fourth.
    const auto forgotten = std::erase_if(
        kept_, [&](const auto& each) { return each.second.playerId != player || each.second.signIns >= kMostSignIns; });
    std::vector<BingoBaseAPI*> again;
    for (auto& [key, kept] : kept_) {
        // Insertion fails for a key that this run has already sent, so signing in again neither
        // doubles the request nor raises its count.
        if (onTheirWay_.insert(key).second) {
            ++kept.signIns;
            again.push_back(BingoBaseAPI::fromKept(this, kept));
        }
    }
    // The raised counts reach the disk before anything is sent, so an attempt counts even if the
    // game closes during it. Sending outside the loop also leaves kept_ free to change when a
    // request settles.
    if (forgotten > 0 || !again.empty())
        keep();
    for (BingoBaseAPI* request : again)
        sendRequest(request);
}

void BingoStorePurchases::onSettled(const BingoBaseAPI& request)
{
    const std::string key = request.kept().key();
    // With the key gone from here, a later request that has the same key may be sent again.
    onTheirWay_.erase(key);
    // A card purchase carried on for a shop left behind, also one kept across a restart, stays that shop's, so that
    // its next tap delivers the cards; once refused there are none, and that tap buys afresh.
    if (!JsonReader::parse(request.answerText).ok())
        bingoData().forgetRefusedPurchase(key);
    if (kept_.erase(key) > 0)
        keep();
}

// Rewrites the whole map as one JSON object, and flushes at once because the callers rely on it
// being on disk when this returns.
void BingoStorePurchases::keep() const
{
    Json::Value kept(Json::objectValue);
    for (const auto& [key, request] : kept_) {
        Json::Value& entry = kept[key];
        entry["name"] = request.name;
        entry["queue"] = static_cast<int>(request.queue);
        entry["url"] = request.url;
        entry["player"] = request.playerId;
        entry["signins"] = request.signIns;
        for (const auto& [field, value] : request.fields)
            entry["fields"][field] = value;
    }
    engine::settings::setString(kKeptKey, compactJson(kept));
    engine::settings::flush();
}

std::map<std::string, KeptBingoRequest> BingoStorePurchases::readKept()
{
    std::map<std::string, KeptBingoRequest> kept;
    for (const auto& [key, entry] : JsonReader::parse(engine::settings::getString(kKeptKey)).members()) {
        KeptBingoRequest request{.name = entry["name"].asString(),
                                 .queue = static_cast<APIType>(entry["queue"].asInt()),
                                 .url = entry["url"].asString(),
                                 .playerId = entry["player"].asString(),
                                 .signIns = entry["signins"].asInt()};
        for (const auto& [field, value] : entry["fields"].members())
            request.fields[field] = value.asString();
        const int queue = entry["queue"].asInt();
        // An entry counts only if it has a name, its rebuilt key matches the one it was stored
        // under and its queue lies between 0 and Other. A rejected entry vanishes from disk at the
        // next keep().
        if (!request.name.empty() && request.key() == key && queue >= 0 && queue <= static_cast<int>(APIType::Other))
            kept.emplace(key, std::move(request));
    }
    return kept;
}

void BingoStorePurchases::onBuyCard(const std::string& answer)
{
    // No shop is at hand to show the cards, so only the balances are taken.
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
    // Refusals are passed on too, since an open store waits for an answer of either kind to enable
    // its buttons.
    if (listener_)
        listener_(answer);
}
