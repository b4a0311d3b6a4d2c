/*
 * Plays a result in two stages. When the reels stop, `preShowResult` copies the symbols into the
 * content layer of the current screen, slides them by the same shift that the logic paid for, and
 * then has `onReelMoveEnd` dress the whole wilds and hand over to the base class. The copies stay
 * until `clearSpinDisplay` empties the layer and brings the reel items back. Free spins have
 * reels, arrows and a content layer of their own, and `inFreeSpins` picks the set in use.
 */
#include "slots/UFO/UFOMachine.h"

#include "core/HotSoundUtil.h"
#include "engine/Actions.h"
#include "slots/Assets.h"
#include "slots/UFO/Arrows.h"
#include "slots/UFO/ContentLayer.h"
#include "slots/UFO/MachineReel.h"
#include "slots/UFO/SlotLogic.h"

namespace tollvane::slots::UFO {

using namespace engine;

namespace {

constexpr int kGameId = 9;

/// The arrows of both screens lie where the base reels do.
constexpr PerReel<float> kReelXs{76, 236, 396, 556, 716};
constexpr PerReel<float> kFreeReelXs{60, 228, 396, 564, 732};
constexpr float kReelY = 136;

constexpr int kNoWild = -1;
constexpr float kSlideTime = 1;
// Longer than `kSlideTime`, so that the symbols are at rest before the wilds are dressed and the
// base class goes on.
constexpr float kWaitForSlide = 1.5f;
constexpr float kAwardTime = 4;

MachineSetup ufoSetup()
{
    DialogLayout entry = entryDialogOn("ufo/pop_dlg.png");
    entry.number = midway(279);

    // The three wild parts share picture number 10, so the scatter, id 13, has number 11. In free
    // spins only the wild's bottom part has a picture of its own; the top and middle reuse those
    // of the base game.
    return {
        .gameId = kGameId,
        .spinEvent = "SLOTS_UFO_SPIN",
        .sheets = {"ufo/tv_1", "ufo/tv_2", "ufo/tv_3", "ufo/ufo_free_spin", "ufo/ufo"},
        .symbolFrames = numberedFrames("ufo_item_%d.png", 0, 9,
                                       {{kWildTop, "ufo_item_10_0.png"},
                                        {kWildMiddle, "ufo_item_10_1.png"},
                                        {kWildBottom, "ufo_item_10_2.png"},
                                        {kScatter, "ufo_item_11.png"},
                                        {kFreeTwinOffset + 0, "ufo_item_0_free_spin.png"},
                                        {kFreeTwinOffset + 1, "ufo_item_1_free_spin.png"},
                                        {kFreeTwinOffset + 2, "ufo_item_2_free_spin.png"},
                                        {kFreeTwinOffset + 3, "ufo_item_3_free_spin.png"},
                                        {kFreeWildTop, "ufo_item_10_0.png"},
                                        {kFreeWildMiddle, "ufo_item_10_1.png"},
                                        {kFreeWildBottom, "ufo_item_10_2_free_spin.png"}}),
        .paytableFolder = "ufo",
        .paytablePageCount = 3,
        .reel = {.size = {168, 466}, .step = 117, .rowCount = 4, .clipFactor = 1.2f},
        .lineGrid = {.left = 79, .top = 602, .cell = {166, 117}},
        .highlight = "choose_frame.png",
        .entryDialog = entry,
        .summaryDialog = {.panel = "ufo/pop_dlg.png",
                          .captions = {{"creditswon.png", midway(237)}},
                          .number = midway(130),
                          .numberScale = 0.8f},
    };
}

PerReel<Arrows*> addArrows(Node* frame, bool free)
{
    PerReel<Arrows*> columns{};
    for (int column = 0; column < kReelCount; ++column) {
        columns[column] = frame->addAt(Arrows::create(), {kReelXs[column], kReelY});
        columns[column]->setFreeSpin(free);
    }
    return columns;
}

// A bottom part can have its whole wild above it only from row 2 on, so the search starts there;
// one in row 0 or 1 belongs to a wild that is cut off.
int bottomOfWholeWild(const PayLine& window, int column)
{
    for (int row = kWildHeight - 1; row < window.rowCount; ++row) {
        if (kWildBottoms.contains(window.at(row, column)))
            return row;
    }
    return kNoWild;
}

} // namespace

UFOLoading::UFOLoading()
    : LoadingOf(kGameId,
                {"ufo/bg.png", "ufo/bg_free_spin.png", "ufo/ufo.png", "ufo/ufo_free_spin.png", "ufo/pop_dlg.png"})
{}

UFOMachine::UFOMachine() : MachineOf(ufoSetup(), SlotLogic::create(storedStrips())) {}

// ---- Building --------------------------------------------------------------------------------------------------

void UFOMachine::buildScene()
{
    addScreens("ufo/bg.png", "ufo/bg_free_spin.png");

    Sprite* reelFrame = mainLayer->addAt(createPicture("ufo/ufo_frame.png"), mainLayer->middle());
    normalArrows = addArrows(reelFrame, false);
    createReels(reelFrame, kReelXs, kReelY);

    Sprite* freeReelFrame = freeLayer->addAt(createPicture("ufo/ufo_frame_free_spin.png"), freeLayer->middle());
    freeArrows = addArrows(freeReelFrame, true);
    createFreeReels(freeReelFrame, kFreeReelXs, kReelY);
    // The cast holds because `createReel` makes a MachineReel for any column.
    for (ReelView* reel : freeReels)
        static_cast<MachineReel*>(reel)->fill(true);

    createControlPane();
    createLines();
    normalContent = add(ContentLayer::create());
    freeContent = add(ContentLayer::create());
    winLayer = add(Node::create());
}

ReelView* UFOMachine::createReel(int column, const ReelGeometry& geometry)
{
    return make<MachineReel>(*this, column, geometry);
}

std::string UFOMachine::frameForMode(const std::string& name) const
{
    // A number pattern passes through unchanged: "wild_%d" becomes "wild_%d_free_spin.png" in free
    // spins, and `frames` fills in the number afterwards.
    return name + (inFreeSpins ? "_free_spin.png" : ".png");
}

// ---- The slide -------------------------------------------------------------------------------------------------

void UFOMachine::clearSpinDisplay()
{
    ThemedMachine::clearSpinDisplay();
    currentContent()->removeAllChildren();
    // Called by its qualified name because this class's own override does nothing, and the items
    // hidden by `redrawReel` have to come back.
    ThemedMachine::showAllItems();
}

void UFOMachine::preShowResult()
{
    const PayLine paid = logicAs<SlotLogic>().shiftedWindow(lastResult);
    WildRows wildRows{};
    bool moved = false;
    for (ReelView* reel : currentReels) {
        // Taken from the window as it stopped, not from `paid`, where the wild has already been
        // moved.
        const int shift = SlotLogic::shiftOf(lastResult.window, reel->column);
        redrawReel(*reel, shift, paid);
        wildRows[reel->column] = bottomOfWholeWild(paid, reel->column);
        if (shift != 0) {
            (inFreeSpins ? freeArrows : normalArrows)[reel->column]->start(shift > 0);
            moved = true;
        }
    }

    if (moved)
        after(kWaitForSlide, [this, wildRows] { onReelMoveEnd(wildRows); });
    else
        onReelMoveEnd(wildRows);
}

void UFOMachine::redrawReel(ReelView& reel, int shift, const PayLine& paid)
{
    // With a shift of 2 the rows run from 0 to 5: 0 to 3 come from the stopped window, and 4 and
    // 5, still below the view, from rows 2 and 3 of the paid one. With -2 they run from -2 to 3,
    // and the first two come from paid rows 0 and 1.
    for (int row = std::min(0, shift); row < paid.rowCount + std::max(0, shift); ++row) {
        const bool inView = reel.showsRow(row);
        if (inView)
            reel.hideItem(row);
        const int id = inView ? lastResult.window.at(row, reel.column) : paid.at(row - shift, reel.column);
        Sprite* symbol = currentContent()->addAt(Sprite::create(symbolFrame(id)), reel.getItemPosition(row));
        if (shift != 0)
            symbol->run(moveTo(kSlideTime, reel.getItemPosition(row - shift)));
    }
}

void UFOMachine::onReelMoveEnd(const WildRows& wildRows)
{
    for (int column = 0; column < kReelCount; ++column) {
        // Both sets are stopped, so it does not matter here which screen's arrows were started.
        normalArrows[column]->stop();
        freeArrows[column]->stop();
        if (wildRows[column] == kNoWild)
            continue;
        const Vec2 position = currentReels[column]->getItemPosition(wildRows[column]) + Vec2(0, 34);
        Sprite* word = currentContent()->addAt(Sprite::create("clear.png"), position);
        word->run(forever(sequence(delay(1), animate(frames(frameForMode("wild_%d"), 0, 5), 0.2f), delay(1))));
    }
    // The base class's part of the stop is held back until now, since the override of
    // `onReelsStopped` only starts the slide.
    ThemedMachine::onReelsStopped();
}

float UFOMachine::showAward()
{
    if (freeSpinsWon() == 0)
        return 0;
    clearWins();
    for (const Cell& cell : cellsShowing(kScatter)) {
        // The lights have to lie on the symbols after the slide. With a shift of 2, a scatter from
        // row 3 is lit in row 1, while one from row 1 would land in row -1 and is skipped.
        const int row = cell.row - SlotLogic::shiftOf(lastResult.window, cell.column);
        if (!cell.reel->showsRow(row))
            continue;
        Sprite* light = winLayer->addAt(Sprite::create("scatter_light.png"), cell.reel->getItemPosition(row));
        light->run(forever(sequence(fadeIn(0.5f), fadeOut(0.5f))));
        light->addAt(Sprite::create(frameForMode("scatter_word")), light->middle());
    }
    return kAwardTime;
}

// ---- The television --------------------------------------------------------------------------------------------

void UFOMachine::switchToFreeScreen()
{
    playTv(&UFOMachine::tvAnimtion);
    HotSoundUtil::freeSpinBackMusic();
}

void UFOMachine::restoreReels()
{
    for (int column = 0; column < kReelCount; ++column) {
        normalReels[column]->clearTempItems();
        freeReels[column]->clearTempItems();
    }
}

void UFOMachine::switchToBaseScreen()
{
    playTv(&UFOMachine::tvBackAnimtion);
    queueReturn();
}

// The swap is a step of the television's own sequence, between its pictures 3 and 4, and the
// sprite removes itself at the end.
void UFOMachine::playTv(void (UFOMachine::*swapScreens)())
{
    Sprite* tv = addAt(Sprite::create("clear.png"), windowCenter() + Vec2(-3, 56));
    tv->run(sequence(delay(1), animate(frames("tv_%d.png", 0, 3), 0.2f), call(this, swapScreens),
                     animate(frames("tv_%d.png", 4, 11), 0.25f), removeSelf()));
}

void UFOMachine::tvAnimtion()
{
    normalContent->setVisible(false);
    freeContent->setVisible(true);
    // Drops the symbols that an earlier round of free spins may have left in the layer.
    freeContent->removeAllChildren();
    showScreen(true);
}

// Unlike `tvAnimtion` this empties neither layer, so the base game's symbols reappear as
// `normalContent` last held them.
void UFOMachine::tvBackAnimtion()
{
    freeContent->setVisible(false);
    normalContent->setVisible(true);
    showScreen(false);
}

} // namespace tollvane::slots::UFO
