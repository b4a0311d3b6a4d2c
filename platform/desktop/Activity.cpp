/*
 * Runs the game's main loop, turning SDL events into calls of static Java methods on kSurface.
 * Each round asks Java for a frame, presents it, sleeps until the next is due and then hands over
 * the waiting events. The loop ends when Java answers false or SDL asks to quit, and both ways
 * lead to the "destroyed" call.
 */
#include "desktop/Activity.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace desktop {
namespace {

/// Keeps frames 1/60 s apart on average. A frame that runs late is made up for, a long stall is not.
class Pace {
public:
    void waitForNextFrame()
    {
        // Counting from the last due time keeps oversleeping from adding up. After a stall of a
        // second, due_ is set to 33 ms ago, so only a few frames run without a pause.
        due_ = std::max(due_ + kFrame, Clock::now() - kLongestCatchUp);
        std::this_thread::sleep_until(due_);
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::nanoseconds kFrame{1'000'000'000 / 60};
    static constexpr auto kLongestCatchUp = 2 * kFrame;

    Clock::time_point due_ = Clock::now();
};

} // namespace

void Activity::run()
{
    const SDL_Point size = window_.size();
    java_.call(kSurface, "created", {size.x, size.y});

    // Testing closed_ first means no frame is requested after a quit. Java still gets its frame
    // calls in the background; only presenting stops.
    for (Pace pace; !closed_ && java_.call<bool>(kSurface, "frame");) {
        if (!inBackground_)
            window_.present();
        pace.waitForNextFrame();
        for (SDL_Event event; SDL_PollEvent(&event);)
            handle(event);
    }
    java_.call(kSurface, "destroyed");
}

void Activity::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Passes on changes only: a release is dropped if its touch has already been cancelled.
        if (event.button.button == SDL_BUTTON_LEFT && touching_ != (event.button.state == SDL_PRESSED)) {
            touching_ = !touching_;
            touch(touching_ ? "touchBegan" : "touchEnded", event.button.x, event.button.y);
        }
        break;
    case SDL_MOUSEMOTION:
        if (touching_)
            touch("touchMoved", event.motion.x, event.motion.y);
        break;
    case SDL_TEXTINPUT: java_.call(kSurface, "insertText", {event.text.text}); break;
    case SDL_KEYDOWN: handleKey(event.key); break;
    case SDL_WINDOWEVENT: handleWindow(event.window); break;
    case SDL_QUIT: closed_ = true; break;
    }
}

void Activity::handleKey(const SDL_KeyboardEvent& key)
{
    switch (key.keysym.sym) {
    case SDLK_ESCAPE:
        // Holding Escape counts as one press, whereas Enter and Backspace repeat.
        if (!key.repeat)
            java_.call(kSurface, "backPressed");
        break;
    case SDLK_RETURN:
    // SDL sends no text event for Enter, so the line break is supplied here.
    case SDLK_KP_ENTER: java_.call(kSurface, "insertText", {"\n"}); break;
    case SDLK_BACKSPACE: java_.call(kSurface, "deleteBackward"); break;
    }
}

void Activity::handleWindow(const SDL_WindowEvent& change)
{
    switch (change.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED: java_.call(kSurface, "resized", {window_.size().x, window_.size().y}); break;
    case SDL_WINDOWEVENT_MINIMIZED: setInBackground(true); break;
    // A minimised window may come back maximised, so both events end the background state.
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED: setInBackground(false); break;
    }
}

void Activity::touch(const char* phase, int x, int y)
{
    // The casts choose the Java method that takes two floats; plain ints would look for another
    // signature.
    java_.call(kSurface, phase, {static_cast<float>(x), static_cast<float>(y)});
}

void Activity::setInBackground(bool inBackground)
{
    if (std::exchange(inBackground_, inBackground) == inBackground)
        return;
    // The touch is cancelled before the pause, and clearing touching_ makes handle ignore the
    // later button release.
    if (std::exchange(touching_, false))
        java_.call(kSurface, "touchCancelled");
    java_.call(kSurface, inBackground ? "paused" : "resumed");
}

} // namespace desktop
