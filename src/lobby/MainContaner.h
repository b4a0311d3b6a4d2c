#pragma once

#include "ui/CCScrollLayer.h"

struct RankKing;

/// One page of the lobby, owned by its scroller. Each of these functions adds a tile whose left edge is at x and whose
/// top is y below the top of the window, and answers it; a handler gets a button tagged with the game id.
class MainContaner : public engine::Layer {
public:
    using Handler = CCScrollLayerButton::Handler;

    static MainContaner* create() { return engine::make<MainContaner>(); }

    bool init() override;

    engine::Node* createMainBtn(const std::string& image, int x, int y, int gameId, Handler handler);
    /// With the leader of the machine's tournament on it.
    engine::Node* createMainAvatarBtn(const std::string& image, int x, int y, int gameId, Handler handler,
                                      const RankKing& king);
    /// A grey tile that does nothing. The handler is that of its preview button, which it has only with a video.
    engine::Node* createMainLockBtn(const std::string& image, int x, int y, int gameId, int level, Handler handler,
                                    bool hasVideo);
    engine::Node* createMainComming(int x, int y);
};
