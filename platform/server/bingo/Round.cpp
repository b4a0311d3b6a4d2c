/*
 * Runs one round on a clock that moves only when `advance` is called. The balls' order and the
 * rivals' wins are drawn at construction, and `advance` turns those that are due into events,
 * which `describe` hands out by id. Players' wins come in through `recordWin` and use up the same
 * bingos as the rivals'. Call `advance` before asking for the state, since `phase` and `isCalled`
 * know only what it has played.
 */
#include "server/bingo/Round.h"

#include "server/base/Dice.h"
#include "server/base/Json.h"

#include <algorithm>
#include <numeric>

namespace server::bingo {
namespace {

using namespace std::chrono_literals;

constexpr Duration kCountDown = 8s;
/// The game takes two seconds to show a ball, and would fall behind anything faster.
constexpr Duration kBallInterval = 3s;
// Far more than a round can use: at most 42 balls and one event for each bingo. Round 3 starts
// with id 3001.
constexpr int kIdsPerRound = 1000;

constexpr int kBallEvent = 0;
constexpr int kWinnerEvent = 2;

} // namespace

// `cards_` is reckoned from `players_`, so `players_` must stay declared before it. The rivals are
// kept as pointers into `computers`, which must outlive the round.
Round::Round(int number, const Game& game, std::span<Player> computers, Dice& dice)
    : balls_(game.side * kNumbersPerColumn), bingos_(dice.between(7, 10)), players_(dice.between(14, 22)),
      cards_(players_ * 2 + dice.below(players_)), lastEventId_(number * kIdsPerRound)
{
    std::iota(balls_.begin(), balls_.end(), 1);
    dice.shuffle(balls_);

    for (int i = 1; i < bingos_; ++i)
        rivalWins_.push_back({dice.between(game.firstRivalBall, game.lastRivalBall), &dice.pick(computers)});
    std::ranges::stable_sort(rivalWins_, {}, &RivalWin::afterBall);
    // The last win is fixed, not drawn, so there are exactly as many rival wins as bingos and the
    // round ends by `lastRivalBall` even if no player wins.
    rivalWins_.push_back({game.lastRivalBall, &dice.pick(computers)});
}

void Round::startCountDownAt(Time time)
{
    startsAt_ = time + kCountDown;
}

void Round::advance(Time now)
{
    while (startsAt_ && !endedAt_) {
        // The first ball falls at the start itself, and the 21st 60 seconds later. Events take
        // their due time and not `now`, so a late call gives the same round.
        const Time due = *startsAt_ + called_ * kBallInterval;
        if (due > now)
            return;
        // A rival calls just before the next ball, which leaves people the time to be first.
        if (rivalWins_.front().afterBall == called_) {
            // The queue cannot run empty here: when its last win is taken, `winners_` has reached
            // `bingos_` and the loop stops.
            recordWin(*rivalWins_.front().rival, due);
            rivalWins_.pop_front();
        } else {
            addEvent(kBallEvent, object({{"num", balls_[called_++]}}));
        }
    }
}

std::optional<Time> Round::endsBy(std::optional<Time> countDownAt) const
{
    if (endedAt_)
        return endedAt_;
    const std::optional<Time> startsAt = startsAt_     ? startsAt_
                                         : countDownAt ? std::optional(*countDownAt + kCountDown)
                                                       : std::nullopt;
    if (!startsAt)
        return std::nullopt;
    // The rivals' wins are in order, and each takes one of the bingos left.
    return *startsAt + rivalWins_.at(bingos_ - winners_ - 1).afterBall * kBallInterval;
}

Round::Phase Round::phase(Time now) const
{
    if (endedAt_)
        return Phase::Over;
    // A count-down may be set for a later time, and until it begins the round still gathers.
    if (!startsAt_ || now < *startsAt_ - kCountDown)
        return Phase::Gathering;
    return now < *startsAt_ ? Phase::CountDown : Phase::Running;
}

Duration Round::timeToStart(Time now) const
{
    return startsAt_ ? std::chrono::ceil<Duration>(*startsAt_ - now) : kCountDown;
}

void Round::join(int cards)
{
    ++players_;
    cards_ += cards;
}

bool Round::isCalled(int number) const
{
    return std::count(balls_.begin(), balls_.begin() + called_, number) > 0;
}

int Round::recordWin(const Player& winner, Time time)
{
    addEvent(
        kWinnerEvent,
        object({{"uid", winner.id}, {"nick", winner.name}, {"avatid", winner.avatar}, {"bingoplace", ++winners_}}));
    if (winners_ == bingos_)
        endedAt_ = time;
    return winners_;
}

void Round::addEvent(int type, Json::Value body)
{
    events_.push_back(object({{"id", ++lastEventId_}, {"type", type}, {"body", std::move(body)}}));
}

Json::Value Round::describe(int lastEventId) const
{
    // Ids only rise, so all events from the first newer one on are news.
    const auto news =
        std::ranges::find_if(events_, [&](const Json::Value& event) { return event["id"].asInt() > lastEventId; });
    return object({{"totalbingocnt", bingos_ - winners_},
                   {"totalusercnt", players_},
                   {"totalcardcnt", cards_},
                   {"events", arrayOf(std::span(news, events_.end()))}});
}

void Round::callNext(const std::vector<int>& numbers)
{
    auto front = balls_.begin() + called_;
    for (const int number : numbers) {
        // A number already called, or named twice, is not found from `front` on and is skipped.
        // Swapping keeps each ball in the round once.
        if (const auto ball = std::find(front, balls_.end(), number); ball != balls_.end())
            std::iter_swap(front++, ball);
    }
}

} // namespace server::bingo
