#include "server/services/Collections.h"

#include "server/services/Games.h"

#include <algorithm>

namespace server {
namespace {

constexpr Money kOpeningPool = 100 * kCoin;
constexpr int kPoolPercent = 1;
/// The game reads the pool and the award as 32 bits.
constexpr Money kLargestPool = 5'000'000 * kCoin;

constexpr int kLampTargets[] = {Collections::kLampTarget};

std::span<const int> targetsOf(int gameId)
{
    if (gameId == kAladdin)
        return kLampTargets;
    return gameId == kCowboy ? Collections::kEmblemTargets : std::span<const int>();
}

/// How many targets a count has reached.
int stageOf(int gameId, int count)
{
    return static_cast<int>(std::ranges::count_if(targetsOf(gameId), [count](int target) { return count >= target; }));
}

std::string noteName(int gameId)
{
    return "collection " + std::to_string(gameId);
}

} // namespace

Json::Value Collections::describe(const Player& player, int gameId)
{
    return targetsOf(gameId).empty() ? Json::arrayValue : describe(gameId, load(player, gameId), 0);
}

Json::Value Collections::collect(Player& player, int gameId, Money stake, int collected)
{
    const std::span<const int> targets = targetsOf(gameId);
    if (targets.empty())
        return Json::arrayValue;

    Progress progress = load(player, gameId);
    const int stageBefore = stageOf(gameId, progress.count);
    progress.count = std::min(progress.count + collected, targets.back());
    progress.pool = std::min(progress.pool + stake * kPoolPercent / 100, kLargestPool);

    Money award = 0;
    for (int stage = stageBefore; stage < stageOf(gameId, progress.count); ++stage)
        award += std::exchange(progress.pool, kOpeningPool);
    player.win(award);

    // cowboy shows its last stage as complete once; aladdin's pot is empty as soon as the genie has paid.
    const Progress shown = progress;
    if (progress.count == targets.back())
        progress = {0, kOpeningPool, now() + kEmblemPeriod};
    store(player, gameId, progress);
    return describe(gameId, gameId == kCowboy ? shown : progress, award);
}

void Collections::setCount(const Player& player, int gameId, int count)
{
    Progress progress = load(player, gameId);
    progress.count = count;
    store(player, gameId, progress);
}

Collections::Progress Collections::load(const Player& player, int gameId)
{
    const Json::Value note = loadNote(player, noteName(gameId));
    const Progress kept{note["count"].asInt(), note["pool"].asInt64(),
                        Time(std::chrono::seconds(note["ends"].asInt()))};
    const bool expired = gameId == kCowboy && now() >= kept.ends;
    return note.isNull() || expired ? Progress{0, kOpeningPool, now() + kEmblemPeriod} : kept;
}

void Collections::store(const Player& player, int gameId, const Progress& progress)
{
    storeNote(player, noteName(gameId),
              object({{"count", progress.count}, {"pool", progress.pool}, {"ends", secondsOf(progress.ends)}}));
}

Json::Value Collections::describe(int gameId, const Progress& progress, Money award) const
{
    const bool emblems = gameId == kCowboy;
    Json::Value games(Json::arrayValue);
    games.append(object({{"type", emblems ? "star_collect" : "free_spin"},
                         {"count", progress.count},
                         {"max", emblems ? arrayOf(kEmblemTargets) : kLampTarget},
                         {"stage", stageOf(gameId, progress.count)},
                         {"bonus", progress.pool},
                         {"bonus_s", coinsText(progress.pool)},
                         {"credits_to_award", award},
                         {"credits_to_award_s", coinsText(award)},
                         {"left_time", emblems ? secondsOf(progress.ends - now()) : 0}}));
    return games;
}

} // namespace server
