/*
 * Runs the machine lobby from the first requests to the start of a game. Opening the scene sends
 * two requests, one for the tournament leaders and one for the game list, and their answers may
 * come in either order; the pages are built by whichever comes last. The list has to succeed,
 * while the leaders only have to be finished with, since a page can do without them. Taps find
 * their game by the tag of the button, and a machine whose pack is missing goes through a confirm
 * dialog and then a download dialog, which holds the game id until the pack has arrived.
 */
#include "lobby/MainScene.h"

#include "core/DataCenter.h"
#include "core/Games.h"
#include "core/HotSoundUtil.h"
#include "core/Util.h"
#include "engine/Actions.h"
#include "engine/Menu.h"
#include "lobby/MainContaner.h"
#include "ui/Layout.h"
#include "ui/ZLWaitingDialog.h"

using namespace engine;

namespace {

constexpr int kColumns = 3;
constexpr int kTileTop = 130;
constexpr int kShippedGameId = 1; // the one machine without a pack

const GameInfo* findGame(int gameId)
{
    const auto& games = dataCenter().games;
    const auto game = games.find(gameId);
    return game != games.end() ? &game->second : nullptr;
}

/// The list ends at the first id that the server left out.
std::vector<const GameInfo*> listedMachines()
{
    std::vector<const GameInfo*> machines;
    // Ids are tried from 1 upwards until one is missing. With ids 1, 2 and 4 in the list, the loop
    // stops at 3 and machine 4 is not shown. Ids that are present but are not machines are skipped
    // without ending the loop.
    for (int id = 1; const GameInfo* game = findGame(id); ++id) {
        if (isMachine(id))
            machines.push_back(game);
    }
    return machines;
}

int columnX(int column)
{
    constexpr float kMargin = 80;
    constexpr float kTileWidth = 257;
    const float columnWidth = (windowSize().width - 2 * kMargin) / kColumns;
    // Centres a tile in its column and answers its left edge. In a window 960 wide a column is
    // 266.7 wide, so column 0 starts at 80 + 133.3 - 128.5, cut to 84, and columns 1 and 2 at 351
    // and 618.
    return static_cast<int>(kMargin + columnWidth * (column + 0.5f) - kTileWidth / 2);
}

void popIn(std::span<Node* const> tiles)
{
    float wait = 0.1f;
    for (Node* tile : tiles) {
        // The tile is shrunk to nothing at once, so that it stays unseen while its delay runs. The
        // delays are 0.1, 0.15 and 0.2 seconds for the three tiles of a page.
        tile->setScale(0);
        tile->run(
            sequence(delay(wait), scaleTo(0.1f, 1.2f), scaleTo(0.05f, 1), scaleTo(0.05f, 1.05f), scaleTo(0.05f, 1)));
        wait += 0.05f;
    }
}

} // namespace

bool MainScene::init()
{
    BaseMainScene::init();
    onLoadKings();
    Util::getLobbyGamesList({this, &MainScene::onLoadData});
    return true;
}

void MainScene::onExit()
{
    BaseMainScene::onExit();
    kings.clear();
}

// ---- Waiting for the list and the leaders --------------------------------------------------------------------------

void MainScene::onLoadKings()
{
    // While a request is under way a second one is not sent; onKingsDone clears the reference and
    // so allows the next.
    if (kingRequest)
        return;
    kingRequest = GetRankKingAPI::create(this);
    sendRequest(kingRequest);
}

void MainScene::onLoadData(const HttpResponse& response)
{
    // The body is read only when the request succeeded. If either step fails, listLoaded stays
    // false, and the leaders' answer cannot build the pages by itself.
    listLoaded = response.succeeded && Util::updateForGetLobbyGamesList(response.body);
    if (listLoaded)
        return buildPagesWhenReady();
    hideLoading();
    ZLWaitingDialog::showNetErrorOn(this);
}

void MainScene::dealAPIFinished(SocialSlotsRequest* request)
{
    if (request == kingRequest.get())
        kings = kingRequest->kings;
    onKingsDone(request);
}

void MainScene::dealAPIFailed(SocialSlotsRequest* request)
{
    // A failure also counts as done: the pages then appear with plain tiles instead of leader
    // tiles.
    onKingsDone(request);
}

void MainScene::onKingsDone(const SocialSlotsRequest* request)
{
    // Answers to other requests must not mark the leaders as done.
    if (request != kingRequest.get())
        return;
    kingRequest.reset();
    kingsDone = true;
    buildPagesWhenReady();
}

void MainScene::buildPagesWhenReady()
{
    // Called after each of the two answers; the first call finds the other flag still false and
    // leaves the waiting sign up.
    if (!listLoaded || !kingsDone)
        return;
    hideLoading();
    createScene();
}

// ---- The pages -----------------------------------------------------------------------------------------------------

