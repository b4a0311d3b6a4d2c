// The circus machine's board and controls, and a spin up to the stop of its last reel.

#include "circus/CircusSlotsScene.h"

#include "circus/CircusBoard.h"
#include "circus/CircusPaytableDialog.h"
#include "core/DataCenter.h"
#include "core/HotSoundUtil.h"
#include "core/Util.h"
#include "engine/Actions.h"
#include "engine/Audio.h"
#include "engine/MenuItem.h"
#include "slots/Assets.h"
#include "slots/ControlPane.h"
#include "slots/Effects.h"
#include "ui/ZLWaitingDialog.h"

using namespace circus;
using namespace engine;
using namespace tollvane::slots;

namespace {

constexpr const char* kSheets[] = {"ui/images/common",
                                   "circus/circus",
                                   "circus/circus_item_8_anim",
                                   "circus/circus_item_9_anim",
                                   "circus/circus_item_scatter_anim",
                                   "ui/images/circus_frame_texiao"};

constexpr Size kCell{176, 158};
constexpr Vec2 kLowestLeftCell{128, 210};
enum ReelLayerZ { kCellZ = 1, kWheelZ, kFrameZ };

constexpr float kFirstStopDelay = 0.5f;
/// How often the outcome of a failed spin is asked for at most, and the wait before asking again.
constexpr int kOutcomeAsks = 3;
constexpr float kOutcomeAskDelay = 1;
constexpr float kAnticipationTime = 2;
constexpr int kScattersForAnticipation = 2;

// Rows count from the bottom here, unlike those of the server's matrices: reel 4, row 2 gives
// (832, 526).
Vec2 spotOf(int reel, int rowFromBottom)
{
    return kLowestLeftCell + Vec2(kCell.width * reel, kCell.height * rowFromBottom);
}

SlotsWheel::Images symbolImages()
{
    SlotsWheel::Images images;
    // Covers ids 1 to 12. The depth comes out as 0 for the ordinary symbols, 1 for the wild and 2
    // for the scatter.
    for (int symbol = 1; symbol <= kScatter; ++symbol)
        images[symbol] = {frameOf(symbol), depthOf(symbol)};
    return images;
}

} // namespace

bool CircusSlotsScene::init(std::vector<SlotsResult> opening)
{
    if (!ZLSlotGame::init())
        return false;
    for (const char* sheet : kSheets)
        loadMachineSheet(sheet);

    // The board, the effects node and the controls must exist before the opening is shown:
    // showBoard() clears the effects and resets the wheels, and resumeSeries() works the buttons.
    // An empty opening leaves the wheels as they were created.
    layOutBoard();
    effectsNode = add(Node::create());
    createControlPane();

    results = std::move(opening);
    if (!results.empty())
        showBoard(results.back().matrix);
    if (!results.empty() && results.back().freeCount > 0)
        resumeSeries();
    return true;
}

void CircusSlotsScene::onExit()
{
    ZLSlotGame::onExit();
    Util::stopBackMusic();
}

int CircusSlotsScene::getGameID() const
{
    return kGameId;
}

int CircusSlotsScene::getLineCount() const
{
    return kLineCount;
}

// ---- The board -------------------------------------------------------------------------------------------------

void CircusSlotsScene::layOutBoard()
{
    backgroundLayer = add(createCentredLayer());
    backgroundLayer->addAt(createPicture("circus/bg.png"), backgroundLayer->middle());
    reelLayer = backgroundLayer->add(Node::create(backgroundLayer->size()));
    reelLayer->addAt(createPicture(kFramePicture), kFrameSpot, kFrameZ);
    newOverlay();

    forEachCell([this](int reel, int row) {
        cellBackgrounds.push_back(reelLayer->addAt(createPicture(kCellPicture), spotOf(reel, row), kCellZ));
    });
    for (int reel = 0; reel < kReels; ++reel) {
        auto* wheel =
            SlotsWheel::create({kCell.width, kCell.height * kRows}, kRows, symbolImages(), assetPath(kCellPicture));
        wheel->setWillStopCallBack([this, reel] { onWheelWillStop(reel); });
        wheel->setStopedCallBack([this, reel] { onWheelStoped(reel); });
        // One wheel covers all three rows, so it is placed at the spot of the middle one.
        wheels.push_back(reelLayer->addAt(wheel, spotOf(reel, 1), kWheelZ));
    }
}

// The spin about to run is taken off the count at once, so 5 spins left show as 4. A second later
// freeSpin() reads the lowered count back from the results.
void CircusSlotsScene::resumeSeries()
{
    mode = Mode::FreeSpins;
    setCellBackgrounds(Side::Free);
    setFreeSpinNumber(--results.back().freeCount);
    showFreeBtn();
    setFreeSpinEnable(true);
    disableBtns();
    after(1, &CircusSlotsScene::freeSpin);
}

