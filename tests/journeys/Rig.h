#pragma once

#include "journeys/Journey.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <random>

/// The world of one journey: a temporary folder, the virtual clock, the server, and a device on which it starts and
/// stops the game through the same entries as the launcher. It keeps what the game logs and plays. `Journey` owns it.
class Rig {
public:
    explicit Rig(const JourneyOptions& options);
    ~Rig();

    server::Server& server() { return *server_; }
    FakeJava& java() { return java_; }

    void useDevice(int number);
    void setWindowSize(engine::Size size) { nextSize_ = size; }
    void installPack(const std::string& pack);
    static std::filesystem::path packFile(const std::string& pack);

    void launch();
    /// Fails the test for each engine object that outlives the game.
    void shutDown();
    bool isRunning() const { return running_; }
    void loseContext();

    /// One sixtieth of a second for the game and the server.
    void runFrame();
    /// Blocks until every transfer and picture that can arrive by now has arrived.
    void settle();
    void skip(double seconds);
    double seconds() const;

    /// Rasterises the next frame into a file, and answers its path; empty when no frame can be drawn.
    std::filesystem::path photograph(const std::string& name);

    std::vector<std::string> log() const;
    /// The log lines of missing files and script errors.
    std::vector<std::string> faults() const;

    std::vector<std::string> sounds;
    std::vector<std::string> allowedFaults;
    std::deque<std::uint32_t> queuedDraws;
    std::optional<std::uint32_t> heldDraw;

private:
    class Canvas;

    std::chrono::system_clock::time_point now() const;
    void replaceClockAndChance();
    void listenToGame();
    void record(const std::string& line);

    std::filesystem::path folder_;
    std::filesystem::path deviceFolder_;
    engine::Size size_;
    engine::Size nextSize_;
    std::atomic<std::int64_t> frames_ = 0;
    std::mt19937 draws_;
    std::mt19937 cosmetics_;
    std::unique_ptr<server::Server> server_;
    std::unique_ptr<Canvas> canvas_;
    FakeJava java_;
    bool running_ = false;

    mutable std::mutex logMutex_;
    std::vector<std::string> log_;
    std::vector<std::string> faults_;
};
