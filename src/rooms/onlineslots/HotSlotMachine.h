#pragma once

#include "rooms/RoomRecords.h"
#include "rooms/onlineslots/SlotLogic.h"
#include "slots/GameLine.h"
#include "ui/CoinHold.h"

namespace tollvane::onlineslots {

class HotSlotReel;

class SlotMachineObserver {
public:
    virtual void onSpinOver() = 0;
    virtual void onReelSpinOver(int reel) = 0;
    /// A bonus symbol has flashed at that place of the machine.
    virtual void onGetBonus(int symbol, engine::Vec2 position) = 0;

protected:
    ~SlotMachineObserver() = default;
};

/// Paints pay lines through the cells of the online machine.
class SlotLine : public GameLine {
public:
    void addLine(engine::Color color, const SlotLogic::Line& rows);
};

/// The five reels of the wheel-deal room, which owns and observes them. The machine decides nothing: it spins when
/// told, stops on the server's result and presents its wins. Whatever that result holds, the reels stop and the
/// observer hears of it; cells and lines that do not exist are passed over.
class HotSlotMachine : public CoinHold {
public:
    static HotSlotMachine* create() { return engine::make<HotSlotMachine>(); }

    bool init() override;
    void initLines(const std::vector<SlotLogic::Line>& paylines);

    /// Shows that kind of jackpot wheel on the reels: at once among the passing symbols, and in place of the plain
    /// wheel from the next spin on.
    void entrySlots3(int wheelType);

    void menuSpinCallback();
    /// Stops one reel every `step` seconds.
    void doSpin(const spin_data& data, float step);
    /// Flashes the reel's bonus symbol, if it has one.
    void animWheel(int reel);
    /// Shows each winning line once.
    void circleWinAnim();

    /// An id that names no symbol gets the first one's frame.
    const std::string& frameOf(int symbol) const;
    /// Of the result being shown.
    int symbolAt(int reel, int row) const { return entryAt(entryAt(spinData.matrix, reel), row); }

    SlotMachineObserver* observer = nullptr;
    std::array<HotSlotReel*, kReelCount> reels{};
    SlotLine* slotLine = nullptr;

private:
    enum class State { Idle = 0, Spinning = 1, Stopping = 5 };

    void finishSpin();
    void animLine(const combination& line);
    void highlightCell(int reel, int row, engine::Color color);

    SlotLogic logic;
    spin_data spinData;
    State state_ = State::Idle;
    std::array<std::string, kSymbolCount> frames_;
    std::vector<engine::Color> lineColors_;
    bool hasWheelType_ = false;
    engine::Node* effects_ = nullptr;
};

/// The frame of a symbol as it first looks, or of a kind of jackpot wheel; unknown ones get that of the first.
std::string symbolFrame(int symbol);
std::string jackpotFrame(int wheelType);

} // namespace tollvane::onlineslots
