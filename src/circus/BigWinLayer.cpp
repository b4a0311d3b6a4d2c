/*
 * Runs the show of a big win as a chain of timed stages. Showing puts the layer into the running
 * scene, slides the side lights in and starts the updates; each update launches a coin, shows the
 * counter and moves it on by a fixed step. The counter picks the tier, and the tier the banner,
 * until the last amount is reached. Then the updates end, the final amount holds for a while, and
 * the layer clears its parts away and removes itself.
 */
#include "circus/BigWinLayer.h"

#include "circus/ChangeImageAnim.h"
#include "core/Util.h"
#include "engine/Actions.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/ParticleSystem.h"
#include "slots/Assets.h"
#include "slots/Effects.h"
#include "ui/Layout.h"

using namespace engine;
using namespace tollvane::slots;

namespace {

// Indexed by tier, so the order must be that of the amounts, of which there may be at most three.
constexpr const char* kBanners[] = {"ui/images/big_win.png", "ui/images/super_win.png", "ui/images/mega_win.png"};
constexpr Vec2 kBannerSpot{480, 580};
constexpr Vec2 kAmountSpot{480, 450};
constexpr float kSidesAway = -200;
/// The count would take its whole duration at this rate; at the real one it is over in half the time.
constexpr double kCountedFramesPerSecond = 30;
constexpr float kHoldTime = 3;
constexpr float kSlideTime = 1;
constexpr int kCoinZ = 5;

int randomBelow(int limit)
{
    return static_cast<int>(Util::randNum() % limit);
}

} // namespace

bool BigWinLayer::init()
{
    // The sheets come first, since the sides and the coins take their pictures by frame name.
    loadMachineSheet("ui/images/big_win_side");
    loadMachineSheet("ui/images/coin_anim");

    add(ColorLayer::create(colors::kBlack.withAlpha(127)));
    Node* stage = add(createCentredLayer());
    banner = ui::addPicture(stage, kBanners[0], kBannerSpot);
    coinBackground = ui::addPicture(stage, "ui/images/big_win_coin_bg.png", kAmountSpot);
    amountLabel = ui::addLabel(stage, "--", {50}, kAmountSpot);

    leftSide = addSide(kSidesAway);
    rightSide = addSide(width() - kSidesAway);
    // The right side is the left one mirrored; flipped about its middle, it keeps its place.
    rightSide->setScaleX(-1);
    return true;
}

Node* BigWinLayer::addSide(float x)
{
    auto* lights = Sprite::fromFrame("big_win_side_light.png");
    // Hung by the middle of its top edge, which is why slideSides takes the distance of a side's
    // middle from the screen's edge.
    Node* side = ui::add(this, Node::create(lights->size()), ui::anchored(anchors::kTop, {x, height()}));
    side->addAt(lights, side->middle());
    lights->run(forever(animate(frames({"big_win_side_light.png", "big_win_side_dark.png"}), 0.1f)));
    ui::addPicture(side, "big_win_side_content.png", {32, side->height() / 2});

    Sprite* glint = ui::addPicture(side, "big_win_dark.png", {36, 0});
    glint->setBlend(Blend::Additive);
    glint->run(forever(sequence(moveTo(1, {36, side->height()}), moveTo(1, {36, 0}))));
    return side;
}

void BigWinLayer::showBigWin(std::vector<std::int64_t> amounts, float duration)
{
    if (parent())
        return;
    Director::get().runningScene()->add(this);
    Util::playEffect("sound/bigwinvoice");
    Util::playEffect("sound/big_win_sound");

    auto* confetti = addAt(ParticleSystem::create("ui/images/bigwin_particle.plist", "ui/images/bigwin_particle.png"),
                           {width() / 2, height()});
    confetti->setLife(3);
    confetti->setDuration(duration);

    tiers = std::move(amounts);
    // Half the width brings the outer edge flush with the screen: a side 120 wide stops with its
    // middle at 60 and covers 0 to 120.
    slideSides(leftSide->width() / 2);
    // Per frame, not per second: a last amount of 9000 and a duration of 5 give 9000 / 30 / 5 =
    // 60, so 150 frames reach the end.
    step = tiers.empty() ? 0 : static_cast<double>(tiers.back()) / kCountedFramesPerSecond / duration;
    startUpdates();
}

void BigWinLayer::slideSides(float inset)
{
    leftSide->run(moveTo(kSlideTime, {inset, height()}));
    rightSide->run(moveTo(kSlideTime, {width() - inset, height()}));
}

void BigWinLayer::update(float)
{
    launchCoin();
    showAmount(static_cast<std::int64_t>(counter));
    counter += step;
    if (tiers.empty())
        return;

    // The first tier that ends above the counter is the current one. With ends 1000, 5000 and
    // 20000, a counter of 999 is in tier 0, and one of exactly 1000 in tier 1.
    const auto current =
        std::ranges::find_if(tiers, [this](std::int64_t end) { return counter < static_cast<double>(end); });
    // The second test ends the count at the last amount even if an earlier one is larger.
    if (current == tiers.end() || counter >= static_cast<double>(tiers.back()))
        stop();
    else
        changeBanner(static_cast<int>(current - tiers.begin()));
}

void BigWinLayer::launchCoin()
{
    const bool fromRight = randomBelow(2) == 0;
    Sprite* coin = addAt(createLoop("coin_anim_%d.png", 0, 19, (randomBelow(10) + 1) * 0.01f),
                         {fromRight ? width() + 100 : -100, 0}, kCoinZ);
    coin->setScale(0.8f);
    coin->setRotation(randomBelow(360));

    // Coins are launched one a frame, so a random wait of up to 0.9 seconds keeps them from flying
    // in a row.
    const float wait = randomBelow(10) / 10.0f;
    const float distance = width() - 400 + randomBelow(800);
    // The jump ends 100 below the bottom edge, so the coin is out of sight when it is removed;
    // without the removal, coins would pile up with every frame.
    coin->run(sequence(delay(wait), jumpBy(1, {fromRight ? -distance : distance, -100}, 300 + randomBelow(200)),
                       removeSelf()));
}

void BigWinLayer::showAmount(std::int64_t amount)
{
    amountLabel->setText("$ " + Util::formatCoins(amount));
}

void BigWinLayer::changeBanner(int newTier)
{
    // Called with every update, so without this return the banner would start its move afresh each
    // frame. The tier starts at 0, whose picture the banner already has.
    if (std::exchange(tier, newTier) == newTier)
        return;
    // A swap still under way is dropped, and the new one starts from wherever the banner is.
    banner->stopAllActions();
    banner->run(sequence(moveTo(0.2f, {kBannerSpot.x, height() + 100}), ChangeImageAnim::create(kBanners[tier]),
                         moveTo(0.2f, kBannerSpot)));
}

void BigWinLayer::stop()
{
    // The counter seldom lands on the last amount: with 1000 and a step of 300, 900 is shown and
    // then 1200 is reached, so the exact sum is set here.
    showAmount(tiers.back());
    stopUpdates();
    after(kHoldTime, &BigWinLayer::stopAnim);
}

void BigWinLayer::stopAnim()
{
    slideSides(kSidesAway);
    for (Node* part : std::initializer_list<Node*>{banner, amountLabel, coinBackground})
        part->run(fadeOut(kSlideTime));
    // The wait equals the slide and the fades, which all end together before the layer goes.
    run(sequence(delay(kSlideTime), removeSelf()));
}
