// Numbers that share one texture.

#include "bingo/NumberSheet.h"
#include "engine/EngineTest.h"
#include "engine/Label.h"
#include "engine/Renderer.h"

namespace engine {
namespace {

using NumberSheetTest = RenderingTest;

/// Thirty numbers in a grid, off the pixel grid, some of them tinted, faded or hidden.
template <class AddNumber>
void layOut(AddNumber addNumber)
{
    // The callback creates the node, so labels and sheet get the same places, tints and fading.
    for (int number = 1; number <= 30; ++number) {
        // Six numbers go down each column. Number 8 gives div(7, 6), column 1 and row 1, and lands
        // at (250.3, 465.6).
        const auto [column, row] = std::div(number - 1, 6);
        Node* node = addNumber(number, Vec2(100 + 150.3f * column, 560.6f - 95 * row));
        if (number % 7 == 0)
            node->setColor(colors::kGreen);
        node->setVisible(number != 10);
        if (number == 12)
            node->setOpacity(128);
    }
}

TEST_F(NumberSheetTest, LooksLikeItsLabelsInOneDrawCallAtEveryResolution)
{
    constexpr ui::TextStyle style{60, colors::kWhite, ui::kPlainFont};
    render();
    // Whatever the scene draws by itself is counted first and taken off later.
    const int emptyFrame = Renderer::get().statistics().drawCalls;

    Node* labels = scene->add(Node::create());
    layOut([&](int number, Vec2 at) { return ui::addLabel(labels, std::to_string(number), style, at); });
    NumberSheet* sheet = scene->add(NumberSheet::create(style));
    layOut([&](int number, Vec2 at) { return sheet->addNumber(number, at); });
    // Shows one of the two nodes alone and returns a copy of the pixels, which stays valid for
    // comparing after later frames.
    const auto frameOf = [&](Node* shown) {
        labels->setVisible(shown == labels);
        sheet->setVisible(shown == sheet);
        render();
        return screen.pixels;
    };

    const auto asLabels = frameOf(labels);
    // Each visible label costs a draw call, and number 10 is hidden, which leaves 29.
    EXPECT_EQ(Renderer::get().statistics().drawCalls, emptyFrame + 29);
    EXPECT_TRUE(frameOf(sheet) == asLabels);
    EXPECT_EQ(Renderer::get().statistics().drawCalls, emptyFrame + 1);

    recreateContext();
    EXPECT_TRUE(frameOf(sheet) == asLabels) << "painted again for a new context";

    Director::get().setSurfaceSize({360, 300});
    const auto coarser = frameOf(labels);
    // Proves that the new size changed the picture; otherwise the next comparison would say
    // nothing about repainting.
    EXPECT_FALSE(coarser == asLabels);
    EXPECT_TRUE(frameOf(sheet) == coarser) << "painted again for a coarser screen";
}

} // namespace
} // namespace engine
