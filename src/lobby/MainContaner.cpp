/*
 * Builds the tiles of one lobby page. The locked, "coming soon" and tournament leader tiles all
 * start from the plain button tile and differ in the picture, tag, handler and extras they give
 * it.
 */
#include "lobby/MainContaner.h"

#include "engine/Actions.h"
#include "engine/Label.h"
#include "lobby/GetRankKingAPI.h"
#include "ui/AvatarView.h"
#include "ui/Layout.h"

using namespace engine;
using ui::corner;

bool MainContaner::init()
{
    setSize({960, 640});
    return true;
}

Node* MainContaner::createMainBtn(const std::string& image, int x, int y, int gameId, Handler handler)
{
    auto* tile = CCScrollLayerButton::buttonWithFile("ui/images/item_" + image + ".png", std::move(handler));
    tile->setTag(gameId);
    // The y passed in counts down from the top of the window, while the node is placed by its
    // bottom edge. In a window 640 high, y 130 and a tile 300 high give a bottom edge of 210.
    return ui::add(this, tile, corner(x, windowSize().height - y - tile->height()));
}

Node* MainContaner::createMainAvatarBtn(const std::string& image, int x, int y, int gameId, Handler handler,
                                        const RankKing& king)
{
    Node* tile = createMainBtn(image, x, y, gameId, std::move(handler));
    auto* pan = ui::addPicture(tile, "rank_king_pan.png", corner(48, 70));
    ui::addPicture(pan, "rank_king_star.png", {90, 90});
    pan->addAt(AvatarView::create(king.avatarId, 40, 40), {30, 26});
    ui::fitWidth(ui::addLabel(pan, king.playerName, {18}, {114, 26}), 88);
    ui::addPicture(tile, "rank_king_normal.png", corner(36, 100));
    ui::addPicture(tile, "rank_king_highlight.png", corner(36, 100))->run(forever(blink(0.5f, 1)));
    return tile;
}

Node* MainContaner::createMainLockBtn(const std::string& image, int x, int y, int gameId, int level, Handler handler,
                                      bool hasVideo)
{
    // The tile itself gets no handler and no game id, so a tap on it starts nothing.
    Node* tile = createMainBtn(image + "_gray", x, y, kNoTag, nullptr);
    auto* lock = ui::addPicture(tile, "lock.png", corner(40, 71));
    ui::addLabel(lock, "Level " + std::to_string(level), {27}, {112, 30});
    if (hasVideo)
        addAt(CCScrollLayerButton::buttonWithFrameName("preview.png", std::move(handler)), tile->position(), 0, gameId);
    return tile;
}

Node* MainContaner::createMainComming(int x, int y)
{
    return createMainBtn("coming", x, y, kNoTag, nullptr);
}