const char* CircusSlotsScene::cellPictureOf(Side side)
{
    return side == Side::Free ? kFreeCellPicture : kCellPicture;
}

void CircusSlotsScene::setCellBackgrounds(Side side)
{
    const std::string picture = assetPath(cellPictureOf(side));
    for (Sprite* cell : cellBackgrounds)
        cell->setPicture(picture);
    for (SlotsWheel* wheel : wheels)
        wheel->setBackground(picture);
}

// Takes away lifted cells and other effects as well, so that only the plain board remains.
void CircusSlotsScene::showBoard(const SlotsMatrix& matrix)
{
    effectsNode->removeAllChildren();
    for (int reel = 0; reel < kReels; ++reel)
        wheels[reel]->reset(matrix[reel]);
}

// ---- The controls ----------------------------------------------------------------------------------------------

void CircusSlotsScene::menuSpinCallback()
{
    // Free spins start themselves, one after another, so the button does nothing during a series.
    if (mode != Mode::FreeSpins)
        spin();
}

void CircusSlotsScene::onAutoSpinSelected()
{
    // The chooser can have been left open while the last spin of an earlier run won free spins.
    if (mode == Mode::FreeSpins) {
        showFreeBtn();
        return;
    }
    mode = Mode::AutoSpin;
    spin();
}

void CircusSlotsScene::menuStopAutoSpinCallback()
{
    ZLSlotGame::menuStopAutoSpinCallback();
    // Only an automatic run falls back to Normal; a free-spin series keeps its mode.
    if (mode == Mode::AutoSpin)
        mode = Mode::Normal;
}

// The wheels change speed at once. The next spin() sets it again from isTurbo(), which also needs
// automatic spinning to be on.
void CircusSlotsScene::menuTurboCallback()
{
    turbo = !turbo;
    pane->showTurbo(turbo);
    setSpeedUp(turbo);
}

void CircusSlotsScene::menuPaytableCallback()
{
    if (!paytable_)
        paytable_ = CircusPaytableDialog::create();
    paytable_->show();
}

void CircusSlotsScene::back2Lobby()
{
    Util::toMain();
}

// ---- A spin ----------------------------------------------------------------------------------------------------

void CircusSlotsScene::setSpeedUp(bool fast)
{
    for (SlotsWheel* wheel : wheels)
        wheel->setSpeedUp(fast);
}

void CircusSlotsScene::freeSpin()
{
    setFreeSpinNumber(results.back().freeCount);
    spin();
}

// Takes the bet, unless the spin is free, then sends the request and sets the reels turning
// without waiting for the answer. dealAPIFinished() stops the first reel, and from there the stop
// of each reel brings on the next. While busy_ is set a further call does nothing, so no second
// bet is taken during a spin.
void CircusSlotsScene::spin()
{
    if (busy_)
        return;
    if (mode != Mode::FreeSpins) {
        // True turns the player away: nothing is deducted and no request goes out.
        if (isHaveMoneySpin())
            return turnAway();
        dataCenter().addCoin(-getTotalBet());
        updateData();
    }

    busy_ = true;
    setSpeedUp(isTurbo());
    disableBtns();
    spinButton->setEnabled(false);
    autoSpinButton->setEnabled(false);
    // Drops the line cycle and any delayed step still pending from the last result, which would
    // otherwise run on over the turning reels.
    stopAllActions();
    effectsNode->removeAllChildren();

    spinRequest = CircusAPI::createSpinAPI(this, getBet());
    sendRequest(spinRequest);
    for (SlotsWheel* wheel : wheels) {
        wheel->showAllItem();
        wheel->start();
    }
    playSpinSound();
}

void CircusSlotsScene::turnAway()
{
    HotSoundUtil::noMoney();
    showBuy();
    menuStopAutoSpinCallback();
    enableBtns();
    spinButton->setEnabled(true);
}

// The music starts with the first paid spin, and later paid spins resume it where onWheelStoped()
// paused it. Free spins play a sound of their own instead.
void CircusSlotsScene::playSpinSound()
{
    if (mode == Mode::FreeSpins)
        playSound("circus/sound/spin");
    else if (std::exchange(musicStarted, true))
        audio::resumeMusic();
    else
        Util::playBackMusic(assetPath("circus/sound/free_spin_bg"), true);
}

