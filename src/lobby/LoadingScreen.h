#pragma once

#include "engine/Layer.h"

#include <string>

/// Fills `layer` with the loading picture and, low on it, a spinner beside `text`.
void addLoadingBackdrop(engine::Node* layer, const std::string& text);

/// The "Loading ..." screen with its lobby button, and the count of the pictures that are still on their way. It is
/// what `PreGameLoading` and `PreLoading` share.
class LoadingScreen : public engine::Layer {
public:
    bool init() override;

    void addLoadCount(int count) { loadCount += count; }
    /// Calls `onLoaded` once the picture is in the texture cache. It is for the caller to count it.
    void addImageAsync(const std::string& path);

    /// Runs when the screen has finished entering. This one loads the big-win picture.
    virtual void loadResource();
    virtual void onLoadFinish() {}
    virtual void onLoaded(engine::Object* texture);
    /// Where the lobby button leads at once, and the back key half a second later.
    virtual void toMainScene() = 0;
    virtual void lobbyCallback();

    void onEnterTransitionDidFinish() override { loadResource(); }
    /// Stops every action of the screen first, so that a second press within the half second leads on only once.
    void keyBackClicked() override;

protected:
    /// A scene holding a new `T`, tagged so that the game ends if the app goes to the background during it.
    template <class T, class... Args>
    static engine::Scene* sceneOf(Args... args)
    {
        return sceneWith(engine::make<T>(args...));
    }
    static engine::Scene* sceneWith(LoadingScreen* screen);

    /// The player has pressed the lobby button or the back key, just before the screen leads on.
    virtual void turnBack() {}
    /// The count has gone from 1 to 0.
    virtual void onImagesLoaded() = 0;

    int loadCount = 0;
};
