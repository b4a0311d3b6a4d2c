/*
 * Shows the pay table one page at a time, in a layer that is emptied for each page while the
 * buttons stay in another. The last page runs a demonstration: it deals a random board, gathers
 * the symbols into the target, turns three of them wild, sends them back and deals again. Each
 * step schedules the next and works on the same board and target, so turning the page has to
 * cancel the step that is pending.
 */
#include "circus/CircusPaytableDialog.h"

#include "circus/CircusBoard.h"
#include "circus/CircusTarget.h"
#include "circus/ZLButton.h"
#include "core/Util.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "slots/Assets.h"
#include "slots/Effects.h"

using namespace circus;
using namespace engine;
using namespace tollvane::slots;

namespace {

constexpr const char* kPages[] = {"circus/paytable0.png", "circus/paytable1.png", "circus/paytable2.png"};
constexpr int kDemonstrationPage = 2;
constexpr float kCellScale = 0.5f;
/// The wild that brings out the target stands at the top of the middle reel.
constexpr int kWildRow = 2;

// Rows count from the bottom: the lowest left cell is at (310, 284), and reel 4, row 2 gives (630,
// 444).
Vec2 cellAt(int reel, int row)
{
    return {310 + 80 * reel, 284 + 80 * row};
}

} // namespace

bool CircusPaytableDialog::init()
{
    add(createCentredLayer())->addAt(createPicture("circus/paytable_bg.png"), kFrameSpot);
    pageLayer = add(createCentredLayer());

    Node* buttons = add(createCentredLayer());
    const std::string arrow = assetPath("circus/circus_paytable_left_arrow.png");
    buttons->addAt(ZLButton::create(assetPath("circus/circus_paytable_back.png"), [this] { dismiss(); }), {480, 160});
    buttons->addAt(ZLButton::create(arrow, [this] { leftAction(); }), {330, 160});
    buttons->addAt(ZLButton::create(arrow, [this] { rightAction(); }), {630, 160})->setScaleX(-1);

    showPage(0);
    return true;
}

void CircusPaytableDialog::show()
{
    if (!parent())
        Director::get().runningScene()->add(this);
}

void CircusPaytableDialog::turnTo(int number)
{
    if (number >= 0 && number <= kDemonstrationPage)
        showPage(number);
}

// Stopping the actions first keeps a pending demonstration step from drawing over another page or
// using a target that went with the old children. The number is not checked here; turnTo() ignores
// steps past either end.
void CircusPaytableDialog::showPage(int number)
{
    page = number;
    stopAllActions();
    pageLayer->removeAllChildren();
    if (page == kDemonstrationPage)
        dealBoard();
    else
        pageLayer->addAt(createPicture(kPages[page]), kFrameSpot);
}

void CircusPaytableDialog::drawEmptyBoard()
{
    pageLayer->removeAllChildren();
    pageLayer->addAt(createPicture(kPages[kDemonstrationPage]), kFrameSpot);
    forEachCell([this](int reel, int row) {
        pageLayer->addAt(createPicture(kCellPicture), cellAt(reel, row))->setScale(kCellScale);
    });
}

Node* CircusPaytableDialog::addSymbol(int reel, int row, Vec2 position)
{
    Sprite* symbol = pageLayer->addAt(Sprite::fromFrame(frameOf(demoBoard[reel][row])), position);
    symbol->setScale(kCellScale);
    return symbol;
}

void CircusPaytableDialog::dealBoard()
{
    drawEmptyBoard();
    demoBoard.assign(kReels, std::vector<int>(kRows));
    forEachCell([this](int reel, int row) {
        // The remainder is 0 to 9, so adding 1 gives an ordinary symbol: 27 becomes 8.
        demoBoard[reel][row] = reel == kMiddleReel && row == kWildRow ? kWild : 1 + Util::randNum() % kLastOrdinary;
        addSymbol(reel, row, cellAt(reel, row));
    });
    after(1, &CircusPaytableDialog::gatherSymbols);
}

void CircusPaytableDialog::gatherSymbols()
{
    drawEmptyBoard();
    target = pageLayer->addAt(CircusTarget::create(10), cellAt(kMiddleReel, 1));
    forEachCell([this](int reel, int row) {
        if (demoBoard[reel][row] != kWild)
            target->gather(reel, row, demoBoard[reel][row], pageLayer->toWorld(cellAt(reel, row)))
                ->setScale(kCellScale);
    });
    after(3, &CircusPaytableDialog::makeWilds);
}

void CircusPaytableDialog::makeWilds()
{
    constexpr float kFadeTime = 3;
    target->stopEverything();
    for (int reel = 0; reel <= kMiddleReel; ++reel) {
        // The middle reel draws from rows 0 and 1 only, because its row 2 holds the wild that was
        // not gathered.
        const int row = static_cast<int>(Util::randNum() % (reel == kMiddleReel ? kWildRow : kRows));
        demoBoard[reel][row] = kWild;
        target->turnWild(reel, row, kFadeTime);
    }
    after(kFadeTime, &CircusPaytableDialog::returnSymbols);
}

void CircusPaytableDialog::returnSymbols()
{
    forEachCell([this](int reel, int row) {
        // A gathered symbol starts from where the target has carried it, and the first wild from
        // its own cell. The target can go only after these positions have been read.
        const Sprite* gathered = target->symbolOf(reel, row);
        const Vec2 start = gathered ? pageLayer->toLocal(gathered->worldPosition()) : cellAt(reel, row);
        addSymbol(reel, row, start)->run(moveTo(1, cellAt(reel, row)));
    });
    std::exchange(target, nullptr)->removeFromParent();
    after(4, &CircusPaytableDialog::dealBoard);
}
