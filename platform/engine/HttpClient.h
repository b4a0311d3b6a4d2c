#pragma once

#include "engine/Object.h"
#include "engine/Scheduler.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// The outcome of an `HttpRequest`.
struct HttpResponse {
    bool succeeded = false; ///< the transfer ran to its end and the status is 200
    int code = -1;          ///< the HTTP status; -1 when none arrived
    std::string body;
    std::string error; ///< why it did not succeed
    std::string tag;   ///< the request's
};

/// Whom an answer goes to, on the GL thread. The target is kept alive until then, even when it has left the screen.
/// Written `{this, &Lobby::onGameList}` or `{this, [this](const HttpResponse& response) { ... }}`.
class HttpHandler {
public:
    HttpHandler() = default;

    template <class Target, class Function>
    HttpHandler(Target* target, Function function) : callback_(retaining(target, std::move(function)))
    {}

    void operator()(const HttpResponse& response) const
    {
        if (callback_)
            callback_(response);
    }

private:
    std::function<void(const HttpResponse&)> callback_;
};

/// One transfer for the `HttpClient`.
struct HttpRequest {
    enum class Type { Get = 0, Post = 1, PostFile = 2 };

    Type type = Type::Get;
    std::string url;
    std::string body; ///< of a Post
    std::string tag;  ///< free text that comes back with the response
    HttpHandler handler;
    std::vector<std::string> headers;

    /// Makes a Get a download: its size is asked first (0 if that fails, -1 if the server names none), it may take 20
    /// minutes, and this is called after every chunk. It runs on the worker thread and may only store atomic numbers.
    /// A download fails when it would pass 256 MiB, or when its size was named and another arrives.
    std::function<void(std::int64_t downloadedBytes, std::int64_t totalBytes)> onProgress;

    std::string uploadField; ///< PostFile: the name of the form's one part
    std::string uploadPath;  ///< PostFile: the file it carries; the upload may take 10 minutes
    int timeout = 0;         ///< of a plain Get, in seconds; 0: the client's read time-out
};

/// The process's queue of HTTPS requests. One worker thread runs them in the order sent, and their answers reach the GL
/// thread in that order, one a frame. When the engine shuts down, what is unanswered is aborted and never reported.
/// An answer other than a download may take 16 MiB.
class HttpClient {
public:
    static HttpClient& get();

    HttpClient();
    ~HttpClient();

    void send(HttpRequest request);

    /// In seconds; 30 and 60 until set. They govern every request that the worker starts afterwards.
    void setConnectTimeout(int seconds);
    void setReadTimeout(int seconds);

private:
    class Worker;
    struct Job;

    void dispatchAnswer(float elapsed);

    std::deque<std::unique_ptr<Job>> unanswered_; ///< in the order sent; the worker borrows them
    std::unique_ptr<Worker> worker_;
    Timer dispatch_;
};

} // namespace engine
