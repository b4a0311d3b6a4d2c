#pragma once

#include "engine/Layer.h"

#include <algorithm>
#include <memory>

namespace engine {

class Offscreen;
class Texture;

/// How one scene gives way to the next. Meanwhile both run and input is off.
struct Transition {
    enum class Style { Cut, CrossFade, FadeThroughColor };

    static Transition crossFade(float seconds) { return {Style::CrossFade, seconds}; }
    static Transition fadeThrough(float seconds, Color color = colors::kBlack)
    {
        return {Style::FadeThroughColor, seconds, color};
    }

    Style style = Style::Cut;
    float seconds = 0;
    Color color;
};

/// The program's side of the app's life. The director owns it from `Director::launch` on.
class Application {
public:
    virtual ~Application() = default;

    virtual bool onLaunched() = 0;
    virtual void onBackground() = 0;
    virtual void onForeground() = 0;
};

/// Runs the frames and owns the scene on stage. It shows the whole design area as large as the surface allows, with
/// black bars where their shapes differ.
class Director {
public:
    static Director& get();
    Director();
    ~Director();

    // ---- Scenes ------------------------------------------------------------------------------------------------

    /// Takes effect in the next frame; of several calls before it the last one counts. Also starts the first scene.
    void replaceScene(Scene* scene, Transition transition = {});
    /// During a transition, the scene that is coming in. Null before the first `replaceScene`.
    Scene* runningScene() const { return scene_ ? scene_ : next_; }
    /// From `replaceScene` until the new scene has finished entering.
    bool isChangingScene() const { return next_ || leaving_; }
    /// Takes every scene off the stage at once. Not for use inside a frame.
    void clearStage();

    // ---- Screen ------------------------------------------------------------------------------------------------

    /// In pixels. Set it again whenever the window is resized.
    void setSurfaceSize(Size pixels) { surfaceSize_ = pixels; }
    Size surfaceSize() const { return surfaceSize_; }
    /// 960 x 640 until set.
    void setDesignSize(Size size) { designSize_ = size; }
    Size designSize() const { return designSize_; }
    /// The pixels that the design area covers.
    Rect viewport() const;
    /// Between pixels of the surface, counted from its top left corner, and window (design) coordinates.
    Vec2 pixelToWorld(Vec2 pixel) const;
    Vec2 worldToPixel(Vec2 world) const;

    /// A node that is on stage above every scene, for what the system shows over the app.
    Node& overlay();

    // ---- Life --------------------------------------------------------------------------------------------------

    /// Keeps the application and answers what its `onLaunched` does.
    bool launch(std::unique_ptr<Application> application);
    /// Null before `launch`.
    Application* application() const { return application_.get(); }

    /// One frame: moves time on by exactly the frame interval, once for each step a frame, changes the scene if asked
    /// to, runs the draw pass and empties the autorelease pool. Does nothing while paused.
    void runFrame();
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }
    float frameInterval() const { return frameInterval_; }
    /// Frames drawn: what the player has watched, however many steps each took.
    unsigned long frameCount() const { return frameCount_; }
    /// For a scene that hurries through what it shows: each frame drawn moves its time on by this many frame intervals,
    /// one interval at a time, so that every action and node's timer runs as it would, only sooner. What waits on the
    /// world outside (timers without a node, calls posted) and the sound keep to the frames drawn: the steps after a
    /// frame's first start no effect. A new scene starts at 1.
    void setStepsPerFrame(int steps) { stepsPerFrame_ = std::max(steps, 1); }
    int stepsPerFrame() const { return stepsPerFrame_; }

    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    /// Asks to quit: no further frame runs, and whoever drives the frames is to call `shutdown`.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

private:
    void changeScene();
    void advanceTransition();
    void finishTransition();
    void drawStage(Renderer& renderer);
    void drawCrossFade(Renderer& renderer, float progress);
    void drawFadeThroughColor(Renderer& renderer, float progress);

    std::unique_ptr<Application> application_;
    Ref<Scene> scene_;
    Ref<Scene> leaving_;
    Ref<Scene> next_;
    Ref<Node> overlay_;
    Ref<Offscreen> fadeCanvas_;
    /// The scene that leaves in a cross-fade, as it was last drawn, and whether that drawing had pixels.
    Ref<Texture> leavingStill_;
    enum class Still { Untaken, WithoutPixels, WithPixels } still_ = Still::Untaken;
    Transition nextTransition_;
    Transition transition_;
    double transitionElapsed_ = 0;
    Size surfaceSize_;
    Size designSize_{960, 640};
    float frameInterval_ = 1.0f / 60;
    unsigned long frameCount_ = 0;
    int stepsPerFrame_ = 1;
    bool paused_ = false;
    bool ended_ = false;
};

} // namespace engine
