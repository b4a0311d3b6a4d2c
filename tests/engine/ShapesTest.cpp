/*
 * Checks shapes, clipping and distortion by the colours at chosen points. The tests build nodes in
 * plain colours, let any actions run, and hand expectColors pairs of point and colour; that call
 * renders a frame first, so changes made before it are included. Many points lie just beside edges
 * worked out from sizes and transforms, so a slip of a few points shows.
 */
#include "EngineTest.h"

#include "engine/ClippingNode.h"
#include "engine/DrawNode.h"
#include "engine/GridAction.h"
#include "engine/NineSlice.h"
#include "engine/OrbitCamera.h"
#include "engine/ProgressBar.h"

namespace engine {
namespace {

using namespace colors;

class ShapesTest : public RenderingTest {
protected:
    /// Renders a frame and checks the colour at each point.
    void expectColors(std::initializer_list<std::pair<Vec2, Color>> expected)
    {
        render();
        for (const auto& [point, color] : expected)
            EXPECT_THAT(colorAt(point), IsNearColor(color)) << "at " << point.x << ", " << point.y;
    }

    /// A picture whose left half is red and whose right half is blue.
    void writeHalves(const std::string& name, int width, int height)
    {
        Image image = plainImage(width, height, kRed);
        for (int i = 0; i < width * height; ++i)
            image.pixels[i] = i % width < width / 2 ? kRed : kBlue;
        writePicture(name, image);
    }

