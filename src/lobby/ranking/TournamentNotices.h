#pragma once

#include "lobby/ranking/LastResultCheck.h"
#include "lobby/ranking/TournamentTicker.h"

/// A tournament machine's ticker. The machine's scene owns it.
class NotificationView : public TournamentTicker {
public:
    static NotificationView* create(int gameId) { return engine::make<NotificationView>(gameId); }

    using Node::init;
    virtual bool init(int gameId);
};

/// A tournament machine's check for the last result. The machine's scene owns it.
class LastTournamentView : public LastResultCheck {
public:
    static LastTournamentView* create(int gameId) { return engine::make<LastTournamentView>(gameId); }

    using Node::init;
    virtual bool init(int gameId);
};
