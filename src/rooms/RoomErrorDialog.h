#pragma once

#include "ui/CCLayerDialog.h"

inline constexpr const char* kRejoinText = "Disconnected from game. Would you like to rejoin or return to lobby?";
inline constexpr const char* kUnreachableText =
    "Unable to reach game server. Please check your connection and try again.";

/// The "ERROR!" box of the rooms, their loading scenes and their rounds: a text over a "LOBBY" button and perhaps a
/// second one. It lies on a veil, loads its own sheet, and stays until `closeOn` is called or its parent goes.
class RoomErrorDialog : public CCLayerDialog {
public:
    static constexpr int kTag = 1112;
    static constexpr int kVeilTag = 1113;

    struct Content {
        std::string text;
        std::function<void()> onLobby;
        std::function<void()> onRejoin; ///< empty for no second button
        std::string rejoinCaption = "REJOIN";
        std::string fontFile; ///< a bitmap font for the text, at half its size, in place of the system's
    };

    /// Centred in the window, wherever `parent` lies. Does nothing when `parent` already shows one.
    static void showOn(engine::Node* parent, const Content& content, int z = 101);
    static void closeOn(engine::Node* parent);

    explicit RoomErrorDialog(const Content& content);
};
