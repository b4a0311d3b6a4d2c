/*
 * Small builders that put buttons, a veil, boxes and a loading plate into a parent the caller
 * passes in, and return the new node for further changes. Pictures named with a theme come from
 * that theme's files.
 */
#include "bingo/BingoWidgets.h"

#include "engine/Actions.h"
#include "engine/Menu.h"

using namespace engine;

namespace bingo {

SpriteMenuItem* addButton(Menu* menu, const std::string& picture, Vec2 position, MenuItem::Handler handler)
{
    return menu->addAt(SpriteMenuItem::create(picture, kDimmed, std::move(handler)), position);
}

MenuItem* addDialogButton(Menu* menu, const BingoTheme& theme, const std::string& text, Vec2 position,
                          MenuItem::Handler handler)
{
    auto* button = addButton(menu, theme.file("*_bingo_dialog_btn.png"), position, std::move(handler));
    ui::addCaption(button, text, {30});
    return button;
}

Node* addVeil(Node* parent)
{
    // An alpha of 127 out of 255 lets about half of what lies behind show through.
    return parent->add(ColorLayer::create(colors::kBlack.withAlpha(127)));
}

Node* addBox(Node* parent, Size size, Vec2 centre, int z)
{
    return ui::add(parent, Node::create(size), ui::anchored(anchors::kCenter, centre), z);
}

LoadingPanel::LoadingPanel(const BingoTheme& theme)
{
    setPicture(theme.file("*_bingo_loading_bg.png"));
    circle_ = ui::addPicture(this, theme.file("*_bingo_loading_circle.png"), {40, 40});
    ui::addLabel(this, "Loading...", plain(24), {150, 40});
    setVisible(false);
}

void LoadingPanel::start(float secondsPerStep)
{
    setVisible(true);
    // A full turn takes 36 steps, so 0.1 seconds a step makes one turn in 3.6 seconds.
    circle_->run(forever(rotateBy(secondsPerStep, 10)));
}

void LoadingPanel::stop()
{
    setVisible(false);
    // The turning has no end of its own, so hiding the plate is not enough.
    circle_->stopAllActions();
}

} // namespace bingo
