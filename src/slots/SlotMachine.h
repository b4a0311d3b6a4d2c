#pragma once

#include "slots/MachineSetup.h"
#include "slots/ZLSlotGame.h"
#include "slots/math/MachineLogic.h"

namespace tollvane::slots {

/// One cell of the window as it stands on screen.
struct Cell {
    int column = 0;
    int row = 0;
    int id = 0;               ///< of its symbol in the last result
    ReelView* reel = nullptr; ///< the view of the current set that shows it
    engine::Vec2 position;    ///< of its middle, in window coordinates
};

/// For each reel of a set, the seconds until it stops.
using StopDelays = std::vector<float>;

/// The scene of a machine whose spins are decided on the device. It takes a spin from the button to the stopped reels,
/// cycles through the winning lines, and keeps the books of a free-spin series:
///
///     preSpin: clearSpinDisplay, payForSpin, startReels --1 s--> doSpin: drawOutcome, playOutcome
///         --the server's answer, or none in free spins--> stopReels --> onReelsStopped
///
/// No spin starts unless `isBusy` is false, and a spin keeps the machine busy until its result calls `finishSpin`,
/// which counts a free spin's last evaluation towards its series.
/// What the result looks like, and how a series begins and ends, is told by `HotMachine` for the first machines and by
/// `ThemedMachine` for the later ones.
class SlotMachine : public ZLSlotGame, public ReelOwner {
public:
    SlotMachine(MachineSetup setup, std::unique_ptr<MachineLogic> logic);

    /// Loads the sheets and calls `buildScene`.
    bool init() override;

    int getGameID() const override { return setup.gameId; }
    int getLineCount() const override { return logic->getLineCount(); }
    bool isInFree() const { return inFreeSpins; }
    /// The free spins that the series running has begun.
    int freeSpinsPlayed() const { return freeSpinsPlayed_; }

    const SpinResult* getLastRsult() const override { return &lastResult; }
    const Reel& stripOf(int column) const override { return logic->reels[column]; }
    const std::string& symbolFrame(int id) const override;

    /// Whether anything stands in the way of a spin: one that is under way, a report, a popup, free spins that have
    /// been won but not entered, or a series that has run out but is not yet closed.
    virtual bool isBusy() const;

    void menuSpinCallback() override;
    void menuStopAutoSpinCallback() override;
    void menuAddBetCallback() override;
    void menuSubBetCallback() override;

protected:
    /// The strips that the loading scene has stored, for a machine's `SlotLogic::create`.
    static ReelSource storedStrips();

    template <class Logic>
    Logic& logicAs() const
    {
        return static_cast<Logic&>(*logic);
    }

    // ---- Building ----------------------------------------------------------------------------------------------

    /// Lays out the machine. It calls `createControlPane`, and sets `winLayer`, `currentReels` and, if the machine
    /// paints lines, `currentLine`.
    virtual void buildScene() = 0;

    /// A scrolling reel, unless overridden.
    virtual ReelView* createReel(int column, const ReelGeometry& geometry);
    /// Adds five reels of the setup's geometry to `frame`, with their lower left corners at these places.
    ReelSet addReels(engine::Node* frame, const PerReel<float>& xs, float y);
    /// Adds a painter that knows every pay line in its colour.
    SlotLine* addLinePainter(engine::Node* parent, const LineGeometry& grid);
    /// A random colour, unless overridden. Asked once for each line.
    virtual engine::Color chooseLineColor(int line);

    // ---- A spin ------------------------------------------------------------------------------------------------

    /// Starts a spin without asking `isBusy`.
    void preSpin();
    void delayPreSpin(float seconds);
    /// Ends whatever the last result shows, and every delayed call of the scene.
    virtual void clearSpinDisplay();
    /// Uses up a free spin or takes the total bet. False, with the shop open, when the player cannot pay.
    virtual bool payForSpin();
    /// Makes the machine busy and shows the coins as they are, which stops the scene's actions. For re-spins that do
    /// not go through `preSpin`.
    void beginSpin();
    /// Starts the current reels and, outside free spins, the music. `doSpin` follows a second later.
    virtual void startReels();

