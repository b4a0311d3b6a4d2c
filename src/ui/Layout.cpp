/*
 * Builds the nodes of a screen, one call for each. The helpers that take a spot make a node and
 * hand it to the `add` template, which places it before it joins its parent, so a caller gets back
 * a node that is ready to use. All placing goes through `place`, which alone knows the kinds of
 * spot. Nothing is kept between calls.
 */
#include "ui/Layout.h"

#include "core/Util.h"
#include "engine/Actions.h"
#include "engine/BitmapLabel.h"
#include "engine/Label.h"
#include "engine/Menu.h"
#include "engine/ProgressBar.h"
#include "engine/Sprite.h"

using namespace engine;

namespace ui {

void place(Node* node, Spot spot)
{
    if (spot.kind == Spot::Kind::Anchored)
        node->setAnchor(spot.anchor);
    // A position refers to the anchor, so a corner is moved by the node's middle: a 100 by 40 node
    // at corner (-5, 362) is positioned at (45, 382). The anchor itself is left alone and has to
    // be the middle for this to hold.
    node->setPosition(spot.kind == Spot::Kind::Corner ? spot.point + node->middle() : spot.point);
}

void fitWidth(Node* node, float width)
{
    // A node 300 wide gets 2/3 for a width of 200. One that fits gets 1, which also undoes an
    // earlier scale.
    node->setScale(node->width() > width ? width / node->width() : 1);
}

Sprite* addPicture(Node* parent, const std::string& picture, Spot spot, int z)
{
    return add(parent, Sprite::create(picture), spot, z);
}

Sprite* addBackdrop(Node* parent, const std::string& picture, int z)
{
    auto* backdrop = parent->add(Sprite::create(picture), z);
    Util::scaleToFullScreen(backdrop);
    return backdrop;
}

Sprite* addSpinner(Node* parent, const std::string& picture, Spot spot, int z)
{
    auto* spinner = addPicture(parent, picture, spot, z);
    spinner->run(forever(rotateBy(0.2f, 45)));
    return spinner;
}

ProgressBar* addProgressBar(Node* parent, const std::string& picture, Spot spot, int z)
{
    return add(parent, ProgressBar::create(picture), spot, z);
}

Label* addLabel(Node* parent, const std::string& text, TextStyle style, Spot spot, int z)
{
    return add(parent, Label::create(text, style.font, style.size, style.color), spot, z);
}

Label* addTextBox(Node* parent, const std::string& text, TextStyle style, Size box, Spot spot, int z)
{
    auto* label = Label::createBoxed(text, style.font, style.size, box, Align::Center, VerticalAlign::Center);
    label->setColor(style.color);
    return add(parent, label, spot, z);
}

Label* addCaption(Node* parent, const std::string& text, TextStyle style, Vec2 offset)
{
    return addLabel(parent, text, style, parent->middle() + offset);
}

BitmapLabel* addBitmapLabel(Node* parent, const std::string& text, const std::string& fontFile, Spot spot, int z)
{
    return add(parent, BitmapLabel::create(text, fontFile), spot, z);
}

Menu* addMenu(Node* parent, int z)
{
    return parent->add(Menu::create(), z);
}

SpriteMenuItem* addButton(Menu* menu, const std::string& picture, Spot spot, MenuItem::Handler handler)
{
    // "tab_btn.png" has no slash and is looked up as a frame; "ui/images/a.png" is read as a file.
    const From from = picture.find('/') == std::string::npos ? From::Frame : From::File;
    return add(menu, Util::createMainBtn(picture, 0, 0, std::move(handler), from), spot);
}

void setAvailable(MenuItem* button, bool available)
{
    button->setVisible(available);
    button->setEnabled(available);
}

} // namespace ui
