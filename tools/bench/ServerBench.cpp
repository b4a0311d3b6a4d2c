// How long a player waits for the local server while others crowd it: connections opened and left idle, connections
// that send their request a byte a second, and a room full of players who poll. All on the loopback interface, on the
// clock, with a bound on every transfer and on the whole run.

#include "server/Server.h"
#include "server/base/Crypto.h"
#include "server/base/Json.h"

#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kIdleConnections = 64;
constexpr int kTricklingConnections = 16;
constexpr int kCrowd = 50;
constexpr int kCrowdPolls = 40;
constexpr auto kCrowdPace = 250ms;
constexpr int kWatchedPolls = 200;
constexpr auto kWatchedPace = 50ms;
constexpr long kTransferLimitSeconds = 20;
constexpr auto kRunLimit = 60s;
constexpr double kSlowMilliseconds = 1000;

double percentile(std::vector<double> values, int percent)
{
    if (values.empty())
        return 0;
    const auto rank = values.begin() + static_cast<std::ptrdiff_t>((values.size() - 1) * percent / 100);
    std::ranges::nth_element(values, rank);
    return *rank;
}

std::size_t appendTo(char* bytes, std::size_t, std::size_t count, void* body)
{
    static_cast<std::string*>(body)->append(bytes, count);
    return count;
}

/// A server of its own in a folder of its own, gone with it.
class Host {
public:
    Host() : folder_(makeFolder()), server_(server::Options{.dataFolder = folder_ / "data", .packsFolder = folder_})
    {
        const std::string url = server_.url();
        port_ = std::stoi(url.substr(url.rfind(':') + 1));
    }

    ~Host() { std::filesystem::remove_all(folder_); }

    /// One transfer on a connection of its own, as the game makes them. Empty when it failed.
    std::optional<std::string> fetch(const std::string& target, const std::string& form = "") const
    {
        std::string body;
        CURL* curl = curl_easy_init();
        curl_easy_setopt(curl, CURLOPT_URL, (server_.url() + target).c_str());
        curl_easy_setopt(curl, CURLOPT_CAINFO, server_.certificateFile().c_str());
        curl_easy_setopt(curl, CURLOPT_PROXY, "");
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTransferLimitSeconds);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, appendTo);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
        if (!form.empty())
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, form.c_str());
        long status = 0;
        if (curl_easy_perform(curl) == CURLE_OK)
            curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_cleanup(curl);
        return status == 200 ? std::optional(body) : std::nullopt;
    }

    /// A TCP connection that has not yet sent a byte. What it reads waits for half a minute at most.
    int connectPlainly() const
    {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        const timeval patience{.tv_sec = 30};
        setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port_))};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            ::close(socket);
            return -1;
        }
        return socket;
    }

    server::Server& server() { return server_; }

private:
    static std::filesystem::path makeFolder()
    {
        std::string name = std::filesystem::temp_directory_path() / "vellamora-bench-XXXXXX";
        return mkdtemp(name.data());
    }

    std::filesystem::path folder_;
    server::Server server_;
    int port_ = 0;
};

/// A seated player of the wheel-deal room, and the path of the status it polls.
struct Seated {
    std::string statusPath;
};

/// Signs a new player in, as a first start of the game does, and seats him in a wheel-deal room.
std::optional<Seated> seat(const Host& host, const std::string& device, const std::string& gameKey)
{
    const std::string signature = server::md5Hex(gameKey + ",uid=" + device + ",appVer=62,device=1");
    const auto signedIn = host.fetch("player/create", "uid=" + device + "&appVer=62&device=1&key=" + signature);
    if (!signedIn)
        return std::nullopt;
    const Json::Value player = server::parseJson(*signedIn);
    const std::string id = player["playerId"].asString().empty() ? std::to_string(player["playerId"].asUInt64())
                                                                 : player["playerId"].asString();
    const auto joined = host.fetch("slotswheel/quickjoin", "u=" + id + "&s=" + player["token"].asString() + "&t=1");
    if (!joined)
        return std::nullopt;
    const Json::Value room = server::parseJson(*joined)["room"];
    return Seated{"slotswheel/status/r/" + std::to_string(room["rid"].asInt()) + "/u/" + id};
}

