/*
 * Lays out a prop, a highlight and a number for each cell of the grid, and changes them along with
 * the cell's status. A touch goes through cellAt to select, which switches a cell between open and
 * marked, while a confirmed number goes to selectNumber, which locks it for good. A free daub
 * locks its cell too, either by a stamp or by sending the cell's own number through selectNumber
 * when the power-up lands. isWinBingo reads the same statuses.
 */
#include "bingo/BingoCardView.h"

#include "bingo/BingoWidgets.h"
#include "engine/Actions.h"
#include "engine/BitmapLabel.h"
#include "engine/Log.h"

using namespace engine;
using Rule = BingoTheme::Rule;

namespace {

constexpr int kFaint = 127;
constexpr int kResultZ = 3;
// Shared by the flight of a power-up and by the wait before the cell's own prop fades in, so that
// one takes over from the other.
constexpr float kFlightTime = 0.5f;

/// Null for the kinds that do not lie on a cell waiting to be won.
const char* prizePicture(BingoPowerupType type)
{
    switch (type) {
    case BingoPowerupType::Experience: return "prop_xp.png";
    case BingoPowerupType::Chips: return "prop_coins.png";
    case BingoPowerupType::Gem: return "prop_gem.png";
    case BingoPowerupType::InstantBingo: return "prop_instant_bingo.png";
    default: return nullptr;
    }
}

// Moves and fades in at the same time, then fades out and removes the node, so the caller need not
// keep it.
void rise(Node* node, float distance, float riseTime, float fadeTime)
{
    node->setOpacity(0);
    node->run(sequence(spawn(moveBy(riseTime, {0, distance}), fadeIn(riseTime)), fadeOut(fadeTime), removeSelf()));
}

} // namespace

BingoCardView* BingoCardView::create(const BingoTheme& theme, const BingoCard& card)
{
    return make<BingoCardView>(theme, card);
}

BingoCardView::BingoCardView(const BingoTheme& theme, const BingoCard& card) : theme_(theme), card_(card)
{
    setPicture(theme.named("bingo_*_card_bg.png"));
    doublePayout_ = ui::addPicture(this, theme.file("*_bingo_card_double_payout.png"), middle());
    doublePayout_->setOpacity(25);
    doublePayout_->setVisible(false);
    for (int row = 0; row < theme.gridSize; ++row) {
        for (int col = 0; col < theme.gridSize; ++col)
            addCell({row, col});
    }
    result_ = addAt(Sprite::create(), middle(), kResultZ);
}

void BingoCardView::addCell(Place place)
{
    // The dealt card is stored by column and then by row, the reverse of cells_: row 0, column 2
    // is cells[2][0] here.
    const BingoCardCell& dealt = card_.cells[place.col][place.row];
    Cell& cell = at(place);
    cell.centre = theme_.cellCentre(place.row, place.col);

    // Cells without a prize get an empty prop as well, because a power-up may give it a picture
    // later.
    cell.prop = addAt(Sprite::create(), cell.centre);
    if (const char* prize = prizePicture(dealt.powerupType)) {
        cell.prop->setPicture(prize);
        cell.prop->setOpacity(kFaint);
    }
    cell.highlight = ui::addPicture(this, theme_.card.highlight, cell.centre, theme_.card.highlightZ);
    cell.highlight->setVisible(false);
    cell.number = ui::addBitmapLabel(this, std::to_string(dealt.number), theme_.file("font/bingo_card_font.fnt"),
                                     cell.centre, theme_.card.numberZ);
    cell.number->setScale(0.5f);
    cell.number->setColor(kBingoInk);

    // Comes last, since the stamp changes the number and the highlight made above.
    if (isFreeDaub(dealt.powerupType))
        stampFreeDaub(cell);
}

// Locks the cell without selectNumber, so no earnings are shown and onLocked is not called.
void BingoCardView::stampFreeDaub(Cell& cell)
{
    cell.status = BingoCellSelectStatus::Locked;
    cell.number->setText("");
    cell.highlight->setVisible(false);
    if (theme_.rule == Rule::Patterns) {
        cell.prop->setPicture(theme_.card.freeDaub);
        cell.prop->setVisible(true);
    }
}

