#pragma once

#include "engine/MenuItem.h"
#include "rooms/RoomRecords.h"

namespace engine {
class BitmapLabel;
class Label;
class Sprite;
} // namespace engine

/// The card of one player: name, avatar, gift, chips and a second figure that the game chooses. In a menu it can be
/// tapped. The seats, the jackpot wheel and the battle all show their players with it.
class CCNodeUser : public engine::MenuItem {
public:
    static constexpr const char* kDefaultGift = "ui/images/img_default_gift.png";

    /// `chips` is a count of hundredths, in decimal.
    static CCNodeUser* create(Handler onTap, const PlayerId& uid, const std::string& nick, const std::string& chips,
                              const std::string& commonData, const std::string& avatarId,
                              const std::string& giftImage = kDefaultGift);

    /// A change shows at once and pulses; that of the chips pulses `delay` seconds later.
    void updateChips(const std::string& chips, float delay);
    void updateCommonDataLabel(const std::string& text);
    /// Gifts cannot be given, so every card keeps the picture that it was made with.
    void updateGift(const std::string& /*image*/) {}
    void showEmoji(int id);

    /// The nick as a card has room for it.
    static std::string handlerNick(const std::string& nick);

    // Each setter puts a new part in the place of the old one.
    virtual engine::Label* getNameLabel() { return nameLabel_; }
    virtual void setNameLabel(engine::Label* label);
    virtual engine::BitmapLabel* getCommonDataLabel() { return commonDataLabel_; }
    virtual void setCommonDataLabel(engine::BitmapLabel* label);
    virtual engine::BitmapLabel* getChipsLabel() { return chipsLabel_; }
    virtual void setChipsLabel(engine::BitmapLabel* label);
    virtual engine::Sprite* getAvatarImage() { return avatar_; }
    virtual void setAvatarImage(engine::Sprite* avatar);
    virtual engine::Sprite* getBGImage() { return background_; }
    virtual void setBGImage(engine::Sprite* background);
    virtual engine::Sprite* getGiftImage() { return gift_; }
    virtual void setGiftImage(engine::Sprite* gift);

    PlayerId uid;

private:
    /// `fromTopLeft` counts y downwards from the top of the card.
    template <class Part>
    void replacePart(Part*& slot, Part* part, engine::Vec2 fromTopLeft);

    engine::Label* nameLabel_ = nullptr;
    engine::BitmapLabel* commonDataLabel_ = nullptr;
    engine::BitmapLabel* chipsLabel_ = nullptr;
    engine::Sprite* avatar_ = nullptr;
    engine::Sprite* background_ = nullptr;
    engine::Sprite* gift_ = nullptr;
};
