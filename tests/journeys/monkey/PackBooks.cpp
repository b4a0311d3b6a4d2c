#include "journeys/monkey/PackBooks.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "journeys/monkey/PackGremlin.h"
#include "lobby/DownloadDialogs.h"
#include "resources/ResManager.h"
#include "resources/ZLAssetsManager.h"
#include "resources/ZipArchive.h"
#include "ui/CCLayerDialog.h"

#include <filesystem>

namespace fs = std::filesystem;
using namespace pack_archive;

namespace {

constexpr int kVersion = 1;
/// A download and the opening of a game, with the server behaving.
constexpr double kPatienceForAFetch = 120;
constexpr float kStep = 0.25f;
/// What lies beside the packs by right: the lobby's last package and the update manager's.
constexpr const char* kPackages[] = {"res.zip", "orvanta-update-temp-package.zip"};

bool isPack(const std::string& name)
{
    return std::ranges::count(fetchablePacks(), name) > 0;
}

/// A hidden folder that an unpacking of the pack keeps beside it, and that a stop midway may leave.
bool isLeftoverOfUnpacking(const std::string& name)
{
    return std::ranges::any_of(fetchablePacks(),
                               [&name](const std::string& pack) { return name.starts_with("." + pack + "."); });
}

std::string firstDifference(const Tree& shown, const Tree& whole)
{
    for (const auto& [name, content] : whole) {
        const auto found = shown.find(name);
        if (found == shown.end())
            return name + " is missing";
        if (found->second != content)
            return name + " is not the archive's";
    }
    for (const auto& [name, content] : shown) {
        if (!whole.contains(name))
            return name + " is not in the archive";
    }
    return "";
}

const ListedGame& gameOf(const std::string& pack)
{
    return *std::ranges::find(kListedGames, pack, &ListedGame::name);
}

/// The system's message box, which lies above every scene and takes every touch until its OK is tapped.
bool showsMessageBox()
{
    return engine::Director::get().overlay().childCount() > 0;
}

} // namespace

std::string PackBooks::base() const
{
    return tour_.java.answers["getExtPath"];
}

bool PackBooks::isTakenForThere(const std::string& pack) const
{
    // Every way that the game takes a pack for there begins with this: the lobby's presence check; its offer of a
    // download, which opens the game at once where the completeness check files are there, though the presence check
    // looks for another file; and the update manager's check.
    if (isPackWhole(base(), pack, kVersion))
        return true;
    if (isMachinePack(pack)) {
        const int gameId = static_cast<int>(&gameOf(pack) - kListedGames) + 1;
        return ResManager::getInstance()->haveRes(packOfGame(gameId), "", kVersion);
    }
    // As the scripts ask before they open a room.
    tollvane::ext::ZLAssetsManager manager;
    manager.setDirname(pack);
    manager.setLastVersion(kVersion);
    return !manager.checkUpdate();
}

/// As a clean unpacking of the real archive lays it out, apart from the device.
const Tree& PackBooks::wholeTreeOf(const std::string& pack)
{
    auto tree = wholeTrees_.find(pack);
    if (tree == wholeTrees_.end()) {
        const std::string reference = base() + "../whole-packs/";
        fs::create_directories(reference);
        EXPECT_TRUE(installPack(Journey::packFile(pack), reference, pack, kVersion)) << pack;
        tree = wholeTrees_.emplace(pack, treeOf(reference + pack)).first;
    }
    return tree->second;
}

std::vector<std::string> PackBooks::differences()
{
    std::vector<std::string> differences;
    if (tour_.hasEnded())
        return differences;
    for (const auto& entry : fs::directory_iterator(base())) {
        const std::string name = entry.path().filename();
        if (std::ranges::count(kPackages, name) > 0 || isLeftoverOfUnpacking(name))
            continue;
        if (!isPack(name) || !entry.is_directory()) {
            differences.push_back(name + " lies outside every pack's folder");
            continue;
        }
        if (!isTakenForThere(name))
            continue;
        const std::string difference = firstDifference(treeOf(entry.path()), wholeTreeOf(name));
        if (!difference.empty())
            differences.push_back(name + " is taken for there, but " + difference);
    }
    return differences;
}

void PackBooks::expectAbsentOrWhole(const std::string& when)
{
    std::string account;
    for (const std::string& difference : differences())
        account += "\n  " + difference;
    if (!account.empty())
        ADD_FAILURE() << "Packs neither absent nor whole " << when << ":" << account;
}

void PackBooks::expectFetchable(const std::set<std::string>& packs)
{
    for (const std::string& pack : packs) {
        if (tour_.hasEnded() || isTakenForThere(pack))
            continue;
        engine::logLine("books: fetch %s again", pack.c_str());
        tour_.returnToLobby();
        fetch(gameOf(pack));
        if (!isTakenForThere(pack))
            ADD_FAILURE() << "The game " << pack << " opened without its pack";
        expectAbsentOrWhole("after " + pack + " was fetched again");
    }
}

void PackBooks::closeDialog()
{
    const Target front = tour_.foreground();
    if (!tour_.tapIfShown(Tour::pictureWith({"close"}).in(front))) {
        const std::vector<engine::Node*> controls = tour_.controlsIn(front);
        if (!controls.empty())
            tour_.tapIfShown(controls.front());
    }
}

/// As a player who wants the game: says yes to the download, and closes what else is in the way.
void PackBooks::fetch(const ListedGame& game)
{
    for (const double began = tour_.now(); tour_.whereabouts() != Tour::Whereabouts::Game; tour_.play(kStep)) {
        if (tour_.now() - began > kPatienceForAFetch || tour_.hasEnded()) {
            ADD_FAILURE() << "The pack of " << game.name << " could not be fetched again";
            return;
        }
        if (tour_.whereabouts() == Tour::Whereabouts::OnTheWay || tour_.shows(ofType<DownloadDialog>()))
            continue;
        if (tour_.shows("DOWNLOAD REQUEST"))
            tour_.tapIfShown("OK");
        else if (showsMessageBox() || (tour_.shows(ofType<CCLayerDialog>()) && !tour_.shows("select_room_ok_btn.png")))
            closeDialog();
        else
            tour_.stepToward(game);
    }
}
