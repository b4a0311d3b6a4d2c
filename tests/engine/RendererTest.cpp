/*
 * Checks the renderer by comparing pixels and draw statistics. Sprites and layers go through the
 * scene, while paint adds a node whose function calls the renderer directly, for clips, masks,
 * transforms and off-screen canvases. That function runs when a frame is drawn, not when it is
 * added, so whatever it captures by reference must still exist then. Statistics describe the
 * latest frame. The points given to colorAt belong to a 960 by 640 window and grow upwards,
 * whereas screen.at takes pixels.
 */
#include "EngineTest.h"

#include "engine/Renderer.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"

namespace engine {
namespace {

using namespace colors;

/// Draws whatever the test says.
struct Easel : Node {
    explicit Easel(std::function<void()> drawing) : drawing(std::move(drawing)) {}
    void draw(Renderer&, const Transform&) override { drawing(); }

    std::function<void()> drawing;
};

struct RendererTest : RenderingTest {
    void paint(std::function<void()> drawing) { scene->add(make<Easel>(std::move(drawing))); }
    void fill(Rect rect, Color color, Texture* texture = nullptr)
    {
        // The node's own transform is ignored, so the rect is in window points. The colour is
        // premultiplied here, so callers pass a plain one.
        renderer.drawQuad({texture}, {}, rect, kWholeTexture, color.premultiplied());
    }

    /// 200 points wide: red and green above, blue and half-clear white below.
    Sprite* addQuarters(Vec2 position)
    {
        Image image = plainImage(200, 200, kClear);
        const Color quarters[2][2] = {{kRed, kGreen}, {kBlue, kWhite.withAlpha(128).premultiplied()}};
        // The first row is the top one. For i = 20150 the row is 100 and the column 150, which
        // picks quarters[1][1], the half-clear white at the lower right.
        for (int i = 0; i < 200 * 200; ++i)
            image.pixels[i] = quarters[i / 200 / 100][i % 200 / 100];
        writePicture("quarters.png", image);
        return scene->addAt(Sprite::create("quarters.png"), position);
    }

