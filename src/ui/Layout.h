#pragma once

#include "engine/MenuItem.h"

#include <string>

namespace engine {
class BitmapLabel;
class Label;
class Menu;
class ProgressBar;
class Sprite;
} // namespace engine

/// One line for each thing on a screen. Every `add...` makes a node, places it, adds it to `parent` and answers it:
///
///     auto* panel = ui::addPicture(this, "ui/images/personal_bg.png", windowCenter());
///     ui::addPicture(panel, "pop_title.png", ui::corner(-5, 362));
///     winLabel_ = ui::addLabel(panel, "0.00", {28, kGold}, {346, 230});
///     auto* spin = ui::addButton(menu, "tab_btn.png", {346, 100}, {this, &Wheel::onSpin});
///     ui::addCaption(spin, "SPIN", {22});
///
/// A picture is a frame of a loaded sheet, or a file when its name has a folder.
namespace ui {

inline constexpr const char* kBoldFont = "Arial-BoldMT";
inline constexpr const char* kPlainFont = "Arial";

/// Where a node goes in its parent. A plain point is its position; see `corner` and `anchored` for the other ways.
struct Spot {
    enum class Kind { Position, Corner, Anchored };

    constexpr Spot(engine::Vec2 point) : point(point) {}
    constexpr Spot(engine::Number auto x, engine::Number auto y) : point(x, y) {}
    constexpr Spot(Kind kind, engine::Vec2 point, engine::Vec2 anchor) : kind(kind), point(point), anchor(anchor) {}

    Kind kind = Kind::Position;
    engine::Vec2 point;
    engine::Vec2 anchor;
};

/// The node's lower-left corner goes there, as with `Util::setPos`; it stays anchored at its middle.
constexpr Spot corner(engine::Number auto x, engine::Number auto y)
{
    return {Spot::Kind::Corner, {x, y}, {}};
}

/// The node gets that anchor and that position: `ui::anchored(anchors::kLeft, {60, 417})`.
constexpr Spot anchored(engine::Vec2 anchor, engine::Vec2 point)
{
    return {Spot::Kind::Anchored, point, anchor};
}

/// How a label looks: `{28}`, `{28, kGold}` or `{.size = 29, .font = ui::kPlainFont}`.
struct TextStyle {
    float size;
    engine::Color color = engine::colors::kWhite;
    const char* font = kBoldFont;
};

void place(engine::Node* node, Spot spot);

/// Scales a node down if it is wider than that: for a name or a code that may outgrow its place.
void fitWidth(engine::Node* node, float width);

/// For a node of any other kind.
template <class T>
T* add(engine::Node* parent, T* node, Spot spot, int z = 0)
{
    place(node, spot);
    return parent->add(node, z);
}

engine::Sprite* addPicture(engine::Node* parent, const std::string& picture, Spot spot, int z = 0);
/// Stretched over the whole window.
engine::Sprite* addBackdrop(engine::Node* parent, const std::string& picture, int z = 0);
/// Turns for ever, 45 degrees every 0.2 s.
engine::Sprite* addSpinner(engine::Node* parent, const std::string& picture, Spot spot, int z = 0);
/// Fills from the left.
engine::ProgressBar* addProgressBar(engine::Node* parent, const std::string& picture, Spot spot, int z = 0);

engine::Label* addLabel(engine::Node* parent, const std::string& text, TextStyle style, Spot spot, int z = 0);
/// Wrapped to the box and centred in it both ways.
engine::Label* addTextBox(engine::Node* parent, const std::string& text, TextStyle style, engine::Size box, Spot spot,
                          int z = 0);
/// A label in the middle of a button or picture, or that far from it.
engine::Label* addCaption(engine::Node* parent, const std::string& text, TextStyle style, engine::Vec2 offset = {});
engine::BitmapLabel* addBitmapLabel(engine::Node* parent, const std::string& text, const std::string& fontFile,
                                    Spot spot, int z = 0);

/// An empty menu at the parent's origin.
engine::Menu* addMenu(engine::Node* parent, int z = 0);
/// The game's usual button (`Util::createMainBtn`): grey and a little smaller while pressed, grey while disabled.
engine::SpriteMenuItem* addButton(engine::Menu* menu, const std::string& picture, Spot spot,
                                  engine::MenuItem::Handler handler);
/// Shows and enables a button, or hides and disables it.
void setAvailable(engine::MenuItem* button, bool available);

} // namespace ui
