#pragma once

#include "engine/Lua.h"
#include "engine/Object.h"

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace engine {
class HttpTransfer;
}

namespace tollvane::ext {

class ZLAssetsManagerDelegateProtocol;

/// Downloads one zip package over https on a worker thread and unpacks its folder (the dirname) into a storage folder,
/// whole or not at all. The scripts own and drive it, and their listener gets tables named "progress" (percent,
/// total), then one "error" (code) or "completed". Destroying it aborts the transfer.
class ZLAssetsManager {
public:
    enum class ErrorCode { CreateFile = 0, Network = 1, Uncompress = 3 };
    class Helper;

    ZLAssetsManager();
    ZLAssetsManager(const ZLAssetsManager&) = delete;
    ZLAssetsManager& operator=(const ZLAssetsManager&) = delete;
    virtual ~ZLAssetsManager();

    /// Whether the wanted version is still missing.
    virtual bool checkUpdate();
    /// Starts the download and returns. Does nothing, and reports nothing, while one runs, without a version, without
    /// ".zip" in the URL, or when the version is already there.
    virtual void update();
    /// Has the package's folder emptied.
    void deleteVersion();
    /// Makes the storage folder the first in which files are looked up.
    void setSearchPath();

    const std::string& getPackageUrl() const { return packageUrl_; }
    void setPackageUrl(const std::string& url) { packageUrl_ = url; }
    /// Ends in "/" unless it is empty.
    const std::string& getStoragePath() const { return storagePath_; }
    void setStoragePath(const std::string& path);
    int getLastVersion() const { return lastVersion_; }
    void setLastVersion(int version) { lastVersion_ = version; }
    /// The folder, below the packs' base folder, in which the package leaves its version marker.
    void setDirname(const std::string& name) { dirname_ = name; }
    /// Stored only: no transfer uses it.
    unsigned getConnectionTimeout() const { return connectionTimeout_; }
    void setConnectionTimeout(unsigned seconds) { connectionTimeout_ = seconds; }

    void setListener(engine::LuaFunction listener) { listener_ = std::move(listener); }
    void setDelegate(ZLAssetsManagerDelegateProtocol* delegate) { delegate_ = delegate; }

private:
    struct Job;
    struct Message;

    std::string packagePath() const;
    Message downloadAndUncompress(const Job& job);
    void deliver(const Message& message);

    std::string storagePath_;
    std::string dirname_;
    std::string packageUrl_;
    int lastVersion_ = 0;
    unsigned connectionTimeout_ = 0;
    engine::LuaFunction listener_;
    ZLAssetsManagerDelegateProtocol* delegate_ = nullptr;

    engine::Ref<Helper> helper_;
    std::unique_ptr<engine::HttpTransfer> transfer_;
    std::atomic<bool> running_ = false;
    std::jthread worker_;
};

/// The native counterpart of the scripts' listener.
class ZLAssetsManagerDelegateProtocol {
public:
    virtual void onError(ZLAssetsManager::ErrorCode) {}
    virtual void onProgress(int /*percent*/) {}
    virtual void onSuccess() {}

protected:
    ~ZLAssetsManagerDelegateProtocol() = default;
};

} // namespace tollvane::ext
