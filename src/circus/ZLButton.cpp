/*
 * Builds a button from one picture, passed to Button::init, and adds grey copies of it for the
 * highlighted, disabled and selected states.
 */
#include "circus/ZLButton.h"

#include "engine/NineSlice.h"

using namespace engine;

namespace {

constexpr Color kGrey{127, 127, 127};

} // namespace

bool ZLButton::init(const std::string& image, Handler onTouchDown)
{
    const std::string picture = image.starts_with('#') ? image.substr(1) : image;
    if (!Button::init(picture, {}, std::move(onTouchDown)))
        return false;

    // Each state gets a background of its own, so the grey does not touch the normal picture.
    for (const State state : {State::Highlighted, State::Disabled, State::Selected}) {
        auto* background = NineSlice::create(picture);
        background->setColor(kGrey);
        setBackground(state, background);
    }
    setTitle("", "Arial Rounded MT Bold", 30);
    setZoomsOnTouch(false);
    return true;
}