bool BingoCardView::isOnGrid(int row, int col) const
{
    return row >= 0 && row < theme_.gridSize && col >= 0 && col < theme_.gridSize;
}

std::optional<BingoCardView::Place> BingoCardView::cellAt(Vec2 world) const
{
    const Vec2 point = toLocal(world);
    const Vec2 reach = theme_.card.reach;
    for (int row = 0; row < theme_.gridSize; ++row) {
        for (int col = 0; col < theme_.gridSize; ++col) {
            const Vec2 miss = point - cells_[row][col].centre;
            // The floor lets a miss run up to one unit past the reach: with a reach of 30, 30.9
            // still hits and 31 does not. Where reaches overlap, the first cell by row and then by
            // column wins.
            if (std::floor(std::abs(miss.x)) <= reach.x && std::floor(std::abs(miss.y)) <= reach.y)
                return Place{row, col};
        }
    }
    return std::nullopt;
}

// False has three meanings: off the grid, locked, or just cleared. The prop is left alone, so a
// prize stays visible under an unconfirmed mark.
bool BingoCardView::select(int row, int col)
{
    if (!isOnGrid(row, col))
        return false;
    logLine("SELECT %d -- %d", row, col);
    Cell& cell = at({row, col});
    if (cell.status == BingoCellSelectStatus::Locked)
        return false;

    const bool marked = cell.status == BingoCellSelectStatus::Open;
    cell.status = marked ? BingoCellSelectStatus::Marked : BingoCellSelectStatus::Open;
    cell.highlight->setVisible(marked);
    cell.highlight->setOpacity(kFaint);
    cell.number->setColor(marked ? colors::kWhite : kBingoInk);
    return marked;
}

std::optional<BingoCardView::Place> BingoCardView::findNumber(int number) const
{
    for (int col = 0; col < theme_.gridSize; ++col) {
        for (int row = 0; row < theme_.gridSize; ++row) {
            logLine("m_card.cells[i][j].number %d bcc.number %d", getNumber(row, col), number);
            if (getNumber(row, col) == number)
                return Place{row, col};
        }
    }
    return std::nullopt;
}

// Finds the cell by number alone; the column and row in the record are not read. The cell need not
// have been marked before, and a number that is not on the card changes nothing.
void BingoCardView::selectNumber(const BingoCardCell& confirmed)
{
    const auto place = findNumber(confirmed.number);
    if (!place)
        return;
    logLine("LOCK %d -- %d", place->col, place->row);
    Cell& cell = at(*place);
    cell.status = BingoCellSelectStatus::Locked;
    cell.highlight->setVisible(true);
    cell.highlight->setOpacity(255);
    cell.prop->setVisible(false);
    cell.number->setColor(colors::kWhite);
    // Called after the status has changed, so an override already finds the cell locked.
    onLocked(*place, confirmed);
    showEarnings(cell.centre, confirmed);
}

void BingoCardView::showEarnings(Vec2 centre, const BingoCardCell& confirmed)
{
    if (confirmed.xp >= 1) {
        auto* experience = ui::addBitmapLabel(this, format("+ %d XP", confirmed.xp),
                                              theme_.file("font/bingo_add_xp_font.fnt"), centre, kEffectZ);
        experience->setScale(0.7f);
        rise(experience, 100, 2, 1);
    }

    // The pirates' free daub is a cannon shot, which needs no announcing.
    const bool showsDaub = isFreeDaub(confirmed.powerupType) && theme_.rule != Rule::Bags;
    // Under the Bags rule a OneDaub falls through to prizePicture, which has no picture for it, so
    // nothing rises and no sound plays.
    if (const char* prize = showsDaub ? theme_.card.freeDaub : prizePicture(confirmed.powerupType)) {
        rise(ui::addPicture(this, prize, centre, kEffectZ), 70, 0.5f, 0.2f);
        theme_.play(theme_.sounds.prize);
    }
}

