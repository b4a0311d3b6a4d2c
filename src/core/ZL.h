#pragma once

#include "engine/Configuration.h"

#include <string>

/// What is fixed for one build or one deployment of the game.
struct ZL {
    /// The game server's root, ending in "/".
    static const std::string& url_prefix() { return engine::configuration().gameServer; }
    /// The secret that signs requests. It belongs in no log line and no request tag.
    static const std::string& gameKey() { return engine::configuration().gameKey; }
    static constexpr bool isTest() { return false; }
    static constexpr const char* testMessage() { return ""; }
    static constexpr int getPayType() { return 0; }
};
