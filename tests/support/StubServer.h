#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

/// An HTTPS server on the loopback interface that records what it is asked and answers what it is told to, by default
/// 200 and {"status":"ok"}. Its certificate is new and signed by nobody else.
class StubServer {
public:
    struct Request {
        std::string method;
        std::string target; ///< the path and query, as sent
        std::string body;   ///< of an upload: "field:file name:content"
        std::map<std::string, std::string> headers;
    };

    explicit StubServer(const std::filesystem::path& folder);
    ~StubServer();

    /// Ends in "/".
    std::string url() const;
    /// The same answers over plain http, for a client that should never come there. Its requests' methods begin with
    /// "plain ".
    std::string plainUrl() const;
    std::string certificateFile() const;

    /// Paths are written without their leading "/".
    void answer(const std::string& path, std::string body, int status = 200);
    /// Sends half of the body, and then nothing more for as long as the server lives.
    void stall(const std::string& path);
    /// Answers 302, sending the client to `location`.
    void redirect(const std::string& path, std::string location);
    std::vector<Request> requests() const;
    /// The target of each request.
    std::vector<std::string> targets() const;

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};