void CircusSlotsScene::dealAPIFinished(SocialSlotsRequest* request)
{
    if (request == outcomeRequest_)
        onOutcomeKnown();
    if (request != spinRequest)
        return;
    const CircusAPI* answer = std::exchange(spinRequest, nullptr);
    // With one result, front() and back() are the same board. With two, the reels land on the
    // front one and the target then leads to the back one, so code about the reels reads front()
    // and code about the win reads back().
    results = answer->data;
    history = answer->history;
    winFree = answer->winFree;
    winMoreFree = answer->winMoreFree;
    winType = answer->winType;
    wheels[0]->stop(results.front().matrix[0], kFirstStopDelay);
}

// Whether the failed spin was served, and what it won, only the server knows: its account, which the history's answer
// carries, is what the lobby shows next. Without that answer the coins stay as they were shown.
void CircusSlotsScene::dealAPIFailed(SocialSlotsRequest* request)
{
    if (request == outcomeRequest_) {
        outcomeRequest_ = nullptr;
        // Three asks at most: the first and second failures each start the timer, and the third
        // gives up and counts as settled.
        if (outcomeAsks_ < kOutcomeAsks)
            outcomeTimer_.startOnce(kOutcomeAskDelay, [this] { askOutcome(); });
        else
            onOutcomeKnown();
    }
    if (request != spinRequest)
        return;
    spinRequest = nullptr;
    if (paytable_)
        paytable_->dismiss();
    outcomeAsks_ = 0;
    askOutcome();
    ZLWaitingDialog::showNetErrorOn(this, kBoxZ)->setOkFunc([this] {
        // While an ask is running or waiting for its timer, the player stays until
        // onOutcomeKnown() leaves; otherwise closing the box leaves at once.
        leavingOnceSettled_ = true;
        if (!outcomeRequest_ && !outcomeTimer_.isRunning())
            back2Lobby();
    });
}

void CircusSlotsScene::askOutcome()
{
    ++outcomeAsks_;
    outcomeRequest_ = CircusAPI::createGetHistoryAPI(this);
    sendRequest(outcomeRequest_);
}

// Reached both by an answer and by giving up. If the error box is still open this only clears the
// request, and closing the box then leaves.
void CircusSlotsScene::onOutcomeKnown()
{
    outcomeRequest_ = nullptr;
    if (leavingOnceSettled_)
        back2Lobby();
}

// Counts on the board that the reels land on, from the first reel through `lastReel`. For -1 the
// loop does not run and the count is 0, which onWheelWillStop() relies on at the first reel.
int CircusSlotsScene::scattersUpTo(int lastReel) const
{
    int scatters = 0;
    for (int reel = 0; reel <= lastReel; ++reel)
        scatters += static_cast<int>(std::ranges::count(results.front().scatterMatrix[reel], 1));
    return scatters;
}

// A scatter is greeted only while the reels to come can still make three of them.
void CircusSlotsScene::onWheelWillStop(int reel)
{
    // A first scatter on reel 2 qualifies, since 2 <= 1 + 1 and reels 3 and 4 are still to come. A
    // first one on reel 3 does not, as 3 > 2.
    const int scatters = scattersUpTo(reel);
    if (scatters > scattersUpTo(reel - 1) && scatters <= 3 && reel <= scatters + 1)
        playSpecialStop(scatters);
    else
        HotSoundUtil::reelStop();
}

void CircusSlotsScene::onWheelStoped(int reel)
{
    for (int row = 0; row < kRows; ++row) {
        if (results.front().scatterMatrix[reel][row] != 1)
            continue;
        Sprite* scatter = effectsNode->addAt(Sprite::fromFrame(frameOf(kScatter)), cellPosition(reel, row));
        scatter->run(animate(frames("circus_item_scatter_anim_%d.png", 0, 10), 0.1f));
        scatter->run(sequence(scaleTo(0.5f, 1.2f), scaleTo(0.5f, 1)));
    }

    const int next = reel + 1;
    if (next == kReels) {
        Util::stopEffect(drumRollEffect);
        showResult();
        audio::pauseMusic();
        return;
    }
    // With scatters on reels 0 and 1, reel 2 is held for two seconds. If it brings none the count
    // is still 2, so reel 3 is held as well.
    const bool tense = scattersUpTo(reel) == kScattersForAnticipation && !isTurbo();
    if (tense)
        showAnticipation(next);
    if (wheels[next]->isStarted())
        wheels[next]->stop(results.front().matrix[next], tense ? kAnticipationTime : 0);
}

void CircusSlotsScene::showAnticipation(int reel)
{
    Sprite* lights = effectsNode->addAt(createLoop("circus_texiao_%d.png", 0, 19, 0.05f), cellPosition(reel, 1));
    lights->run(sequence(delay(kAnticipationTime), removeSelf()));
    // Reels in succession can each have a drum roll, so the earlier one is ended before the next
    // starts. The stop of the last reel ends the final one.
    Util::stopEffect(drumRollEffect);
    drumRollEffect = Util::playEffect("sound/drum_roll");
}