    static constexpr Rect kWindow{0, 0, 960, 640};
    Renderer& renderer = Renderer::get();
};

TEST_F(RendererTest, ShowsSpritesUprightBetweenBlackBars)
{
    scene->addAt(ColorLayer::create(kBlue, {2000, 2000}), {-500, -500});
    addQuarters({100, 100});
    addQuarters({400, 100})->setFlippedX(true);
    addQuarters({700, 100})->setFlippedY(true);
    render();

    EXPECT_EQ(colorAt({50, 150}), kRed);
    EXPECT_EQ(colorAt({150, 150}), kGreen);
    // Half-clear white over blue gives 128 in red and green, and 128 plus the remaining half of
    // the blue makes 255.
    EXPECT_THAT(colorAt({150, 50}), IsNearColor(Color(128, 128, 255)));
    EXPECT_EQ(colorAt({450, 150}), kRed);
    EXPECT_EQ(colorAt({650, 50}), kRed);
    EXPECT_EQ(screen.at(240, 39), kBlack);
    // The 640 points take 320 pixel rows, from 40 up to 359, with black on either side.
    EXPECT_EQ(screen.at(240, 40), kBlue);
    EXPECT_EQ(screen.at(240, 360), kBlack);
}

TEST_F(RendererTest, AppliesOpacityTintAdditiveBlendingAndShaders)
{
    scene->add(ColorLayer::create({0, 0, 100}));
    addQuarters({100, 100})->setOpacity(128);
    addQuarters({300, 100})->setColor({90, 90, 90});
    addQuarters({500, 100})->setBlend(Blend::Additive);
    addQuarters({700, 100})->setShader(Shader::create(R"(
        precision mediump float;
        uniform sampler2D u_texture;
        varying vec2 v_texCoord;
        void main() { gl_FragColor = texture2D(u_texture, v_texCoord).grba; })"));
    render();

    // Red is halved to 128 and lets half of the background's blue of 100 through.
    EXPECT_THAT(colorAt({50, 150}), IsNearColor(Color(128, 0, 50)));
    EXPECT_THAT(colorAt({250, 150}), IsNearColor(Color(90, 0, 0)));
    EXPECT_THAT(colorAt({450, 150}), IsNearColor(Color(255, 0, 100)));
    EXPECT_EQ(colorAt({650, 150}), kGreen);
}

TEST_F(RendererTest, BatchesByItselfAndPaintsNothingWhileNotRasterising)
{
    int paintings = 0;
    Texture* texture = Texture::create({4, 4}, [&] { return ++paintings, plainImage(4, 4, kRed); });
    for (int i = 0; i < 5000; ++i)
        scene->add(Sprite::create(texture));
    Renderer::setRasterising(false);
    runFrames();
    EXPECT_EQ(renderer.statistics().drawCalls, 1);
    EXPECT_EQ(paintings, 0);

    // More quads than one call can index.
    for (int i = 0; i < 12000; ++i)
        scene->add(Sprite::create(texture));
    scene->addAt(Sprite::create(texture), {500, 300});
    Renderer::setRasterising(true);
    render();
    render();
    // 5000, 12000 and 1 sprites make 17001 quads, which take two calls, while the picture painted
    // for the first render serves the second as well.
    EXPECT_EQ(renderer.statistics().drawCalls, 2);
    EXPECT_EQ(paintings, 1);
    EXPECT_EQ(colorAt({500, 300}), kRed);
}

TEST_F(RendererTest, LeavesOutWhatNoPixelOfTheFrameWouldShow)
{
    Texture* red = Texture::create({4, 4}, [] { return plainImage(4, 4, kRed); });
    Texture* green = Texture::create({4, 4}, [] { return plainImage(4, 4, kGreen); });
    scene->addAt(Sprite::create(red), {1, 1});
    // A sprite is centred on its position, so this one covers x from -5 to -1, left of the window.
    // The next starts at y 641, above its top.
    scene->addAt(Sprite::create(green), {-3, 300});
    scene->addAt(Sprite::create(green), {480, 643});
    scene->addAt(Sprite::create(green), {480, 320})->setScale(0, 1);
    scene->addAt(Sprite::create(red), {959, 639});
    paint([&] { renderer.drawClipped({100, 100, 50, 50}, [&] { fill({200, 100, 10, 10}, kGreen, green); }); });
    render();
    // Any green drawn would have made a call of its own, and split the reds in two.
    EXPECT_EQ(renderer.statistics().drawCalls, 1);
    EXPECT_EQ(renderer.statistics().quads, 2);
    EXPECT_EQ(colorAt({0.5f, 0.5f}), kRed);
    EXPECT_EQ(colorAt({959.5f, 639.5f}), kRed);

    scene->removeAllChildren();
    paint([&] {
        // The last four numbers move the picture by -10, so a quad from 962 to 966, outside the
        // window by its own numbers, is seen from 952 to 956.
        renderer.drawTransformed(std::array<float, 16>{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -10, 0, 0, 1}, [&] {
            fill({962, 300, 4, 4}, kRed, red);
        });
    });
    render();
    EXPECT_EQ(renderer.statistics().quads, 1) << "nothing is known of what a 3D transform shows";
    EXPECT_EQ(colorAt({953, 302}), kRed);
}

TEST_F(RendererTest, ClipsAndMasksNestOnTheSurfaceAndOffScreenAlike)
{
    // The clips leave x 100 to 700 and y 200 to 400. The outer mask then ends x at 600, and the
    // inverted one cuts out 300 to 400. The points checked below sit inside and outside what
    // remains.
    const auto drawing = [this] {
        renderer.drawClipped({100, 100, 600, 300}, [&] {
            renderer.drawClipped({0, 200, 960, 440}, [&] {
                const auto withHole = [&] {
                    renderer.drawMasked(
                        [&] {
                            fill({300, 0, 100, 640}, kWhite);
                        },
                        [&] { fill(kWindow, kRed); }, {.inverted = true});
                };
                renderer.drawMasked([&] { fill({0, 0, 600, 640}, kWhite); }, withHole);
            });
        });
        // Drawn after the clips and masks, so it shows only if they have been undone.
        fill({800, 500, 100, 100}, kGreen);
    };
    const Ref<Offscreen> canvas = Offscreen::create();
    for (const bool offScreen : {false, true}) {
        SCOPED_TRACE(offScreen);
        scene->removeAllChildren();
        paint([&] {
            if (!offScreen)
                return drawing();
            renderer.drawInto(*canvas, drawing);
            fill(kWindow, kWhite, canvas->texture());
        });
        render();
        for (const Vec2 inside : {Vec2(103, 203), Vec2(297, 397), Vec2(597, 300)})
            EXPECT_EQ(colorAt(inside), kRed) << testing::PrintToString(inside);
        for (const Vec2 outside : {Vec2(97, 300), Vec2(200, 197), Vec2(200, 403), Vec2(350, 300), Vec2(603, 300)})
            EXPECT_EQ(colorAt(outside), kBlack) << testing::PrintToString(outside);
        EXPECT_EQ(colorAt({850, 550}), kGreen);
    }
}

TEST_F(RendererTest, AMaskWithAThresholdCountsOnlyItsOpaquePixels)
{
    const Ref<Sprite> mask = addQuarters({100, 100});
    // Detached so that the scene doesn't draw it as well; the Ref above keeps it alive for the
    // mask.
    mask->detach();
    paint([&] {
        renderer.drawMasked([&] { mask->visit(renderer, {}); }, [&] { fill(kWindow, kYellow); },
                            {.alphaThreshold = 0.6f});
    });
    render();
    // The opaque blue quarter passes the threshold of 0.6, while the half-clear one, at 128 / 255
    // or about 0.5, doesn't.
    EXPECT_EQ(colorAt({50, 50}), kYellow);
    EXPECT_EQ(colorAt({150, 50}), kBlack);
}

TEST_F(RendererTest, WhatComesNearerGrowsAboutTheMiddleAndTakesItsClipAlong)
{
    paint([this] {
        // Halfway to the eye things look twice as large about the middle (480, 320), so the clip
        // from 480 to 580 and 320 to 420 reaches to 680 and 520.
        const Matrix4 halfWayToTheEye{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, renderer.eyeDistance() / 2, 1};
        renderer.drawTransformed(halfWayToTheEye, [&] {
            renderer.drawClipped({480, 320, 100, 100}, [&] { fill(kWindow, kRed); });
        });
    });
    render();
    EXPECT_EQ(colorAt({675, 515}), kRed);
    EXPECT_EQ(colorAt({685, 515}), kBlack);
    EXPECT_EQ(colorAt({475, 330}), kBlack);
}

TEST_F(RendererTest, TransitionsBlendTheScenesOrPassThroughAColor)
{
    scene->add(ColorLayer::create(kRed));
    Director::get().replaceScene(Scene::create(ColorLayer::create(kBlue, {960, 320})), Transition::crossFade(1));
    runFrames(30);
    render();
    // After half of the second, red and blue are mixed evenly. Higher up the red fades to black,
    // as the coming scene's layer is only 320 high.
    EXPECT_THAT(colorAt({480, 100}), IsNearColor(Color(128, 0, 128)));
    EXPECT_THAT(colorAt({480, 500}), IsNearColor(Color(128, 0, 0)));

    runFor(1);
    Director::get().replaceScene(Scene::create(ColorLayer::create(kRed)), Transition::fadeThrough(1, kGreen));
    runFrames(15);
    render();
    // A quarter of the way through, blue is half turned to green; at about three quarters, green
    // is half turned to red.
    EXPECT_THAT(colorAt({480, 100}), IsNearColor(Color(0, 128, 128)));
    runFrames(29);
    render();
    EXPECT_THAT(colorAt({480, 100}), IsNearColor(Color(128, 128, 0)));
}

TEST_F(RendererTest, ACrossFadeFadesAStillOfTheLeavingSceneUpright)
{
    // Ten draw calls, red in the lower half.
    paint([this] {
        for (int strip = 0; strip < 10; ++strip)
            renderer.drawClipped({96.0f * strip, 0, 96, 320}, [&] { fill(kWindow, kRed); });
    });
    Director::get().replaceScene(Scene::create(ColorLayer::create(kBlue)), Transition::crossFade(1));
    runFrames();
    EXPECT_EQ(renderer.statistics().drawCalls, 10) << "the first frame shows the leaving scene alone";
    runFrames(29);
    render();
    EXPECT_EQ(renderer.statistics().drawCalls, 3) << "the still, the coming scene and their blend";
    // The red belongs in the lower half, so a still taken upside down would fail both of these
    // checks.
    EXPECT_THAT(colorAt({480, 100}), IsNearColor(Color(128, 0, 128)));
    EXPECT_THAT(colorAt({480, 500}), IsNearColor(Color(0, 0, 128)));
}

TEST_F(RendererTest, EverythingComesBackInANewContext)
{
    addQuarters({100, 100});
    const Ref<Offscreen> canvas = Offscreen::create();
    paint([&] {
        renderer.drawInto(*canvas, [&] { fill({400, 400, 100, 100}, kYellow); });
        fill(kWindow, kWhite, canvas->texture());
    });
    render();
    const Image before = screen;
    // With the file gone, the sprite can only come back from what the engine still holds.
    std::filesystem::remove(folder / "quarters.png");

    recreateContext();
    render();
    // Two blank screens would be equal as well, so a colour is checked first.
    EXPECT_EQ(colorAt({450, 450}), kYellow);
    EXPECT_TRUE(screen.pixels == before.pixels);
}

} // namespace
} // namespace engine
