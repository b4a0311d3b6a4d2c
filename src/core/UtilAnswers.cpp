// Util's readers of the game server's answers, and the server clock that they keep.

#include "core/Util.h"

#include "core/DataCenter.h"
#include "core/PlatformAPI.h"
#include "engine/Clock.h"
#include "net/JsonReader.h"

namespace {

/// A bonus that is due sooner than this is not worth a notification.
constexpr int kShortestNotifiedWait = 60;

/// Times and bets beyond these are not believed: the sums and products made of them would not fit their 32 bits.
constexpr int kLongestWait = 365 * 24 * 3600;
// This is 2,084,411,647. A server time up to it plus the longest wait of 31,536,000 seconds still
// fits an int, with another such wait to spare.
constexpr int kLatestTime = std::numeric_limits<int>::max() - 2 * kLongestWait;
// Multiplied by anything up to 214, this still fits a signed 32-bit int.
constexpr int kLargestLineBet = 10'000'000;

int deviceTime()
{
    return static_cast<int>(engine::unixSeconds());
}

/// Sets the server clock by an answer and returns the server's present second.
int synchroniseClock(const JsonReader& answer)
{
    // Kept in 64 bits until it has passed the range check, so that a huge value is rejected and
    // not cut down to a plausible one.
    const std::int64_t told = answer["server_time"].asDecimal();
    const int deviceNow = deviceTime();
    // A time of 0 or less, or one past the limit, falls back to the device's clock, which makes
    // the offset 0.
    const int serverNow = told > 0 && told <= kLatestTime ? static_cast<int>(told) : deviceNow;
    // With the server at 1,700,000,100 and the device at 1,700,000,000 the offset is 100, which
    // `timeNow` adds to each later reading of the device's clock.
    Util::getInstance()->timeOffset = serverNow - deviceNow;
    return serverNow;
}

int readWait(const JsonReader& seconds)
{
    // A negative wait counts as due now, and one longer than a year is cut to a year, which keeps
    // the sum with the server's second in range.
    return std::clamp(seconds.asInt(), 0, kLongestWait);
}

int readLineBet(const JsonReader& bet)
{
    // Also handed to `map`, so every entry of the denominations list gets the same limits as the
    // default one.
    return std::clamp(bet.asInt(), 0, kLargestLineBet);
}

void readTotals(const JsonReader& answer, DataCenter& player)
{
    using Total = DataCenter::Total;
    // Each total is taken only if the player's record accepts it at this moment; one that is
    // refused keeps its present value while the others are still read.
    if (player.takes(Total::Coins))
        player.setCoin(answer["credits"]);
    if (player.takes(Total::Gems))
        player.setGem(answer["gems"]);
    // These four pass or fail together, so that a level is not paired with the experience of
    // another answer.
    if (player.takes(Total::Progress)) {
        player.level = answer["level"];
        player.experience = answer["experience"];
        player.level_max_xp = answer["level_max_xp"];
        player.lifetime_spins = answer["total_lifetime_spins"];
    }
}

void readProgress(const JsonReader& answer, DataCenter& player)
{
    readTotals(answer, player);
    // Set whether or not the progress was taken. `updateForTotals` goes straight to `readTotals`
    // and so leaves this flag alone.
    player.level_up = answer["leveled_up"];
}

void readDenominations(const JsonReader& answer, DataCenter& player)
{
    player.default_denomination = readLineBet(answer["default_denomination"]);
    player.denominations = answer["denominations"].map(readLineBet);
}

void readFeatureGame(const JsonReader& answer, FreeSpinGame& game)
{
    for (const JsonReader entry : answer["games"]) {
        const std::string type = Util::toLower(entry["type"]);
        // Other kinds of game are skipped. If several entries match, the last one wins, since each
        // assignment replaces the whole record.
        if (type != "free_spin" && type != "star_collect")
            continue;

        const JsonReader goals = entry["max"];
        game = {.count = entry["count"],
                .max = goals.isArray() ? goals[entry["stage"].asInt()] : goals,
                .maxList = goals,
                .bonus = entry["bonus"],
                .credits_to_award = entry["credits_to_award"],
                .credits_to_award_s = entry["credits_to_award_s"],
                .bonus_s = entry["bonus_s"],
                .left_time = entry["left_time"],
                .stage = entry["stage"]};
    }
}

GameInfo readGame(const JsonReader& game)
{
    // The two flags arrive as numbers, and only 1 turns them on.
    return {.id = game["id"],
            .name = game["name"],
            .img = game["img"],
            .video = game["video"],
            .level_restriction = game["level_restriction"],
            .player_owned = game["player_owned"],
            .zip_url = game["zip_url"],
            .zip_version = game["zip_version"],
            .tour = game["tour"] == 1,
            .satellite = game["satellite"] == 1,
            .game_url = game["game_url"]};
}

PayInfo readShopRow(const JsonReader& row)
{
    return {.id = row["id"], .coin = row["coin"], .bonus = row["bonus"], .ticket = row["ticket"], .cost = row["cost"]};
}

} // namespace

