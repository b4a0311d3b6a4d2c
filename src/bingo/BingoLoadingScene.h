#pragma once

#include "bingo/BingoTheme.h"
#include "lobby/PreGameLoading.h"
#include "net/SocialSlotsNetworkFrame.h"

/// The way into a bingo room. It asks for the room's card offers, and opens the card shop once they are in and half a
/// second has passed.
class BingoLoadingScene : public PreGameLoading, public SocialSlotsNetworkFrame {
public:
    /// Bingo has no room types: the number is only there to match the other rooms' loading scenes.
    static engine::Scene* scene(const BingoTheme& theme, int /*room*/) { return sceneOf<BingoLoadingScene>(&theme); }
    explicit BingoLoadingScene(const BingoTheme* theme) : theme_(*theme) {}

    int getGameID() override { return 0; }
    void loadResource() override;
    void getSlotsConfigure() override { finishSoon(); }
    void onLoadFinish() override;
    void toMainScene() override;

private:
    void dealAPIFinished(SocialSlotsRequest* request) override;
    void dealAPIFailed(SocialSlotsRequest* request) override;
    void openShopWhenReady(const char* waitingNote);
    void showErrorView(const std::string& text);
    static void menuSocialLobby();

    const BingoTheme& theme_;
    bool resourcesReady = false;
    bool answerReady = false;
};
