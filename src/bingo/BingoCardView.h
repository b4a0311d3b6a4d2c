#pragma once

#include "bingo/BingoRecords.h"
#include "bingo/BingoTheme.h"
#include "engine/Sprite.h"

#include <optional>

namespace engine {
class BitmapLabel;
}

enum class BingoCellSelectStatus {
    Open = 0,
    Marked = 1, ///< by a touch, which a second one takes back
    Locked = 2, ///< confirmed by the server or daubed for free; final
};

/// One card: its numbers, the player's marks, the power-ups that lie on it and the verdict on its claim. The card layer
/// owns it and brings it its touches.
class BingoCardView : public engine::Sprite {
public:
    struct Place {
        int row;
        int col;
        bool operator==(const Place&) const = default;
    };

    static BingoCardView* create(const BingoTheme& theme, const BingoCard& card);
    BingoCardView(const BingoTheme& theme, const BingoCard& card);

    int getCardID() const { return card_.id; }
    int getNumber(int row, int col) const { return card_.cells[col][row].number; }
    /// The cell that a touch at this point of the window hits.
    std::optional<Place> cellAt(engine::Vec2 world) const;

    /// Marks an open cell or clears a marked one. True when it is marked now.
    bool select(int row, int col);
    /// Locks the cell that has this one's number, and shows what it has earned.
    void selectNumber(const BingoCardCell& confirmed);
    /// Flies a power-up from a point of the window onto the cell at this one's column and row.
    void setPowerUp(engine::Vec2 start, const BingoCardCell& target);
    void setX2Payout() { doublePayout_->setVisible(true); }

    void setBingoResult(bool good);
    bool haveSetBingo() const { return hasResult_; }
    /// Whether the marks, confirmed or not, look like a win. Only a hint: the server is the judge.
    bool isWinBingo() const;
    /// Whether the card has claimed its bingo by itself, where there is no button to claim with.
    virtual bool hasClaimedByItself() const { return false; }

protected:
    static constexpr int kEffectZ = 5;

    struct Cell {
        engine::Vec2 centre;
        engine::Sprite* prop = nullptr;
        engine::Sprite* highlight = nullptr;
        engine::BitmapLabel* number = nullptr;
        BingoCellSelectStatus status = BingoCellSelectStatus::Open;
    };

    Cell& at(Place place) { return cells_[place.row][place.col]; }
    virtual void onLocked(Place /*place*/, const BingoCardCell& /*confirmed*/) {}

private:
    bool isOnGrid(int row, int col) const;
    void addCell(Place place);
    std::optional<Place> findNumber(int number) const;
    void showEarnings(engine::Vec2 centre, const BingoCardCell& confirmed);
    void powerUpDaub(Place place, bool hasBag);
    void stampFreeDaub(Cell& cell);

    const BingoTheme& theme_;
    const BingoCard card_;
    std::array<std::array<Cell, BingoCard::kSide>, BingoCard::kSide> cells_; ///< by row, then by column
    engine::Sprite* doublePayout_;
    engine::Sprite* result_;
    bool hasResult_ = false;
};
