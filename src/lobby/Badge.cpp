/*
 * Draws a number on a square whose side is 1.4 times the number's width, but at least 34, and
 * hides it at 0.
 */
#include "lobby/Badge.h"

#include "core/Util.h"
#include "engine/Label.h"
#include "ui/Layout.h"

bool Badge::init()
{
    NineSlice::init("msg_tip_bg.png");
    label_ = ui::addCaption(this, "", {22});
    setCount(0);
    return true;
}

void Badge::setCount(int count)
{
    setVisible(count != 0);
    label_->setText(Util::int2Str(count));
    const float side = std::max(label_->width() * 1.4f, 34.0f);
    setSize({side, side});
    label_->setPosition(middle());
}
