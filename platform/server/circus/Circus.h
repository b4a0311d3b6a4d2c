#pragma once

#include "server/base/LineGame.h"
#include "server/base/Service.h"

namespace server {

/// The circus machine's server, which decides its spins and pays them from the player's wallet at once. A free-spin
/// series is stored with the player, at the bet that won it, so it outlasts both the game and the server.
class Circus : public Service {
public:
    explicit Circus(Casino& casino);

    /// For tests: where the reels stop in the next spins.
    std::deque<Board> nextBoards;

private:
    Answer spin(const Request& request);
    Answer history(const Request& request);
};

} // namespace server
