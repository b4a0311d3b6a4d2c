/*
 * Keeps the player's state in memory and carries part of it between runs as one sealed JSON record
 * in the settings. Creating the object loads that record over the field defaults, and `saveData`
 * writes the whole record again each time. The keys it writes and those that `loadData` reads must
 * therefore change together. The same sealing protects the current bet, which stays in memory,
 * while the kinds of room sit in a map keyed by lowercase name.
 */
#include "core/DataCenter.h"

#include "core/Crypto.h"
#include "core/PlatformAPI.h"
#include "core/Util.h"
#include "engine/Settings.h"
#include "net/AnswerStamp.h"
#include "net/JsonReader.h"

#include <json/value.h>

namespace {

constexpr char kSettingsKey[] = "userData";
constexpr int kRecordVersion = 1;

} // namespace

DataCenter::DataCenter()
{
    loadData();
}

void DataCenter::addCoin(std::int64_t delta)
{
    coin += delta;
    saveData();
}

bool DataCenter::takes(Total total)
{
    const std::optional<std::int64_t> stamp = AnswerStamp::ofTheAnswerBeingHandled();
    if (!stamp)
        return true;
    // Each total has its own slot, indexed by its enum value. `at` throws for a value beyond the
    // array, so a new `Total` needs a longer `newestTaken_`.
    std::optional<std::int64_t>& newest = newestTaken_.at(static_cast<std::size_t>(total));
    // Only a strictly older stamp is refused. After 5 was taken, 3 gets no, while 5 again gets
    // yes, which lets one answer ask repeatedly.
    if (newest && *stamp < *newest)
        return false;
    newest = stamp;
    return true;
}

void DataCenter::setSoud(bool on)
{
    sound = on;
    saveData();
}

void DataCenter::setMusic(bool on)
{
    // Only the flag changes and is saved; starting or stopping a tune is left to the caller.
    music = on;
    saveData();
}

void DataCenter::setNotify(bool on)
{
    notify = on;
    saveData();
}

int DataCenter::getSpecialBonusTimeout() const
{
    // Due at 1000, the bonus gives 60 at 940 and -60 at 1060.
    return bonuse_timeout - Util::timeNow();
}

void DataCenter::saveData() const
{
    Json::Value record;
    record["ver"] = kRecordVersion;
    record["coin"] = coin;
    record["gem"] = gem;
    record["exp"] = exp;
    record["next_bonus_time"] = next_bonus_time;
    record["sound"] = sound;
    record["music"] = music;
    record["notify"] = notify;
    record["playerId"] = playerId;
    record["rateShowed"] = rateShowed;
    record["launchNum"] = launchNum;
    record["cureentPage"] = cureentPage;
    if (!submitSpinData.empty())
        record["lastSpinData"] = submitSpinData;
    // The first `append` turns the missing member into an array, so without receipts the key is
    // not written at all.
    for (const std::string& receipt : iosReceipts)
        record["iosReceipts"].append(receipt);

    engine::settings::setString(kSettingsKey, sealText(compactJson(record), PlatformAPI::getUUID()));
    engine::settings::flush();
}

void DataCenter::loadData()
{
    const std::string sealed = engine::settings::getString(kSettingsKey);
    if (sealed.empty())
        return;
    const auto record = JsonReader::parse(unsealText(sealed, PlatformAPI::getUUID()));
    // `saveData` writes "coin" every time, so its absence marks a record that did not unseal or
    // parse. Returning here, before the first assignment, keeps the defaults whole.
    if (!record.has("coin"))
        return;

    coin = record["coin"];
    gem = record["gem"];
    exp = record["exp"];
    playerId = record["playerId"];
    next_bonus_time = record["next_bonus_time"];
    record["sound"].readInto(sound);
    record["music"].readInto(music);
    record["notify"].readInto(notify);
    // The key is left out when no spin request was waiting, and the field then keeps its value.
    if (record["lastSpinData"].isString())
        submitSpinData = record["lastSpinData"];
    iosReceipts = record["iosReceipts"].map([](const JsonReader& receipt) { return receipt.asString(); });
    record["rateShowed"].readInto(rateShowed);
    record["launchNum"].readInto(launchNum);
    cureentPage = record["cureentPage"].asInt(1);
}

void DataCenter::setBetStr(const GameBet* bet)
{
    Json::Value record;
    record["bet"] = bet->bet;
    record["totalBet"] = bet->totalBet;
    record["won"] = bet->won;
    record["freeSpin"] = bet->freeSpin;
    record["star_id"] = bet->star_id;
    record["freeCount"] = bet->freeCount;
    // Uses the player id of this moment, so `playerId` must be set before the bet is stored and
    // stay the same until it is read.
    betStr = sealText(compactJson(record), playerId);
}

void DataCenter::getBetData(GameBet* bet) const
{
    const auto record = JsonReader::parse(unsealText(betStr, playerId));
    *bet = {.bet = record["bet"],
            .totalBet = record["totalBet"],
            .won = record["won"],
            .freeSpin = record["freeSpin"],
            .star_id = record["star_id"],
            .freeCount = record["freeCount"]};
}

void DataCenter::clearSocialConfigure()
{
    socialKings.clear();
}

void DataCenter::addSocialConfigure(const std::string& kind, bool open, const std::string& kingId,
                                    const std::string& nick, const std::string& avatar)
{
    // Registering a kind again replaces its entry, and "Room" and "ROOM" share one.
    socialKings[Util::toLower(kind)] = {open, kingId, nick, avatar};
}

// The pointer leads into the map. It stays valid while other kinds are added, but not after
// `clearSocialConfigure`.
const SocialGameKing* DataCenter::findKind(const std::string& kind) const
{
    const auto found = socialKings.find(Util::toLower(kind));
    return found == socialKings.end() ? nullptr : &found->second;
}

bool DataCenter::isSocialOpen(const std::string& kind) const
{
    const SocialGameKing* entry = findKind(kind);
    return entry && entry->open;
}

bool DataCenter::haveKing(const std::string& kind) const
{
    const SocialGameKing* entry = findKind(kind);
    // The id "0" stands for no king. Any other id counts as one, even an empty one, while an
    // unregistered kind has none.
    return entry && entry->kingId != "0";
}

std::string DataCenter::getSocialKingNick(const std::string& kind) const
{
    const SocialGameKing* entry = findKind(kind);
    return entry ? entry->nick : "";
}

std::string DataCenter::getSocialKingAvatar(const std::string& kind) const
{
    const SocialGameKing* entry = findKind(kind);
    return entry ? entry->avatar : "";
}
