/*
 * Runs each HTTP transfer on a thread of its own and reports its outcome from a timer. The setters
 * fill the request's own options; `start` copies them into the `Exchange`, starts the poll and
 * hands the request to `Threads`, which keeps it alive. The thread fills the response, sets
 * `ended` and then tries to move the state on; the poll that finds the state changed reports to
 * the delegate and the Lua listener. The two sides meet in the atomics `state` and `ended`:
 * `cancel` and `cleanup` change the state, and the getters show a response only once `ended` is
 * set.
 */
#include "net/ZLHTTPRequest.h"

#include "engine/HttpTransfer.h"
#include "engine/Lifetime.h"
#include "net/AnswerStamp.h"

#include <lua.hpp>

#include <fstream>
#include <list>
#include <thread>

using engine::HttpTransfer;

namespace {

constexpr std::chrono::seconds kDefaultTimeout{10};

const char* eventName(ZLHTTPRequest::State state)
{
    switch (state) {
    case ZLHTTPRequest::State::Completed: return "completed";
    case ZLHTTPRequest::State::Cancelled: return "cancelled";
    case ZLHTTPRequest::State::Failed: return "failed";
    // Reached for `Cleared`, when `cleanup` came before the report.
    default: return "unknown";
    }
}

} // namespace

struct ZLHTTPRequest::Response {
    std::string body;
    std::vector<std::string> headers;
    HttpTransfer::Result result;
};

/// All that the transfer thread touches. The options do not change after the start, and the response belongs to that
/// thread until `ended` is set.
struct ZLHTTPRequest::Exchange {
    HttpTransfer::Options options;
    HttpTransfer transfer;
    Response response;
    std::atomic<bool> ended = false;
    std::atomic<State> state = State::Idle;

    /// Of a cancellation and the transfer's own outcome, whichever comes first stands.
    bool leaveInProgress(State outcome)
    {
        State expected = State::InProgress;
        // Succeeds only from `InProgress`, so a transfer that completes after a cancellation
        // leaves the state at `Cancelled`.
        return state.compare_exchange_strong(expected, outcome);
    }

    void run()
    {
        options.onBody = [this](std::string_view chunk) {
            response.body += chunk;
            return true;
        };
        options.onHeader = [this](std::string_view line) { response.headers.emplace_back(line); };
        response.result = transfer.perform(options);
        // Only the curl code decides; the HTTP status is not looked at here, so handlers must read
        // it themselves if it matters.
        const State outcome = response.result.curlCode == 0 ? State::Completed : State::Failed;
        // Set before the state changes: a poll that sees `Completed` reports at once, and the
        // getters would still give an empty response if `ended` came later.
        ended = true;
        leaveInProgress(outcome);
    }
};

/// Owns the transfer threads and a reference to the request of each, so that nobody waits for a cancelled transfer and
/// yet none outlives its request or the engine.
class ZLHTTPRequest::Threads {
public:
    ~Threads()
    {
        // All are aborted before the first thread is joined, so that they wind down together
        // instead of one after another.
        for (Running& running : running_)
            running.request->exchange_->transfer.abort();
    }

    void start(ZLHTTPRequest& request)
    {
        Exchange* exchange = request.exchange_.get();
        // The thread uses a bare pointer to the exchange, which stays valid because the entry's
        // reference keeps the request, its owner, alive.
        running_.push_back(
            {&request, std::jthread([exchange, inFlight = engine::TransferInFlight()] { exchange->run(); })});
        if (!sweep_.isRunning())
            sweep_.start(0, [this](float) { releaseFinished(); });
    }

private:
    struct Running {
        engine::Ref<ZLHTTPRequest> request;
        std::jthread thread; // joined before the request is released
    };

    void releaseFinished()
    {
        running_.remove_if([](const Running& running) {
            // `ended` means that joining the thread takes hardly any time, and a stopped poll
            // means that the outcome has been picked up. A cancelled request may report long
            // before its transfer ends, so both are needed.
            return running.request->exchange_->ended && !running.request->poll_.isRunning();
        });
        if (running_.empty())
            sweep_.stop();
    }

