#pragma once

#include "journeys/Journey.h"
#include "slots/SlotMachine.h"

/// A window as symbol ids, row by row from the top.
using Rows = std::vector<std::array<int, tollvane::slots::kReelCount>>;

/// A spin as it reached the server.
struct Report {
    std::int64_t totalBet = 0;
    std::int64_t creditWon = 0;
    int freeSpin = -1;

    bool operator==(const Report&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Report& report);

/// A journey at a slot machine whose reels land where the journey says:
///
///     open(kFruit, FRUIT::kRules, {kLoss, kThreeLemons});
///     spinTo(kThreeLemons);
///     expectBoard(kThreeLemons);
///     EXPECT_EQ(shownWin(), 300);
///     expectCoinsSettled();
///
/// A new player bets 1.00 a line. Amounts are hundredths.
class MachineJourney : public Journey {
public:
    using Journey::Journey;

    /// Has the server's strips hold these boards, and opens the machine. Without `freeBoards`, free spins use the same.
    void open(int gameId, const tollvane::slots::Rules& rules, std::vector<Rows> boards,
              std::vector<Rows> freeBoards = {}, Here here = Here::current());
    /// The first half of `open`, for a journey that finds its own way to the machine.
    void serveBoards(int gameId, const tollvane::slots::Rules& rules, std::vector<Rows> boards,
                     std::vector<Rows> freeBoards = {});
    tollvane::slots::SlotMachine& machine(Here here = Here::current());

    /// Every outcome drawn from now on, paid or free, stops on this board, before the machine's own adjustments. Each
    /// other draw of the game comes out as `roll`, modulo any number up to 10, or 12, 14, 100...
    void land(const Rows& board, std::uint32_t roll = 0, Here here = Here::current());

    // Playing

    void tapSpin(Here here = Here::current()) { tap("spin_btn.png", here); }
    /// Lands a paid spin on the board, and waits until the machine is idle again.
    void spinTo(const Rows& board, std::uint32_t roll = 0, Here here = Here::current());
    /// Waits until the spin button can be used, or in auto spin until the spins have run out.
    void waitUntilIdle(float patience = kLongWait, Here here = Here::current());
    /// Waits until some reel scrolls, and until none does.
    void waitUntilReelsTurn(Here here = Here::current());
    void waitUntilReelsRest(Here here = Here::current());
    /// `count` is one that the chooser offers.
    void startAutoSpin(int count, Here here = Here::current());
    /// Makes the next paid spin bring a new level.
    void bringLevelUpNear() { server.player()->experience = levelLimit() - 1; }
    /// Makes it bring the level that doubles the bet.
    void bringBetRaiseNear()
    {
        server.player()->level = 2;
        bringLevelUpNear();
    }

    /// Waits for the entry dialog to be in its place, and answers the number on it.
    std::string waitForEntry(Here here = Here::current());
    /// Taps it, for a machine whose dialog waits for that.
    void tapEntry(Here here = Here::current());
    /// Waits for the summary of a series to be in its place, and answers the amount on it.
    std::string waitForSummary(Here here = Here::current());
    std::string waitForSummary(float patience, Here here = Here::current());
    /// Waits until the free-spin button shows this number.
    void waitForFreeSpinsLeft(int count, Here here = Here::current());

    /// Opens the pay table, turns through its pages, taking a screenshot of each, and closes it.
    void readPayTable(int pageCount, const std::string& screenshotName, Here here = Here::current());
    /// Jabs at the spin and bet buttons and at every dialog, at any moment, while the boards change and some answers
    /// are slow. The machine must then come to rest with the server's coins. The first board must win no feature.
    void playImpatiently(float seconds, Here here = Here::current());
    void backToLobby(Here here = Here::current());

    // Looking

    std::int64_t paneCoins() { return paneAmount(0); }
    std::int64_t shownBet() { return paneAmount(1); }
    std::int64_t shownWin() { return paneAmount(2); }
    /// Every report so far, oldest first.
    std::vector<Report> reports();

    /// The reels in view stand still on this board.
    void expectBoard(const Rows& board, Here here = Here::current());
    /// They show the window of the machine's last result.
    void expectBoardIsResult(Here here = Here::current());
    /// Once the counter has run, it shows what the server holds.
    void expectCoinsSettled(Here here = Here::current());

    /// Enough for a series of free spins.
    static constexpr float kLongWait = 600;

protected:
    /// With `checksRest`, a journey that leaves its machine at rest after a spin has it show the board that it paid,
    /// and the server's coins.
    void TearDown() override;
    bool checksRest = false;
    /// For a journey that has the server answer with totals of its own making.
    bool coinsFollowTheServer = true;

private:
    std::int64_t levelLimit() { return server.player()->levelLimit(); }
    std::int64_t paneAmount(int index);
    std::string waitForDialog(bool summary, float patience, Here here);

    std::vector<Rows> boards_;
    std::vector<Rows> freeBoards_;
    int rowCount_ = 0;
    std::uint32_t stripLength_ = 0;
};
