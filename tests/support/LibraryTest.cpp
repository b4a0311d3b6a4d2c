/*
 * Sets up and tears down the surroundings of a library test, and drives the engine's frames by
 * hand while real transfers run against the stub. Folders, configuration, clock and listeners are
 * in place before a test body starts, while the server starts only on demand. Teardown ends the
 * engine first, since its callbacks point into the fixture.
 */
#include "support/LibraryTest.h"

#include "engine/Clock.h"
#include "engine/Configuration.h"
#include "engine/Files.h"
#include "engine/HttpTransfer.h"
#include "engine/Lifetime.h"
#include "engine/Log.h"

#include <thread>

using namespace engine;
using namespace std::chrono_literals;

LibraryTest::LibraryTest()
{
    setenv("SDL_AUDIODRIVER", "dummy", true);
    // mkdtemp writes the folder's final name over the X's, so the pattern has to be a mutable
    // string.
    std::string pattern = std::filesystem::temp_directory_path() / "library-test-XXXXXX";
    folder = mkdtemp(pattern.data());
    files::setFolders((folder / "assets").string(), (folder / "data").string());
    setConfiguration({.gameServer = "https://game.invalid/", .gameKey = kGameKey});
    setClock([] { return TimePoint(std::chrono::seconds(kDeviceTime)); });
    // Lines may come from other threads, so the sink and logLines share one lock.
    setLogSink([this](const std::string& line) {
        const std::lock_guard lock(logMutex_);
        log_.push_back(line);
    });
    // No sound file exists here, so a request to play one shows up as a missing asset whose quoted
    // name ends in .mp3.
    setMissingAssetListener([this](const std::string& description) {
        if (description.ends_with(".mp3\""))
            sounds.push_back(description);
    });
    java.moveTo(folder, 0);
    java.storeSellsAtOnce = java.galleryPicksAtOnce = false;
    java.install();
}

LibraryTest::~LibraryTest()
{
    // The engine ends while the log sink, the listener and the server still exist. The two
    // callbacks hold this, so they are unset before the members go, and the folder with the
    // server's certificate goes last.
    restart();
    setLogSink(nullptr);
    setMissingAssetListener(nullptr);
    server_.reset();
    std::filesystem::remove_all(folder);
}

StubServer& LibraryTest::server()
{
    if (!server_) {
        server_ = std::make_unique<StubServer>(folder / "server");
        setConfiguration({.gameServer = server_->url(), .gameKey = kGameKey, .caFile = server_->certificateFile()});
    }
    return *server_;
}

void LibraryTest::distrustServer()
{
    // The call to server() comes first, as starting it sets a configuration that trusts it; this
    // one then replaces that. Later calls find the server running and leave the configuration
    // alone. The temporary stub only supplies a certificate file, which stays on disk after it.
    setConfiguration({.gameServer = server().url(), .caFile = StubServer(folder / "other").certificateFile()});
}

void LibraryTest::restart()
{
    shutdown();
    EXPECT_THAT(liveObjectTypes(), testing::IsEmpty());
    EXPECT_EQ(TransferInFlight::count(), 0);
}

void LibraryTest::runFrames(int count)
{
    while (count-- > 0)
        Director::get().runFrame();
}

void LibraryTest::settle()
{
    // The client delivers one answer a frame, and an answer may lead to further requests.
    constexpr int kQuietFrames = 30;
    for (int frame = 0; frame < kQuietFrames; ++frame) {
        // A stalled transfer never ends and would fail here after 10 seconds; runUntil is for
        // those.
        ASSERT_TRUE(TransferInFlight::waitUntilAtMost(0, 10s));
        runFrames();
    }
}

void LibraryTest::runUntil(const std::function<bool()>& condition)
{
    // No time passes in these frames, so that no time-out is reached however slow the machine is.
    const float interval = Director::get().frameInterval();
    Director::get().setFrameInterval(0);
    // The deadline uses the steady clock because the engine's clock stands still. The condition is
    // tested before the first frame, so one that already holds runs none.
    for (const auto deadline = std::chrono::steady_clock::now() + 10s; !condition(); runFrames()) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline);
        std::this_thread::sleep_for(1ms);
    }
    Director::get().setFrameInterval(interval);
}

HttpHandler LibraryTest::recorder()
{
    return {make<Object>(), [this](const HttpResponse& response) { responses.push_back(response); }};
}

std::vector<std::string> LibraryTest::logLines() const
{
    const std::lock_guard lock(logMutex_);
    return log_;
}
