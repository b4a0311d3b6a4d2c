#pragma once

#include "core/Singleton.h"
#include "engine/HttpClient.h"
#include "engine/Object.h"
#include "engine/Scheduler.h"

/// Asks the game server for the player's totals once the player has left a room. A room learns what its spins and
/// rounds did to the coins only from its later answers; when those are lost and the player leaves, nothing that
/// follows (the room choosers, the lobby) asks for the totals again, so the coins from before would stay on show. The
/// question goes again, less and less often, until the server answers it; its totals are then taken as any answer's
/// are, and every label that shows them is told. It lasts for as long as the game runs.
class TotalsCheck : public engine::Object, public Singleton<TotalsCheck> {
public:
    /// Asks at once; a question already on its way or waiting to go again is asked anew.
    void ask();

private:
    void send();
    void onAnswer(const engine::HttpResponse& response);

    bool asking_ = false;
    bool askAgain_ = false;
    int failures_ = 0;
    engine::Timer wait_;
};
