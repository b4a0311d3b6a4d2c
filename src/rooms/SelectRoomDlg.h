#pragma once

#include "net/SocialSlotsNetworkFrame.h"
#include "rooms/RoomRecords.h"
#include "ui/CCLayerDialog.h"

namespace engine {
class Label;
class Slider;
} // namespace engine

/// Lets the player slide over a game's levels of stakes and enter a room of one. The scene that it is added to owns it.
/// When the server cannot say what it offers, the player goes straight on with room type 0.
class SelectRoomDlg : public CCLayerDialog, public SocialSlotsNetworkFrame {
public:
    static SelectRoomDlg* create(std::string gameGroupId, std::string gameName, std::string serverRoot);
    SelectRoomDlg(std::string gameGroupId, std::string gameName, std::string serverRoot);

    bool init() override;

private:
    void dealAPIFinished(SocialSlotsRequest* request) override;
    void dealAPIFailed(SocialSlotsRequest* request) override;

    /// False when the cache has nothing for the game.
    bool addContent();
    void valueChanged(engine::Slider* slider);
    void showSelectedType();
    void onBtnOkClick();
    void enter(int roomType);

    std::string gameGroupId;
    std::string gameName;
    std::string serverRoot;
    std::vector<SocialRoomType> types_;
    int selected_ = 0;
    engine::Node* background_ = nullptr;
    engine::Label* minBetLabel_ = nullptr;
    engine::Label* maxBetLabel_ = nullptr;
};
