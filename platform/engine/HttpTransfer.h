#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Marks background network work as under way for as long as it lives: from the moment the GL thread hands the work
/// over until its outcome is ready for the next frame. A host on a virtual clock waits on the count between frames.
class TransferInFlight {
public:
    TransferInFlight();
    TransferInFlight(const TransferInFlight&) : TransferInFlight() {}
    TransferInFlight& operator=(const TransferInFlight&) = default;
    ~TransferInFlight();

    /// The client counts once however long its queue is, as it runs one transfer at a time.
    static int count();
    /// Blocks until the count is `limit` or less; false when `patience` runs out first.
    static bool waitUntilAtMost(int limit, std::chrono::milliseconds patience);
};

/// Runs blocking HTTP and HTTPS transfers on the calling thread, each over a connection of its own. Every transfer of
/// the process goes through this class, so every server is checked against the configured certificates.
class HttpTransfer {
public:
    enum class Method { Get, Head, Post, PostFile };

    struct Options {
        std::string url;
        Method method = Method::Get;
        std::string body;        ///< Post
        std::string uploadField; ///< PostFile: the name of the form's one part
        std::string uploadPath;  ///< PostFile: the file it carries
        std::vector<std::string> headers;
        std::string userAgent;                       ///< empty: none is sent
        std::string acceptEncoding;                  ///< empty: none is sent
        bool followRedirects = false;                ///< only ever to https
        bool httpsOnly = false;                      ///< refuses a plain http address
        std::int64_t longestBody = 0;                ///< in bytes; a longer body fails the transfer; 0: no limit
        std::chrono::milliseconds connectTimeout{0}; ///< 0: none of its own
        std::chrono::milliseconds timeout{0};        ///< for the whole transfer; 0: none

        /// Gets the body chunk by chunk, and answers false to fail the transfer.
        std::function<bool(std::string_view chunk)> onBody;
        std::function<void(std::string_view line)> onHeader;
        /// The total is 0 while it is unknown.
        std::function<void(std::int64_t received, std::int64_t total)> onProgress;
    };

    struct Result {
        int curlCode = 0;                ///< 0 when the transfer ran to its end, whatever the HTTP status
        int httpCode = 0;                ///< 0 when no answer arrived
        std::int64_t contentLength = -1; ///< -1 when the server named none
    };

    static constexpr int kTimedOut = 28;    ///< the curl code of a time-out
    static constexpr int kBodyTooLong = 63; ///< the curl code of a body past its limit

    HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer();

    Result perform(const Options& options);
    /// From any thread: fails the running transfer at once, and every later one of this object.
    void abort();
    /// The same, as a time-out: for limits kept by the engine's clock, which need not be the one that libcurl sees.
    void expire();

    /// libcurl's text for a code; empty for 0.
    static std::string errorText(int curlCode);
    /// Percent-escapes a form name or value.
    static std::string escape(std::string_view text);

private:
    int runToEnd();
    void stop(int curlCode);
    void setPerforming(bool performing);

    void* multi_;
    std::atomic<int> stopCode_ = 0;
    std::mutex stopMutex_;
    bool performing_ = false;
    std::optional<TransferInFlight> stopping_; // so that a host waits for the stop, as it would not for the answer
};

} // namespace engine
