#pragma once

#include "engine/Director.h"
#include "engine/HttpClient.h"
#include "journeys/FakeJava.h"
#include "support/StubServer.h"

#include <gmock/gmock.h>

#include <mutex>

/// The library's services on a fresh engine without scripts or art: a temporary device, a fake Java part, a clock that
/// stands still and, once asked for, a stub as the game server. An object that outlives the engine fails the test.
class LibraryTest : public testing::Test {
protected:
    static constexpr char kGameKey[] = "0123456789abcdefghijABCDEFGHIJKL";
    static constexpr int kDeviceTime = 1'700'000'000;

    LibraryTest();
    ~LibraryTest() override;

    /// Started by the first call, and trusted from then on.
    StubServer& server();
    /// Makes the library trust only some other server.
    void distrustServer();
    /// Ends the run of the engine, as leaving the app does; the next use starts another.
    void restart();

    void runFrames(int count = 1);
    /// Runs frames, in each of which time stands still for transfers, until all that was sent has been reported.
    void settle();
    /// Runs frames while transfers go on, for those that never end. Fails the test after ten real seconds.
    void runUntil(const std::function<bool()>& condition);

    /// Appends to `responses`.
    engine::HttpHandler recorder();
    std::vector<std::string> logLines() const;

    std::filesystem::path folder;
    FakeJava java;
    std::vector<engine::HttpResponse> responses;
    std::vector<std::string> sounds; ///< all that was asked to play, though none of the files exists

private:
    std::unique_ptr<StubServer> server_;
    mutable std::mutex logMutex_;
    std::vector<std::string> log_;
};
