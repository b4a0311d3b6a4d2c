#pragma once

#include "engine/Director.h"

/// The game's side of the app's life. At launch it fits the design area to the screen and starts the scripts, which
/// lead from screen to screen from then on. The director owns it.
class GameApplication : public engine::Application {
public:
    bool onLaunched() override;
    /// Ends the game if a machine, a room or a loading scene is running. The player record is not saved.
    void onBackground() override;
    void onForeground() override;
};
