#pragma once

#include "engine/HttpTransfer.h"
#include "engine/Lua.h"
#include "engine/Object.h"
#include "engine/Scheduler.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class ZLHTTPRequest;

enum class HttpMethod { Get = 0, Post = 1 };

/// Hears how a request ended, on the GL thread. The request only borrows it: cancel the request before going away.
class ZLHTTPRequestDelegate {
public:
    /// The transfer ran to its end, whatever the HTTP status.
    virtual void requestFinished(ZLHTTPRequest*) {}
    virtual void requestFailed(ZLHTTPRequest*) {}

protected:
    ~ZLHTTPRequestDelegate() = default;
};

/// One HTTP transfer on a thread of its own, which is set up, started once, and then polled every frame until it can
/// report to its delegate or Lua listener. A started request is kept alive until it has reported and its thread has
/// ended, and is then released on the GL thread.
class ZLHTTPRequest : public engine::Object {
public:
    enum class State { Idle = 0, Cleared = 1, InProgress = 2, Completed = 3, Cancelled = 4, Failed = 5 };
    enum class Encoding { Identity = 0, Gzip = 1, Deflate = 2 };

    static ZLHTTPRequest* createWithUrl(ZLHTTPRequestDelegate* delegate, const std::string& url,
                                        HttpMethod method = HttpMethod::Get);
    /// The listener gets {name = "completed", "cancelled", "failed" or "unknown", request = the request}.
    static ZLHTTPRequest* createWithUrlLua(engine::LuaFunction listener, const std::string& url,
                                           HttpMethod method = HttpMethod::Get);

    ZLHTTPRequest();
    ~ZLHTTPRequest() override;

    bool initWithDelegate(ZLHTTPRequestDelegate* delegate, const std::string& url, HttpMethod method);
    bool initWithListener(engine::LuaFunction listener, const std::string& url, HttpMethod method);
    bool initWithUrl(const std::string& url, HttpMethod method);

    // Before the start

    void setRequestUrl(const std::string& url);
    void setAcceptEncoding(Encoding encoding);
    /// For connecting and for the whole transfer; 10 s unless set.
    void setTimeout(float seconds);
    /// Sets a form field, which makes the request a POST. Fields are sent in ascending order of their keys.
    void addPOSTValue(const std::string& key, const std::string& value);
    /// A raw POST body in place of the form fields.
    void setPOSTData(const std::string& data);
    void addRequestHeader(const std::string& line);

    void start();
    /// Aborts a running transfer. The delegate hears nothing any more; a listener still does.
    void cancel();
    /// Aborts a running transfer and frees the response.
    void cleanup();

    // The response. It reads as empty until the transfer has ended.

    State getState() const;
    const std::string& getResponseString() const;
    std::vector<char> getResponseData() const;
    /// Leaves the body as the only value on the Lua engine's stack, and returns 1.
    int getResponseDataLua() const;
    int getResponseLength() const;
    /// Every line as received, the status line and the closing blank line included.
    const std::vector<std::string>& getResponseHeaders() const;
    /// The HTTP status; 0 when none arrived.
    int getResponseCode() const;
    /// 0 after a transfer that ran to its end.
    int getCurlCode() const;
    bool timedOut() const;
    std::string getErrorMessage() const;
    /// Writes the body to a file and returns its length; 0 when the file cannot be written.
    int saveResponseData(const std::string& path) const;

protected:
    /// The poll of each frame.
    virtual void update(float elapsed);

private:
    struct Exchange;
    struct Response;
    class Threads;

    const Response& response() const;
    std::string formBody() const;
    void report(State outcome);

    std::unique_ptr<Exchange> exchange_;
    engine::HttpTransfer::Options options_;
    std::map<std::string, std::string> postFields_;
    ZLHTTPRequestDelegate* delegate_ = nullptr;
    engine::LuaFunction listener_;
    engine::Timer poll_;
    std::chrono::duration<float> runningFor_{0};
};
