#pragma once

#include "desktop/VirtualMachine.h"
#include "desktop/Window.h"

namespace desktop {

/// What an activity is on a phone: it draws the game sixty times a second and hands it the window's events. The mouse
/// is the finger, Escape the back key, and a minimised window is in the background.
class Activity {
public:
    Activity(Window& window, VirtualMachine& java) : window_(window), java_(java) {}

    /// Returns when the game has ended or the window was closed.
    void run();

private:
    void handle(const SDL_Event& event);
    void handleKey(const SDL_KeyboardEvent& key);
    void handleWindow(const SDL_WindowEvent& change);
    void touch(const char* phase, int x, int y);
    void setInBackground(bool inBackground);

    Window& window_;
    VirtualMachine& java_;
    bool touching_ = false;
    bool inBackground_ = false;
    bool closed_ = false;
};

inline constexpr const char* kSurface = "engine/Surface";

} // namespace desktop
