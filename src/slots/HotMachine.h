#pragma once

#include "slots/SlotMachine.h"

namespace tollvane::slots {

class FadingBackground;

/// What the first machines share. Their free spins are announced and summed up by dialogs that pop up and close by
/// themselves, and are played on the same reels in front of another background.
class HotMachine : public SlotMachine {
public:
    using SlotMachine::SlotMachine;

    void keyBackClicked() override { titleBarExit(); }
    /// These machines are left by the lobby button only.
    virtual void titleBarExit() {}

protected:
    /// Adds the two window-sized backgrounds, of which the second shows during free spins.
    void addBackgrounds(const std::string& normal, const std::string& free);

    /// These queue `showFreeEnter` and `showFreeWon`; the caller starts the queue.
    void queueFreeEnter();
    void queueFreeWon();

    virtual void showFreeEnter();
    /// The entry dialog has closed: begins the series and queues its first spin.
    virtual void unsetEnterFree();
    /// Cross-fades the backgrounds, loads the free-spin strips and refills the reels.
    void onSeriesBegun() override;

    virtual void showFreeWon();
    /// The summary has closed: ends the series.
    void unsetFreewon();
    /// Fades the normal background in, and lays the result that began the series out again.
    virtual void onSeriesEnded();

private:
    FadingBackground* background_ = nullptr;
};

} // namespace tollvane::slots
