#pragma once

#include "engine/HttpClient.h"
#include "engine/Object.h"
#include "engine/Scheduler.h"

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

class DownloadRes;

/// Follows a download, on the GL thread. It hears exactly one of the two endings.
class DownloadResDelegate {
public:
    /// Every 0.01 s; 0 of 0 until the first bytes arrive.
    virtual void onDownloading(DownloadRes* download, int received, int total) = 0;
    virtual void onDownloaded(DownloadRes* download) = 0;
    virtual void onDownloadFailed(DownloadRes* download) = 0;

protected:
    ~DownloadResDelegate() = default;
};

/// What came of asking for a pack.
enum class PackStatus { Complete = 0, Downloading = 1, NoSpace = 2 };

/// One download of a resource pack: it checks the pack's files and the free space, fetches the zip file, unpacks it
/// into the pack's folder under the base folder, whole or not at all, and reports. `ResManager` keeps it until then.
class DownloadRes : public engine::Object {
public:
    static DownloadRes* create(std::string url, std::string baseFolder, std::string folder,
                               std::vector<std::string> checkFiles);
    bool init(std::string url, std::string baseFolder, std::string folder, std::vector<std::string> checkFiles);

    void setDelegate(DownloadResDelegate* delegate) { delegate_ = delegate; }
    /// The version whose marker the package brings.
    void setVersion(int version) { version_ = version; }
    void setTag(engine::Object* tag) { tag_ = tag; }
    engine::Object* getTag() const { return tag_.get(); }

    /// Whether every check file is there.
    bool checkResIntegral() const;
    /// Starts the download, unless the pack is complete or space is short.
    PackStatus downloadRes();
    void download(const std::string& url);
    bool uncompress() const;

    /// More than 20 MiB are free, or the file system does not say.
    static bool isSpaceEnough(const std::string& path);
    static bool createDirectory(const std::string& path);
    static bool isFileExist(const std::string& path);

private:
    std::string packagePath() const;
    void onHttpRequestProgress(std::int64_t received, std::int64_t total);
    void onHttpRequestCompleted(const engine::HttpResponse& response);
    bool install(const engine::HttpResponse& response) const;
    void onProgress();
    void onFinished();
    void onFailed();

    DownloadResDelegate* delegate_ = nullptr;
    std::string url_;
    std::string baseFolder_;
    std::string folder_;
    std::vector<std::string> checkFiles_;
    int version_ = 0;
    engine::Ref<engine::Object> tag_;
    engine::Timer timer_;
    std::atomic<std::int64_t> received_ = 0; ///< like the total, written by the HTTP worker
    std::atomic<std::int64_t> total_ = 0;
};
