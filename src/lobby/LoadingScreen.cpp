/*
 * Draws the loading backdrop and runs the countdown of pictures that ends in `onImagesLoaded`.
 * Entering the screen calls `loadResource`, and each picture that arrives takes one off
 * `loadCount`.
 */
#include "lobby/LoadingScreen.h"

#include "core/Util.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "ui/Layout.h"

using namespace engine;

void addLoadingBackdrop(Node* layer, const std::string& text)
{
    const Vec2 centre = windowCenter();
    ui::addBackdrop(layer, "ui/images/loading_bg.png");
    auto* spinner = ui::addSpinner(layer, "ui/images/loading_icon.png", ui::corner(0, centre.y - 223));
    auto* label = ui::addLabel(layer, text, {.size = 29, .font = ui::kPlainFont}, ui::corner(0, centre.y - 222));
    label->setX(centre.x + 20);
    // Placed last because it needs the finished label's width. With the label at 500 and 200 wide,
    // a spinner 40 wide goes to 500 - 100 - 40 = 360.
    spinner->setX(label->x() - label->width() / 2 - spinner->width());
}

Scene* LoadingScreen::sceneWith(LoadingScreen* screen)
{
    return Scene::create(screen, kSceneEndsInBackground);
}

bool LoadingScreen::init()
{
    Util::stopBackMusic();
    setBackKeyEnabled(true);
    // What the previous screen no longer uses is dropped before this one loads its own pictures.
    SpriteFrameCache::get().removeUnusedSheets();
    TextureCache::get().forgetUnused();

    addLoadingBackdrop(this, "Loading ...");
    auto* lobby =
        ui::addButton(ui::addMenu(this), "ui/images/lobby.png", {0, 0}, {this, &LoadingScreen::lobbyCallback});
    lobby->setPosition(Vec2(width() - 20, height()) - lobby->middle());
    return true;
}

void LoadingScreen::addImageAsync(const std::string& path)
{
    TextureCache::get().loadAsync(path, guarded(this, &LoadingScreen::onLoaded));
}

void LoadingScreen::loadResource()
{
    addImageAsync("ui/images/bigwin.png");
    addLoadCount(1);
}

void LoadingScreen::onLoaded(Object*)
{
    // Needs `loadCount` to equal the number of pictures requested: too high a count and the screen
    // waits forever, too low and it leads on early.
    if (--loadCount == 0)
        onImagesLoaded();
}

void LoadingScreen::lobbyCallback()
{
    turnBack();
    toMainScene();
}

void LoadingScreen::keyBackClicked()
{
    turnBack();
    // Must precede `after`, or it would stop the very delay that leads to the main scene.
    stopAllActions();
    after(0.5f, &LoadingScreen::toMainScene);
}
