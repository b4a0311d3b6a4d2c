#pragma once

#include "server/Options.h"
#include "server/bingo/Rules.h"

#include <json/value.h>

#include <deque>
#include <optional>
#include <span>
#include <vector>

namespace server {
class Dice;
}

namespace server::bingo {

/// One round of a hall: its balls, its winners and its clock. The computer players' bingos are drawn in advance, and
/// happen as `advance` catches up with the time. It is over when no bingo is left to win.
class Round {
public:
    /// As "btype" numbers them.
    enum class Phase { Gathering = 0, CountDown = 1, Running = 2, Over = 3 };

    /// Rounds with higher numbers have higher event ids.
    Round(int number, const Game& game, std::span<Player> computers, Dice& dice);

    /// Until then it is gathering players.
    void startCountDownAt(Time time);
    void advance(Time now);
    Phase phase(Time now) const;
    Duration timeToStart(Time now) const;
    /// Empty until it is over.
    std::optional<Time> endedAt() const { return endedAt_; }
    /// When it is over at the latest, if nobody claims another bingo: the rivals take what is left. A round that has
    /// not begun its count-down reckons from `countDownAt`, and answers none without it.
    std::optional<Time> endsBy(std::optional<Time> countDownAt = std::nullopt) const;

    void join(int cards);
    bool isCalled(int number) const;
    /// Uses up one bingo, and answers its place from 1.
    int recordWin(const Player& winner, Time time);
    /// The totals, and the events that came after this one.
    Json::Value describe(int lastEventId) const;

    /// Moves these numbers to the front of the balls that are still to come.
    void callNext(const std::vector<int>& numbers);

private:
    struct RivalWin {
        int afterBall;
        const Player* rival;
    };

    void addEvent(int type, Json::Value body);

    std::vector<int> balls_;
    int called_ = 0;
    std::deque<RivalWin> rivalWins_;
    int bingos_;
    int winners_ = 0;
    int players_;
    int cards_;
    int lastEventId_;
    std::vector<Json::Value> events_;
    std::optional<Time> startsAt_;
    std::optional<Time> endedAt_;
};

} // namespace server::bingo
