/*
 * Maps each game to its pack's folder and check files, decides whether the wanted version is on
 * disk, and starts a download if it is not. prepareRes() keeps a running DownloadRes in downloads_
 * and acts as its delegate. The callbacks pass progress and endings on to the one
 * ResManagerDelegate, if there is one.
 */
#include "resources/ResManager.h"

#include "core/PlatformAPI.h"
#include "core/Util.h"
#include "engine/Values.h"
#include "resources/ZipArchive.h"

namespace {

// Table entries may leave out trailing fields, which then keep these defaults: eismeer names only
// a presence file, so `haveRes` looks for bg1.png but `prepareRes` for bg.png.
struct Pack {
    std::string folder;
    std::string presenceFile = "bg.png";                     ///< what `haveRes` looks for
    std::vector<std::string> completenessFiles = {"bg.png"}; ///< what `prepareRes` looks for
};

// In the order of GameName.
// clang-format off
const Pack kPacks[] = {
    {"cowboy"},
    {"black_knight"},
    {"miner"},
    {"eismeer", "bg1.png"},
    {"elf"},
    {"arthur", "bg.png", {"bg.png", "bg_free_spin.png", "arthur_frame.png", "arthur.plist", "particleTexture.png",
                          "pop_dlg.png", "pt_01.png", "pt_02.png", "pt_03.png", "pt_04.png", "test.plist"}},
    {"viking"},
    {"ufo"},
    {"zombie"},
    {"red_hat"},
    {"candy"},
    {"jurassic"},
    {"circus"},
    {"fruit"},
    {"egypt", "pt_01.png"},
};
// clang-format on

/// A check file that no pack has, so that the check fails.
constexpr char kForceDownload[] = "force_download_XXXXXX";

const Pack* findPack(GameName name)
{
    // The unsigned cast lets one comparison reject both ends: game id 1 gives -1, which wraps to a
    // huge index, and game id 17 gives 15, one past egypt.
    const auto index = static_cast<std::size_t>(name);
    return index < std::size(kPacks) ? &kPacks[index] : nullptr;
}

engine::Object* tagOf(GameName name)
{
    auto* tag = engine::DictionaryObject::create();
    tag->set("game", engine::IntegerObject::create(static_cast<int>(name)));
    return tag;
}

} // namespace

ResManagerDelegate::~ResManagerDelegate()
{
    ResManager* manager = ResManager::getInstance();
    if (manager->delegate_ == this)
        manager->delegate_ = nullptr;
}

ResManager::~ResManager()
{
    // The downloads hold a bare pointer to this manager, so it is cleared in case one of them
    // outlives the manager's reference.
    for (const auto& download : downloads_)
        download->setDelegate(nullptr);
}

std::string ResManager::getResPath(const std::string& name)
{
    return PlatformAPI::getExtpath() + name;
}

bool ResManager::isFileExist(const std::string& path)
{
    return Util::isFileExist(path);
}

bool ResManager::haveRes(GameName name, const std::string& zipUrl, int version) const
{
    const Pack* pack = findPack(name);
    if (!pack)
        return true;
    return isPackWhole(getResPath(), pack->folder, version) &&
           DownloadRes::create(zipUrl, getResPath(), pack->folder, {pack->presenceFile})->checkResIntegral();
}

PackStatus ResManager::prepareRes(GameName name, const std::string& zipUrl, int version)
{
    const Pack* pack = findPack(name);
    if (!pack)
        return PackStatus::Complete;

    std::vector<std::string> checkFiles = pack->completenessFiles;
    if (!isPackWhole(getResPath(), pack->folder, version)) {
        // Clearing comes before downloadRes() measures the free space, so whatever it frees is
        // counted.
        PlatformAPI::emptyDir(getResPath(pack->folder));
        discardLeftovers(getResPath(), pack->folder);
        checkFiles = {kForceDownload};
    }

    auto* download = DownloadRes::create(zipUrl, getResPath(), pack->folder, std::move(checkFiles));
    download->setTag(tagOf(name));
    download->setVersion(version);
    download->setDelegate(this);
    const PackStatus status = download->downloadRes();
    // The other two results start no timer and no request, so the caller learns of them from the
    // return value and the delegate hears nothing.
    if (status == PackStatus::Downloading)
        downloads_.emplace_back(download);
    return status;
}

void ResManager::onDownloading(DownloadRes*, int received, int total)
{
    if (delegate_)
        delegate_->onResDownloading(received, total);
}

void ResManager::onDownloaded(DownloadRes* download)
{
    // Forgotten first, so that a delegate which asks for another pack finds this one gone from the
    // list. `download` must not be used afterwards.
    forget(download);
    if (delegate_)
        delegate_->onResDownloaded();
}

void ResManager::onDownloadFailed(DownloadRes* download)
{
    forget(download);
    if (delegate_)
        delegate_->onResDownloadFailed();
}

void ResManager::forget(const DownloadRes* download)
{
    std::erase(downloads_, download);
}