    virtual void doSpin();
    /// Has the logic fill in `lastResult`.
    virtual void drawOutcome();
    /// What `lastResult` is worth in coins, before any free-spin factor.
    virtual std::int64_t spinWin() const { return lastResult.totalWin; }
    /// Notes the win in `drawnWin`. A free spin's reels then stop by themselves; a paid one is reported with `stake`
    /// as its total bet, and its reels stop when the server has accepted it.
    void playOutcome(int stake);

    /// Half a second apart, or a tenth in a turbo run.
    virtual StopDelays paidStopDelays() const;
    /// A fifth of a second apart.
    virtual StopDelays freeStopDelays() const;
    /// One delay for each current reel, `gap` apart.
    StopDelays evenDelays(float first, float gap) const;
    /// Holds back the reels after `column` by one second, two seconds, and so on.
    static StopDelays holdBackAfter(int column, StopDelays delays);
    /// Stops each current reel after its delay, and calls `onReelsStopped` a moment after the last.
    void stopReels(const StopDelays& delays);
    virtual void onReelsStopped() = 0;

    /// The result is on screen: the state is idle again.
    void finishSpin();
    /// Adds to the win box in free spins, and replaces it otherwise.
    void showWin(std::int64_t win);
    bool isBigWin(std::int64_t win);
    void queueBigWin(std::int64_t win);

    // ---- Buttons and auto spin -----------------------------------------------------------------------------------

    /// Enables the buttons when the machine is idle outside free spins, and disables them otherwise.
    void checkStatus();
    bool canChangeBet() const { return !inFreeSpins && !isBusy(); }
    bool isTurboRun() const { return autoSpin && turbo; }
    /// The next auto spin is due: it starts now, or as soon as the machine is idle. Nothing outside auto spin.
    void continueAutoSpin();
    /// For a feature that has kept the machine busy: lets the queue, the buttons and a due auto spin go on.
    void resumePlay();

    void updateTotalBet() override;
    void onAutoSpinSelected() override;
    /// Stops the reels if they have been waiting for this answer.
    void onSpinSubmited() override;
    void unsetBigwin() override;
    void unsetLevelup() override;

    // ---- Cells and lines -----------------------------------------------------------------------------------------

    Cell cellAt(int column, int row) const;
    /// The cells on screen that hold one of these symbols, row by row.
    std::vector<Cell> cellsShowing(SymbolSet symbols) const;
    /// The cells that belong to a line's win.
    std::vector<Cell> cellsOf(const Outcome& outcome) const;
    /// How many of these symbols the reels from the first up to `column` show.
    int countUpTo(int column, SymbolSet symbols) const;
    /// The first column by which `count` of these symbols have shown, or `kReelCount` when they never do.
    int columnReaching(int count, SymbolSet symbols) const;
    int winningLineCount() const;

    /// Shows the award, if any, then each winning line in turn, and then calls `onLinesShown`.
    virtual void circleWinAnim();
    /// Marks the symbols that have won an award; answers how long the lines wait for it.
    virtual float showAward() { return 0; }
    float lineStep() const;
    /// Shows one winning line alone: hides each of its cells, and covers and frames it.
    virtual void animLine(const Outcome& outcome);
    /// Puts something in the place of a winning cell's hidden item: a plain copy, unless overridden.
    virtual void coverCell(const Cell& cell);
    virtual void frameCell(const Cell& cell, engine::Color color);
    /// Goes on to the next auto spin, or else shows the lines again.
    virtual void onLinesShown();

    /// Hides the cell's item and puts a copy of its symbol on `winLayer`. Null when the cell already has its copy.
    engine::Sprite* copySymbol(const Cell& cell);
    virtual void showLine(int line);
    virtual void hideLines();
    virtual void showAllItems();
    /// Empties `winLayer`, hides the lines and shows every item.
    void clearWins();

    // ---- Suspense ------------------------------------------------------------------------------------------------

