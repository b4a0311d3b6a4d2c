#pragma once

#include "engine/Layer.h"

// Rooms are laid out in an area of 960 x 640 points that lies in the middle of the window.

inline constexpr engine::Size kRoomArea{960, 640};
inline constexpr const char* kSocialSheet = "ui/images/vlm_social.plist";

/// How much of the window lies to each side of that area.
float sideMargin();

/// A new scene that shows `layer` in that area.
engine::Scene* centredScene(engine::Node* layer);

/// A black veil over the whole window, for a parent that lies in that area.
engine::ColorLayer* createVeil(int opacity);

/// Grows a dialog from nothing, a little beyond its size and back.
void popUp(engine::Node* dialog);

/// Breaks a message or a chat line about every forty characters.
std::string wrapRoomText(const std::string& text);

/// How full the level bar is; 0 when the server has named no limit.
float levelProgress(std::int64_t experience, std::int64_t limit);