void MainScene::createScene()
{
    BaseMainScene::createScene();

    const auto machines = listedMachines();
    CCScrollLayer::Pages pages;
    std::vector<Node*> tiles;
    // The number of tiles made so far is also the index of the next machine. Each page is filled
    // to three, so four machines make two pages and six tiles, the last two of them "coming soon".
    // An empty list makes no page.
    while (tiles.size() < machines.size()) {
        auto* page = MainContaner::create();
        pages.push_back(page);
        for (int column = 0; column < kColumns; ++column) {
            const bool listed = tiles.size() < machines.size();
            tiles.push_back(listed ? addTile(page, *machines[tiles.size()], columnX(column))
                                   : page->createMainComming(columnX(column), kTileTop));
        }
    }
    scrollLayer = pageArea->add(CCScrollLayer::create(pages, 0));
    addArrows();

    const int savedPage = dataCenter().cureentPage;
    // Pages are numbered from 1. A saved page that no longer exists, for instance 4 when there are
    // now three, falls back to the first.
    const int page = savedPage >= 1 && savedPage <= std::ssize(pages) ? savedPage : 1;
    scrollLayer->setObserver(this);
    scrollLayer->move2Page(page);
    if (!tiles.empty())
        popIn(std::span(tiles).subspan((page - 1) * kColumns, kColumns));
}

Node* MainScene::addTile(MainContaner* page, const GameInfo& game, int x)
{
    // Ownership is decided first, so a locked machine never shows a tournament leader, even when
    // there is one.
    if (game.player_owned != 1) {
        return page->createMainLockBtn(game.img, x, kTileTop, game.id, game.level_restriction,
                                       {this, &MainScene::itemLockCallback}, !game.video.empty());
    }
    const MainContaner::Handler play{this, &MainScene::itemCallback};
    // The leader tile needs both a tournament flag on the game and a leader for its id; otherwise
    // the plain tile is used.
    if (const auto king = kings.find(game.id); game.tour && king != kings.end())
        return page->createMainAvatarBtn(game.img, x, kTileTop, game.id, play, king->second);
    return page->createMainBtn(game.img, x, kTileTop, game.id, play);
}

void MainScene::addArrows()
{
    auto* menu = ui::addMenu(pageArea);
    // One arrow picture serves both sides, mirrored for the left. The right arrow is placed from
    // the right edge: at 898 when the scene is 960 wide.
    m_left_arrow = menu->add(Util::createMainBtn("arrow.png", 21, 0, {this, &MainScene::arrowLeftCallback}, From::Frame,
                                                 /*flipX=*/true));
    m_right_arrow = menu->add(Util::createMainBtn("arrow.png", "arrow.png", "arrow_gray.png", width() - 62, 0,
                                                  {this, &MainScene::arrowRightCallback}, From::Frame));
    m_left_arrow->setY(height() / 2);
    m_right_arrow->setY(height() / 2);
    m_coming_soon = ui::addPicture(pageArea, "coming_soon.png", ui::corner(width() - 87, 190));
}

// ---- Starting a machine --------------------------------------------------------------------------------------------

void MainScene::itemCallback(Node* sender)
{
    HotSoundUtil::click();
    const int gameId = sender->tag();
    // This machine has no pack, so it skips the resource check and the download dialogs.
    if (gameId == kShippedGameId)
        return startMachine(gameId);

    ResManager* packs = ResManager::getInstance();
    // From here on this scene is the one told about the progress, end or failure of a download.
    packs->setDelegate(this);
    const GameInfo* game = findGame(gameId);
    if (!game)
        return;
    if (packs->haveRes(packOfGame(gameId), game->zip_url, game->zip_version))
        startMachine(gameId);
    else
        CCLayerDialog::open(this, ConfirmDownloadDialog::create(this, gameId));
}

void MainScene::itemLockCallback(Node* sender)
{
    // The sender is the preview button, whose tag is the game id; the grey tile has no handler.
    const GameInfo* game = findGame(sender->tag());
    if (!game || game->video.empty())
        return;
    PlatformAPI::openURL(game->video);
    // A machine for which there is no event name opens its video without being logged.
    if (const char* event = machinePreviewEvent(game->id))
        PlatformAPI::eventLog(event);
}

void MainScene::onConfirmDownload(int gameId)
{
    // The dialog hands back only an id, so the game is looked up again and may be gone.
    const GameInfo* game = findGame(gameId);
    if (!game)
        return;
    // A pack can turn out to be complete already, in which case the game starts without a download
    // dialog.
    switch (ResManager::getInstance()->prepareRes(packOfGame(gameId), game->zip_url, game->zip_version)) {
    case PackStatus::Complete: startMachine(gameId); break;
    case PackStatus::NoSpace: CCLayerDialog::open(this, SpaceNotEnoughDialog::create()); break;
    case PackStatus::Downloading:
        // An earlier download dialog is taken away first, so that progress and the game id belong
        // to the latest download.
        if (downloadDialog)
            downloadDialog->removeFromParent();
        downloadDialog = CCLayerDialog::open(this, DownloadDialog::create());
        downloadDialog->setGameID(gameId);
        break;
    }
}

void MainScene::onResDownloading(int done, int total)
{
    if (downloadDialog)
        downloadDialog->setDownloadInfo(done, total);
}

void MainScene::onResDownloaded()
{
    // The id of the machine to start is kept in the dialog alone, so without one a finished
    // download starts nothing.
    if (!downloadDialog)
        return;
    startMachine(downloadDialog->getGameID());
    downloadDialog->dismiss();
}

void MainScene::onResDownloadFailed()
{
    if (downloadDialog)
        downloadDialog->dismiss();
}
