// Util's layout helpers, buttons and coin shower.

#include "core/Util.h"

#include "core/HotSoundUtil.h"
#include "core/Random.h"
#include "engine/Actions.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"

using namespace engine;

namespace {

// Main buttons made from a single image move up by half of what the window has beyond this height.
constexpr float kDesignHeight = 640;
constexpr Color kGrey{90, 90, 90};
constexpr float kPressedScale = 0.98f;

constexpr char kCoinPicture[] = "ui/particle/penqian.png";
constexpr float kCoinScale = 0.5f;
constexpr float kCoinStagger = 0.01f;
constexpr float kCoinRest = 0.5f;
constexpr float kCoinFlight = 0.3f;

// Tints the sprite that it is given and hands back the same one, so calls can be nested.
Sprite* grey(Sprite* sprite)
{
    sprite->setColor(kGrey);
    return sprite;
}

Sprite* pressed(Sprite* sprite)
{
    sprite->setScale(kPressedScale);
    return grey(sprite);
}

// Every createMainBtn variant ends here. The scale of `selected` must be set before the call,
// because its offset is worked out from it: at 0.98 a middle at 50 moves by 1, and at full scale
// the offset is zero.
SpriteMenuItem* buttonAt(int x, int y, Sprite* normal, Sprite* selected, Sprite* disabled, Util::ButtonHandler handler)
{
    auto* button = SpriteMenuItem::create(normal, selected, disabled, std::move(handler));
    Util::setPos(button, x, y);
    // A picture that shrinks when pressed does so towards its middle.
    selected->setPosition(selected->middle() * (1 - selected->scale()));
    return button;
}

// The limit must not be zero, as it divides the random number.
int cosmeticBelow(int limit)
{
    return static_cast<int>(randomness::cosmetic() % limit);
}

/// Four hops to one side, each shorter and lower than the last.
Action* bounceAside(Vec2 start)
{
    // Integer arithmetic throughout. A drift of 40 lands at 80, 120, 140 and 150 from the start,
    // and a height of 100 gives hops of 200, 100, 50 and 25. A negative drift bounces to the left.
    const int drift = cosmeticBelow(100) - 50;
    const int height = cosmeticBelow(120) + 10;
    const float seconds = (cosmeticBelow(200) + 400) / 1000.0f;
    const auto landing = [start](int distance) { return start + Vec2(2 * distance, 0); };

    // Each landing is counted from the start and not from the hop before, so the drifts add up.
    // The four hops take 7/3 of `seconds` together, 1.12 s for 0.48.
    return sequence(jumpTo(seconds, landing(drift), 2 * height),
                    jumpTo(seconds / 2, landing(drift + drift / 2), height),
                    jumpTo(seconds / 2, landing(drift + drift / 2 + drift / 4), 2 * height / 4),
                    jumpTo(seconds / 3, landing(drift + drift / 2 + drift / 4 + drift / 8), 2 * height / 8));
}

} // namespace

void Util::setPos(Node* node, float x, float y)
{
    // The middle is added so that x and y name the corner of a node that is placed by its centre.
    // It is read now: a node that changes its size later has to be placed again.
    node->setPosition(Vec2(x, y) + node->middle());
}

void Util::setCPos(Node* node, float x, float y)
{
    // x counts to the left of the window's centre and y upwards: with the centre at 480, an x of
    // 100 gives 380. The result is again a corner, as in setPos.
    setPos(node, windowCenter().x - x, windowCenter().y + y);
}

void Util::scaleToFullScreen(Sprite* sprite)
{
    sprite->stretchTo(windowSize());
    sprite->setPosition(windowCenter());
}

Sprite* Util::create(const std::string& name, From from)
{
    return from == From::Frame ? Sprite::fromFrame(name) : Sprite::fromFile(name);
}

void Util::resetSpriteImage(Sprite* sprite, const std::string& file)
{
    // If there is no such picture, the sprite keeps the one it has.
    if (SpriteFrame* picture = SpriteFrame::fromFile(file))
        sprite->setFrame(picture);
}

SpriteMenuItem* Util::createMainBtn(const std::string& image, int x, int y, ButtonHandler handler, From from,
                                    bool flipX)
{
    // Each state needs a sprite of its own, since pressed() and grey() change the one they get.
    const auto picture = [&] {
        Sprite* sprite = create(image, from);
        sprite->setFlippedX(flipX);
        return sprite;
    };
    // In a window 720 high the button moves up by 40. A window lower than the design moves
    // nothing, and the variants with several images do not shift at all.
    const float extraHeight = std::max(windowSize().height - kDesignHeight, 0.0f);
    return buttonAt(x, static_cast<int>(y + extraHeight / 2), picture(), pressed(picture()), grey(picture()),
                    std::move(handler));
}

SpriteMenuItem* Util::createMainBtn(const std::string& normal, const std::string& selected, int x, int y,
                                    ButtonHandler handler, From from)
{
    // The selected picture appears unchanged while pressed, and a second, greyed copy of it stands
    // for the disabled state.
    return buttonAt(x, y, create(normal, from), create(selected, from), grey(create(selected, from)),
                    std::move(handler));
}

SpriteMenuItem* Util::createMainBtn(const std::string& normal, const std::string& selected, const std::string& disabled,
                                    int x, int y, ButtonHandler handler, From from)
{
    // Only the selected picture is shrunk and greyed here. The disabled one has its own image and
    // is shown as it is.
    return buttonAt(x, y, create(normal, from), pressed(create(selected, from)), create(disabled, from),
                    std::move(handler));
}

SpriteMenuItem* Util::createMainBtnNoColored(const std::string& normal, const std::string& selected, int x, int y,
                                             ButtonHandler handler, From from)
{
    return buttonAt(x, y, create(normal, from), create(selected, from), create(selected, from), std::move(handler));
}

SpriteMenuItem* Util::cretaeMenuItem(const std::string& image, ButtonHandler handler, const std::string& disabled,
                                     From from)
{
    // The item gets no position, so placing it is left to the caller. Without a disabled image,
    // that state looks the same as the pressed one.
    return SpriteMenuItem::create(create(image, from), grey(create(image, from)),
                                  disabled.empty() ? grey(create(image, from)) : create(disabled, from),
                                  std::move(handler));
}

void Util::showCoinsAnim(Node* parent, int count, Vec2 from, Vec2 to, const std::string& image)
{
    HotSoundUtil::coinFly();
    // The coins start in the middle of the window's width; only the height comes from `from`.
    const Vec2 start(windowCenter().x, from.y);
    for (int i = 0; i < count; ++i) {
        Sprite* coin = parent->addAt(Sprite::fromFile(image.empty() ? kCoinPicture : image), start);
        if (image.empty())
            coin->setScale(kCoinScale);
        // The drop sound hangs on the last coin alone, so it is heard once however many there are.
        // That coin starts last, but as hop times are random it need not be the last to arrive.
        const bool isLast = i == count - 1;
        // Coin 10 waits 0.1 s before it hops. Each coin removes itself at the end, so the parent
        // is left with none.
        coin->run(sequence(delay(i * kCoinStagger), bounceAside(start), delay(kCoinRest),
                           isLast ? call(HotSoundUtil::dropcoin) : nullptr, moveTo(kCoinFlight, to), removeSelf()));
    }
}