    std::list<Running> running_;
    engine::Timer sweep_;
};

ZLHTTPRequest* ZLHTTPRequest::createWithUrl(ZLHTTPRequestDelegate* delegate, const std::string& url, HttpMethod method)
{
    auto* request = engine::make<ZLHTTPRequest>();
    request->initWithDelegate(delegate, url, method);
    return request;
}

ZLHTTPRequest* ZLHTTPRequest::createWithUrlLua(engine::LuaFunction listener, const std::string& url, HttpMethod method)
{
    auto* request = engine::make<ZLHTTPRequest>();
    request->initWithListener(std::move(listener), url, method);
    return request;
}

ZLHTTPRequest::ZLHTTPRequest() : exchange_(std::make_unique<Exchange>()) {}

ZLHTTPRequest::~ZLHTTPRequest() = default;

bool ZLHTTPRequest::initWithDelegate(ZLHTTPRequestDelegate* delegate, const std::string& url, HttpMethod method)
{
    delegate_ = delegate;
    return initWithUrl(url, method);
}

bool ZLHTTPRequest::initWithListener(engine::LuaFunction listener, const std::string& url, HttpMethod method)
{
    listener_ = std::move(listener);
    return initWithUrl(url, method);
}

bool ZLHTTPRequest::initWithUrl(const std::string& url, HttpMethod method)
{
    options_.url = url;
    options_.method = method == HttpMethod::Post ? HttpTransfer::Method::Post : HttpTransfer::Method::Get;
    options_.userAgent = "libcurl";
    options_.timeout = kDefaultTimeout;
    return true;
}

void ZLHTTPRequest::setRequestUrl(const std::string& url)
{
    options_.url = url;
}

void ZLHTTPRequest::setAcceptEncoding(Encoding encoding)
{
    switch (encoding) {
    case Encoding::Gzip: options_.acceptEncoding = "gzip"; break;
    case Encoding::Deflate: options_.acceptEncoding = "deflate"; break;
    default: options_.acceptEncoding = "identity"; break;
    }
}

void ZLHTTPRequest::setTimeout(float seconds)
{
    // One limit for the connection and for the whole transfer, in milliseconds: 2.5 becomes 2500.
    options_.timeout = options_.connectTimeout = std::chrono::milliseconds(static_cast<long>(seconds * 1000));
}

void ZLHTTPRequest::addPOSTValue(const std::string& key, const std::string& value)
{
    postFields_[key] = value;
}

void ZLHTTPRequest::setPOSTData(const std::string& data)
{
    // Fields left here would make `start` replace this body with a form.
    postFields_.clear();
    options_.method = HttpTransfer::Method::Post;
    options_.body = data;
}

void ZLHTTPRequest::addRequestHeader(const std::string& line)
{
    options_.headers.push_back(line);
}

std::string ZLHTTPRequest::formBody() const
{
    std::string body;
    // Every pair ends with "&", the last one too: a single field a with the value 1 gives "a=1&".
    for (const auto& [key, value] : postFields_)
        body += HttpTransfer::escape(key) + "=" + HttpTransfer::escape(value) + "&";
    return body;
}

void ZLHTTPRequest::start()
{
    // A request goes out once; a second call does nothing, whatever became of the first.
    if (getState() != State::Idle)
        return;
    // Any field turns the request into a POST. The form is built before `setPOSTData` clears the
    // fields.
    if (!postFields_.empty())
        setPOSTData(formBody());

    // The thread reads this copy, so setters called later cannot disturb a running transfer.
    exchange_->options = options_;
    // Set before the poll and the thread start: the poll would take `Idle` for an outcome, and the
    // thread could not record its own.
    exchange_->state = State::InProgress;
    poll_.start(0, [this](float elapsed) { update(elapsed); });
    engine::service<Threads>().start(*this);
}

