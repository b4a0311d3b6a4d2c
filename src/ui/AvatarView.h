#pragma once

#include "engine/Notifications.h"
#include "engine/Sprite.h"

/// A player's picture at a fixed size. It shows the default one until the real one is in the avatar cache, and asks for
/// the download itself.
class AvatarView : public engine::Sprite {
public:
    static AvatarView* create(const std::string& avatarId, float width, float height);

    using Node::init;
    /// May be called again, to show another player in a reused row.
    virtual bool init(const std::string& id, float width, float height);

private:
    virtual std::string defaultPicture() const { return "ui/images/default_avatar.png"; }
    void onAvatarUpdate(engine::Object* id);

    std::string avatarId;
    engine::Size shownSize_;
    engine::NotificationObserver observer_;
};
