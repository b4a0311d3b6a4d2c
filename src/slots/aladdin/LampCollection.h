#pragma once

#include "engine/Node.h"

namespace engine {
class Label;
class Sprite;
} // namespace engine

class ColorBMLabel;

namespace tollvane::slots {

/// The pot beside aladdin's reels, which fills with oil as the player wins free spins, and the genie who counts out the
/// server's award when it is full. It shows `DataCenter::free_spin_game`, and belongs to the machine.
class LampCollection : public engine::Node {
public:
    using Callback = std::function<void()>;

    /// `showAwardedCoins` is called when the genie begins to count.
    static LampCollection* create(Callback showAwardedCoins)
    {
        return engine::make<LampCollection>(std::move(showAwardedCoins));
    }

    using Node::init;
    bool init(Callback showAwardedCoins);

    void showBonus();

    /// Whether the server's last answer holds progress or an award that has not been shown.
    bool hasNews() const;
    /// Flies lamps from these places in the window to the pot, pours the oil, brings out the genie if there is an
    /// award, and calls `done`.
    void showNews(const std::vector<engine::Vec2>& lamps, Callback done);

private:
    void showCount();
    void setCollectProgress(float progress, const std::vector<engine::Vec2>& lamps);
    void onPotOilBegin(float progress);
    void onPotOilEnd();
    void showWinCollectionDlg();
    void showMumboJumboDlg();
    void dismissMumboJumboDlg();
    void onCollectAction();

    Callback showAwardedCoins_;
    Callback done_;
    int shownCount_ = 0;

    engine::Sprite* pot_ = nullptr;
    engine::Sprite* oil_ = nullptr;
    engine::Sprite* genie_ = nullptr;
    engine::Sprite* geniePopup_ = nullptr;
    ColorBMLabel* awardLabel_ = nullptr;
    engine::Label* bonusLabel_ = nullptr;
    engine::Label* countLabel_ = nullptr;
    engine::Node* effects_ = nullptr;
};

} // namespace tollvane::slots
