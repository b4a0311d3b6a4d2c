#pragma once

#include "engine/Layer.h"

#include <string>

class JsonReader;

namespace engine {
struct HttpResponse;
}

/// The first screen. It signs the player in, or creates one, checks the app's version, starts the ad providers and
/// sends a spin again that was never confirmed. Then it tells its script handler "menuToMain", or opens the lobby
/// itself.
class GameLoading : public engine::Layer {
public:
    static GameLoading* create() { return engine::make<GameLoading>(); }

    bool init() override;
    void keyBackClicked() override;

private:
    void loadUser();
    void onLoadedUser(const engine::HttpResponse& response);
    void onRefused(const std::string& reason);
    void onSignedIn(const JsonReader& answer);
    void offerUpgrade(bool forced);
    void tryReSubmitSpin();
    void onSpinSubmited(const engine::HttpResponse& response);
    void menuToMain();
};
