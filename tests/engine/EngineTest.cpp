/*
 * Gives each test a running engine and takes it down again, with helpers that advance frames, feed
 * touches, write assets and read back pixels. The plain fixture runs its frames without a GL
 * context; the rendering one adds a window and a context after that and then turns rasterising on.
 * Tests speak in window coordinates, which the touch and pixel helpers convert to surface pixels.
 */
#include "EngineTest.h"

#include "engine/Files.h"
#include "engine/Input.h"
#include "engine/Lifetime.h"
#include "engine/Log.h"
#include "engine/Renderer.h"

#include <SDL.h>

namespace engine {
namespace {

// Half of 960 x 640 is 480 x 320, which leaves a bar of 40 pixels above and below.
constexpr Size kSurface{480, 400};

} // namespace

// GoogleTest finds this by argument-dependent lookup when it prints a failed comparison, so it has
// to stay in the namespace of its type.
void PrintTo(const Vec2& point, std::ostream* out)
{
    *out << format("(%g, %g)", point.x, point.y);
}

void PrintTo(const Color& color, std::ostream* out)
{
    *out << format("rgba(%d, %d, %d, %d)", color.r, color.g, color.b, color.a);
}

void EngineTest::SetUp()
{
    std::string pattern = std::filesystem::temp_directory_path() / "engine-test-XXXXXX";
    // `mkdtemp` replaces the X's in place, so it needs a buffer that may be written.
    folder = mkdtemp(pattern.data());
    files::setFolders(folder.string(), (folder / "data").string());
    setMissingAssetListener([this](const std::string& description) { missing.push_back(description); });
    scene = Scene::create();
    Director::get().replaceScene(scene);
    // A replaced scene waits for the next frame; without this one `scene` would not be on stage
    // when the test begins.
    runFrames();
}

void EngineTest::TearDown()
{
    // Comes first, while the listener and the folder are still there. Live objects are counted
    // last, when the engine has let go of its own.
    shutdown();
    setMissingAssetListener(nullptr);
    std::filesystem::remove_all(folder);
    EXPECT_THAT(liveObjectTypes(), testing::IsEmpty());
}

void EngineTest::runFrames(int count)
{
    while (count-- > 0)
        Director::get().runFrame();
}

void EngineTest::runFor(float seconds)
{
    // Rounded, because a quotient a hair below 36 would lose a frame if it were cut off.
    runFrames(static_cast<int>(std::lround(seconds / Director::get().frameInterval())));
}

void EngineTest::press(Vec2 point)
{
    Input::get().touchDown(Director::get().worldToPixel(point));
}

void EngineTest::dragTo(Vec2 point)
{
    Input::get().touchMove(Director::get().worldToPixel(point));
}

void EngineTest::lift(Vec2 point)
{
    Input::get().touchUp(Director::get().worldToPixel(point));
}

void EngineTest::tap(Vec2 point)
{
    press(point);
    lift(point);
}

void EngineTest::writeFile(const std::string& name, const std::string& bytes)
{
    // A failed ASSERT leaves this helper, not the test that called it: the test is marked as
    // failed but runs on.
    ASSERT_TRUE(files::write(folder / name, bytes));
}

void EngineTest::writePicture(const std::string& name, const Image& image)
{
    std::filesystem::create_directories((folder / name).parent_path());
    ASSERT_TRUE(image.savePng(folder / name));
}

Image EngineTest::plainImage(int width, int height, Color color)
{
    return {width, height, std::vector(static_cast<std::size_t>(width) * height, color.premultiplied())};
}

void RenderingTest::SetUp()
{
    EngineTest::SetUp();
    // SDL reads this when video starts, and the GL attributes below when the window and context
    // are made, so they must be set in this order.
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    // Never unloaded, which would make the driver's own allocations look like leaks to the sanitizer.
    ASSERT_EQ(SDL_GL_LoadLibrary(nullptr), 0) << SDL_GetError();
    window_ = SDL_CreateWindow("test", 0, 0, kSurface.width, kSurface.height, SDL_WINDOW_OPENGL);
    recreateContext();
    Director::get().setSurfaceSize(kSurface);
    Renderer::setRasterising(true);
}

void RenderingTest::TearDown()
{
    // The engine goes first, while the context still exists. Rasterising is global, so it is
    // switched off for later tests that have no context.
    EngineTest::TearDown();
    Renderer::setRasterising(false);
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
}

void RenderingTest::render()
{
    runFrames();
    screen = Renderer::get().capture();
}

Color RenderingTest::colorAt(Vec2 point) const
{
    const Vec2 pixel = Director::get().worldToPixel(point);
    // Reads the picture kept by the last `render`; changes made since then do not show.
    return screen.at(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

void RenderingTest::recreateContext()
{
    if (context_)
        SDL_GL_DeleteContext(context_);
    context_ = SDL_GL_CreateContext(window_);
    ASSERT_NE(context_, nullptr) << SDL_GetError();
    // GL objects of the deleted context are gone with it, so the renderer has to learn that its
    // handles no longer count.
    Renderer::contextRecreated();
}

} // namespace engine
