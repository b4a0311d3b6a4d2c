#pragma once

#include "ui/CCLayerDialog.h"

namespace engine {
class BitmapLabel;
class Sprite;
} // namespace engine

namespace tollvane::slots {

/// Where something lies on a dialog's panel. Use the builders below.
struct Placement {
    enum class Kind { kCentre, kCorner, kFromMiddleLine, kFromCentre };

    Kind kind = Kind::kCentre;
    engine::Vec2 point;
};

/// Its centre is at this point of the panel.
constexpr Placement at(float x, float y)
{
    return {Placement::Kind::kCentre, {x, y}};
}

/// Its lower left corner is at this point.
constexpr Placement cornerAt(float x, float y)
{
    return {Placement::Kind::kCorner, {x, y}};
}

/// It is centred at this height, `shift` to the right of the panel's middle.
constexpr Placement midway(float y, float shift = 0)
{
    return {Placement::Kind::kFromMiddleLine, {shift, y}};
}

/// It is centred this far above the centre of the panel.
constexpr Placement aboveCentre(float y)
{
    return {Placement::Kind::kFromCentre, {0, y}};
}

/// What a `FreeSpinDialog` looks like: a panel, the pictures of its words, and one number.
struct DialogLayout {
    struct Caption {
        std::string picture;
        Placement place;
    };

    std::string panel;
    std::vector<Caption> captions;
    Placement number;
    float numberScale = 1;
    std::string font = "ui/font/show_money.fnt"; ///< empty for a dialog without a number
};

/// The panel in front of a turning shine that announces free spins or a bonus, or sums up what they won. The first
/// machines let it pop up and the later ones slide it in from above. The machine keeps it for the next time.
class FreeSpinDialog : public CCLayerDialog {
public:
    using Callback = std::function<void()>;

    static FreeSpinDialog* create(const DialogLayout& layout) { return engine::make<FreeSpinDialog>(layout); }

    using CCLayerDialog::init;
    bool init(const DialogLayout& layout);

    /// Where the machines place the panels of their dialogs.
    static engine::Vec2 panelCentre();

    void setNumber(const std::string& text);
    engine::Sprite* panel() const { return panel_; }

    /// Calls `handler` for the next tap on the panel, and for no later one.
    void onNextTap(Callback handler) { tapHandler_ = std::move(handler); }

    /// Springs up from nothing and stays.
    void popUp();
    /// Springs up, stays so long, shrinks away, and then calls `closed`.
    void popUp(float stay, Callback closed);

    /// Slides down into its place and stays; `due` is called `stay` seconds after it has arrived.
    void slideIn(float stay = 0, Callback due = nullptr);
    /// Slides up and is dismissed, and then calls `gone`.
    void slideOut(Callback gone = nullptr);

private:
    void addToPanel(engine::Node* node, const Placement& place);
    void onPanelTapped();

    engine::Sprite* panel_ = nullptr;
    engine::BitmapLabel* number_ = nullptr;
    Callback tapHandler_;
};

} // namespace tollvane::slots
