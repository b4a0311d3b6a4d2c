#pragma once

#include "engine/Node.h"
#include "journeys/Journey.h"
#include "server/base/Players.h"

/// A journey through the dialogs behind the lobby's bars.
class SocialJourney : public Journey {
protected:
    static inline const server::PlayerId kAnn = server::Options().firstPersonId;
    static inline const server::PlayerId kBob = kAnn + 1;

    /// The number on a lobby button's badge; empty while it shows none.
    std::string badgeOn(const char* button)
    {
        const Target badge = Target("msg_tip_bg.png").in(ownerOf(button));
        return shows(badge) ? textsIn(badge).at(0) : "";
    }

    /// The button that shows this picture.
    Target ownerOf(const char* picture) { return waitFor(picture)->parent(); }

    void closeDialog() { tap("pop_close.png"); }
};