    static Node* wall(Color color)
    {
        // Reaches 2000 points from its parent's origin to all four sides, so the edges seen in a
        // test come from the clip and not from the layer.
        Node* layer = ColorLayer::create(color, {4000, 4000});
        layer->setPosition(-2000, -2000);
        return layer;
    }
};

TEST_F(ShapesTest, ClippingHoldsUnderLetterboxingAndNestedTransforms)
{
    Node* holder = scene->addAt(Node::create(), {100, 100});
    holder->setScale(2);
    Node* outer = holder->addAt(ClippingNode::create({0, 0, 100, 100}), {50, 0});
    // Scaled by 2 from (200, 100), the outer clip covers x 200 to 400 and y 100 to 300. The inner
    // one starts at (300, 200) and is cut by the outer, so blue ends at 400 and 300.
    outer->add(ClippingNode::create({50, 50, 500, 500}))->add(wall(kBlue));
    outer->add(wall(kRed), -1);
    scene->addAt(ColorLayer::create(kGreen, {50, 50}), {800, 500});

    expectColors({{{197, 200}, kBlack},
                  {{203, 200}, kRed},
                  {{250, 97}, kBlack},
                  {{250, 103}, kRed},
                  {{297, 250}, kRed},
                  {{303, 203}, kBlue},
                  {{397, 297}, kBlue},
                  {{403, 297}, kBlack},
                  {{397, 303}, kBlack},
                  {{820, 520}, kGreen}});
}

TEST_F(ShapesTest, ClippingTurnsWithItsNode)
{
    Node* diamond = scene->addAt(ClippingNode::create({-100, -100, 200, 200}), {480, 320});
    diamond->add(wall(kRed));
    diamond->setRotation(45);

    // Once turned, the square's corners reach about 141 points along the axes. The first point,
    // 130 to the right, is in only because of the turn; the second, 90 across and 90 up, is out
    // because of it.
    expectColors({{{610, 320}, kRed}, {{570, 410}, kBlack}});
}

TEST_F(ShapesTest, ClippingHoldsDuringACrossFade)
{
    Node* window = ClippingNode::create({100, 100, 200, 100});
    window->add(wall(kRed));
    Director::get().replaceScene(Scene::create(window), Transition::crossFade(1));
    runFor(0.5f);

    // The last point is where the window would show if the blend were upside down, as 640 - 150 =
    // 490.
    expectColors({{{97, 150}, kBlack}, {{200, 203}, kBlack}, {{200, 490}, kBlack}});
    EXPECT_NEAR(colorAt({103, 197}).r, 128, 16);
}

TEST_F(ShapesTest, ANineSliceKeepsItsCornersAtAnySize)
{
    Image image = plainImage(60, 60, kBlue);
    for (int y = 0; y < 12; ++y)
        std::fill_n(image.pixels.begin() + y * 60, 12, kRed);
    writePicture("panel.png", image);
    scene->addAt(NineSlice::create("panel.png", {600, 400}), {400, 300});

    // The panel covers 100 to 700 by 100 to 500, and its red corner keeps 12 points, ending at x
    // 112 and y 488. Stretched with the picture, it would reach x 220.
    expectColors(
        {{{107, 493}, kRed}, {{117, 493}, kBlue}, {{107, 483}, kBlue}, {{697, 103}, kBlue}, {{703, 103}, kBlack}});
}

TEST_F(ShapesTest, AProgressBarUncoversItsPictureFromEitherSide)
{
    writeHalves("bar.png", 400, 20);
    ProgressBar* fromLeft = scene->addAt(ProgressBar::create("bar.png"), {300, 100});
    ProgressBar* fromRight = scene->addAt(ProgressBar::create("bar.png", ProgressBar::From::Right), {300, 200});
    fromLeft->setPercent(NAN);
    fromLeft->run(progressTo(0.1f, 75));
    fromRight->setPercent(150);
    fromRight->run(progressTo(1, 0));
    runFor(0.75f);
    fromRight->stopAllActions();

    // The left bar shows 100 to 400. The right one counts 150 as 100, so after 0.75 seconds a
    // quarter is left, from 400 to 500.
    expectColors(
        {{{295, 100}, kRed}, {{395, 100}, kBlue}, {{405, 100}, kBlack}, {{390, 200}, kBlack}, {{415, 200}, kBlue}});
}

TEST_F(ShapesTest, APolylineKeepsItsWidthAndCoversItsCornersOnce)
{
    struct Line : Node {
        void draw(Renderer& renderer, const Transform& world) override
        {
            const Vec2 points[] = {{100, 100}, {300, 100}, {300, 300}};
            drawPolyline(renderer, world, points, 20, kRed.withAlpha(128));
        }
    };
    scene->add(make<Line>());

    const Color half(128, 0, 0);
    // The line reaches 10 points to either side and stops flat at x 100. At (295, 105) its two
    // stretches overlap, where painting twice would give about 192 instead of 128.
    expectColors({{{200, 107}, half},
                  {{200, 93}, half},
                  {{200, 113}, kBlack},
                  {{307, 93}, half},
                  {{295, 105}, half},
                  {{95, 100}, kBlack},
                  {{200, 200}, kBlack}});
}

TEST_F(ShapesTest, SegmentsHaveRoundEndsAndStayUntilCleared)
{
    DrawNode* node = scene->add(DrawNode::create());
    node->addSegment({100, 100}, {300, 100}, 30, kGreen);
    // The last point is about 38 from the segment's end, outside the radius of 30, though a square
    // end would cover it.
    expectColors(
        {{{200, 125}, kGreen}, {{200, 75}, kGreen}, {{325, 100}, kGreen}, {{75, 100}, kGreen}, {{327, 127}, kBlack}});

    node->clear();
    expectColors({{{200, 100}, kBlack}});
}

TEST_F(ShapesTest, AGridActionMovesThePictureWithItsVertices)
{
    struct Shift : GridAction {
        Shift() : GridAction(0.1f, 10, 10) {}

        void update(float progress) override
        {
            for (int i = 0; i < 11 * 11; ++i) {
                const GridVertex original = originalVertex(i % 11, i / 11);
                setVertex(i % 11, i / 11, {original.x + 300 * progress, original.y, 0});
            }
            // A vertex that is no number must not spoil the rest of the grid.
            setVertex(2, 2, {NAN, NAN, 0});
        }
    };
    scene->add(wall(kGreen));
    scene->addAt(ColorLayer::create(kRed, {100, 100}), {100, 100})->run(make<Shift>());
    scene->addAt(ColorLayer::create(kBlue, {100, 100}), {100, 400})->run(make<Shift>());
    runFor(0.2f);

    expectColors(
        {{{150, 150}, kGreen}, {{405, 105}, kRed}, {{495, 195}, kRed}, {{450, 205}, kGreen}, {{450, 450}, kBlue}});
}

TEST_F(ShapesTest, AnOrbitTurnsANodeAndItsClippedChildrenInPerspective)
{
    Node* card = scene->addAt(ColorLayer::create(kBlue, {400, 200}), {280, 220});
    card->add(ClippingNode::create({0, 0, 200, 200}))->add(wall(kRed));

    card->run(orbit(0, 0, 60));
    runFrames();
    expectColors({{{440, 320}, kRed}, {{520, 320}, kBlue}, {{320, 320}, kBlack}, {{640, 320}, kBlack}});
    EXPECT_NE(colorAt({400, 415}) == kBlack, colorAt({560, 415}) == kBlack) << "the far side is the smaller";

    card->run(orbit(0.1f, 60, 180));
    runFor(0.2f);
    // At 180 degrees the card has its full width again but is mirrored, with blue on the left.
    expectColors({{{285, 415}, kBlue}, {{675, 415}, kRed}, {{685, 415}, kBlack}});

    card->run(orbit(0.1f, 0, 360));
    runFor(0.2f);
    // A full turn leaves the card flat, so the effect is dropped.
    EXPECT_EQ(card->effect(), nullptr);
}

} // namespace
} // namespace engine
