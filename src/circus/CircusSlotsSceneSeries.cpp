// The circus machine's free spins, which are played on the back of the board. While the board is turned over or lies
// under a panel, a picture of it stands in for the reels.

#include "circus/CircusSlotsScene.h"

#include "circus/CircusBoard.h"
#include "circus/ZLButton.h"
#include "core/HotSoundUtil.h"
#include "core/Util.h"
#include "engine/Actions.h"
#include "engine/MenuItem.h"
#include "engine/OrbitCamera.h"
#include "slots/Assets.h"
#include "slots/Effects.h"
#include "ui/Layout.h"

using namespace circus;
using namespace engine;
using namespace tollvane::slots;

namespace {

// The panel's overlay shrinks to this scale, and flip starts its new overlay at the same one. The
// change of overlay therefore shows no jump once the first half second of shrinking is over.
constexpr float kPanelScale = 0.8f;
constexpr float kTurningScale = 0.5f;
constexpr float kStepTime = 0.5f;
constexpr float kExtraSpinsTime = 3;
constexpr float kSummaryTime = 4;
constexpr int kHalfOpaque = 127;
constexpr int kFrameZ = 3;
constexpr int kPanelZ = 4;

constexpr Vec2 kHeadlineSpot{480, 480};
constexpr Vec2 kAwardSpot{480, 350};
constexpr Vec2 kAmountSpot{480, 280};
constexpr Vec2 kButtonSpot{480, 220};

} // namespace

// Replaces the overlay that is there, with everything on it. A caller must therefore add its panel
// after this call, not before.
void CircusSlotsScene::newOverlay(float scale)
{
    if (overlayLayer)
        overlayLayer->removeFromParent();
    overlayLayer =
        ui::add(backgroundLayer, Node::create(windowSize()), ui::anchored(anchors::kCenter, backgroundLayer->middle()));
    overlayLayer->setScale(scale);
}

Node* CircusSlotsScene::addPanel()
{
    // At 4 the panel lies over the frame picture, which drawBoardPicture puts at 3 on the same
    // overlay.
    Node* panel = overlayLayer->add(createCentredLayer(), kPanelZ);
    Sprite* frame = panel->addAt(createPicture(kFramePicture), kFrameSpot);
    frame->setColor(colors::kBlack);
    frame->setOpacity(kHalfOpaque);
    panel->addAt(ColorLayer::create(colors::kBlack.withAlpha(kHalfOpaque), {860, 470}), {480, 370})
        ->setPlacedByAnchor(true);
    return panel;
}

/// A mirrored picture reads as `matrix` once the board has been turned over.
void CircusSlotsScene::drawBoardPicture(const SlotsMatrix& matrix, Side side, bool mirrored)
{
    // This also takes away a panel, since panels are children of the overlay too.
    overlayLayer->removeAllChildren();
    const auto place = [&](const std::string& picture, Vec2 position, int z) {
        overlayLayer->addAt(createPicture(picture), position, z)->setScaleX(mirrored ? -1 : 1);
    };
    forEachCell([&](int reel, int row) {
        // Turning the board swaps left and right, so a mirrored picture is laid out in reverse:
        // reel 0 goes where reel kReels - 1 belongs. Each picture is mirrored in itself as well,
        // and the turn then puts both right.
        const Vec2 position = cellPosition(mirrored ? kReels - 1 - reel : reel, row);
        place(cellPictureOf(side), position, -1);
        place(frameOf(matrix[reel][row]), position, depthOf(matrix[reel][row]));
    });
    place(kFramePicture, reelLayer->toWorld(kFrameSpot), kFrameZ);
}

void CircusSlotsScene::coverReels(Side side, float scale)
{
    reelLayer->setVisible(false);
    effectsNode->removeAllChildren();
    newOverlay(scale);
    drawBoardPicture(results.back().matrix, side);
}

// Turns the picture of the board over in two seconds: half a second each to shrink, to turn to 90
// degrees, to turn on to 180 and to grow to full size. `atHalf` runs when the board is edge-on, so
// the exchange of pictures is not seen. It must redraw the children of this same overlay, because
// the sequence runs on that node. `atEnd` gives the board back to the reels.
void CircusSlotsScene::flip(Side from, void (CircusSlotsScene::*atHalf)(), void (CircusSlotsScene::*atEnd)())
{
    // The new overlay also removes the panel with its button, so the flip cannot be started by a
    // second touch.
    coverReels(from, kPanelScale);
    Util::playEffect("sound/hot/hotfast");
    overlayLayer->run(sequence(scaleTo(kStepTime, kTurningScale), orbit(kStepTime, 0, 90), call(this, atHalf),
                               orbit(kStepTime, 90, 180), scaleTo(kStepTime, 1), call(this, atEnd)));
}

void CircusSlotsScene::uncoverReels(const SlotsMatrix& matrix)
{
    // The overlay itself stays, empty and still turned, until the next one replaces it.
    overlayLayer->removeAllChildren();
    reelLayer->setVisible(true);
    showBoard(matrix);
    busy_ = false;
}

