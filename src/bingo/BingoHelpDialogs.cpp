/*
 * Picks the help for a theme and plays the demonstration rounds. A round is a chain of timed
 * steps: deal, fingerSelect, finishSelect, and back to fingerSelect until the subclass calls
 * winIn; then showBingo and reset, which deals again. Each step schedules the next, so a
 * finishSelect that calls neither pickAgain nor winIn would stop the show. The lists of picked and
 * unpicked cells carry the state from step to step.
 */
#include "bingo/BingoHelpDialogs.h"

#include "bingo/BingoCardLayer.h"
#include "core/HotSoundUtil.h"
#include "core/Util.h"
#include "engine/Actions.h"
#include "ui/Layout.h"

using namespace engine;

namespace {

constexpr int kDemoCardId = 1;
constexpr int kDemoExperience = 10;
constexpr float kDemoScale = 0.5f;
constexpr Vec2 kFingerRest{500, 200};
constexpr float kFingerTime = 0.5f;

// clang-format off
constexpr int kDemoColumns[BingoCard::kSide][BingoCard::kSide] = {
    { 4,  6,  2,  7, 14},
    {28, 18, 16, 23, 21},
    {32, 43, 33, 34, 31},
    {52, 48, 46, 51, 56},
    {64, 74, 72, 65, 61},
};
// clang-format on

} // namespace

CCLayerDialog* createBingoHelp(const BingoTheme& theme)
{
    switch (theme.rule) {
    case BingoTheme::Rule::Bags: return PirateBingoIntroDialog::create();
    case BingoTheme::Rule::Coverall: return MagicBingoIntroDialog::create();
    // Any rule not named above gets the still picture.
    default: return BingoEgyptWinningPatternsDlg::create();
    }
}

BingoHelpDialog::BingoHelpDialog(const BingoTheme& theme, Vec2 okCorner)
{
    board = ui::addPicture(this, theme.file("bingo_*_pathboard_bg.png"), windowCenter());
    const Vec2 corner = windowCenter() + okCorner;
    ui::addButton(menu(), theme.file("bingo_*_ok_btn.png"), ui::corner(corner.x, corner.y),
                  {this, &BingoHelpDialog::okAndClose});
}

void BingoHelpDialog::okAndClose()
{
    HotSoundUtil::click();
    dismissAndRemove();
}

BingoIntroDialog::BingoIntroDialog(const BingoTheme& theme, const Layout& layout)
    : BingoHelpDialog(theme, layout.okCorner), theme_(theme), layout_(layout)
{
    theme.loadSheet();
    finger = ui::addPicture(board, theme.named("*_intro_finger.png"), kFingerRest, 2);
    finger->setScale(kDemoScale);
    deal(layout.firstCard);
}

void BingoIntroDialog::deal(Vec2 position)
{
    BingoCard card{.id = kDemoCardId};
    picked_.clear();
    unpicked_.clear();
    for (int col = 0; col < theme_.gridSize; ++col) {
        for (int row = 0; row < theme_.gridSize; ++row) {
            // A smaller grid takes the start of the first columns: with a side of three, column 0
            // is 4, 6, 2.
            card.cells[col][row] = {.number = kDemoColumns[col][row], .col = col, .row = row};
            unpicked_.push_back({col, row});
        }
    }
    // The layer is never enabled here, so the demonstration card takes no taps.
    card_ = ui::add(board, BingoCardLayer::create(theme_, {card}), ui::anchored(anchors::kCenter, position));
    card_->setScale(kDemoScale);
    pickAgain();
}

void BingoIntroDialog::fingerSelect()
{
    // There must be a cell left, or this would divide by zero. The subclasses see to it by ending
    // the round in time.
    const auto chosen = unpicked_.begin() + Util::randNum() % unpicked_.size();
    // The cell is copied before the erase, which makes the iterator invalid.
    const auto [x, y] = picked_.emplace_back(*chosen);
    unpicked_.erase(chosen);
    finger->run(
        moveTo(kFingerTime, layout_.fingerOnFirstCell + Vec2(layout_.fingerStep.x * x, layout_.fingerStep.y * y)));
    // The finger arrives after half a second and rests for as long again before the daub.
    after(1, &BingoIntroDialog::finishSelect);
}

void BingoIntroDialog::daub(bool withBag)
{
    const auto [x, y] = picked_.back();
    // Column and row can be left out, since the card looks the cell up by its number.
    card_->selectCell({.cardId = kDemoCardId, .number = kDemoColumns[x][y], .xp = kDemoExperience, .bagFlag = withBag});
}

void BingoIntroDialog::showBingo()
{
    card_->setBingoResult(kDemoCardId, true);
    after(1, &BingoIntroDialog::reset);
}

void BingoIntroDialog::reset()
{
    card_->removeFromParent();
    finger->setPosition(kFingerRest);
    // Starts with empty lists and schedules the first pick of the next round.
    deal(layout_.laterCards);
}

PirateBingoIntroDialog::PirateBingoIntroDialog()
    : BingoIntroDialog(kPirateBingo, {.okCorner = {-72, -190},
                                      .firstCard = {400, 280},
                                      .laterCards = {406, 280},
                                      .fingerOnFirstCell = {264, 286},
                                      .fingerStep = {32, -34}})
{}

void PirateBingoIntroDialog::finishSelect()
{
    constexpr int kMostMisses = 2;
    // The current pick is already in the list, hence the minus one. On the fourth pick with one
    // bag found, 4 - 1 - 1 = 2 misses, so this shot must find a bag; with fewer misses the chance
    // is about one in three. Misses count over the whole round, not in a row.
    const int misses = picks() - 1 - bags_;
    const bool findsBag = misses >= kMostMisses || Util::randNum() % 3 == 0;
    daub(findsBag);
    bags_ += findsBag;
    if (bags_ < PirateBingoCardView::kBagsToWin) {
        pickAgain();
        return;
    }
    // The base's reset knows nothing of bags, so the count is cleared here for the next round.
    bags_ = 0;
    winIn(4);
}

MagicBingoIntroDialog::MagicBingoIntroDialog()
    : BingoIntroDialog(kMagicBingo, {.okCorner = {-72, -250},
                                     .firstCard = {400, 300},
                                     .laterCards = {400, 300},
                                     .fingerOnFirstCell = {264, 300},
                                     .fingerStep = {64, -60}})
{}

void MagicBingoIntroDialog::finishSelect()
{
    daub(false);
    // The card is full after 3 * 3 = 9 picks, which is also when no unpicked cell is left.
    if (picks() < kMagicBingo.gridSize * kMagicBingo.gridSize) {
        pickAgain();
        return;
    }
    finger->run(moveTo(kFingerTime, {328, 150}));
    // Counted from the start of the finger's half-second move, so it rests there for about two and
    // a half seconds before the verdict.
    winIn(3);
}
