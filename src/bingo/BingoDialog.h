#pragma once

#include "bingo/BingoTheme.h"
#include "ui/CCLayerDialog.h"

namespace engine {
class Sprite;
}

/// The base of the bingo rooms' question, summary and store: one of the theme's pictures in the middle of a veil, with
/// a menu on it.
class BingoDialog : public CCLayerDialog {
protected:
    using Callback = std::function<void()>;

    BingoDialog(const BingoTheme& theme, const std::string& picture);

    /// Runs the call-back, if there is one, and goes.
    void finish(const Callback& callback);

    const BingoTheme& theme;
    engine::Sprite* background;
    engine::Menu* buttons; ///< in the background's coordinates
};
