/*
 * Shows the default picture first, then asks for the real one, and asks again when a notification
 * names its player.
 */
#include "ui/AvatarView.h"

#include "core/CasinoApi.h"
#include "engine/Values.h"

using namespace engine;

AvatarView* AvatarView::create(const std::string& avatarId, float width, float height)
{
    return make<AvatarView>(avatarId, width, height);
}

bool AvatarView::init(const std::string& id, float width, float height)
{
    setPicture(defaultPicture());
    avatarId = id;
    shownSize_ = {width, height};
    observer_.observe("AVATAR_UPDATE", this, &AvatarView::onAvatarUpdate);
    stretchTo(shownSize_);
    CasinoApi::showAvatar(avatarId, this, true);
    return true;
}

void AvatarView::onAvatarUpdate(Object* id)
{
    const auto* text = dynamic_cast<StringObject*>(id);
    // Ignores a payload that is no string or names another player.
    if (!text || text->value() != avatarId)
        return;
    CasinoApi::showAvatar(avatarId, this, false);
    // The picture may have changed, so the fixed size is applied again.
    stretchTo(shownSize_);
}
