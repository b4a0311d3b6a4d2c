/*
 * Downloads a zip package to disk on a worker thread, unpacks it, and reports on the GL thread.
 * update() copies the settings into a Job and starts the worker, which sends its progress and
 * outcome to the Helper's mailbox. The Helper's timer empties that mailbox and calls deliver(),
 * which tells the delegate and then the listener. running_ keeps a second worker from starting
 * while one is busy.
 */
#include "resources/ZLAssetsManager.h"

#include "core/PlatformAPI.h"
#include "engine/Files.h"
#include "engine/HttpTransfer.h"
#include "engine/Scheduler.h"
#include "resources/ZipArchive.h"

#include <cstdio>
#include <fstream>
#include <mutex>
#include <optional>

namespace tollvane::ext {
namespace {

/// A package is written to disk as it arrives; one longer than this is no package of the game's.
constexpr std::int64_t kLongestPackage = std::int64_t{256} << 20;

} // namespace

/// The worker's own copy of the settings, which the scripts are free to change meanwhile.
struct ZLAssetsManager::Job {
    std::string url;
    std::string packagePath;
    std::string storagePath;
    std::string folder;
    int version = 0;
};

struct ZLAssetsManager::Message {
    enum class Kind { Success = 0, VersionRecorded = 1, Progress = 2, Error = 3 };

    Kind kind;
    ErrorCode error{};
    int percent = 0;
    std::int64_t total = 0;
};

/// Carries the worker's messages to the GL thread, one a frame. Its mailbox holds only the newest.
class ZLAssetsManager::Helper : public engine::Object {
public:
    explicit Helper(ZLAssetsManager* manager) : manager_(manager)
    {
        pump_.start(0, engine::guarded(this, &Helper::update));
    }

    void sendMessage(const Message& message)
    {
        const std::lock_guard lock(mutex_);
        // Replaces whatever has not been taken yet: of 40 and 41 percent sent within one frame,
        // only 41 is heard. A worker sends its outcome last, so its own progress cannot replace
        // it.
        mailbox_ = message;
    }

    void stop() { pump_.stop(); }

private:
    void update()
    {
        if (const auto message = takeMessage())
            manager_->deliver(*message);
    }

    std::optional<Message> takeMessage()
    {
        // The lock covers only the exchange and is gone before deliver() runs, so a slow listener
        // does not hold up the worker in sendMessage().
        const std::lock_guard lock(mutex_);
        return std::exchange(mailbox_, std::nullopt);
    }

    ZLAssetsManager* manager_;
    engine::Timer pump_;
    std::mutex mutex_;
    std::optional<Message> mailbox_;
};

ZLAssetsManager::ZLAssetsManager()
    : helper_(engine::make<Helper>(this)), transfer_(std::make_unique<engine::HttpTransfer>())
{}

ZLAssetsManager::~ZLAssetsManager()
{
    // Stopping the pump first ends the calls through the Helper's bare pointer to this manager.
    // The abort then cuts a transfer short, and worker_, declared last and so destroyed first,
    // joins while the helper and the transfer it uses still exist. Keep that order of members.
    // Unpacking is not interrupted: the join waits for it.
    helper_->stop();
    transfer_->abort();
}

void ZLAssetsManager::setStoragePath(const std::string& path)
{
    // Other paths are built by plain concatenation, hence the slash: "/data/art" becomes
    // "/data/art/". An empty path stays empty, as a lone "/" would point at the root.
    storagePath_ = path.empty() || path.ends_with('/') ? path : path + "/";
}

std::string ZLAssetsManager::packagePath() const
{
    return storagePath_ + "orvanta-update-temp-package.zip";
}

bool ZLAssetsManager::checkUpdate()
{
    // This looks below getExtpath(), whereas the worker unpacks below the storage path, so a
    // finished download is found here when the two are the same folder.
    return !isPackWhole(PlatformAPI::getExtpath(), dirname_, lastVersion_);
}

void ZLAssetsManager::deleteVersion()
{
    PlatformAPI::emptyDir(PlatformAPI::getExtpath() + dirname_);
}

void ZLAssetsManager::setSearchPath()
{
    engine::files::prependSearchPath(storagePath_);
}

void ZLAssetsManager::update()
{
    if (running_ || lastVersion_ == 0 || packageUrl_.find(".zip") == std::string::npos || !checkUpdate())
        return;

    // The previous worker clears running_ before it sends its outcome, so it may still be at work
    // here; joining waits until it has sent it.
    if (worker_.joinable())
        worker_.join();
    running_ = true;
    const Job job{packageUrl_, packagePath(), storagePath_, dirname_, lastVersion_};
    worker_ = std::jthread([this, job, inFlight = engine::TransferInFlight()] {
        const Message outcome = downloadAndUncompress(job);
        running_ = false; // first, so that a listener which hears of an error can try again at once
        helper_->sendMessage(outcome);
    });
}

ZLAssetsManager::Message ZLAssetsManager::downloadAndUncompress(const Job& job)
{
    using Kind = Message::Kind;

    std::ofstream package(job.packagePath, std::ios::binary);
    if (!package)
        return {Kind::Error, ErrorCode::CreateFile};

    const auto write = [&package](std::string_view chunk) { return static_cast<bool>(package << chunk); };
    const auto reportProgress = [this](std::int64_t received, std::int64_t total) {
        // Rounded down, and 0 while the total is unknown: 999 of 1000 bytes give 99. The product
        // is formed in 64 bits, since 100 times a large package would overflow an int.
        helper_->sendMessage({.kind = Kind::Progress,
                              .percent = total > 0 ? static_cast<int>(received * 100 / total) : 0,
                              .total = total});
    };
    const auto result = transfer_->perform({.url = job.url,
                                            .httpsOnly = true,
                                            .longestBody = kLongestPackage,
                                            .onBody = write,
                                            .onProgress = reportProgress});
    package.close();
    // The package was closed above so that its buffered end is on disk before unpacking reads it.
    // The HTTP status is not looked at here: a body that is not a valid package is reported as
    // Uncompress by the next step.
    if (result.curlCode != 0)
        return {Kind::Error, ErrorCode::Network};

    // Reaches neither delegate nor listener, but it replaces a progress message still waiting in
    // the mailbox, so the last percentage heard may be below 100.
    helper_->sendMessage({Kind::VersionRecorded});
    if (!installPack(job.packagePath, job.storagePath, job.folder, job.version))
        return {Kind::Error, ErrorCode::Uncompress};
    return {Kind::Success};
}

void ZLAssetsManager::deliver(const Message& message)
{
    // A copy, as the delegate or the listener itself may delete the manager.
    const engine::LuaFunction listener = listener_;
    switch (message.kind) {
    case Message::Kind::Progress:
        if (delegate_)
            delegate_->onProgress(message.percent);
        listener({engine::LuaTable{{"name", "progress"}, {"percent", message.percent}, {"total", message.total}}});
        break;
    case Message::Kind::Error:
        if (delegate_)
            delegate_->onError(message.error);
        listener({engine::LuaTable{{"name", "error"}, {"code", static_cast<int>(message.error)}}});
        break;
    case Message::Kind::Success:
        // Done before the callbacks, because packagePath() reads a member and either callback may
        // delete the manager. After an error the package stays on disk, and the next attempt at
        // the same path overwrites it.
        std::remove(packagePath().c_str());
        if (delegate_)
            delegate_->onSuccess();
        listener({engine::LuaTable{{"name", "completed"}}});
        break;
    case Message::Kind::VersionRecorded: break;
    }
}

} // namespace tollvane::ext