int Util::timeNow()
{
    return deviceTime() + getInstance()->timeOffset;
}

bool Util::updateForCollectBonus(const std::string& body)
{
    const auto answer = JsonReader::parse(body);
    if (!answer.ok())
        return false;

    DataCenter& player = dataCenter();
    // Stored as a moment on the server's clock and not as a countdown: server second 1000 with 300
    // seconds left gives 1300, to be held against `timeNow`.
    player.bonuse_timeout = synchroniseClock(answer) + readWait(answer["secondsLeft"]);
    player.credits_to_award = answer["credits_to_award"];
    player.tickets_to_award = answer["tickets_to_award"];
    // The award above is recorded in any case; only the new totals depend on what the record
    // accepts.
    if (player.takes(DataCenter::Total::Coins))
        player.setCoin(answer["newCredits"]);
    if (player.takes(DataCenter::Total::Tickets))
        player.tickets = answer["newTickets"];
    return true;
}

void Util::updateForGetTimeUntilBonus(const std::string& body)
{
    const auto answer = JsonReader::parse(body);
    if (!answer.ok())
        return;

    DataCenter& player = dataCenter();
    const int seconds = readWait(answer["seconds"]);
    player.bonuse_timeout = synchroniseClock(answer) + seconds;
    player.credits_to_award = answer["credits_to_award"];
    player.bonus_level = answer["bonus_level"];
    player.msg_count = answer["msg_count"];
    // A wait of exactly 60 seconds asks for no notification, one of 61 does.
    if (seconds > kShortestNotifiedWait)
        PlatformAPI::bonusNotify(seconds);
}

void Util::updateForPlayerinfo(const std::string& body)
{
    DataCenter& player = dataCenter();
    // Reset before the answer is checked, so a bad answer also ends the old collecting game, apart
    // from the two fields that `reset` keeps.
    player.free_spin_game.reset();
    const auto answer = JsonReader::parse(body);
    if (!answer.ok())
        return;

    readProgress(answer, player);
    readDenominations(answer, player);
    readFeatureGame(answer, player.free_spin_game);
}

void Util::updateForTotals(const std::string& body)
{
    const auto answer = JsonReader::parse(body);
    if (answer.ok())
        readTotals(answer, dataCenter());
}

bool Util::updateForSpin(const std::string& body)
{
    DataCenter& player = dataCenter();
    // The raw text is kept even when the answer turns out not to be ok.
    getInstance()->prevSpinContent = body;
    player.free_spin_game.reset();
    const auto answer = JsonReader::parse(body);
    if (!answer.ok())
        return false;

    // Reached only by an ok answer; after any other the spin's data stays in place.
    player.submitSpinData.clear();
    readProgress(answer, player);
    // Without a level-up the denominations, the bonus and the unlocked slot keep their earlier
    // values, so read them together with `level_up`.
    if (player.level_up) {
        readDenominations(answer, player);
        player.leveled_up_bonus = answer["leveled_up_bonus"];
        player.unlock_slot = answer["unlock_slot"];
    }
    readFeatureGame(answer, player.free_spin_game);
    return true;
}

bool Util::updateForGetLobbyGamesList(const std::string& body)
{
    auto& games = dataCenter().games;
    // Emptied first, so a failed answer leaves no games and not the old list.
    games.clear();
    const auto answer = JsonReader::parse(body);
    if (!answer.ok())
        return false;

    for (const GameInfo& game : answer["games"].map(readGame))
        games.try_emplace(game.id, game);
    return true;
}

bool Util::updateForGetGooglepaylist(const std::string& body)
{
    const auto answer = JsonReader::parse(body);
    // A failed answer replaces the old rows with an empty list.
    dataCenter().pays = answer.ok() ? answer["pays"].map(readShopRow) : std::vector<PayInfo>();
    return answer.ok();
}

void Util::updateForVerifyIosPay(const engine::HttpResponse& response)
{
    const auto answer = JsonReader::parse(response.body);
    // Leaving here skips both platform calls, so the receipt is not reported as finished.
    if (!response.succeeded || !answer.ok())
        return;

    const DataCenter& player = dataCenter();
    // The player's present totals are passed as the fallback for each value. The new ones go to
    // the platform side and are not stored here.
    PlatformAPI::googlePayFinish(answer["newCredits"].asInt64(player.getCoin()),
                                 answer["newGems"].asInt64(player.getGem()),
                                 answer["newTickets"].asInt64(player.tickets));
    // The tag is the receipt that was sent, which tells the platform side which purchase is
    // settled.
    PlatformAPI::doIosPayFinish(response.tag);
}
