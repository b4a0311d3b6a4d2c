/*
 * Checks how text is measured, laid out, drawn and reported when glyphs or fonts are missing.
 * Labels with system fonts are rendered on a real surface and judged by the box round their
 * visible pixels, as exact glyph shapes depend on the font. Bitmap labels need no surface: they
 * use a tiny font written by the fixture, whose metrics allow exact positions.
 */
#include "EngineTest.h"

#include "engine/BitmapLabel.h"
#include "engine/Label.h"
#include "engine/Sprite.h"

namespace engine {
namespace {

using testing::ElementsAre;

class LabelTest : public RenderingTest {
protected:
    /// The box round all that is not black, in window coordinates.
    Rect inkOnScreen()
    {
        render();
        Vec2 low(960, 640), high;
        // One sample for each pixel: a pixel covers two points at half size, and odd coordinates
        // hit its middle.
        for (int y = 1; y < 640; y += 2) {
            for (int x = 1; x < 960; x += 2) {
                if (colorAt({x, y}).r > 60) {
                    low = {std::min<float>(low.x, x), std::min<float>(low.y, y)};
                    high = {std::max<float>(high.x, x), std::max<float>(high.y, y)};
                }
            }
        }
        // With no ink `low` stays at (960, 640), so the size comes out negative and the box counts
        // as empty.
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }
};

TEST_F(LabelTest, PaintsUprightInItsColorAlsoInANewContext)
{
    Label* label = scene->addAt(Label::create("L", "Arial-BoldMT", 300, colors::kRed), {480, 320});
    const Rect ink = inkOnScreen();
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_EQ(ink.intersection(label->worldBounds()), ink);

    recreateContext();
    EXPECT_EQ(inkOnScreen(), ink);
    // An upright L has ink at its lower right and none at its upper right, so these two samples
    // would catch a picture that is upside down.
    EXPECT_THAT(colorAt({ink.right() - 10, ink.y + 10}), IsNearColor(colors::kRed));
    EXPECT_THAT(colorAt({ink.right() - 10, ink.top() - 10}), IsNearColor(colors::kBlack));

    label->setText("");
    EXPECT_TRUE(inkOnScreen().isEmpty());
}

TEST_F(LabelTest, AlignsInItsBoxAndStaysInsideIt)
{
    const Rect box(280, 220, 400, 200);
    Label* label = scene->addAt(Label::createBoxed("Hi", "Arial", 40, box.size(), Align::Left), box.center());
    EXPECT_NEAR(inkOnScreen().x, box.x, 8);
    EXPECT_NEAR(inkOnScreen().top(), box.top(), 14);

    label->setAlignment(Align::Right);
    label->setVerticalAlignment(VerticalAlign::Bottom);
    EXPECT_NEAR(inkOnScreen().right(), box.right(), 8);
    EXPECT_NEAR(inkOnScreen().y, box.y, 14);

    label->setAlignment(Align::Center);
    label->setVerticalAlignment(VerticalAlign::Center);
    EXPECT_LT(inkOnScreen().center().distanceTo(box.center()), 6);

    // Far more lines than a height of 200 can hold: they must fill most of the box and yet not run
    // out of it.
    label->setText(std::string(300, 'W'));
    const Rect ink = inkOnScreen();
    EXPECT_GT(ink.height, 150);
    EXPECT_EQ(ink.intersection(box), ink);
}

TEST_F(LabelTest, MeasuresAnyTextInAnyFont)
{
    const auto sizeOf = [](const char* text, const char* font) { return Label::create(text, font, 30)->size(); };
    const Size plain = sizeOf("Jackpot time", "Arial");

    EXPECT_EQ(sizeOf("Jackpot time", "No such font"), plain);
    EXPECT_GT(sizeOf("Jackpot time", "Arial-BoldMT").width, plain.width);
    EXPECT_NEAR(sizeOf("Jackpot\ntime", "Arial").height, 2 * plain.height, 2);
    // A height of 0 lets the label grow with its text, here to the two lines that a width of 120
    // forces.
    EXPECT_NEAR(Label::createBoxed("Jackpot time", "Arial", 30, {120, 0})->height(), 2 * plain.height, 2);
    // The byte 0xff never occurs in valid UTF-8; it has to take up room rather than vanish or
    // spoil the text.
    EXPECT_GT(sizeOf("Jackpot time\xff", "Arial").width, plain.width);
}

TEST_F(LabelTest, ReportsACharacterThatNoFontHas)
{
    Label::create("Grüße, 10€ 🎰\tnext\r\nα й ★ ♥ ✔ ←", "Arial", 30);
    Label::create("soft\u00ADhyphen, zero\u200Bwidth, \u2764\uFE0F 👨\u200D👩\u200D👧", "Arial", 30);
    // U+F0001 is a private use character. It is the one report expected; the emoji, joiners and
    // invisible characters above must cause none.
    Label::create("a\U000F0001b", "Arial", 30);
    EXPECT_THAT(missing, testing::ElementsAre(R"(missing glyph "U+F0001 of Arial")"));
}

class BitmapLabelTest : public EngineTest {
protected:
    void SetUp() override
    {
        EngineTest::SetUp();
        // The picture goes first, because writing it creates the folder `font`.
        writePicture("font/tiny.png", plainImage(32, 32, colors::kWhite));
        writeFile("font/tiny.fnt", R"(<font texture="tiny.png" lineHeight="20">
            <glyph code="32" advance="4"/>
            <glyph code="65" x="0" y="0" width="12" height="14" left="-1" top="2" advance="10"/>
            <glyph code="65281" x="16" y="0" width="4" height="16" left="1" top="0" advance="6"/></font>)");
    }
};

TEST_F(BitmapLabelTest, PlacesAGlyphForEachCharacterButALineBreak)
{
    BitmapLabel* label = BitmapLabel::create("A A\n！", "font/tiny.fnt", Align::Center);

    // The first line is 10 + 4 + 10 = 24 wide, and two lines of 20 make 40. The space counts as a
    // glyph, the line break does not.
    EXPECT_EQ(label->size(), Size(24, 40));
    ASSERT_EQ(label->glyphs().size(), 4u);
    // The second A starts at 10 + 4 = 14, and `left` moves it to 13. Its top is at 40 - 2 = 38,
    // and 38 - 14 = 24.
    EXPECT_EQ(label->glyphs()[2]->bounds(), Rect(13, 24, 12, 14));
    // Centred, the line of width 6 starts at (24 - 6) / 2 = 9, and `left` makes it 10. From the
    // line's top at 20, a height of 16 leads down to 4.
    EXPECT_EQ(label->glyphs()[3]->bounds(), Rect(10, 4, 4, 16));
    EXPECT_THAT(missing, testing::IsEmpty());
}

TEST_F(BitmapLabelTest, TintAndOpacityReachOldAndNewGlyphs)
{
    BitmapLabel* label = BitmapLabel::create("A", "font/tiny.fnt");
    Node* ornament = label->add(Node::create());
    label->setColor(colors::kRed);
    label->setOpacity(100);
    label->setText("AAA");
    label->setText("AA");

    // Two glyphs and the ornament: the surplus glyph is taken away, and a child that is no glyph
    // keeps its own look.
    EXPECT_EQ(label->childCount(), 3);
    EXPECT_EQ(ornament->opacity(), 255);
    for (Sprite* glyph : label->glyphs())
        EXPECT_EQ(glyph->color().withAlpha(glyph->opacity()), colors::kRed.withAlpha(100));

    label->glyphs()[0]->setColor(colors::kBlue);
    label->setText("AA");
    EXPECT_EQ(label->glyphs()[0]->color(), colors::kBlue) << "the same text is not laid out again";
}

TEST_F(BitmapLabelTest, ReportsWhatIsMissingAndCarriesOn)
{
    // B is not in the font but still gets an entry, so the glyphs after a missing one keep their
    // index.
    EXPECT_EQ(BitmapLabel::create("AB", "font/tiny.fnt")->glyphs().size(), 2u);
    EXPECT_EQ(BitmapLabel::create("AB", "font/absent.fnt")->text(), "AB");
    EXPECT_THAT(missing,
                ElementsAre(R"(missing glyph "U+0042 of font/tiny.fnt")", R"(missing font "font/absent.fnt")"));
}

} // namespace
} // namespace engine