void ZLHTTPRequest::cancel()
{
    // The delegate hears nothing more, even if the transfer has already finished and waits for its
    // report. The Lua listener is still told, with the outcome that stands.
    delegate_ = nullptr;
    if (exchange_->leaveInProgress(State::Cancelled))
        exchange_->transfer.abort();
}

void ZLHTTPRequest::cleanup()
{
    exchange_->state = State::Cleared;
    exchange_->transfer.abort();
    // Until `ended` is set the thread may still be writing the response, so it is left alone;
    // `response` hides it by the state.
    if (exchange_->ended)
        exchange_->response = {};
}

void ZLHTTPRequest::update(float elapsed)
{
    if (const State state = getState(); state != State::InProgress) {
        // Stopped before the report, so that an outcome is reported once.
        poll_.stop();
        report(state);
        return;
    }
    runningFor_ += std::chrono::duration<float>(elapsed);
    // The poll keeps its own count of the time besides the limit in the options; a limit of 0
    // switches this check off.
    if (const auto limit = exchange_->options.timeout; limit.count() > 0 && runningFor_ > limit)
        exchange_->transfer.expire();
}

void ZLHTTPRequest::report(State outcome)
{
    // Lives to the end of the function, so the delegate and the Lua listener both run while this
    // answer is the one being handled.
    const AnswerStamp::Handling handling(outcome == State::Completed ? std::string_view(getResponseString()) : "");
    // A handler may drop its own reference to the request, since the entry in `Threads` still
    // holds one.
    if (delegate_ && outcome == State::Completed)
        delegate_->requestFinished(this);
    else if (delegate_)
        delegate_->requestFailed(this);

    // Letting go of the listener also frees whatever its closure holds.
    std::exchange(listener_, {})(
        {engine::LuaTable{{"name", eventName(outcome)}, {"request", engine::LuaObject{this, "ZLHTTPRequest"}}}});
}

ZLHTTPRequest::State ZLHTTPRequest::getState() const
{
    return exchange_->state;
}

const ZLHTTPRequest::Response& ZLHTTPRequest::response() const
{
    static const Response kNone;
    // The getters for body, headers and codes all go through this test, so before the end and
    // after `cleanup` they read an empty response instead of one the thread may be changing.
    return exchange_->ended && getState() != State::Cleared ? exchange_->response : kNone;
}

const std::string& ZLHTTPRequest::getResponseString() const
{
    return response().body;
}

std::vector<char> ZLHTTPRequest::getResponseData() const
{
    const std::string& body = getResponseString();
    return {body.begin(), body.end()};
}

int ZLHTTPRequest::getResponseDataLua() const
{
    auto& lua = engine::Lua::get();
    // Clears the Lua stack, so that the body is the only value on it; the 1 returned is the number
    // of results.
    lua_settop(lua.state(), 0);
    lua.push(lua.state(), getResponseString());
    return 1;
}

int ZLHTTPRequest::getResponseLength() const
{
    return static_cast<int>(getResponseString().size());
}

const std::vector<std::string>& ZLHTTPRequest::getResponseHeaders() const
{
    return response().headers;
}

int ZLHTTPRequest::getResponseCode() const
{
    return response().result.httpCode;
}

int ZLHTTPRequest::getCurlCode() const
{
    return response().result.curlCode;
}

bool ZLHTTPRequest::timedOut() const
{
    return getCurlCode() == HttpTransfer::kTimedOut;
}

std::string ZLHTTPRequest::getErrorMessage() const
{
    return HttpTransfer::errorText(getCurlCode());
}

int ZLHTTPRequest::saveResponseData(const std::string& path) const
{
    const std::string& body = getResponseString();
    std::ofstream file(path, std::ios::binary);
    // The flush brings out write errors before the size is returned. 0 stands for a failure and
    // for an empty body alike.
    return file << body << std::flush ? static_cast<int>(body.size()) : 0;
}
