#pragma once

#include "slots/SlotMachine.h"

#include <functional>

namespace tollvane::slots {

/// The usual dialogs on a machine's panel.
DialogLayout entryDialogOn(const std::string& panel);
DialogLayout summaryDialogOn(const std::string& panel);

/// The scene that the later machines share: a base-game screen and a free-spin screen with their own reels and line
/// painters, an entry dialog that waits for a tap, and a summary that slides away by itself.
///
/// A machine gives its `MachineSetup` and `buildScene`, and overrides what is special about it:
///
/// | the machine's own...          | is told by                                              |
/// |-------------------------------|---------------------------------------------------------|
/// | draw and win                  | `drawOutcome`, `spinWin`, `freeSpinFactor`              |
/// | stop delays                   | `paidStopDelays`, `freeStopDelays`                      |
/// | anticipation                  | `onReelLanded`, with `passSuspenseOn`                   |
/// | step before the result        | `onReelsStopped`, which ends in `showResult`            |
/// | award                         | `freeSpinsWon`, `showAward`, `queueOwnSteps`            |
/// | decoration of winning cells   | `coverCell`, `frameCell`, or all of `animLine`          |
/// | switch of screens             | `switchToFreeScreen`, `switchToBaseScreen`              |
class ThemedMachine : public SlotMachine {
public:
    using SlotMachine::SlotMachine;

    bool init() override;

protected:
    // ---- Building ----------------------------------------------------------------------------------------------

    /// Adds `freeLayer`, hidden, and over it `mainLayer`: 960 x 640 and centred, each with its picture stretched over
    /// the window if one is named.
    void addScreens(const std::string& background = {}, const std::string& freeBackground = {});
    /// These add the five reels of a set to its frame.
    void createReels(engine::Node* frame, const PerReel<float>& xs, float y);
    void createFreeReels(engine::Node* frame, const PerReel<float>& xs, float y);
    /// Adds `normalLine` and `freeLine` to their screens, the second one so much higher.
    void createLines(float freeShift = 0);

    // ---- The result ----------------------------------------------------------------------------------------------

    void clearSpinDisplay() override;
    void hideLines() override;

    /// Gives the interstitial its chance and goes on to `showResult`.
    void onReelsStopped() override;
    /// Starts the line cycle, books the win and the award, and calls `presentResult`.
    virtual void showResult();
    /// The sounds, the flying coins and the line cycle of a result.
    void celebrate();
    /// How a new result's lines first show: the line cycle begins at once, unless overridden.
    virtual void revealLines() { circleWinAnim(); }
    /// Queues the popups that the result has earned, and schedules the next free spin. `win` is what it paid.
    void presentResult(std::int64_t win);

    /// The free spins that `lastResult` wins: its `freeSpins`, unless overridden.
    virtual int freeSpinsWon() const { return lastResult.freeSpins; }
    virtual int freeSpinFactor() const { return 1; }
    /// Whether a win, with its factor, gets the big-win popup.
    virtual bool earnsBigWin(std::int64_t win) { return isBigWin(win); }
    /// Queues any popups of the machine's own, after the entry dialog's. True when it has queued some; the next
    /// free spin then waits for them.
    virtual bool queueOwnSteps() { return false; }
    /// For a result that wins free spins: covers each cell that shows one of `symbols` with a copy, which `decorate`
    /// may add to, and answers how long the lines wait for it. Without free spins it does nothing and answers 0.
    float coverAward(SymbolSet symbols, const std::function<void(const Cell&)>& decorate = {});
    /// How long a result stays before the first popup, and how long in free spins before the next spin.
    virtual float pauseBeforePopups() const;
    virtual float pauseBeforeFreeSpin() const;

    // ---- Free spins ----------------------------------------------------------------------------------------------

    virtual void showFreeEnter();
    /// The entry dialog has been tapped: begins the series, whose first spin comes five seconds later.
    void unsetEnterFree();
    void onSeriesBegun() override;
    /// Swaps the screens at once and starts the free-spin music, unless overridden.
    virtual void switchToFreeScreen();

    virtual void showFreeWon();
    /// The summary has stayed long enough: ends the series.
    void unsetFreewon();
    virtual void playSeriesEndSound();
    /// Clears both sets of reels, and lays the restored result out on the free ones.
    virtual void restoreReels();
    /// Both sets of reels drop what lies over their symbols, and show every symbol again.
    void uncoverAllReels();
    /// Whether the restored result lands there again, through `onReelLanded`. A machine whose landing only plays
    /// sounds and suspense says no, or they would all come again as the series ends.
    virtual bool relandsAfterSeries() const { return true; }
    /// Swaps the screens back at once and calls `queueReturn`, unless overridden. The machine stays busy until
    /// `freeOverReShowcircleWinAnim` has run.
    virtual void switchToBaseScreen();
    /// Has the queue call `freeOverReShowcircleWinAnim` after its pause.
    void queueReturn();
    /// Back in the base game: the lines of the spin that began the series show again.
    virtual void freeOverReShowcircleWinAnim();

    /// Shows one screen and hides the other.
    void showScreen(bool free);
    /// Makes the current reels and painter those of the mode that is being played.
    void selectReels();
    /// Goes to the queued state, with a pause at the head of the queue, and starts the queue.
    void holdQueue(float seconds);

    engine::Node* freeLayer = nullptr;
    /// A machine that plays its free spins on the same reels leaves the free ones out.
    ReelSet normalReels;
    ReelSet freeReels;
    SlotLine* normalLine = nullptr;
    SlotLine* freeLine = nullptr;
};

} // namespace tollvane::slots
