#pragma once

#include "engine/Director.h"
#include "engine/Image.h"

#include <gmock/gmock.h>

#include <filesystem>

struct SDL_Window;

namespace engine {

void PrintTo(const Vec2& point, std::ostream* out);
void PrintTo(const Color& color, std::ostream* out);

/// A fresh engine with an empty scene on stage and a temporary folder for its files. It shuts the engine down after
/// the test, and fails the test if that leaves any object alive.
class EngineTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void runFrames(int count = 1);
    void runFor(float seconds);

    /// By way of the real dispatch, in window coordinates.
    void press(Vec2 point);
    void dragTo(Vec2 point);
    void lift(Vec2 point);
    void tap(Vec2 point);

    /// Put files among the shipped assets.
    void writeFile(const std::string& name, const std::string& bytes);
    void writePicture(const std::string& name, const Image& image);
    static Image plainImage(int width, int height, Color color);

    Scene* scene = nullptr;
    std::filesystem::path folder;
    /// What has been reported as missing.
    std::vector<std::string> missing;
};

/// The same on a real, off-screen GL surface. That has 480 x 400 pixels, so the 960 x 640 design is shown at half size
/// between two bars.
class RenderingTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Runs a frame and keeps its pixels for `colorAt`.
    void render();
    /// In window coordinates.
    Color colorAt(Vec2 point) const;
    void recreateContext();

    Image screen;

private:
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

MATCHER_P(IsNearColor, expected, "")
{
    return std::abs(arg.r - expected.r) <= 3 && std::abs(arg.g - expected.g) <= 3 && std::abs(arg.b - expected.b) <= 3;
}

MATCHER_P(IsNearPoint, expected, "")
{
    return arg.distanceTo(expected) < 0.01f;
}

} // namespace engine
