// The steps of a journey that know their way around the game.

#include "journeys/Journey.h"

#include "engine/Director.h"
#include "journeys/GameList.h"
#include "journeys/Screen.h"
#include "resources/ResManager.h"

using namespace engine;

namespace {

constexpr int kPackVersion = 1;
constexpr float kTileEntrance = 0.5f;
constexpr float kPageTurn = 0.5f;
constexpr float kBarHeight = 110;

bool isLobbyTile(Node& node)
{
    return node.pictureName().find("ui/images/item_") != std::string::npos;
}

/// The game id of the first machine on the page that shows.
int firstMachineShown()
{
    // Ids are tried in ascending order, so when two tiles share the page the lower id is answered.
    // A tile shows under one of two picture names; 0 means that no id had either.
    for (int id = kAladdin; id <= kEgypt; ++id) {
        const std::string tile = std::string("item_") + machineWithId(id).name;
        if (screen::find(tile + ".png") || screen::find(tile + "_gray.png"))
            return id;
    }
    return 0;
}

/// The tile and the download each look for their own files, some of which no screen ever shows.
void expectCheckFilesOf(int gameId)
{
    ResManager& packs = *ResManager::getInstance();
    // An EXPECT, so a pack that fails is reported and the journey goes on. prepareRes is reached
    // only after haveRes has agreed.
    EXPECT_TRUE(packs.haveRes(packOfGame(gameId), "", kPackVersion) &&
                packs.prepareRes(packOfGame(gameId), "", kPackVersion) == PackStatus::Complete)
        << "The pack " << machineWithId(gameId).name << " lacks a file by which ResManager checks it";
}

/// "1,234.56", with or without a "$", as hundredths.
std::optional<std::int64_t> readCoins(std::string text)
{
    std::erase_if(text, [](char c) { return c == ',' || c == '$'; });
    if (text.size() < 4 || text[text.size() - 3] != '.')
        return std::nullopt;
    // Dropping the point turns the amount into hundredths: "$1,234.56" is "1234.56" by now,
    // becomes "123456" and is answered as 123456. Text without a point before its last two
    // characters was turned away above.
    text.erase(text.size() - 3, 1);
    return text.find_first_not_of("-0123456789") == text.npos ? std::optional(std::stoll(text)) : std::nullopt;
}

} // namespace

void Journey::startInLobby(Here here)
{
    start();
    waitForLobby(here);
}

void Journey::waitForLobby(Here here)
{
    waitForScene({"the lobby's machines", isLobbyTile}, kPatience, here);
    play(kTileEntrance);
}

void Journey::openMachine(int gameId, Here here)
{
    const std::string name = machineWithId(gameId).name;
    if (gameId != kAladdin)
        installPack(name);
    if (hasEnded())
        restart();
    waitForLobby(here);
    expectCheckFilesOf(gameId);

    const std::string tile = "item_" + name + ".png";
    for (int turns = 0; !shows(tile) && turns < kEgypt; ++turns) {
        // A negative swipe moves the finger left, toward later machines. In a window 960 wide it
        // covers 403.2 and, starting half of that right of the centre, runs from x = 681.6 to
        // 278.4.
        const Vec2 swipe{windowSize().width * (firstMachineShown() < gameId ? -0.42f : 0.42f), 0};
        dragFrom(windowCenter() - swipe / 2, swipe);
        play(kPageTurn);
    }
    tap(tile, here);

    // The loading screen comes first, and then the machine.
    Director& director = Director::get();
    waitUntil(
        "the loading screen opens",
        [&] {
            return !shows({"a tile", isLobbyTile});
        },
        kPatience, here);
    // Whatever scene runs once the tiles have gone is taken for the loading screen. The machine
    // counts as open when another scene has replaced it and the change is over, so this must be
    // read between the two waits.
    const Weak<Scene> loading = director.runningScene();
    waitUntil(
        "the machine opens", [&] { return director.runningScene() != loading && !director.isChangingScene(); },
        kPatience, here);
}

std::int64_t Journey::shownCoins(Here here)
{
    std::optional<screen::Sighting> leftmost;
    for (const auto& label : screen::findAll(textWith("."))) {
        const float y = label.bounds.center().y;
        // With a window 640 high, a label's centre must lie below 110 or above 530. Amounts
        // elsewhere, such as those on the reels, are passed over.
        const bool inBar = y < kBarHeight || y > windowSize().height - kBarHeight;
        if (inBar && readCoins(*screen::textOf(*label.node)) && (!leftmost || label.bounds.x < leftmost->bounds.x))
            leftmost = label;
    }
    if (!leftmost)
        giveUp("Neither bar shows coins", here);
    return *readCoins(*screen::textOf(*leftmost->node));
}
