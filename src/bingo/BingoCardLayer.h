#pragma once

#include "bingo/PirateBingoCardView.h"

namespace engine {
class Menu;
class MenuItem;
} // namespace engine

class BingoCardLayerDelegate {
public:
    /// The player has just marked that cell.
    virtual void onSelectedBingoCell(int cardId, int number, int row, int col) = 0;
    virtual void onBingoPressed(int cardId, bool hasPattern) = 0;

protected:
    ~BingoCardLayerDelegate() = default;
};

/// The one to four cards of a round, as two pairs between which the player swipes. It turns taps into marks and claims
/// for its delegate, and hands the server's answers to the card that they are about. It takes no taps until enabled.
class BingoCardLayer : public engine::Node, public PirateBingoCardViewDelegate {
public:
    static BingoCardLayer* create(const BingoTheme& theme, const std::vector<BingoCard>& cards);
    BingoCardLayer(const BingoTheme& theme, const std::vector<BingoCard>& cards);

    void setCardsEnable(bool enable);
    /// Whether a card may be marked and claimed. One that has its result stays closed.
    void setBingoEnable(int cardId, bool enable);
    /// The card's claim has not been judged, so it may be made again.
    void freeBingoButton(int cardId) { setBingoEnable(cardId, true); }

    // A card id that no card has changes nothing.
    void selectCell(const BingoCardCell& confirmed);
    void setPowerUp(int cardId, const BingoCardCell& target);
    void setX2Payout(int cardId);
    void setBingoResult(int cardId, bool good);

    bool isAllCardUsed() const;
    std::vector<int> getCardIDs() const;

    bool touchBegan(const engine::Touch& touch) override;
    void touchMoved(const engine::Touch& touch) override;
    void touchEnded(const engine::Touch& touch) override;

    BingoCardLayerDelegate* delegate = nullptr;

private:
    struct Slot {
        BingoCardView* card;
        engine::MenuItem* button; ///< null where bags do the claiming
        bool playable = true;
    };

    struct Hit {
        BingoCardView* card;
        BingoCardView::Place place;
        bool operator==(const Hit&) const = default;
    };

    void addCard(const BingoCard& card, engine::Menu* menu);
    Slot* find(int cardId);
    void refreshButtons();
    std::optional<Hit> hitAt(engine::Vec2 world) const;
    void moveCards(bool secondPair);
    void resetMovingMark();
    /// The pair that is swiped away would peek out under the top bar, so it shows only while it moves.
    void showPairs(bool both);
    void bingoAction(engine::MenuItem* button);
    void onBagEnough(int cardId) override;

    const BingoTheme& theme_;
    engine::Node* container_;
    std::vector<Slot> slots_;
    std::optional<Hit> touched_; ///< where the finger that is down came down
    bool enabled_ = false;
    bool moving_ = false;
    bool showsSecondPair_ = false;
};
