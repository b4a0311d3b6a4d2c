#include "server/base/Listener.h"

#include <fcntl.h>
#include <httplib.h>
#include <poll.h>
#include <unistd.h>

#include <condition_variable>
#include <deque>
#include <list>
#include <mutex>

namespace server {
namespace {

const std::string kHost = "127.0.0.1";
/// Connections served at once; those beyond wait for a thread.
constexpr std::size_t kMostConnections = 256;
/// Connections the kernel holds for us until they are taken.
constexpr int kBacklog = 512;
constexpr std::size_t kLargestBody = 8 << 20;

/// Gives each connection a thread of its own, up to a bound, so that one who is slow to send his request, or sends
/// nothing, holds up nobody else. Threads are started as connections come and kept for the next ones.
class ConnectionThreads : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> serve) override
    {
        const std::lock_guard lock(mutex_);
        waiting_.push_back(std::move(serve));
        if (waiting_.size() > idle_ && workers_.size() < kMostConnections) {
            Worker& worker = workers_.emplace_back();
            worker.thread = std::thread([this, &worker] { work(worker); });
        } else {
            wake_.notify_one();
        }
    }

    /// Serves what is waiting, then ends the threads. Whoever has yet to send all of his request is heard no further,
    /// since he could hold a thread, and so the server, for as long as he likes; answers under way still go out.
    void shutdown() override
    {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
            for (const Worker& worker : workers_) {
                if (worker.socket >= 0)
                    ::shutdown(worker.socket, SHUT_RD);
            }
        }
        wake_.notify_all();
        for (Worker& worker : workers_)
            worker.thread.join();
    }

    /// Learns the socket of a connection when its handshake begins, on the thread that serves it.
    static void onTlsProgress(const SSL* tls, int where, int)
    {
        if ((where & SSL_CB_HANDSHAKE_START) != 0 && current_)
            current_->owner->take(*current_, SSL_get_fd(tls));
    }

private:
    struct Worker {
        std::thread thread;
        /// A second descriptor of the socket being served, which stays valid after the library closes its own.
        int socket = -1;
        ConnectionThreads* owner = nullptr;
    };

    void work(Worker& worker)
    {
        std::unique_lock lock(mutex_);
        worker.owner = this;
        current_ = &worker;
        for (;;) {
            ++idle_;
            wake_.wait(lock, [this] { return !waiting_.empty() || stopping_; });
            --idle_;
            if (waiting_.empty())
                return;
            std::function<void()> serve = std::move(waiting_.front());
            waiting_.pop_front();
            lock.unlock();
            serve();
            lock.lock();
            if (worker.socket >= 0)
                ::close(std::exchange(worker.socket, -1));
        }
    }

    void take(Worker& worker, int socket)
    {
        const std::lock_guard lock(mutex_);
        if (worker.socket >= 0 || socket < 0)
            return;
        worker.socket = fcntl(socket, F_DUPFD_CLOEXEC, 0);
        if (stopping_ && worker.socket >= 0)
            ::shutdown(worker.socket, SHUT_RD);
    }

    static thread_local Worker* current_;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> waiting_;
    std::size_t idle_ = 0;
    bool stopping_ = false;
    std::list<Worker> workers_; ///< only `enqueue` adds, on the one thread that accepts
};

thread_local ConnectionThreads::Worker* ConnectionThreads::current_ = nullptr;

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
    https_->new_task_queue = [] { return new ConnectionThreads; };
    SSL_CTX_set_info_callback(https_->ssl_context(), &ConnectionThreads::onTlsProgress);
    // One request to a connection: an idle client then holds no thread, and never sends a request again unasked.
    https_->set_keep_alive_max_count(1).set_tcp_nodelay(true);
    https_->set_payload_max_length(kLargestBody).set_socket_options([this](socket_t socket) {
        allowQuickRestart(socket);
        listening_ = socket;
    });

    if (port == 0)
        port_ = https_->bind_to_any_port(kHost);
    if (port == 0 ? port_ <= 0 : !https_->bind_to_port(kHost, port))
        throw std::runtime_error("cannot listen on port " + std::to_string(port) + " of " + kHost);
    // The library's queue of 5 overflows when a few players connect at once, and each of them then waits a second or
    // more for the kernel to try again. Listening a second time only lengthens the queue.
    if (listen(listening_, kBacklog) != 0)
        throw std::runtime_error("cannot listen on port " + std::to_string(port_) + " of " + kHost);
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
