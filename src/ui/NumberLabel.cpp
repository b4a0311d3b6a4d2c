/*
 * Draws a number that runs after its target: each draw shows the current text, then takes a step
 * and sets the text for the next one.
 */
#include "ui/NumberLabel.h"

#include "core/Util.h"

using namespace engine;

NumberLabel* NumberLabel::create(const std::string& text, const std::string& fontName, float fontSize)
{
    return make<NumberLabel>(text, fontName, fontSize);
}

void NumberLabel::setNumber(std::int64_t number, bool animate)
{
    targetNumber = number;
    if (animate)
        showNumber();
    else
        shownNumber = number;
}

void NumberLabel::draw(Renderer& renderer, const Transform& world)
{
    Label::draw(renderer, world);
    countOn();
    showNumber();
}

void NumberLabel::countOn()
{
    // From 0 towards 1000 this gives 100, then 190.
    shownNumber += (targetNumber - shownNumber) / 10;
    // A difference below 10 divides to 0 and would never close, so the last step is a jump.
    if (std::abs(targetNumber - shownNumber) < 10)
        shownNumber = targetNumber;
}

void NumberLabel::showNumber()
{
    setText(moneyFormat ? "$" + Util::formatCoins(shownNumber) : Util::int2Str(shownNumber));
}
