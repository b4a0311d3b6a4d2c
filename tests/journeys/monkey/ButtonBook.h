#pragma once

#include "engine/Geometry.h"
#include "engine/Object.h"
#include "journeys/Target.h"

#include <optional>

class CCLayerDialog;
class Tour;

namespace engine {
class Node;
}

/// The monkey's book of its taps on the buttons that are on and show in front: those of the dialog that shows something
/// and is served first, or of the scene when no dialog shows. A place where such taps have reached nothing for half a
/// minute of play is a trap for a player, whatever else shows there: something that shows nothing takes the touches.
class ButtonBook {
public:
    static constexpr double kPatience = 30;

    explicit ButtonBook(Tour& tour) : tour_(tour) {}

    /// What a player takes for the front.
    Target front() const;
    /// The node of the front: the running scene, a dialog or a panel that a dialog of its own makes modal.
    engine::Node* frontNode() const;
    /// Between the press and the lift of a tap on `control` at `point`: whether the press reached a button.
    void notePress(engine::Node& control, engine::Vec2 point);
    /// Time has passed without play, or the game has started anew.
    void forget() { missedSince_.reset(); }
    /// Why the place is a trap, if it has been one for long enough.
    std::optional<std::string> trap() const;

private:
    /// The panel that an empty modal layer belongs to, when the panel shows and has buttons served before that layer.
    engine::Node* modalPanelOf(const CCLayerDialog& shield) const;

    Tour& tour_;
    engine::Weak<engine::Node> place_;  ///< the front of the first tap that missed
    std::optional<double> missedSince_; ///< since when no tap has reached a button there
    double lastMiss_ = 0;
    int misses_ = 0;
};
