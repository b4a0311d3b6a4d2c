/*
 * Runs HTTP transfers through libcurl, blocking the calling thread until each ends, while another
 * thread may cut one short. `perform` builds a fresh easy handle from the options, adds it to the
 * object's multi handle and loops until libcurl has a result or a stop code is set. Meanwhile the
 * callbacks reach the options and the byte count through one `Exchange`. `abort` and `expire` both
 * record a code and wake the loop. Separately, a process-wide count tells how many
 * `TransferInFlight` objects live and lets a caller wait for it to fall.
 */
#include "engine/HttpTransfer.h"

#include "engine/Configuration.h"

#include <curl/curl.h>

#include <condition_variable>
#include <memory>
#include <mutex>

namespace engine {
namespace {

using Options = HttpTransfer::Options;

// `expire` and libcurl's own time-out thus report the same code.
static_assert(HttpTransfer::kTimedOut == CURLE_OPERATION_TIMEDOUT);
// The longest sleep between two looks at the stop code; a wake-up ends it sooner.
constexpr int kLongestPollMilliseconds = 1000;
/// A chain of redirects any longer is taken for a loop, which would otherwise be followed until the time-out.
constexpr long kMostRedirects = 30;

static_assert(HttpTransfer::kBodyTooLong == CURLE_FILESIZE_EXCEEDED);

/// What the callbacks of one transfer share.
struct Exchange {
    const Options& options;
    std::int64_t received = 0;
    bool bodyTooLong = false;
};

// libcurl's item size is always 1 here, so `size` counts bytes. Returning fewer than were given
// makes libcurl end the transfer with a write error.
std::size_t forwardBody(char* data, std::size_t, std::size_t size, Exchange* exchange)
{
    // A server may send more than it announced, or announce nothing: the limit is kept on what arrives.
    exchange->received += static_cast<std::int64_t>(size);
    const std::int64_t limit = exchange->options.longestBody;
    // A limit of 0 means none. With a limit of 100, chunks of 60 and 50 bytes make 110, so the
    // second is refused whole and never reaches `onBody`.
    if (limit > 0 && exchange->received > limit) {
        exchange->bodyTooLong = true;
        return 0;
    }
    const auto& onBody = exchange->options.onBody;
    return !onBody || onBody({data, size}) ? size : 0;
}

std::size_t forwardHeader(char* data, std::size_t, std::size_t size, Exchange* exchange)
{
    if (exchange->options.onHeader)
        exchange->options.onHeader({data, size});
    return size;
}

int forwardProgress(Exchange* exchange, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t)
{
    if (exchange->options.onProgress)
        exchange->options.onProgress(received, total);
    // Anything but 0 could make libcurl end the transfer.
    return 0;
}

/// A libcurl handle set up for one transfer, with the lists that it borrows.
class Handle {
public:
    // The URL, the body and the exchange are borrowed or read during the transfer, so `options`
    // and `exchange` must outlive it.
    Handle(const Options& options, Exchange& exchange)
    {
        setConnection(options);
        setHeaders(options);
        setMethod(options);
        setCallbacks(exchange);
    }

    // A copy would free the same libcurl objects twice.
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    // The easy handle goes first, as it still points at the form and the header list. Both may be
    // null, which libcurl accepts.
    ~Handle()
    {
        curl_easy_cleanup(curl_);
        curl_mime_free(form_);
        curl_slist_free_all(headers_);
    }

    CURL* get() const { return curl_; }

private:
    template <class Value>
    void set(CURLoption option, Value value)
    {
        // This call is variadic and converts nothing, so each value must have the very type that
        // its option reads: hence the `1L` and the casts to `long` and `curl_off_t`.
        curl_easy_setopt(curl_, option, value);
    }