// Three cases. A free daub outside the Patterns rule locks its cell when the picture lands. Under
// Patterns the cell is locked and stamped at once, but the stamp stays unseen until the landing.
// Any other power-up just leaves its faint picture on the cell, to be won later.
void BingoCardView::setPowerUp(Vec2 start, const BingoCardCell& target)
{
    if (!isOnGrid(target.row, target.col))
        return;
    const Place place{target.row, target.col};
    Cell& cell = at(place);
    const bool isDaub = isFreeDaub(target.powerupType);
    const bool daubsOnLanding = isDaub && theme_.rule != Rule::Patterns;

    const char* picture = isDaub ? theme_.card.freeDaub : prizePicture(target.powerupType);
    if (picture) {
        // The daub hangs on the flying picture, so outside the Patterns rule the theme must name a
        // free daub picture, or the cell would never be locked.
        Action* landing = daubsOnLanding ? call(this, &BingoCardView::powerUpDaub, place, target.bagFlag) : nullptr;
        ui::addPicture(this, picture, toLocal(start), theme_.card.flightZ)
            ->run(sequence(moveTo(kFlightTime, cell.centre), landing, removeSelf()));
    }
    if (daubsOnLanding)
        return;

    if (isDaub)
        stampFreeDaub(cell);
    else if (picture)
        cell.prop->setPicture(picture);
    // The prop already has its new picture, so it is hidden until the flight is over. A free daub
    // then shows in full, a prize faintly.
    cell.prop->setOpacity(0);
    cell.prop->run(sequence(delay(kFlightTime), fadeTo(0.2f, isDaub ? 255 : kFaint)));
}

// Makes up a confirmation from the cell's own number, which is what selectNumber searches for. The
// bag flag is passed on for onLocked to use.
void BingoCardView::powerUpDaub(Place place, bool hasBag)
{
    selectNumber({.number = getNumber(place.row, place.col),
                  .col = place.col,
                  .row = place.row,
                  .powerupType = BingoPowerupType::OneDaub,
                  .bagFlag = hasBag});
}

void BingoCardView::setBingoResult(bool good)
{
    // Nothing sets this back, so a card keeps its verdict for the rest of its life.
    hasResult_ = true;
    result_->setPicture(theme_.named(good ? "bingo_*_good_bingo.png" : "bingo_*_bad_bingo.png"));
    if (!good)
        setColor(bingo::kDimmed);
}

bool BingoCardView::isWinBingo() const
{
    const int last = theme_.gridSize - 1;
    // Touch marks count as much as locked cells, so the hint can come before the server has
    // confirmed them.
    const auto counts = [&](int row, int col) { return cells_[row][col].status != BingoCellSelectStatus::Open; };
    const auto isFullLine = [&](Place from, Place step) {
        for (int i = 0; i <= last; ++i) {
            if (!counts(from.row + i * step.row, from.col + i * step.col))
                return false;
        }
        return true;
    };

    int fullRows = 0;
    int fullColumns = 0;
    for (int i = 0; i <= last; ++i) {
        // A full line adds one. On a grid of five, row 2 is walked from (2, 0) to (2, 4) and
        // column 2 from (0, 2) to (4, 2).
        fullRows += isFullLine({i, 0}, {0, 1});
        fullColumns += isFullLine({0, i}, {1, 0});
    }
    // All rows full means that every cell is, so the columns need no check.
    if (theme_.rule == Rule::Coverall)
        return fullRows == theme_.gridSize;
    // The second diagonal starts at the end of the first row and steps down and left: (0, 4), (1,
    // 3) and so on to (4, 0) on a grid of five. The four corners win as well.
    return fullRows > 0 || fullColumns > 0 || isFullLine({0, 0}, {1, 1}) || isFullLine({0, last}, {1, -1}) ||
           (counts(0, 0) && counts(0, last) && counts(last, 0) && counts(last, last));
}
