#pragma once

#include "bingo/BingoCardView.h"

class PirateBingoCardViewDelegate {
public:
    /// The card's last bag has turned up.
    virtual void onBagEnough(int cardId) = 0;

protected:
    ~PirateBingoCardViewDelegate() = default;
};

/// The pirates' card, on which a cannon shoots every confirmed number. Under some lies a bag, which joins the row along
/// the card's foot; the sixth claims the bingo.
class PirateBingoCardView : public BingoCardView {
public:
    static constexpr int kBagsToWin = 6;

    static BingoCardView* create(const BingoCard& card, PirateBingoCardViewDelegate* delegate);
    PirateBingoCardView(const BingoCard& card, PirateBingoCardViewDelegate* delegate);

    bool hasClaimedByItself() const override { return hasClaimed_; }

private:
    /// Which of the six a shot turns up, if any.
    using Bag = std::optional<int>;

    void onLocked(Place place, const BingoCardCell& confirmed) override;
    void aimFinished(Place place, Bag bag);
    void artilleryShellFinished(Place place, Bag bag);
    void collectBag(engine::Vec2 from, int bag);

    PirateBingoCardViewDelegate* delegate_;
    std::vector<Place> bagsFound_;
    bool hasClaimed_ = false; ///< the sixth bag has landed
};