    void setConnection(const Options& options)
    {
        set(CURLOPT_URL, options.url.c_str());
        // Some URLs come from a server, which may not name local files, nor send a client from https to plain http.
        set(CURLOPT_PROTOCOLS_STR, options.httpsOnly ? "https" : "http,https");
        set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
        set(CURLOPT_NOPROXY, "localhost,127.0.0.1");
        set(CURLOPT_NOSIGNAL, 1L);
        set(CURLOPT_FORBID_REUSE, 1L);
        set(CURLOPT_FOLLOWLOCATION, static_cast<long>(options.followRedirects));
        set(CURLOPT_MAXREDIRS, kMostRedirects);
        set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeout.count()));
        set(CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout.count()));
        if (options.longestBody > 0)
            set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.longestBody));
        set(CURLOPT_SSL_VERIFYPEER, 1L);
        set(CURLOPT_SSL_VERIFYHOST, 2L);
        // A configured file replaces the default authorities; clearing the directory keeps the
        // default one from adding more.
        if (const std::string& caFile = configuration().caFile; !caFile.empty()) {
            set(CURLOPT_CAINFO, caFile.c_str());
            set(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
        }
    }

    void setHeaders(const Options& options)
    {
        for (const std::string& line : options.headers)
            headers_ = curl_slist_append(headers_, line.c_str());
        set(CURLOPT_HTTPHEADER, headers_);
        if (!options.userAgent.empty())
            set(CURLOPT_USERAGENT, options.userAgent.c_str());
        // libcurl takes an empty string as a wish for every encoding it knows, so an unset option
        // is not passed on.
        if (!options.acceptEncoding.empty())
            set(CURLOPT_ACCEPT_ENCODING, options.acceptEncoding.c_str());
    }

    void setMethod(const Options& options)
    {
        switch (options.method) {
        case HttpTransfer::Method::Get: break;
        case HttpTransfer::Method::Head: set(CURLOPT_NOBODY, 1L); break;
        // The size is given because the body may contain zero bytes. libcurl does not copy the
        // body, which must stay unchanged until the transfer ends.
        case HttpTransfer::Method::Post:
            set(CURLOPT_POSTFIELDSIZE, static_cast<long>(options.body.size()));
            set(CURLOPT_POSTFIELDS, options.body.data());
            break;
        case HttpTransfer::Method::PostFile:
            form_ = curl_mime_init(curl_);
            curl_mimepart* part = curl_mime_addpart(form_);
            curl_mime_name(part, options.uploadField.c_str());
            curl_mime_filedata(part, options.uploadPath.c_str());
            set(CURLOPT_MIMEPOST, form_);
            break;
        }
    }

    void setCallbacks(Exchange& exchange)
    {
        set(CURLOPT_WRITEFUNCTION, forwardBody);
        set(CURLOPT_WRITEDATA, &exchange);
        set(CURLOPT_HEADERFUNCTION, forwardHeader);
        set(CURLOPT_HEADERDATA, &exchange);
        set(CURLOPT_XFERINFOFUNCTION, forwardProgress);
        set(CURLOPT_XFERINFODATA, &exchange);
        set(CURLOPT_NOPROGRESS, 0L);
    }

    CURL* curl_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
    curl_mime* form_ = nullptr;
};

CURLM* newMultiHandle()
{
    // A function's static is initialised once even when threads race, so the global set-up is done
    // before any multi handle exists.
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    return curl_multi_init();
}

std::mutex inFlightMutex;
std::condition_variable inFlightFell;
int inFlight = 0;

} // namespace

HttpTransfer::HttpTransfer() : multi_(newMultiHandle()) {}

HttpTransfer::~HttpTransfer()
{
    curl_multi_cleanup(multi_);
}

