#include "engine/HttpClient.h"

#include "engine/Director.h"
#include "engine/HttpTransfer.h"
#include "engine/Lifetime.h"

#include <condition_variable>
#include <optional>
#include <thread>

namespace engine {
namespace {

using std::chrono::seconds;

constexpr int kHttpOk = 200;
constexpr int kCurlHttpError = 22;
constexpr int kDownloadTimeout = 1200;
constexpr int kUploadTimeout = 600;
/// What a body may take of the memory; a download is held whole until its owner writes it out.
constexpr std::int64_t kLongestDownload = std::int64_t{256} << 20;
constexpr std::int64_t kLongestAnswer = std::int64_t{16} << 20;

} // namespace

/// A request on its way. The GL thread makes and destroys it, so that is where its handler's target is released; the
/// response belongs to the worker until `answered` is set.
struct HttpClient::Job {
    HttpRequest request;
    unsigned long sentInFrame = 0;
    float secondsAtFront = 0;
    HttpTransfer transfer;
    HttpResponse response;
    std::atomic<bool> answered = false;
};

/// The thread that runs the jobs, one after another.
class HttpClient::Worker {
public:
    std::atomic<int> connectTimeout = 30;
    std::atomic<int> readTimeout = 60;

    void add(Job& job)
    {
        const std::lock_guard lock(mutex_);
        if (!thread_.joinable())
            thread_ = std::jthread(std::bind_front(&Worker::work, this));
        if (!busy_)
            busy_.emplace();
        queue_.push_back(&job);
        jobAdded_.notify_one();
    }

    /// Takes no job after the one that runs now, so that aborting the unanswered ones sends none of them.
    void quit() { thread_.request_stop(); }

    /// The seconds that a request may take in all.
    int timeoutOf(const HttpRequest& request) const
    {
        if (request.type == HttpRequest::Type::PostFile)
            return kUploadTimeout;
        if (isDownload(request))
            return kDownloadTimeout;
        return request.type == HttpRequest::Type::Get && request.timeout > 0 ? request.timeout : readTimeout.load();
    }

private:
    void work(std::stop_token quit)
    {
        while (Job* job = nextJob(quit)) {
            job->response = run(job->request, job->transfer);
            job->answered = true;
        }
    }

    Job* nextJob(const std::stop_token& quit)
    {
        std::unique_lock lock(mutex_);
        if (queue_.empty())
            busy_.reset();
        if (!jobAdded_.wait(lock, quit, [this] { return !queue_.empty(); }) || quit.stop_requested())
            return nullptr;
        Job* job = queue_.front();
        queue_.pop_front();
        return job;
    }

    HttpResponse run(const HttpRequest& request, HttpTransfer& transfer) const
    {
        HttpResponse response{.tag = request.tag};
        const bool reportsProgress = isDownload(request);
        const std::int64_t totalBytes = reportsProgress ? getDownloadFileLenth(request.url, transfer) : 0;

        HttpTransfer::Options options = optionsOf(request);
        options.onBody = [&](std::string_view chunk) {
            response.body += chunk;
            if (reportsProgress)
                request.onProgress(static_cast<std::int64_t>(response.body.size()), totalBytes);
            return true;
        };
        const auto result = totalBytes > kLongestDownload ? HttpTransfer::Result{HttpTransfer::kBodyTooLong}
                                                          : transfer.perform(options);

        if (result.httpCode != 0)
            response.code = result.httpCode;
        response.succeeded = result.curlCode == 0 && result.httpCode == kHttpOk;
        if (!response.succeeded)
            response.error = HttpTransfer::errorText(result.curlCode != 0 ? result.curlCode : kCurlHttpError);
        else if (totalBytes > 0 && static_cast<std::int64_t>(response.body.size()) != totalBytes)
            fail(response, "the file has not the size that the server named");
        return response;
    }

    static bool isDownload(const HttpRequest& request)
    {
        return request.type == HttpRequest::Type::Get && request.onProgress;
    }

    static void fail(HttpResponse& response, std::string why)
    {
        response.succeeded = false;
        response.error = std::move(why);
    }

    HttpTransfer::Options optionsOf(const HttpRequest& request) const
    {
        using Method = HttpTransfer::Method;
        const bool isGet = request.type == HttpRequest::Type::Get;
        return {.url = request.url,
                .method =
                    isGet ? Method::Get : (request.type == HttpRequest::Type::Post ? Method::Post : Method::PostFile),
                .body = request.body,
                .uploadField = request.uploadField,
                .uploadPath = request.uploadPath,
                .headers = request.headers,
                .followRedirects = isGet,
                .httpsOnly = true,
                .longestBody = isDownload(request) ? kLongestDownload : kLongestAnswer,
                .connectTimeout = seconds(connectTimeout),
                .timeout = seconds(timeoutOf(request))};
    }

    /// -1 when the server names no size, and 0 when it cannot be asked or answers with an error page. It follows
    /// redirects as the download does, so that the size is that of the file and not of the way to it.
    std::int64_t getDownloadFileLenth(const std::string& url, HttpTransfer& transfer) const
    {
        const auto result = transfer.perform({.url = url,
                                              .method = HttpTransfer::Method::Head,
                                              .followRedirects = true,
                                              .httpsOnly = true,
                                              .connectTimeout = seconds(connectTimeout),
                                              .timeout = seconds(readTimeout)});
        return result.curlCode == 0 && result.httpCode == kHttpOk ? result.contentLength : 0;
    }

    std::mutex mutex_;
    std::condition_variable_any jobAdded_;
    std::deque<Job*> queue_;
    std::optional<TransferInFlight> busy_;
    std::jthread thread_; // last, so that it is joined before the rest goes
};

HttpClient& HttpClient::get()
{
    return service<HttpClient>();
}

HttpClient::HttpClient() : worker_(std::make_unique<Worker>()) {}

HttpClient::~HttpClient()
{
    worker_->quit();
    for (const auto& job : unanswered_)
        job->transfer.abort();
    worker_.reset();
}

void HttpClient::send(HttpRequest request)
{
    Job& job = *unanswered_.emplace_back(std::make_unique<Job>());
    job.request = std::move(request);
    job.sentInFrame = Director::get().frameCount();
    worker_->add(job);
    if (!dispatch_.isRunning())
        dispatch_.start(0, [this](float elapsed) { dispatchAnswer(elapsed); });
}

void HttpClient::setConnectTimeout(int timeout)
{
    worker_->connectTimeout = timeout;
}

void HttpClient::setReadTimeout(int timeout)
{
    worker_->readTimeout = timeout;
}

void HttpClient::dispatchAnswer(float elapsed)
{
    Job& oldest = *unanswered_.front();
    if (oldest.sentInFrame == Director::get().frameCount())
        return;
    if (!oldest.answered) {
        oldest.secondsAtFront += elapsed;
        if (const int limit = worker_->timeoutOf(oldest.request); limit > 0 && oldest.secondsAtFront > limit)
            oldest.transfer.expire();
        return;
    }

    const auto job = std::move(unanswered_.front());
    unanswered_.pop_front();
    if (unanswered_.empty())
        dispatch_.stop();
    job->request.handler(job->response);
}

} // namespace engine
