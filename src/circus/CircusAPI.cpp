/*
 * Builds the circus requests and turns their answers into results that the board can show. A
 * request's URL is the game's root, the call and the player's identity. Decoding first reads the
 * spins and the history, then checks them against the size and symbols of the board, and only an
 * answer that passes may change the player's account and the free-spin and win-tier fields.
 * Callers must look at the success flag first, for the lists are filled even when the check fails.
 */
#include "circus/CircusAPI.h"

#include "circus/CircusBoard.h"
#include "core/DataCenter.h"

using namespace circus;

namespace {

// Also how decode tells a spin from a history request.
constexpr char kSpinName[] = "SpinAPI";
/// Far above any win, and low enough for a floating-point counter to reach.
constexpr std::int64_t kLargestTier = 1ll << 53;

/// Whatever is missing reads as 0, and whatever is too much is dropped.
SlotsMatrix fittedToBoard(SlotsMatrix flags)
{
    // Reels before rows, so that a reel added here gets its rows of zeros too.
    flags.resize(kReels);
    for (auto& reel : flags)
        reel.resize(kRows);
    return flags;
}

bool isOnBoard(const Combination& line)
{
    for (int reel = 0; reel < std::ssize(line.lineChoose); ++reel) {
        // The bounds are tested before winLine is read. A cell matters only where the line has
        // chosen the reel: choices 1, 1, 0 with cells 0, 0, -1 pass, but with cells 0, -1, 0 they
        // fail.
        const bool hasCell =
            reel < kReels && reel < std::ssize(line.winLine) && line.winLine[reel] >= 0 && line.winLine[reel] < kRows;
        if (line.lineChoose[reel] == 1 && !hasCell)
            return false;
    }
    return true;
}

bool canBeShown(const SlotsResult& result)
{
    const auto isColumn = [](const std::vector<int>& reel) {
        return reel.size() == kRows && std::ranges::all_of(reel, [](int id) { return id >= 1 && id <= kScatter; });
    };
    // The symbols must fit exactly, since a missing one cannot be made up. The flag matrices need
    // no check here, as readResult has already fitted them.
    return result.matrix.size() == kReels && std::ranges::all_of(result.matrix, isColumn) &&
           std::ranges::all_of(result.combinations, isOnBoard);
}

void readAccount(const JsonReader& account)
{
    DataCenter& player = dataCenter();
    if (account["credits"].exists() && player.takes(DataCenter::Total::Coins))
        player.setCoin(account["credits"].asInt64(player.getCoin()));
    const std::int64_t experience = account["exp"];
    // Set before the return below, so that an answer without experience clears the flag of an
    // earlier level-up.
    player.level_up = experience > 0 && account["is_level_up"].asBool();
    if (experience <= 0 || !player.takes(DataCenter::Total::Progress))
        return;
    player.experience = experience;
    player.level = account["level"];
    player.leveled_up_bonus = account["level_up_bonus"];
}

} // namespace

std::vector<Combination> ClassicSlotsBasicAPI::getCombinations(const JsonReader& value)
{
    return value.map([](const JsonReader& line) {
        // The values fill the fields by position, so their order must follow the declaration of
        // Combination.
        return Combination{line["winLine"], line["lineChoose"], line["win"], line["element"]};
    });
}

std::vector<std::int64_t> ClassicSlotsBasicAPI::decodeWinType(const JsonReader& value)
{
    std::vector<std::int64_t> tiers;
    // Tiers follow the order of this list, not that of the answer, which keeps them ascending as
    // BigWinLayer expects when the server's amounts rise from key to key. An amount of -5 becomes
    // 0.
    for (const char* key : {"BIG_WIN", "SUPER_WIN", "MEGA_WIN"})
        if (value.has(key))
            tiers.push_back(std::clamp<std::int64_t>(value[key], 0, kLargestTier));
    return tiers;
}

CircusAPI* CircusAPI::createSpinAPI(ZLHTTPRequestDelegate* delegate, int bet)
{
    // A call must end in "?" or "&", because create appends "uid=" directly to it.
    return create(delegate, "app/circus.vlmspin?bet=" + std::to_string(bet) + "&", kSpinName);
}

CircusAPI* CircusAPI::createGetHistoryAPI(ZLHTTPRequestDelegate* delegate)
{
    return create(delegate, "app/circus.vlmgethistory?", "GetHistoryAPI");
}

// The URL holds the token, so it must never be logged. Without a root the request just fails.
CircusAPI* CircusAPI::create(ZLHTTPRequestDelegate* delegate, const std::string& call, const char* name)
{
    const DataCenter& player = dataCenter();
    const auto game = player.games.find(kGameId);
    const bool hasRoot = game != player.games.end() && !game->second.game_url.empty();
    const std::string url =
        hasRoot ? game->second.game_url + call + "uid=" + player.playerId + "&token=" + player.token : "";
    return engine::make<CircusAPI>(delegate, url, APIType::Other, name, HttpMethod::Get, kRoomTimeout);
}

SlotsResult CircusAPI::readResult(const JsonReader& result)
{
    const auto flags = [&](const char* key) { return fittedToBoard(getNumberMatrix(result[key])); };
    return {.win = result["win"],
            .totalWin = result["total_win"],
            .matrix = getNumberMatrix(result["matrix"]),
            .combinations = getCombinations(result["combinations"]),
            .choose = flags("choose"),
            .scatterMatrix = flags("scatter_matrix"),
            .scatterChoose = flags("scatter_choose"),
            .isWinScatter = result["is_win_scatter"],
            .wildMatrix = flags("wild_matrix"),
            .special = flags("special"),
            .freeCount = std::max(result["free_count"].asInt(), 0)};
}

void CircusAPI::decode(const JsonReader& answer)
{
    const JsonReader result = answer["result"];
    data = result["data"].map(readResult);
    history = result["history"].map(readResult);
    // A spin must bring at least one result, while a history request may come back empty. One
    // result that cannot be shown fails the whole answer.
    success = answer.ok() && (!data.empty() || getAPIName() != kSpinName) && std::ranges::all_of(data, canBeShown) &&
              std::ranges::all_of(history, canBeShown);
    if (!success)
        return;

    // Only after the check, so that a refused answer leaves the balance and the level untouched.
    readAccount(result["account"]);
    winFree = result["win_free"];
    winMoreFree = result["win_more_free"];
    winType = decodeWinType(result["win_type"]);
}
