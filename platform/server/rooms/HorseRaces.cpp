/*
 * Runs a race over the `racers` list, which `begin` fills anew and the later steps work on. `play`
 * turns one spin into a move forward and sorts the list again, so that the leader stands first.
 * `isDecided` looks at that first entry alone, and `settle` pays by place in the list, so `begin`
 * must have run with at least one seat.
 */
#include "server/rooms/HorseRaces.h"

#include "server/rooms/ContestRules.h"

#include <algorithm>

namespace server {
namespace {

using namespace contest_rules;

constexpr int kStride = 40;
constexpr int kStridePerPay = 8;
constexpr int kLongestStride = 240;
/// A spin that pays its own stake back is a sprint.
constexpr int kSprintPay = std::size(kItemLines);

} // namespace

Json::Value HorseRoom::begin(const std::vector<const Seat*>& seats, const Seat& starter)
{
    racers.clear();
    for (const Seat* seat : seats)
        racers.push_back({&seat->player, seat->number + 1});
    // Sorted by horse, so that riders level at distance 0 stay in that order through the stable
    // sorts of `play`.
    std::ranges::sort(racers, {}, &Racer::horse);

    const auto describe = [&starter](const Racer& racer) {
        return merged(describeEntrant(*racer.player), object({{"hid", racer.horse},
                                                              {"distance", kRaceDistance},
                                                              {"istrigger", racer.player == &starter.player ? 1 : 0}}));
    };
    return object({{"users", arrayOf(racers, describe)}});
}

bool HorseRoom::takesPart(PlayerId player) const
{
    return std::ranges::any_of(racers, [player](const Racer& racer) { return racer.player->id == player; });
}

Json::Value HorseRoom::play(const Player& player, Effort effort)
{
    // The cap applies before the percentage: pay 5 gives 80, pay 25 and above gives 240, and 50
    // percent of that is 120.
    const int stride = std::min(kStride + kStridePerPay * effort.pay, kLongestStride) * effort.percent / 100;
    Racer& racer = *std::ranges::find(racers, &player, &Racer::player);
    const int distance = racer.distance = std::min(racer.distance + stride, kRaceDistance);
    // Sorting moves the elements, so `racer` may now name another horse; `distance` was copied out
    // before. Distances are cut off at the finish, and a stable sort keeps the earlier of two
    // finishers ahead.
    std::ranges::stable_sort(racers, std::greater(), &Racer::distance);
    return object(
        {{"uid", player.id}, {"userId", player.id}, {"distance", distance}, {"speeduplvl", effort.pay / kSprintPay}});
}

bool HorseRoom::isDecided() const
{
    return racers.front().distance >= kRaceDistance;
}

Json::Value HorseRoom::describeProgress() const
{
    return arrayOf(racers, [](const Racer& each) {
        return object({{"uid", each.player->id}, {"distance", each.distance}});
    });
}

Json::Value HorseRoom::settle(Money prize)
{
    Json::Value results(Json::arrayValue);
    for (std::size_t place = 0; place < racers.size(); ++place) {
        // Places beyond the table get 0, and the division drops fractions: 50 percent of 1001 is
        // 500.
        const Money share = place < std::size(kPrizePercents) ? prize * kPrizePercents[place] / 100 : 0;
        racers[place].player->win(share);
        results.append(describeEntrant(*racers[place].player))["gamestat"] = object({{"bnschip", share}});
    }
    return object({{"users", results}});
}

void HorseRoom::tailor(Json::Value& round, Telling telling) const
{
    // A join reads an event's racer from "userId" and no speed, nor who started the race, nor how it ended.
    if (telling == Telling::Join) {
        round.removeMember("end");
        leaveOut(round["events"], {"uid", "speeduplvl"});
        // The non-const `[]` of a JSON object would add a missing "users" as null, hence the test.
        if (round["open"].isMember("users"))
            leaveOut(round["open"]["users"], {"istrigger"});
    } else {
        leaveOut(round["events"], {"userId"});
    }
}

} // namespace server
