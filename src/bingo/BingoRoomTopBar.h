#pragma once

#include "bingo/BingoTheme.h"
#include "engine/Notifications.h"
#include "engine/Sprite.h"

class WinnerTicker;
namespace engine {
class Label;
}

/// Hears the top bar's buttons, and plays their click.
class BingoRoomTopBarDelegate {
public:
    virtual void onTopBarLinesPressed() = 0;
    virtual void onTopBarBackHomePressed() = 0;
    virtual void onTopBarAddCoinsPressed() = 0;
    virtual void onTopBarAddGemsPressed() = 0;

protected:
    ~BingoRoomTopBarDelegate() = default;
};

/// The header of the card shop and the room: coins and gems, the theme's title or the round's totals, the winners and
/// four buttons. It follows purchases by itself.
class BingoRoomTopBar : public engine::Sprite {
public:
    static BingoRoomTopBar* create(const BingoTheme& theme) { return engine::make<BingoRoomTopBar>(theme); }
    explicit BingoRoomTopBar(const BingoTheme& theme);

    void setLeftBingo(int count);
    void setPlayerNumber(int count);
    void setCardNumber(int count);
    /// Shows the round's totals in place of the title, or the reverse.
    void showBingoInfo(bool on);
    void updateAccount();
    WinnerTicker& ticker() const { return *ticker_; }

    void onExit() override { observer_.stopAll(); }

    BingoRoomTopBarDelegate* delegate = nullptr;

private:
    void addTitleAndTotals(engine::Node* content, const BingoTheme& theme);
    void addButtons(engine::Node* content, const BingoTheme& theme);

    engine::Sprite* title_;
    engine::Sprite* totals_;
    engine::Label* coins_;
    engine::Label* gems_;
    engine::Label* bingosLeft_;
    engine::Label* players_;
    engine::Label* cards_;
    WinnerTicker* ticker_;
    engine::NotificationObserver observer_;
};
