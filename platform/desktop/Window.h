#pragma once

#include <SDL.h>

#include <memory>

namespace desktop {

/// The resizable window with its OpenGL ES 2 context, which is current for as long as the window lives.
class Window {
public:
    /// Throws `std::runtime_error` when there is no display or it offers no such context.
    Window(int width, int height);

    SDL_Point size() const;
    void present();

private:
    struct Video {
        Video();
        ~Video() { SDL_Quit(); }
    };

    Video video_;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window_{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> context_{nullptr, SDL_GL_DeleteContext};
};

} // namespace desktop
