/*
 * Runs the app frame by frame: time moves on first, then a requested scene change or a transition
 * under way, then the draw, and the autorelease pool is emptied last. A scene travels through
 * three slots, from next_ to scene_ to leaving_, and retire takes it off the stage at the end.
 * replaceScene only fills next_; the swap waits for runFrame. While leaving_ is set, both scenes
 * are on stage, and drawStage blends them by transitionElapsed_.
 */
#include "engine/Director.h"

#include "engine/Action.h"
#include "engine/Audio.h"
#include "engine/Input.h"
#include "engine/Lifetime.h"
#include "engine/Renderer.h"
#include "engine/Scheduler.h"
#include "engine/Texture.h"

namespace engine {
namespace {

/// Takes a root node off the stage for good.
template <class T>
void retire(Ref<T>& root)
{
    if (!root)
        return;
    T* node = root;
    keepForThisFrame(node);
    node->exitStage();
    node->stopEverything();
    root = nullptr;
}

void fillWindow(Renderer& renderer, Texture* texture, Color color)
{
    renderer.drawQuad({texture}, {}, {{}, windowSize()}, kWholeTexture, color.premultiplied());
}

} // namespace

Size windowSize()
{
    return Director::get().designSize();
}

Vec2 windowCenter()
{
    return windowSize().center();
}

Director& Director::get()
{
    return service<Director>();
}

Director::Director() = default;

Director::~Director()
{
    // The application goes first, while the scenes it may point to are still on stage.
    application_.reset();
    clearStage();
}

// ---- Scenes ----------------------------------------------------------------------------------------------------

void Director::replaceScene(Scene* scene, Transition transition)
{
    if (!scene || scene == next_)
        return;
    retire(next_);
    // A scene that was waiting is gone by now, so naming the running scene calls off the change.
    if (scene == scene_)
        return;
    next_ = scene;
    nextTransition_ = transition;
}

void Director::clearStage()
{
    retire(leaving_);
    retire(scene_);
    retire(next_);
    retire(overlay_);
    fadeCanvas_ = nullptr;
    leavingStill_ = nullptr;
    still_ = Still::Untaken;
}

void Director::changeScene()
{
    // Emptied before any scene code runs, so that a replaceScene from enterStage or exitStage
    // waits for the next frame.
    const Ref<Scene> incoming = std::exchange(next_, nullptr);
    stepsPerFrame_ = 1;
    transition_ = nextTransition_;
    transitionElapsed_ = 0;
    Input::get().setEnabled(false);

    // A transition under way is cut short. The scene it was bringing in leaves again without having finished entering.
    retire(leaving_);
    still_ = Still::Untaken;
    if (transition_.style == Transition::Style::Cut || transition_.seconds <= 0)
        retire(scene_);
    // After a cut, and for the first scene, this leaves leaving_ null, and the change finishes in
    // this same call.
    leaving_ = std::exchange(scene_, incoming);
    scene_->enterStage();
    if (!leaving_)
        finishTransition();
}

void Director::advanceTransition()
{
    transitionElapsed_ += frameInterval_;
    // Summed intervals can land a hair short of the full time; the tolerance saves an extra frame.
    if (transitionElapsed_ + kTimeTolerance >= transition_.seconds)
        finishTransition();
}

void Director::finishTransition()
{
    retire(leaving_);
    fadeCanvas_ = nullptr;
    leavingStill_ = nullptr;
    still_ = Still::Untaken;
    // Input is back on before finishEntering, so a scene may turn it off again there.
    Input::get().setEnabled(true);
    scene_->finishEntering();
}

// ---- Screen ----------------------------------------------------------------------------------------------------

Rect Director::viewport() const
{
    if (surfaceSize_.isEmpty())
        return {{}, designSize_};
    // The tighter side sets the scale. A 960 x 640 design on 1920 x 1080 pixels gets min(2,
    // 1.6875), covers 1620 x 1080 and leaves bars of 150 pixels left and right.
    const float scale = std::min(surfaceSize_.width / designSize_.width, surfaceSize_.height / designSize_.height);
    const Size shown{std::round(designSize_.width * scale), std::round(designSize_.height * scale)};
    const Vec2 bars = surfaceSize_.center() - shown.center();
    return {{std::floor(bars.x), std::floor(bars.y)}, shown};
}

Vec2 Director::pixelToWorld(Vec2 pixel) const
{
    const Rect shown = viewport();
    // Pixel rows count downwards and world y upwards, so y is measured from the far edge, top().
    return {(pixel.x - shown.x) * designSize_.width / shown.width,
            (shown.top() - pixel.y) * designSize_.height / shown.height};
}

Vec2 Director::worldToPixel(Vec2 world) const
{
    const Rect shown = viewport();
    return {shown.x + world.x * shown.width / designSize_.width,
            shown.top() - world.y * shown.height / designSize_.height};
}

Node& Director::overlay()
{
    if (!overlay_) {
        overlay_ = Node::create();
        overlay_->enterStage();
        overlay_->finishEntering();
    }
    return *overlay_;
}

// ---- Life ------------------------------------------------------------------------------------------------------

bool Director::launch(std::unique_ptr<Application> application)
{
    application_ = std::move(application);
    return application_->onLaunched();
}

void Director::runFrame()
{
    if (paused_ || ended_)
        return;
    ++frameCount_;
    Scheduler::get().advance(frameInterval_);
    if (stepsPerFrame_ > 1) {
        // A frame sounds as one step would: the cues of the steps it hurries through are left out.
        audio::holdEffects(true);
        // The call to advance has already made the first step. The loop stops early once a step
        // asks to quit or for another scene.
        for (int step = 1; step < stepsPerFrame_ && !ended_ && !next_; ++step)
            Scheduler::get().advanceScene(frameInterval_);
        audio::holdEffects(false);
    }
    // The frame that changes the scene does not advance the transition, so it draws progress 0.
    if (next_)
        changeScene();
    else if (leaving_)
        advanceTransition();

    auto& renderer = Renderer::get();
    const Rect shown = viewport();
    renderer.drawFrame(surfaceSize_.isEmpty() ? shown.size() : surfaceSize_, shown, designSize_,
                       [&] { drawStage(renderer); });
    drainAutoreleasePool();
}

void Director::drawStage(Renderer& renderer)
{
    if (leaving_) {
        // The divisor is above 0 here, since changeScene keeps no leaving scene otherwise.
        const float progress = static_cast<float>(transitionElapsed_ / transition_.seconds);
        if (transition_.style == Transition::Style::CrossFade)
            drawCrossFade(renderer, progress);
        else
            drawFadeThroughColor(renderer, progress);
    } else if (scene_) {
        scene_->visit(renderer, {});
    }
    if (overlay_)
        overlay_->visit(renderer, {});
}

/// The scene that leaves is drawn once more and kept as a still, which fades out under the scene that comes in. So a
/// frame draws the one or the other, and a cross-fade costs no more than the costlier scene. A frame with pixels after
/// frames without them takes the still again.
void Director::drawCrossFade(Renderer& renderer, float progress)
{
    if (!fadeCanvas_) {
        fadeCanvas_ = Offscreen::create();
        leavingStill_ = Texture::create(windowSize(), nullptr);
    }
    if (still_ == Still::WithPixels || (still_ == Still::WithoutPixels && !Renderer::isRasterising())) {
        renderer.drawQuad({leavingStill_}, {}, {{}, windowSize()}, kCopiedFrame, colors::kWhite);
    } else {
        leaving_->visit(renderer, {});
        still_ = renderer.copyFrameInto(*leavingStill_) ? Still::WithPixels : Still::WithoutPixels;
        if (progress == 0)
            return;
    }
    // With black beneath it, the new scene fades in as one opaque picture, gaps included.
    renderer.drawInto(*fadeCanvas_, [&] {
        fillWindow(renderer, nullptr, colors::kBlack);
        scene_->visit(renderer, {});
    });
    fillWindow(renderer, fadeCanvas_->texture(), Color(255, 255, 255, 255 * progress));
}

void Director::drawFadeThroughColor(Renderer& renderer, float progress)
{
    (progress < 0.5f ? leaving_ : scene_)->visit(renderer, {});
    // Rises from 0 to 1 at half time and falls back: progress 0.25 and 0.75 both give 0.5. The
    // scenes swap under full cover.
    const float cover = 1 - std::abs(2 * progress - 1);
    fillWindow(renderer, nullptr, transition_.color.withAlpha(static_cast<int>(255 * cover)));
}

} // namespace engine
