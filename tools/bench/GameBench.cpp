// What the games cost while they are played, on the journeys' harness. The game's own work is timed in this thread's
// processor time, so that it holds on a busy machine too. Frames with pixels are timed on the clock, as a window would
// show them, with the software renderer on as many threads as it takes by itself; LP_NUM_THREADS=0 in the environment
// keeps it to this one thread instead.

#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Renderer.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"
#include "journeys/Tour.h"

#include <benchmark/benchmark.h>

#include <GLES2/gl2.h>

#include <chrono>
#include <ctime>
#include <thread>

using namespace engine;

namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kSecondsPlayed = 180;
constexpr int kRasteriseEvery = 30;
constexpr int kTrips = 50;

double threadMilliseconds()
{
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double clockMilliseconds()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

template <class Work>
double millisecondsFor(Work work, double (*now)() = threadMilliseconds)
{
    const double before = now();
    work();
    return now() - before;
}

double percentile(std::vector<double> values, int percent)
{
    std::ranges::sort(values);
    return values.at((values.size() - 1) * percent / 100);
}

/// A rich player in a window of 1136x640.
class Player : public Tour {
public:
    Player() : Tour({.width = 1136, .height = 640})
    {
        startInLobby();
        server.player()->coins = 10'000'000 * server::kCoin;
        server.player()->gems = 10'000;
        restart();
        waitForLobby();
    }

    /// Plays for that long, and calls `frame` to run each frame between two taps.
    void keepPlaying(int seconds, const std::function<void()>& frame)
    {
        for (int second = 0; second < seconds; ++second) {
            playOn();
            for (int i = 0; i < kFramesPerSecond; ++i)
                frame();
        }
    }

private:
    void TestBody() override {}
};

/// Spins or rounds with their wins, one after another.
void play(benchmark::State& state, const ListedGame* game)
{
    Player player;
    player.enter(*game);
    std::vector<double> work;
    std::vector<double> drawCalls;
    for (auto _ : state) {
        player.keepPlaying(kSecondsPlayed, [&] {
            work.push_back(millisecondsFor([&] { player.playFrames(); }));
            drawCalls.push_back(Renderer::get().statistics().drawCalls);
        });
    }
    state.counters["median_ms"] = percentile(work, 50);
    state.counters["p99_ms"] = percentile(work, 99);
    state.counters["draw_calls"] = percentile(drawCalls, 50);
    state.counters["most_draw_calls"] = percentile(drawCalls, 100);
    state.counters["won"] = static_cast<double>(player.server.player()->totalWinnings / server::kCoin);
}

/// The same with pixels: whole frames, drawn and finished as a window's would be before it shows them.
void rasterise(benchmark::State& state, const ListedGame* game)
{
    Player player;
    player.enter(*game);
    player.screenshot(std::string("bench/") + game->name);
    std::vector<double> times;
    int frame = 0;
    for (auto _ : state) {
        player.keepPlaying(kSecondsPlayed / 3, [&] {
            Renderer::setRasterising(++frame % kRasteriseEvery == 0);
            if (!Renderer::isRasterising())
                return player.playFrames();
            times.push_back(millisecondsFor(
                [&] {
                    player.playFrames();
                    glFinish();
                },
                clockMilliseconds));
        });
    }
    Renderer::setRasterising(false);
    state.counters["median_ms"] = percentile(times, 50);
    state.counters["p90_ms"] = percentile(times, 90);
    state.counters["p99_ms"] = percentile(times, 99);
}

/// Lobby, game and back, through all games in turn. What is alive is counted at the same spot after the first round and
/// after the last trip: in the lobby, on coming back from the first game. The caches keep the pictures of the game
/// left until the next game's loading screen lets go of those that nothing shows; which ones they are depends on what
/// the reels brought, so the count is taken after letting go of them in the same way.
void trips(benchmark::State& state)
{
    Player player;
    const auto visit = [&](const ListedGame& game) {
        player.enter(game);
        player.keepPlaying(3, [&] { player.playFrames(); });
        player.returnToLobby();
    };
    const auto count = [&](const std::string& when) {
        visit(kListedGames[0]);
        player.play(5);
        SpriteFrameCache::get().removeUnusedSheets();
        TextureCache::get().forgetUnused();
        state.counters["objects_" + when] = static_cast<double>(liveObjectCount());
        state.counters["texture_kB_" + when] = static_cast<double>(Texture::totalBytes() / 1024);
    };
    for (auto _ : state) {
        for (std::size_t trip = 0; trip < kTrips; ++trip) {
            if (trip == std::size(kListedGames))
                count("first");
            else
                visit(kListedGames[trip % std::size(kListedGames)]);
        }
        count("last");
    }
}
BENCHMARK(trips)->Iterations(1)->Unit(benchmark::kSecond);

bool registerGames(const std::string& family, void (*measure)(benchmark::State&, const ListedGame*))
{
    for (const ListedGame& game : kListedGames)
        benchmark::RegisterBenchmark((family + "/" + game.name).c_str(), measure, &game)
            ->Iterations(1)
            ->Unit(benchmark::kSecond);
    return true;
}

/// A window's software renderer takes a thread for each core; the journeys keep it to one.
bool useEveryCore()
{
    return setenv("LP_NUM_THREADS", std::to_string(std::thread::hardware_concurrency()).c_str(), false) == 0;
}

const bool kRegistered = useEveryCore() && registerGames("play", play) && registerGames("rasterise", rasterise);

} // namespace