    /// Starts and ends the sparks round a current reel, counted from 1.
    virtual void reelStarlight(int reelNo);
    void reelStoplight(int reelNo);
    /// Ends all sparks and, if there is `suspense` and a reel after this one, starts them there.
    void passSuspenseOn(const ReelView& reel, bool suspense);

    // ---- Free spins ----------------------------------------------------------------------------------------------

    /// Adds free spins to the series that is due or running, unless the series has met its bound. Free spins won in
    /// a series count towards its bound, one link each. A series' reports name the free spins it has played, as each
    /// is played, so that none that its bound gives up is taken for won.
    void awardFreeSpins(int count);
    /// Counts an evaluation of a free spin against the series' bound. The evaluation that meets the bound is the
    /// series' last: the spins left are given up, and the series ends once its spin has been shown.
    void countTowardsSeries(const SpinResult& evaluation);
    /// False once the series running has met its bound: its cascades and re-spins end where they stand.
    bool seriesHasRoom() const { return !seriesBoundMet_; }
    /// Free spins have been won, but their series has not begun.
    bool isSeriesDue() const { return !inFreeSpins && getFreeSpinNum() > 0; }
    /// The series has no spin left.
    bool isSeriesSpent() const { return inFreeSpins && getFreeSpinNum() == 0; }
    /// The series has been shown for long and hurries on: what would wait for the player goes on by itself.
    bool isSeriesHurried() const { return seriesHurried_; }
    /// Has the presentation queue start a free spin, unless the player has got there first.
    void queueFreeSpin(float delay);

    /// These bring their dialog up to date and switch the state and the control pane; the caller shows the dialog.
    void prepareFreeEnter();
    void prepareFreeWon();
    /// Reports the series' total with a total bet of 0, and pays it.
    virtual void settleSeries();
    /// Reports a win with a total bet of 0, and pays it.
    void payReported(std::int64_t won);

    /// Begins a series, unless one runs: empties the win box, keeps the result, and calls `onSeriesBegun`. From here
    /// until its summary, `paceSeries` keeps it within the play time that a player waits for one tap.
    void enterFreeSpin();
    virtual void onSeriesBegun() = 0;
    /// The series has begun to hurry on: what already waits for the player goes on by itself from here, as what comes
    /// after it will.
    virtual void onSeriesHurried() {}
    /// Ends a series that is spent: brings back the base strips and the result that began it. False for any other.
    bool leaveFreeSpin();

    const MachineSetup setup;
    const std::unique_ptr<MachineLogic> logic;
    SpinResult lastResult;
    SpinResult savedResult; ///< the spin that began the series
    /// The line bet that the spin began with, and `spinWin` as it was drawn. A level-up may raise the bet in mid-spin,
    /// which must not change what the spin, its re-spins or its bonus pay.
    int spinBet = 0;
    std::int64_t drawnWin = 0;
    bool inFreeSpins = false;

    ReelSet currentReels;
    SlotLine* currentLine = nullptr;
    std::vector<engine::Color> lineColors;

    FreeSpinDialog* freeEnterDialog = nullptr;
    FreeSpinDialog* freeWonDialog = nullptr;

private:
    void startDueAutoSpin();
    void addToSeries(int links);
    /// Runs every step of a series until its summary: once the series has been shown for long, it hurries on.
    void paceSeries();
    void endHurry();

    bool spinUnderWay_ = false;
    bool reelsAwaitAnswer_ = false;
    bool autoSpinDue_ = false;
    int seriesLinks_ = 0; ///< shown by the series running, as `seriesLinksOf` counts
    bool seriesBoundMet_ = false;
    unsigned long seriesBegan_ = 0; ///< the frame drawn when the player entered the series
    int freeSpinsPlayed_ = 0;       ///< by the series
    bool seriesHurried_ = false;
};

/// Gives a machine its factories: `class FruitMachine : public MachineOf<FruitMachine, ThemedMachine>`.
template <class Machine, class Base>
class MachineOf : public Base {
public:
    using Base::Base;

    static Machine* create() { return engine::make<Machine>(); }
    static engine::Scene* scene() { return engine::Scene::create(create()); }
};

} // namespace tollvane::slots
