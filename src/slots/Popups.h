#pragma once

#include "ui/CCLayerDialog.h"

#include <cstdint>

// The popups that every machine has. `ZLSlotGame` builds each when it is first needed, and keeps it.

namespace engine {
class BitmapLabel;
class Label;
class MenuItem;
class Sprite;
} // namespace engine

/// Counts a big win up between two starbursts, and closes by itself.
class BigWinPopup : public CCLayerDialog {
public:
    static BigWinPopup* create() { return engine::make<BigWinPopup>(); }
    bool init() override;

    /// `opened` is called when the popup has sprung up, and `closed` when it has gone, 7.2 s after this call.
    void appear(std::int64_t amount, std::function<void()> opened, std::function<void()> closed);

private:
    engine::BitmapLabel* amountLabel_ = nullptr;
};

/// Shows the player's new level, its bonus and the new highest bet, until OK is tapped.
class LevelUpPopup : public CCLayerDialog {
public:
    static LevelUpPopup* create(std::function<void()> onOk) { return engine::make<LevelUpPopup>(std::move(onOk)); }

    using CCLayerDialog::init;
    bool init(std::function<void()> onOk);

    void appear();
    void disappear(std::function<void()> closed);

private:
    void showRewards();

    engine::Sprite* background_ = nullptr;
    engine::MenuItem* okButton_ = nullptr;
    engine::Label* levelLabel_ = nullptr;
    engine::Label* bonusLabel_ = nullptr;
    engine::Label* maxBetLabel_ = nullptr;
    engine::Sprite* unlockBadge_ = nullptr;
};

/// Leafs through the pictures of a machine's pay table.
class PaytablePopup : public CCLayerDialog {
public:
    static PaytablePopup* create(std::vector<std::string> pages)
    {
        return engine::make<PaytablePopup>(std::move(pages));
    }

    using CCLayerDialog::init;
    bool init(std::vector<std::string> pages);

    /// Opens on the first page.
    void appear();

private:
    void menuPaytableHomeCallback();
    void menuPaytableleftCallback() { showPage(pageIndex_ - 1); }
    void menuPaytableRightCallback() { showPage(pageIndex_ + 1); }
    void showPage(int index);

    std::vector<std::string> pages_;
    int pageIndex_ = 0;
    engine::Sprite* page_ = nullptr;
};
