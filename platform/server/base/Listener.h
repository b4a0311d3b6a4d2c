#pragma once

#include "server/base/Routes.h"

#include <filesystem>
#include <memory>
#include <thread>

namespace httplib {
class SSLServer;
}

namespace server {

/// The HTTPS end of the server, on the loopback interface. It turns each request into a call of its handler, on one of
/// its own threads; a handler that gives no answer breaks the connection.
class Listener {
public:
    using Handler = std::function<std::optional<Answer>(const Incoming&)>;

    /// Takes the port (0 for any free one), but serves nobody before `start`.
    Listener(const std::filesystem::path& tlsIdentityFile, int port, Handler handler);
    /// Waits for the answers under way, but hears no further who has yet to send all of his request.
    ~Listener();

    void start();
    std::string url() const;

private:
    std::unique_ptr<httplib::SSLServer> https_;
    int port_;
    int listening_ = -1;
    std::thread thread_;
};

} // namespace server