// ---- Into the series -------------------------------------------------------------------------------------------

void CircusSlotsScene::showWinFreeSpin()
{
    playSound("circus/sound/free_enter");
    // The reels already get the back's cells here, unseen, because coverReels hides them at once
    // behind a picture of the front.
    setCellBackgrounds(Side::Free);
    coverReels(Side::Normal);

    Node* panel = addPanel();
    panel->addAt(ZLButton::create(assetPath("circus/touch_to_start.png"), [this] { flip2FreeSpin(); }), kButtonSpot);
    panel->addAt(createPicture("circus/touch_to_start_light.png"), kButtonSpot)->run(forever(blink(0.5f, 1)));
    panel->addAt(createPicture("circus/free_spin_award.png"), kAwardSpot);
    panel->addAt(createPicture("circus/circus_8.png"), kHeadlineSpot);
    overlayLayer->run(scaleTo(kStepTime, kPanelScale));
}

void CircusSlotsScene::flip2FreeSpin()
{
    flip(Side::Normal, &CircusSlotsScene::flipHalf, &CircusSlotsScene::flipEnd);
}

void CircusSlotsScene::flipHalf()
{
    freeBoard.assign(kReels, std::vector<int>(kRows));
    // A remainder of 0 gives symbol 1, and kScatter - 1 gives kScatter. The board is kept in
    // `freeBoard` because flipEnd must show on the reels the same symbols as the picture did.
    forEachCell([this](int reel, int row) { freeBoard[reel][row] = 1 + Util::randNum() % kScatter; });
    drawBoardPicture(freeBoard, Side::Free, true);
}

void CircusSlotsScene::flipEnd()
{
    uncoverReels(freeBoard);
    // The spin started below is already taken off: of 10 free spins, 9 are shown as left.
    setFreeSpinNumber(results.front().freeCount - 1);
    showFreeBtn();
    setFreeSpinEnable(true);
    spin();
}

void CircusSlotsScene::showWinMoreFreeSpin()
{
    // The full count is shown, unlike in flipEnd, which takes one off for the spin it starts
    // itself.
    setFreeSpinNumber(results.front().freeCount);
    mode = Mode::FreeSpins;
    // An overlay must exist by now. The new one belongs to the scene and not to the background
    // layer, and the reels stay visible under it.
    overlayLayer->removeFromParent();
    overlayLayer = add(Node::create(windowSize()), kPopupZ);

    Node* panel = addPanel();
    panel->addAt(createPicture("circus/more_spin_award.png"), kAwardSpot);
    panel->addAt(createPicture("circus/circus_8.png"), kHeadlineSpot);
    after(kExtraSpinsTime, [this] {
        overlayLayer->removeAllChildren();
        startAnimLine();
    });
}

// ---- Out of it -------------------------------------------------------------------------------------------------

void CircusSlotsScene::endSeries()
{
    Util::stopBackMusic();
    musicStarted = false;
    // The way back reads `history.back()` for the picture and for the reels, so there must be at
    // least one entry. Without one, the last result takes its place.
    if (history.empty())
        history = {results.back()};
    showNormal();
}

// The counterpart of showWinFreeSpin: the cells change sides behind a picture of the free board.
// Here a timer, not a touch, leads on to the flip.
void CircusSlotsScene::showNormal()
{
    setCellBackgrounds(Side::Normal);
    coverReels(Side::Free);

    Node* panel = addPanel();
    panel->addAt(createPicture("circus/credits_won.png"), kHeadlineSpot);
    panel->addAt(createPicture("circus/credits_won_bg.png"), kAmountSpot);
    ui::addLabel(panel, "$ " + Util::formatChips(results.back().totalWin), {40}, kAmountSpot);
    HotSoundUtil::summary();
    overlayLayer->run(scaleTo(kStepTime, kPanelScale));
    after(kSummaryTime, &CircusSlotsScene::flip2Normal);
}

void CircusSlotsScene::flip2Normal()
{
    flip(Side::Free, &CircusSlotsScene::flip2NormalHalf, &CircusSlotsScene::flip2NormalEnd);
}

void CircusSlotsScene::flip2NormalHalf()
{
    // The same entry is shown on the reels in flip2NormalEnd, so that picture and reels agree when
    // the overlay is emptied.
    drawBoardPicture(history.back().matrix, Side::Normal, true);
}

void CircusSlotsScene::flip2NormalEnd()
{
    uncoverReels(history.back().matrix);
    // coverReels emptied `effectsNode`, so the loops of the chosen scatters are built anew. A 1 in
    // `scatterChoose` marks such a cell.
    forEachCell([this](int reel, int row) {
        if (history.back().scatterChoose[reel][row] == 1)
            effectsNode->addAt(createLoop("circus_item_scatter_anim_%d.png", 0, 10), cellPosition(reel, row));
    });
    mode = Mode::Normal;
    hideFreeBtn();
    setFreeSpinEnable(false);
    enableBtns();
    spinButton->setEnabled(true);
}
