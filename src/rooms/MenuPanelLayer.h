#pragma once

#include "engine/Layer.h"

class CCBubbleSpeech;

namespace engine {
class BitmapLabel;
class MenuItem;
} // namespace engine

class MenuPanelLayerDelegate {
public:
    virtual void onTapPaytable() = 0;
    virtual void onTapIncBet() = 0;
    virtual void onTapDecBet() = 0;
    virtual void onTapChat() = 0;
    virtual void onTapEmoji() = 0;
    virtual void onTapLobby() = 0;
    virtual void onTapBuyChips() = 0;
    virtual void onTapSpin() = 0;

protected:
    ~MenuPanelLayerDelegate() = default;
};

/// The bar at the bottom of a slot room and the buttons in its top corners. It holds no game logic: each button calls
/// the delegate, which is the room that owns it, and the room pushes texts into it.
class MenuPanelLayer : public engine::Layer {
public:
    static MenuPanelLayer* create() { return engine::make<MenuPanelLayer>(); }

    bool init() override;
    void onEnter() override;

    void setDelegate(MenuPanelLayerDelegate* delegate) { delegate_ = delegate; }
    /// Lobby, bets, spin and pay table. Chat, emoji and the shop are always at hand.
    void setMenuItemsEnable(bool enabled);
    void setSpinEnabled(bool enabled);

    /// Each takes a count of hundredths, in decimal.
    void updateChips(const std::string& amount);
    void updateTotalBet(const std::string& amount);
    void updateWin(const std::string& amount);
    void updateLevel(const std::string& text);
    void updateLevelProgress(float fraction);

    /// The own player's talk, beside the avatar.
    void speak(const std::string& text);
    void showEmoji(int id);

    void menuPaytable() { tell(&MenuPanelLayerDelegate::onTapPaytable); }
    void menuIncBet() { tell(&MenuPanelLayerDelegate::onTapIncBet); }
    void menuDecBet() { tell(&MenuPanelLayerDelegate::onTapDecBet); }
    void menuChat() { tell(&MenuPanelLayerDelegate::onTapChat); }
    void menuEmoji() { tell(&MenuPanelLayerDelegate::onTapEmoji); }
    void menuLobby() { tell(&MenuPanelLayerDelegate::onTapLobby); }
    void menuBuy() { tell(&MenuPanelLayerDelegate::onTapBuyChips); }
    void menuSpin() { tell(&MenuPanelLayerDelegate::onTapSpin); }

    engine::BitmapLabel* chipsLabel = nullptr;
    engine::BitmapLabel* totalBetLabel = nullptr;
    engine::BitmapLabel* winLabel = nullptr;

private:
    void addButtons();
    void tell(void (MenuPanelLayerDelegate::*tap)());

    MenuPanelLayerDelegate* delegate_ = nullptr;
    std::vector<engine::MenuItem*> playButtons_;
    engine::MenuItem* spinButton_ = nullptr;
    engine::BitmapLabel* levelLabel_ = nullptr;
    engine::Node* levelBar_ = nullptr;
    engine::Node* avatar_ = nullptr;
    CCBubbleSpeech* bubble_ = nullptr;
};