HttpTransfer::Result HttpTransfer::perform(const Options& options)
{
    Exchange exchange{options};
    const Handle handle(options, exchange);
    curl_multi_add_handle(multi_, handle.get());
    setPerforming(true);
    const int ended = runToEnd();
    // A body refused by `forwardBody` ends as a write error, which would hide the reason; the flag
    // restores it.
    const int curlCode = exchange.bodyTooLong ? CURLE_FILESIZE_EXCEEDED : ended;
    // The easy handle has to leave the multi handle before it is destroyed, and the multi handle
    // stays for the next transfer.
    curl_multi_remove_handle(multi_, handle.get());
    setPerforming(false);

    // These values stand when no answer came: status 0, which `HttpClient` reports as -1, and
    // length -1, which also means that the server named none.
    long httpCode = 0;
    curl_off_t contentLength = -1;
    curl_easy_getinfo(handle.get(), CURLINFO_RESPONSE_CODE, &httpCode);
    curl_easy_getinfo(handle.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &contentLength);
    return {curlCode, static_cast<int>(httpCode), contentLength};
}

// The multi interface drives this single transfer because, unlike curl_easy_perform, it can be woken for an abort.
int HttpTransfer::runToEnd()
{
    // Nothing in `perform` clears the code, so a stop also holds for later transfers of this
    // object: a download aborted during its size request never asks for the file.
    while (stopCode_ == CURLE_OK) {
        int running = 0;
        if (curl_multi_perform(multi_, &running) != CURLM_OK)
            return CURLE_FAILED_INIT;
        // With a single handle added, none running means that this one has ended, and its message
        // carries the result.
        if (running == 0) {
            int left = 0;
            const CURLMsg* message = curl_multi_info_read(multi_, &left);
            return message ? message->data.result : CURLE_FAILED_INIT;
        }
        curl_multi_poll(multi_, nullptr, 0, kLongestPollMilliseconds, nullptr);
    }
    return stopCode_;
}

void HttpTransfer::abort()
{
    stop(CURLE_ABORTED_BY_CALLBACK);
}

void HttpTransfer::expire()
{
    stop(CURLE_OPERATION_TIMEDOUT);
}

void HttpTransfer::stop(int curlCode)
{
    const std::lock_guard lock(stopMutex_);
    // Set only during a transfer, because `setPerforming` is what clears it; the lock keeps the
    // two from crossing.
    if (performing_ && !stopping_)
        stopping_.emplace();
    stopCode_ = curlCode;
    // The code is stored first, or the loop could wake, find nothing and sleep again. A wake-up
    // sent before the poll begins still ends that poll.
    curl_multi_wakeup(multi_);
}

void HttpTransfer::setPerforming(bool performing)
{
    const std::lock_guard lock(stopMutex_);
    performing_ = performing;
    stopping_.reset();
}

std::string HttpTransfer::errorText(int curlCode)
{
    return curlCode == CURLE_OK ? "" : curl_easy_strerror(static_cast<CURLcode>(curlCode));
}

std::string HttpTransfer::escape(std::string_view text)
{
    // Given length 0, libcurl would measure the text itself, and a view need not end in a zero
    // byte.
    if (text.empty())
        return {};
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
    return escaped ? escaped.get() : "";
}

// Counts for as long as the object lives. The `HttpClient` worker holds one for a whole run of
// queued jobs, not one for each request.
TransferInFlight::TransferInFlight()
{
    const std::lock_guard lock(inFlightMutex);
    ++inFlight;
}

TransferInFlight::~TransferInFlight()
{
    const std::lock_guard lock(inFlightMutex);
    --inFlight;
    // All are woken because waiters may have different limits.
    inFlightFell.notify_all();
}

int TransferInFlight::count()
{
    const std::lock_guard lock(inFlightMutex);
    return inFlight;
}

bool TransferInFlight::waitUntilAtMost(int limit, std::chrono::milliseconds patience)
{
    std::unique_lock lock(inFlightMutex);
    // Returns at once when the count is already low enough, and false when patience runs out
    // first. With 3 in flight and a limit of 1, two must end.
    return inFlightFell.wait_for(lock, patience, [limit] { return inFlight <= limit; });
}

} // namespace engine
