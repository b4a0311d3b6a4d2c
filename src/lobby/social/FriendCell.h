#pragma once

#include "core/PlayerId.h"
#include "engine/TableView.h"
#include "lobby/social/PlayerInfo.h"

class AvatarView;
namespace engine {
class Label;
class Menu;
} // namespace engine

/// A row of the friends, the requests or the search result: avatar, name and level, and the buttons that its dialog
/// adds. A button always acts on the player whom the row shows at that moment.
class FriendCell : public engine::TableCell {
public:
    static constexpr engine::Size kSize{448, 58};

    /// `row` picks the background, which stays when the cell is reused; the name and the level start at `textX`.
    static FriendCell* create(int row, float textX) { return engine::make<FriendCell>(row, textX); }

    using Node::init;
    bool init(int row, float textX);

    void addOnlineState();
    void addButton(const std::string& text, float x, std::function<void(const std::string& playerId)> action);
    engine::Menu* menu() const { return menu_; }

    void showPlayer(const PlayerInfo& player);

private:
    PlayerId playerId_;
    AvatarView* avatar_ = nullptr;
    engine::Label* name_ = nullptr;
    engine::Label* level_ = nullptr;
    engine::Label* onlineState_ = nullptr;
    engine::Menu* menu_ = nullptr;
};

/// The grey of what is absent: a friend who is offline, or the rows of an empty list.
inline constexpr engine::Color kAbsentGrey{158, 158, 158};
