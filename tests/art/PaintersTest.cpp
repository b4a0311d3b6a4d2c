/*
 * Renders small pieces of art to images and checks single pixels, ink bounds and opacity, then
 * packs many pictures into an atlas and cuts each one out again. Art is placed from the lower left
 * but pixels are stored from the top row down, so expected rows have to be flipped.
 */
#include "art/Theme.h"
#include "art/output/Atlas.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace art {
namespace {

Pixel pixelAt(const Image& image, int x, int yFromTop)
{
    return image.pixels()[yFromTop * image.width() + x];
}

TEST(Painters, PositionsCountFromTheLowerLeftAndSlicesFromTheTop)
{
    // The inner box starts 10 + 3 = 13 above the bottom and is 5 high. Its top is at 18, so the
    // ink begins 60 - 18 = 42 rows from the top.
    const Box ink = render(fill(kRed).box(2, 3, 10, 5).box(10, 10, 40, 40), 100, 60).inkBounds();
    EXPECT_THAT(ink, testing::FieldsAre(12, 42, 10, 5));

    const Art figure = column({fill(0xff0000), fill(0x00ff00), fill(0x0000ff)});
    EXPECT_EQ(pixelAt(render(figure.slice(0, 3), 8, 8), 4, 7).r, 255);
    EXPECT_EQ(pixelAt(render(figure.slice(2, 3), 8, 8), 4, 0).b, 255);
}

TEST(Painters, BackdropsAreOpaqueAndWindowsAreNot)
{
    // The loop ends at Casino, so a place added after it would go unchecked.
    for (int place = 0; place <= static_cast<int>(Place::Casino); ++place) {
        Look look = looks::kHouse;
        look.place = static_cast<Place>(place);
        const Image picture = render(backdrop(look), 285, 160);
        EXPECT_TRUE(std::ranges::all_of(picture.pixels(), [](Pixel pixel) { return pixel.a == 255; })) << place;
    }

    const ReelWindow window{20, 20, 200, 100};
    EXPECT_EQ(pixelAt(render(reelBorder(looks::kElf, window), 240, 140), 40, 70).a, 0);
    EXPECT_EQ(pixelAt(render(reelFrame(looks::kElf, window), 240, 140), 40, 70).a, 255);
    // A window is cut out of its own layer only.
    const Art layers = fill(0x0000ff) + fill(0xff0000).without(circle().fill());
    EXPECT_EQ(pixelAt(render(layers, 20, 20), 10, 10).b, 255);
}

TEST(Painters, ACaptionOfAnyLengthIsShownWholeInsideItsBox)
{
    const Box ink = render(caption(std::string(40, 'M')).inset(20, 0), 840, 100).inkBounds();
    EXPECT_NEAR(ink.x, 20, 1);
    EXPECT_NEAR(ink.width, 800, 2);
    EXPECT_LT(ink.height, 30);
}

TEST(Atlas, KeepsEveryPictureIntactWithinABorderOfItsOwnPixels)
{
    std::vector<Image> pictures;
    // The colour is the index, which lands in the blue channel. The sizes vary as well: picture 3
    // is 12 wide and 4 high.
    for (int i = 0; i < 40; ++i)
        pictures.push_back(render(fill(i), 1 + i * 37 % 50, 1 + i * 11 % 30));
    const Atlas atlas = packAtlas(pictures);

    for (int i = 0; i < 40; ++i) {
        const auto [x, y] = atlas.corners[i];
        // Cuts out 2 pixels more on each side, which must repeat the picture's colour.
        const Image piece =
            atlas.texture.cropped({x - 2.0, y - 2.0, pictures[i].width() + 4.0, pictures[i].height() + 4.0});
        EXPECT_TRUE(std::ranges::all_of(piece.pixels(), [&](Pixel pixel) { return pixel.b == i && pixel.a == 255; }))
            << i;
    }
}

} // namespace
} // namespace art