/// Connections that finish their handshake and then send a request a byte at a time, until told to stop.
class Tricklers {
public:
    Tricklers(const Host& host, int count, const std::string& target) : context_(SSL_CTX_new(TLS_client_method()))
    {
        for (int i = 0; i < count; ++i)
            threads_.emplace_back(
                [&, target] { trickle(host, "GET /" + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n"); });
    }

    ~Tricklers()
    {
        stop_ = true;
        for (std::thread& thread : threads_)
            thread.join();
        SSL_CTX_free(context_);
    }

    int handshakes() const { return handshakes_; }

private:
    void trickle(const Host& host, const std::string& request)
    {
        const int socket = host.connectPlainly();
        SSL* tls = SSL_new(context_);
        SSL_set_fd(tls, socket);
        if (socket >= 0 && SSL_connect(tls) == 1) {
            ++handshakes_;
            for (std::size_t sent = 0; !stop_ && SSL_write(tls, &request[sent % request.size()], 1) == 1; ++sent) {
                for (auto slept = 0ms; !stop_ && slept < 1s; slept += 50ms)
                    std::this_thread::sleep_for(50ms);
            }
        }
        SSL_free(tls);
        if (socket >= 0)
            ::close(socket);
    }

    SSL_CTX* context_;
    std::atomic<bool> stop_ = false;
    std::atomic<int> handshakes_ = 0;
    std::vector<std::thread> threads_;
};

/// Polls at a pace, and notes how long each answer took, in milliseconds; a failed one counts as failed.
struct Poller {
    std::vector<double> times;
    int failures = 0;

    void run(const Host& host, const std::string& path, int polls, Clock::duration pace, Clock::time_point deadline)
    {
        for (int poll = 0; poll < polls && Clock::now() < deadline; ++poll) {
            const auto start = Clock::now();
            const bool answered = host.fetch(path).has_value();
            const std::chrono::duration<double, std::milli> took = Clock::now() - start;
            times.push_back(took.count());
            failures += answered ? 0 : 1;
            std::this_thread::sleep_until(start + pace);
        }
    }
};

void crowdedServer(benchmark::State& state)
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    for (auto _ : state) {
        Host host;
        const std::string gameKey = host.server().gameKey();
        std::vector<Seated> players;
        for (int i = 0; i <= kCrowd; ++i) {
            if (auto seated = seat(host, "bench-device-" + std::to_string(i), gameKey))
                players.push_back(*seated);
        }
        if (players.size() != kCrowd + 1) {
            state.SkipWithError("the players could not be seated");
            break;
        }

        std::vector<int> idle;
        for (int i = 0; i < kIdleConnections; ++i)
            idle.push_back(host.connectPlainly());
        const Tricklers tricklers(host, kTricklingConnections, players.front().statusPath);
        std::this_thread::sleep_for(1s);

        const auto deadline = Clock::now() + kRunLimit;
        std::vector<Poller> crowd(kCrowd);
        Poller watched;
        {
            std::vector<std::jthread> pollers;
            for (int i = 0; i < kCrowd; ++i) {
                pollers.emplace_back(
                    [&, i] { crowd[i].run(host, players[i + 1].statusPath, kCrowdPolls, kCrowdPace, deadline); });
            }
            pollers.emplace_back(
                [&] { watched.run(host, players.front().statusPath, kWatchedPolls, kWatchedPace, deadline); });
        }

        std::vector<double> crowdTimes;
        int crowdFailures = 0;
        for (const Poller& poller : crowd) {
            crowdTimes.insert(crowdTimes.end(), poller.times.begin(), poller.times.end());
            crowdFailures += poller.failures;
        }
        state.counters["watched_p50_ms"] = percentile(watched.times, 50);
        state.counters["watched_p99_ms"] = percentile(watched.times, 99);
        state.counters["watched_max_ms"] = percentile(watched.times, 100);
        state.counters["watched_polls"] = static_cast<double>(watched.times.size());
        state.counters["watched_failed"] = watched.failures;
        state.counters["crowd_p50_ms"] = percentile(crowdTimes, 50);
        state.counters["crowd_p99_ms"] = percentile(crowdTimes, 99);
        state.counters["crowd_polls"] = static_cast<double>(crowdTimes.size());
        state.counters["crowd_over_1s"] =
            static_cast<double>(std::ranges::count_if(crowdTimes, [](double ms) { return ms > kSlowMilliseconds; }));
        state.counters["crowd_failed"] = crowdFailures;
        state.counters["trickler_handshakes"] = tricklers.handshakes();

        for (const int socket : idle)
            ::close(socket);
    }
}
BENCHMARK(crowdedServer)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

} // namespace
