/*
 * Runs an HTTPS and a plain HTTP server on two loopback ports, each listening on its own thread,
 * with one table of answers and one list of requests between them. A test fills the table by path;
 * serve records each request and then looks up its answer. Handlers run on the servers' threads,
 * so both collections are touched only under the mutex. Destruction has to release stalled answers
 * before it waits for the threads.
 */
#include "support/StubServer.h"

#include <httplib.h>

namespace {

// The defaults are what a path gets that no test has set up.
struct Answer {
    std::string body = R"({"status":"ok"})";
    int status = 200;
    bool stalls = false;
    std::string location;
};

/// Returns the one file that holds both the certificate and its key.
std::string makeCertificate(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    const std::string file = folder / "stub.pem";
    const std::string command = "openssl req -x509 -newkey ed25519 -nodes -days 1 -subj /CN=stub "
                                "-addext subjectAltName=IP:127.0.0.1 -keyout - 2>/dev/null >" +
                                file;
    if (std::system(command.c_str()) != 0)
        throw std::runtime_error("openssl made no certificate");
    return file;
}

} // namespace

// The order of members matters: the certificate has to be made before the server that loads it,
// and the threads come last, after all that they use.
struct StubServer::Parts {
    explicit Parts(const std::filesystem::path& folder)
        : certificate(makeCertificate(folder)), server(certificate.c_str(), certificate.c_str())
    {}

    void serve(const httplib::Request& request, httplib::Response& response, const std::string& scheme = "")
    {
        const std::lock_guard lock(mutex);
        // The reference stays valid because the lock, held to the end of serve, keeps other
        // requests from growing the vector.
        Request& seen = requests.emplace_back(Request{scheme + request.method, request.target, request.body});
        seen.headers.insert(request.headers.begin(), request.headers.end());
        for (const auto& [field, file] : request.files)
            seen.body += field + ":" + file.filename + ":" + file.content;

        // The query is no part of the key: "/a?b=1" is recorded whole as the target but looked up
        // as "a". An unknown path gets a default entry here.
        const Answer answer = answers[request.path.substr(1)];
        response.status = answer.status;
        if (!answer.location.empty())
            response.set_redirect(answer.location);
        if (!answer.stalls)
            return response.set_content(answer.body, "application/octet-stream");
        // The full length is announced but only half is sent, 7 of the 15 bytes of the default
        // body, so the client keeps waiting. This runs after serve has returned, so the wait
        // doesn't hold the mutex.
        response.set_content_provider(
            answer.body.size(), "application/octet-stream",
            [this, half = answer.body.substr(0, answer.body.size() / 2)](auto, auto, auto& sink) {
                sink.write(half.data(), half.size());
                stopping.wait(false);
                return false;
            });
    }

    std::string certificate;
    httplib::SSLServer server;
    httplib::Server plain;
    int port = 0;
    int plainPort = 0;
    std::mutex mutex;
    std::map<std::string, Answer> answers;
    std::vector<Request> requests;
    std::atomic<bool> stopping = false;
    std::jthread thread;
    std::jthread plainThread;
};

StubServer::StubServer(const std::filesystem::path& folder) : parts_(std::make_unique<Parts>(folder))
{
    const auto serve = [this](const httplib::Request& request, httplib::Response& response) {
        parts_->serve(request, response);
    };
    parts_->server.Get(".*", serve).Post(".*", httplib::Server::Handler(serve)).set_tcp_nodelay(true);
    // Binding before the threads start makes the port numbers known to url and plainUrl.
    parts_->port = parts_->server.bind_to_any_port("127.0.0.1");
    parts_->plain.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
        parts_->serve(request, response, "plain ");
    });
    parts_->plainPort = parts_->plain.bind_to_any_port("127.0.0.1");
    parts_->thread = std::jthread([this] { parts_->server.listen_after_bind(); });
    parts_->plainThread = std::jthread([this] { parts_->plain.listen_after_bind(); });
    while (!parts_->server.is_running() || !parts_->plain.is_running())
        std::this_thread::yield();
}

StubServer::~StubServer()
{
    // Stalled answers block worker threads until this flag changes; without it the joins below
    // would never return.
    parts_->stopping = true;
    parts_->stopping.notify_all();
    parts_->server.stop();
    parts_->plain.stop();
    parts_->thread.join();
    parts_->plainThread.join();
}

std::string StubServer::url() const
{
    return "https://127.0.0.1:" + std::to_string(parts_->port) + "/";
}

std::string StubServer::plainUrl() const
{
    return "http://127.0.0.1:" + std::to_string(parts_->plainPort) + "/";
}

std::string StubServer::certificateFile() const
{
    return parts_->certificate;
}

void StubServer::answer(const std::string& path, std::string body, int status)
{
    const std::lock_guard lock(parts_->mutex);
    // Replaces the whole entry, so an earlier stall or redirect of this path ends.
    parts_->answers[path] = {std::move(body), status};
}

void StubServer::stall(const std::string& path)
{
    const std::lock_guard lock(parts_->mutex);
    // Changes only the one flag, so a body and status set before are kept.
    parts_->answers[path].stalls = true;
}

void StubServer::redirect(const std::string& path, std::string location)
{
    const std::lock_guard lock(parts_->mutex);
    parts_->answers[path] = {"", 302, false, std::move(location)};
}

std::vector<StubServer::Request> StubServer::requests() const
{
    const std::lock_guard lock(parts_->mutex);
    return parts_->requests;
}

std::vector<std::string> StubServer::targets() const
{
    std::vector<std::string> targets;
    // Takes no lock itself: requests() does and returns a copy, and locking the mutex twice on one
    // thread isn't allowed.
    for (const Request& request : requests())
        targets.push_back(request.target);
    return targets;
}
