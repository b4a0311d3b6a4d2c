/*
 * Plays one spin at a time on five reels and then presents its wins. menuSpinCallback starts the
 * reels from Idle, doSpin keeps the result and times the stops and the reports to the observer,
 * and finishSpin returns to Idle. circleWinAnim and animWheel then read the same spinData. The
 * reels take their pictures from frames_ and their cells from spinData, so both must be set before
 * a reel asks for them.
 */
#include "rooms/onlineslots/HotSlotMachine.h"

#include "core/Random.h"
#include "engine/Actions.h"
#include "engine/Log.h"
#include "resources/ResManager.h"
#include "rooms/onlineslots/HotSlotReel.h"
#include "slots/Effects.h"
#include "ui/Layout.h"

namespace tollvane::onlineslots {

using namespace engine;

namespace {

constexpr float kReelX[kReelCount] = {170, 295, 425, 555, 680};
// Longer than the 0.3 seconds a reel takes to dip and come back, so it is at rest when the
// observer hears of it.
constexpr float kSettlingTime = 0.5f;
constexpr float kTimePerLine = 2.1f;
constexpr float kHighlightScale = 0.8f;
constexpr int kWheelTypeCount = kSymbolCount - kFirstJackpotSymbol;

std::string artPath(const std::string& name)
{
    return ResManager::getResPath("wheel/ui/sm_wheel/" + name);
}

bool isRow(int row)
{
    return row >= 0 && row < kRowCount;
}

Color randomColor()
{
    const auto channel = [] { return randomness::cosmetic() % 255; };
    return {channel(), channel(), channel()};
}

} // namespace

std::string symbolFrame(int symbol)
{
    return format("s%d.png", symbol >= 0 && symbol < kSymbolCount ? symbol : 0);
}

std::string jackpotFrame(int wheelType)
{
    return symbolFrame(kFirstJackpotSymbol + (wheelType >= 0 && wheelType < kWheelTypeCount ? wheelType : 0));
}

void SlotLine::addLine(Color color, const SlotLogic::Line& rows)
{
    std::vector<Vec2> points;
    // The line is cut at the first missing or invalid row, which also keeps rows[reel] in range.
    // Reel 2 on row 1 gives the point (482.5, 353).
    for (int reel = 0; reel < kReelCount && isRow(entryAt(rows, reel, -1)); ++reel)
        points.emplace_back(170 + (reel + 0.5) * 125, 463 - rows[reel] * 110);
    GameLine::addLine(color, std::move(points));
}

// frames_ is filled before the reels are, because their fill takes its pictures from it.
bool HotSlotMachine::init()
{
    randomness::seedCosmetic();
    loadSheet(artPath("slots.plist"), artPath("slots.png"));
    // Until a wheel is unlocked, the jackpot symbols pass as plain ones.
    for (int symbol = 0; symbol < kSymbolCount; ++symbol)
        frames_[symbol] = symbolFrame(symbol <= kWheelSymbol ? symbol : symbol - kWheelSymbol);

    for (int column = 0; column < kReelCount; ++column) {
        reels[column] = addAt(HotSlotReel::create(*this, column), {kReelX[column], HotSlotReel::kRestingY});
        reels[column]->fill();
    }
    slotLine = add(make<SlotLine>());
    effects_ = add(Node::create());
    return true;
}

// One index has to mean the same line in logic.lines, slotLine and lineColors_, for animLine uses
// it both to draw the line and to find its colour.
void HotSlotMachine::initLines(const std::vector<SlotLogic::Line>& paylines)
{
    logic.lines = paylines;
    for (const SlotLogic::Line& line : paylines)
        slotLine->addLine(lineColors_.emplace_back(randomColor()), line);
}

const std::string& HotSlotMachine::frameOf(int symbol) const
{
    return frames_[symbol >= 0 && symbol < kSymbolCount ? symbol : 0];
}

void HotSlotMachine::entrySlots3(int wheelType)
{
    std::fill(frames_.begin() + kFirstJackpotSymbol, frames_.end(), jackpotFrame(wheelType));
    hasWheelType_ = true;
}

// ---- Spinning ------------------------------------------------------------------------------------------------------

void HotSlotMachine::menuSpinCallback()
{
    if (state_ != State::Idle)
        return;
    // Swapped here and not in entrySlots3, because the effects of the result on show still look up
    // this frame.
    if (hasWheelType_)
        frames_[kWheelSymbol] = frames_[kFirstJackpotSymbol];
    effects_->removeAllChildren();
    slotLine->setShowLineNum(0);
    stopAllActions();
    state_ = State::Spinning;
    for (HotSlotReel* reel : reels)
        reel->start();
}

void HotSlotMachine::doSpin(const spin_data& data, float step)
{
    state_ = State::Stopping;
    // Stored before any reel stops, since the reels' reset reads its cells through symbolAt.
    spinData = data;
    for (int reel = 0; reel < kReelCount; ++reel) {
        const float stopTime = static_cast<float>(reel + 1) * step;
        reels[reel]->test(stopTime);
        after(stopTime + kSettlingTime, [this, reel] {
            if (observer)
                observer->onReelSpinOver(reel);
        });
    }
    // With a step of 0.4 the reels stop at 0.4 to 2.0 seconds, their reports follow at 0.9 to 2.5,
    // and the spin ends at 2.9, one step after the last report.
    after((kReelCount + 1) * step + kSettlingTime, &HotSlotMachine::finishSpin);
}

void HotSlotMachine::finishSpin()
{
    // Idle comes first, so that the observer can start the next spin from its callback.
    state_ = State::Idle;
    if (observer)
        observer->onSpinOver();
}

// ---- Presenting ----------------------------------------------------------------------------------------------------

void HotSlotMachine::animWheel(int reel)
{
    const int row = entryAt(spinData.scatters, reel, -1);
    if (!isRow(row))
        return;
    const int symbol = symbolAt(reel, row);
    const Vec2 position = reels[reel]->getItemPosition(row);
    auto* flash = ui::addPicture(effects_, frameOf(symbol), position);
    flash->setBlend(Blend::Additive);
    flash->run(sequence(spawn(scaleTo(0.5f, 4), fadeOut(0.5f)), removeSelf()));
    // The observer hears as the flash starts, not when it has faded.
    if (observer)
        observer->onGetBonus(symbol, position);
}

void HotSlotMachine::circleWinAnim()
{
    float time = 0.1f;
    for (const combination& line : spinData.combinations) {
        // A line without a win takes up no time; the others start at 0.1, 2.2, 4.3 seconds and so
        // on.
        if (line.win == 0)
            continue;
        after(time, [this, line] { animLine(line); });
        time += kTimePerLine;
    }
}

void HotSlotMachine::animLine(const combination& line)
{
    effects_->removeAllChildren();
    ui::addPicture(effects_, artPath("img_mask.png"), {480.5, 344.5})->setOpacity(150);

    const int lineId = logic.indexOf(line.winLine);
    slotLine->setLine(lineId);
    for (int reel = 0; reel < kReelCount; ++reel) {
        // Brings back the cell that the previous line hid, before this one hides its own.
        reels[reel]->showAllItems();
        const int row = entryAt(line.winLine, reel, -1);
        if (isRow(row) && entryAt(line.lineChoose, reel) == 1)
            highlightCell(reel, row, entryAt(lineColors_, lineId, colors::kBlack));
    }
}

void HotSlotMachine::highlightCell(int reel, int row, Color color)
{
    const Vec2 position = reels[reel]->getItemPosition(row);
    auto* frame = ui::addPicture(effects_, artPath("choose_frame.png"), position);
    frame->setColor(color);
    frame->setScale(kHighlightScale);

    // The reel's own item gives way to the picture in effects_, or it would show behind the
    // picture as that turns over. It stays hidden until the next showAllItems.
    reels[reel]->hideItem(row);
    const int symbol = symbolAt(reel, row);
    auto* picture = ui::addPicture(effects_, frameOf(symbol), position);
    if (symbol != kWildSymbol) {
        picture->run(slots::turnOver());
        return;
    }
    std::vector<std::string> files;
    for (int number = 1; number <= 9; ++number)
        files.push_back(artPath(format("wild/%d.png", number)));
    picture->setScale(kHighlightScale);
    picture->run(animate(frames(files), 0.1f));
}

} // namespace tollvane::onlineslots
