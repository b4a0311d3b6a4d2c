/*
 * Runs the small display pieces frame by frame and compares what they show with worked-out values:
 * counting labels, a circling move, tinted text, a download dialog and a grey picture. Most cases
 * sit on an edge, such as an amount beyond 32 bits, an empty range or a total of zero. The last
 * test draws real pixels and reads them back.
 */
#include "KitTest.h"

#include "core/DataCenter.h"
#include "engine/Actions.h"
#include "engine/Label.h"
#include "lobby/DownloadDialogs.h"
#include "ui/CoinHold.h"
#include "ui/ColorLabels.h"
#include "ui/GameActions.h"
#include "ui/GraySprite.h"
#include "ui/Layout.h"
#include "ui/NumberLabel.h"

using namespace engine;

namespace {

using Widgets = KitTest;

/// Too large for 32 bits, and for a float to hold exactly.
constexpr std::int64_t kFortune = 123'456'789'012;

TEST_F(Widgets, ANumberLabelCountsATenthOfTheWayEachFrame)
{
    auto* number = scene->add(NumberLabel::create("", ui::kBoldFont, 20));
    number->setNumber(1000, true);
    // Each frame adds a tenth of what is left: 0, then 100, then 100 + 90 = 190, then 190 + 81 =
    // 271. The text is read before the frame runs, so the first value is the starting one.
    for (const char* expected : {"0", "100", "190", "271"}) {
        EXPECT_EQ(number->text(), expected);
        runFrames();
    }
    runFor(1);
    EXPECT_EQ(number->text(), "1000");

    number->setNumber(kFortune, false);
    runFrames();
    EXPECT_EQ(number->text(), "123456789012");
    // The number counts hundredths, and switching the flag is enough: the next frame rewrites the
    // text without another setNumber.
    number->moneyFormat = true;
    runFrames();
    EXPECT_EQ(number->text(), "$1,234,567,890.12");
}

TEST_F(Widgets, CoinsCountToExactlyTheBalanceAndALaterCountReplacesAnEarlier)
{
    auto* holder = scene->add(make<CoinHold>());
    holder->animinCoin();
    EXPECT_EQ(holder->actionCount(), 0);

    dataCenter().setCoin(1000);
    holder->animinCoin();
    runFor(0.5f);
    EXPECT_NEAR(holder->getCoin(), 500, 20);

    dataCenter().setCoin(kFortune);
    holder->animinCoin();
    // The first count is still under way at about 500, so a single action shows that the new count
    // took its place. Two at once would both write the coins.
    EXPECT_EQ(holder->actionCount(), 1);
    runFor(1.1f);
    EXPECT_EQ(holder->getCoin(), kFortune);
}

TEST_F(Widgets, AMoneyLabelEndsOnItsAmountWithDecimalsOnlyUpToAHundred)
{
    auto* money = ui::addBitmapLabel(scene, "", "ui/font/Arial-BoldMT.fnt", {0, 0});
    // Amounts are in hundredths. 10000 still shows its decimals, while 10001 drops them and reads
    // $100; the fortune loses its 12 hundredths in the same way.
    const std::pair<std::int64_t, const char*> cases[] = {
        {10000, "$100.00"}, {10001, "$100"}, {kFortune, "$1,234,567,890"}};
    for (const auto& [amount, text] : cases) {
        money->run(CCLBMoneyTo::create(0.1f, amount));
        runFor(0.2f);
        EXPECT_EQ(money->text(), text);
    }
}

TEST_F(Widgets, MoveByCircleGoesClockwiseAndMaySpiralIn)
{
    constexpr Vec2 kCentre{300, 300};
    // Positions are relative to the centre, with y growing upwards, so a clockwise quarter takes
    // (x, y) to (y, -x): (-60, -80) becomes (-80, 60). When shrinking, a quarter of the way leaves
    // three quarters of the radius, hence 75 out of 100.
    const struct {
        Vec2 start;
        bool shrink;
        Vec2 afterAQuarter, end;
    } cases[] = {
        {{100, 0}, false, {0, -100}, {100, 0}},
        {{0, 100}, true, {75, 0}, {0, 0}},
        {{-60, -80}, false, {-80, 60}, {-60, -80}},
    };
    for (const auto& [start, shrink, afterAQuarter, end] : cases) {
        auto* node = scene->addAt(Node::create(), kCentre + start);
        // The delay keeps the node alive to be read at 1.05 s, after the circle ends at 1 s.
        // Removal is due at 1.1 s, and the check at 1.15 s also leaves the scene empty for the
        // next case.
        node->run(
            sequence(MoveByCircle::create(1, kCentre, shrink), delay(0.1f), CCRemoveAndCleanupAction::create(true)));
        runFor(0.25f);
        EXPECT_THAT(node->position(), IsNearPoint(kCentre + afterAQuarter));
        runFor(0.8f);
        EXPECT_THAT(node->position(), IsNearPoint(kCentre + end));
        runFor(0.1f);
        EXPECT_EQ(scene->childCount(), 0);
    }
}

TEST_F(Widgets, ColouredLabelsTintJustWhatTheyAreTold)
{
    auto* glyphs = ColorBMLabel::create("abcd", "ui/font/Arial-BoldMT.fnt");
    // This range runs past the four glyphs and must stop at the last one. The next is empty, so
    // glyph 1 keeps its white.
    glyphs->setSpecialColor(colors::kRed, 2, 9);
    glyphs->setSpecialColor(colors::kBlue, 1, 0);
    EXPECT_EQ(glyphs->glyphs()[1]->color(), colors::kWhite);
    EXPECT_EQ(glyphs->glyphs()[2]->color(), colors::kRed);

    auto* row = ColorTTFLabel::create(ui::kBoldFont, 20);
    row->setSpecialColor(colors::kRed, "one");
    row->setSpecialColor(colors::kBlue, "two");
    const auto pieces = row->children();
    EXPECT_EQ(dynamic_cast<Label&>(*pieces[1]).fontSize(), 30);
    EXPECT_FLOAT_EQ(pieces[1]->bounds().x, pieces[0]->bounds().right());
    EXPECT_FLOAT_EQ(row->width(), pieces[1]->bounds().right());
}

TEST_F(Widgets, DownloadProgressNamesSizesByTheirMagnitude)
{
    // A total of zero or less must not be divided by. Sizes step by 1024 and percentages round
    // down. In the last case 30000000 * 100 would overflow 32 bits, so the percentage needs wider
    // arithmetic.
    const struct {
        int received, total;
        const char *percent, *sizes;
    } cases[] = {
        {0, 0, "0 %", "0 / 0"},
        {9, -1, "0 %", "0 / 0"},
        {512, 2048, "25 %", "512 / 2.0K"},
        {1048577, 31457280, "3 %", "1.0M / 30.0M"},
        {30000000, 40000000, "75 %", "28.6M / 38.1M"},
    };
    auto* dialog = CCLayerDialog::open(scene, DownloadDialog::create());
    for (const auto& [received, total, percent, sizes] : cases) {
        dialog->setDownloadInfo(received, total);
        EXPECT_TRUE(label(percent) && label(sizes)) << received << " of " << total;
    }
}

using GreyPicture = RenderingTest;

TEST_F(GreyPicture, StaysGreyOnANewContext)
{
    writePicture("red.png", plainImage(100, 100, colors::kRed));
    scene->addAt(GraySprite::create("red.png"), windowCenter());
    render();
    EXPECT_THAT(colorAt(windowCenter()), IsNearColor(Color(76, 76, 76)));

    // The grey must survive the loss of everything the old context held. The notification has to
    // come before the next render, as it would when the game returns to the front.
    recreateContext();
    postNotification("event_come_to_foreground");
    render();
    EXPECT_THAT(colorAt(windowCenter()), IsNearColor(Color(76, 76, 76)));
}

} // namespace
