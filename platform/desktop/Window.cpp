/*
 * Starts SDL's video, opens the window with its OpenGL ES 2 context, and hands finished frames to
 * the display. Each stage needs the one before it, so the members are built as video, window,
 * context and taken down in reverse, with SDL_Quit last. When an SDL call checked here fails, the
 * exception carries SDL's own reason.
 */
#include "desktop/Window.h"

#include <stdexcept>
#include <string>

namespace desktop {
namespace {

[[noreturn]] void fail(const std::string& what)
{
    throw std::runtime_error(what + ": " + SDL_GetError());
}

} // namespace

Window::Video::Video()
{
    // Left to itself, SDL would fall back to a driver that shows nothing.
    if (!SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY") && !SDL_getenv("SDL_VIDEODRIVER"))
        throw std::runtime_error("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    // X11 is tried first and Wayland second; at default priority the hint yields to
    // SDL_VIDEODRIVER in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11",
                            SDL_HINT_DEFAULT);
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0)
        fail("no display");
}

Window::Window(int width, int height)
{
    // SDL reads these attributes while it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    window_.reset(SDL_CreateWindow("Vellamora", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE));
    if (!window_)
        fail("cannot open a window");
    context_.reset(SDL_GL_CreateContext(window_.get()));
    if (!context_)
        fail("the display offers no OpenGL ES 2");

    // The game moves per frame, so the launcher sets the pace, not the monitor.
    SDL_GL_SetSwapInterval(0);
}

SDL_Point Window::size() const
{
    // Counted in pixels of the drawable, which can differ from the window's size in screen units.
    SDL_Point size{};
    SDL_GL_GetDrawableSize(window_.get(), &size.x, &size.y);
    return size;
}

void Window::present()
{
    SDL_GL_SwapWindow(window_.get());
}

} // namespace desktop
