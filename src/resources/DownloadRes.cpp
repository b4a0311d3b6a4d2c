/*
 * Fetches one resource pack's zip over HTTP and installs it, unless its files are already there or
 * space is short. downloadRes() makes those checks, then download() sends the request and starts a
 * timer. The HTTP progress callback leaves its counts in two atomics, which the timer reads and
 * passes to the delegate. On completion the package is written and unpacked, and the same timer
 * then delivers the outcome.
 */
#include "resources/DownloadRes.h"

#include "core/Util.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "resources/ZipArchive.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

constexpr float kReportInterval = 0.01f;
constexpr std::uintmax_t kMebibyte = 1024 * 1024;
constexpr std::uintmax_t kReservedMebibytes = 20;

} // namespace

DownloadRes* DownloadRes::create(std::string url, std::string baseFolder, std::string folder,
                                 std::vector<std::string> checkFiles)
{
    return engine::make<DownloadRes>(std::move(url), std::move(baseFolder), std::move(folder), std::move(checkFiles));
}

bool DownloadRes::init(std::string url, std::string baseFolder, std::string folder, std::vector<std::string> checkFiles)
{
    url_ = std::move(url);
    baseFolder_ = std::move(baseFolder);
    folder_ = std::move(folder);
    checkFiles_ = std::move(checkFiles);
    return true;
}

// An empty list of check files counts as complete, so downloadRes() then fetches nothing. The base
// folder must end in a slash: "/ext/", "elf" and "bg.png" give "/ext/elf/bg.png".
bool DownloadRes::checkResIntegral() const
{
    return std::ranges::all_of(
        checkFiles_, [this](const std::string& name) { return Util::isFileExist(baseFolder_ + folder_ + "/" + name); });
}

PackStatus DownloadRes::downloadRes()
{
    if (checkResIntegral())
        return PackStatus::Complete;
    if (!isSpaceEnough(baseFolder_))
        return PackStatus::NoSpace;
    download(url_);
    return PackStatus::Downloading;
}

void DownloadRes::download(const std::string& url)
{
    engine::logLine("download->%s", url.c_str());
    engine::HttpClient::get().send({.url = url,
                                    .handler = {this, &DownloadRes::onHttpRequestCompleted},
                                    .onProgress = std::bind_front(&DownloadRes::onHttpRequestProgress, this)});
    timer_.start(kReportInterval, engine::guarded(this, &DownloadRes::onProgress));
}

void DownloadRes::onHttpRequestProgress(std::int64_t received, std::int64_t total)
{
    total_ = total;
    received_ = received;
}

void DownloadRes::onProgress()
{
    // Loaded in the opposite order to the stores, so that bytes are never reported without their total.
    // The client fails a download before it passes 256 MiB, so the counts fit.
    const auto received = static_cast<int>(received_);
    if (delegate_ && received >= 0)
        delegate_->onDownloading(this, received, static_cast<int>(total_));
}

void DownloadRes::onHttpRequestCompleted(const engine::HttpResponse& response)
{
    const auto report = install(response) ? &DownloadRes::onFinished : &DownloadRes::onFailed;
    // By now install() has finished its work on disk; the delegate hears of it from a later timer
    // tick, not from inside the HTTP handler.
    timer_.startOnce(kReportInterval, engine::guarded(this, report));
}

bool DownloadRes::install(const engine::HttpResponse& response) const
{
    if (!response.succeeded)
        return false;
    // The status code is only logged; `succeeded` alone decides whether the body is written.
    engine::logLine("response code: %d", response.code);
    if (!engine::files::write(packagePath(), response.body))
        return false;
    engine::logLine("path -> %s", packagePath().c_str());
    return uncompress();
}

void DownloadRes::onFinished()
{
    // Keep this call last, here and in onFailed(): ResManager drops its reference to the download
    // inside it.
    if (delegate_)
        delegate_->onDownloaded(this);
}

void DownloadRes::onFailed()
{
    if (delegate_)
        delegate_->onDownloadFailed(this);
}

std::string DownloadRes::packagePath() const
{
    return baseFolder_ + "res.zip";
}

bool DownloadRes::uncompress() const
{
    return installPack(packagePath(), baseFolder_, folder_, version_);
}

bool DownloadRes::isSpaceEnough(const std::string& path)
{
    std::error_code error;
    const auto space = std::filesystem::space(path, error);
    // Whole mebibytes are compared, rounded down: 20.9 MiB free counts as 20 and is refused, while
    // 21 MiB passes.
    return error || space.available / kMebibyte > kReservedMebibytes;
}

bool DownloadRes::createDirectory(const std::string& path)
{
    return createOpenFolder(path);
}

bool DownloadRes::isFileExist(const std::string& path)
{
    return std::ifstream(path).is_open();
}
