// What bench says of itself, and how it ends when it measures nothing.

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

// The figures here repeat constants of the benchmark files, and nothing ties them together: 50
// trips, 180 seconds of play and a third of that with pixels, every 30th frame, 64, 16 and 50
// connections. Change both places at once.
constexpr char kAbout[] = R"(bench: what the engine and the games cost, measured in this process, without a window.

  movingSprites/5000        a frame of 5000 sprites that move and turn, without pixels
  labelSetEveryFrame/...    a frame with a counter whose text is set every frame: to a new number, or the same
  trips                     lobby, game and back through all the games, 50 times: what is alive after the first
                            round and after the last trip (objects, kB of textures), so that a leak shows
  play/GAME                 3 minutes of play: the game's own work in a frame, in ms of this thread's processor time
                            (median_ms, p99_ms), its draw calls, and the coins won
  rasterise/GAME            1 minute of play with every 30th frame drawn in pixels: ms on the clock for each of those
                            (median_ms, p90_ms, p99_ms)
  crowdedServer             a local server with 64 idle and 16 trickling connections and 50 players who poll: how
                            long another player's status takes (watched_p99_ms), and how many polls took over 1 s

GAME is a game's pack, such as aladdin or red_hat: --benchmark_list_tests lists every case. One case, or a family:
  bench --benchmark_filter=play/aladdin
  bench --benchmark_filter=rasterise

The options of the benchmark library:
)";

// The text ends on a heading, so the library's own list has to follow it directly.
void printHelp()
{
    std::fputs(kAbout, stdout);
    benchmark::PrintDefaultHelp();
}

} // namespace

int main(int argc, char** argv)
{
    // This takes the library's options out of argv, so whatever is left after the program's name
    // is unknown to it. The check below relies on that order.
    benchmark::Initialize(&argc, argv, printHelp);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        std::fputs("bench: --help lists the options and the cases\n", stderr);
        return 1;
    }
    const std::size_t measured = benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // A filter that matches nothing is otherwise no error to the library; the exit code of 1 lets
    // a script notice a mistyped name.
    if (measured == 0) {
        std::fputs("bench: no case has that name; --benchmark_list_tests lists them\n", stderr);
        return 1;
    }
}
