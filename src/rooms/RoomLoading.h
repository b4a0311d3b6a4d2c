#pragma once

#include "lobby/PreGameLoading.h"
#include "net/SocialSlotsNetworkFrame.h"

/// The base of a room's loading scene. It posts the quick join while the pictures load, and calls `openRoom` once the
/// answer is in and half a second has passed since the last picture. A game needs no more than this:
///
///     class DiceLoading : public RoomLoading {
///     public:
///         static engine::Scene* scene(int roomType) { return sceneOf<DiceLoading>(roomType); }
///         using RoomLoading::RoomLoading;
///         void loadResource() override { join(DiceJoinAPI::create(this, false, roomType), {"ui/images/a.png"}); }
///         void openRoom() override { Util::replaceScene(DiceScene::scene()); }
///     };
class RoomLoading : public PreGameLoading, public SocialSlotsNetworkFrame {
public:
    explicit RoomLoading(int roomType) : roomType(roomType) {}

    int getGameID() override { return 0; }
    void getSlotsConfigure() override { finishSoon(); }
    void onLoadFinish() override;
    void toMainScene() override;

protected:
    /// All of a game's `loadResource`. A picture whose name does not begin with "ui/" lies in the downloaded packs.
    void join(SocialSlotsRequest* quickJoin, const std::vector<std::string>& pictures);
    virtual void openRoom() = 0;

    /// A game that needs something of the quick join's answer takes it first and then calls this.
    void dealAPIFinished(SocialSlotsRequest* request) override;
    void dealAPIFailed(SocialSlotsRequest* request) override;

    const int roomType;
    std::string errorFontFile; ///< see `RoomErrorDialog::Content`

private:
    void showErrorView(const std::string& text);
    static void menuSocialLobby();

    bool resourcesReady = false;
    bool joinReady = false;
};
