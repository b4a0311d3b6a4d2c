#include "server/base/Listener.h"

#include <httplib.h>
#include <poll.h>

namespace server {
namespace {

const std::string kHost = "127.0.0.1";
constexpr std::size_t kThreads = 16;
constexpr std::size_t kLargestBody = 8 << 20;

Incoming incomingOf(const httplib::Request& request)
{
    Incoming incoming{request.target, request.body};
    for (const auto& [name, file] : request.files)
        incoming.files.emplace(name, file.content);
    incoming.clientHasLeft = [socket = SSL_get_fd(request.ssl)] {
        pollfd state{.fd = socket, .events = POLLRDHUP};
        return poll(&state, 1, 0) > 0;
    };
    return incoming;
}

/// The library's default would let a second server share the port unnoticed.
void allowQuickRestart(socket_t socket)
{
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
}

} // namespace

Listener::Listener(const std::filesystem::path& tlsIdentityFile, int port, Handler handler)
    : https_(std::make_unique<httplib::SSLServer>(tlsIdentityFile.c_str(), tlsIdentityFile.c_str())), port_(port)
{
    if (!https_->is_valid())
        throw std::runtime_error("cannot use the certificate in " + tlsIdentityFile.string());

    const httplib::Server::Handler respond = [handler](const httplib::Request& request, httplib::Response& response) {
        if (const std::optional<Answer> answer = handler(incomingOf(request))) {
            response.status = answer->httpStatus;
            response.set_content(answer->body, answer->contentType);
            if (!answer->location.empty())
                response.set_header("Location", answer->location);
        } else {
            shutdown(SSL_get_fd(request.ssl), SHUT_RDWR);
        }
    };
    // Any path; one that holds a line break would slip past a plain dot.
    https_->Get(R"([\s\S]*)", respond).Post(R"([\s\S]*)", respond);
    https_->new_task_queue = [] { return new httplib::ThreadPool(kThreads); };
    // One request to a connection: an idle client then holds no thread, and never sends a request again unasked.
    https_->set_keep_alive_max_count(1).set_tcp_nodelay(true);
    https_->set_payload_max_length(kLargestBody).set_socket_options(allowQuickRestart);

    if (port == 0)
        port_ = https_->bind_to_any_port(kHost);
    if (port == 0 ? port_ <= 0 : !https_->bind_to_port(kHost, port))
        throw std::runtime_error("cannot listen on port " + std::to_string(port) + " of " + kHost);
}

Listener::~Listener()
{
    if (!thread_.joinable())
        return;
    https_->stop();
    thread_.join();
}

void Listener::start()
{
    thread_ = std::thread([this] { https_->listen_after_bind(); });
    // Stopping has no effect until the loop runs.
    while (!https_->is_running())
        std::this_thread::yield();
}

std::string Listener::url() const
{
    return "https://" + kHost + ':' + std::to_string(port_) + '/';
}

} // namespace server
