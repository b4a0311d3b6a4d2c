#include "journeys/Rig.h"

#include "core/Random.h"
#include "engine/Audio.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/HttpTransfer.h"
#include "engine/Java.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Surface.h"
#include "engine/TextureCache.h"
#include "resources/ZipArchive.h"
#include "server/services/Shop.h"

#include <SDL.h>

#include <csignal>

using namespace engine;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

namespace {

using Frames = std::chrono::duration<std::int64_t, std::ratio<1, 60>>;

constexpr auto kFirstMoment = std::chrono::sys_days(std::chrono::June / 3 / 2025) + 10h + 1min;
constexpr Size kUsualSize{960, 640};
constexpr auto kLongestTransfer = 60s; // of real time

const fs::path kBuildFolder = VELLAMORA_BUILD_DIR;

fs::path makeTemporaryFolder()
{
    // mkdtemp replaces the six X's in place, so it needs a string of its own that can be written
    // to.
    std::string name = fs::temp_directory_path() / "vellamora-journey-XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot create " + name);
    return name;
}

Size chosenSize(const JourneyOptions& options)
{
    int width = options.width;
    int height = options.height;
    // The environment counts only when the options name no width. "1280x720" gives that size,
    // while "1280" alone leaves the height at 0 and so falls back to 960x640.
    if (const char* size = std::getenv("VELLAMORA_SIZE"); size && width == 0)
        std::sscanf(size, "%dx%d", &width, &height);
    return width > 0 && height > 0 ? Size(width, height) : kUsualSize;
}

std::uint64_t chosenSeed(const JourneyOptions& options)
{
    const char* seed = std::getenv("VELLAMORA_SEED");
    // A seed in the options wins over the environment; 0 there means that none was chosen.
    return seed && options.seed == 0 ? std::strtoull(seed, nullptr, 10) : options.seed;
}

} // namespace

/// A GL context without a display, made for the first screenshot.
class Rig::Canvas {
public:
    explicit Canvas(Size size)
    {
        SDL_InitSubSystem(SDL_INIT_VIDEO);
        // SDL reads these attributes when it creates the window and the context, so they must be
        // set before either.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
        for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
            SDL_GL_SetAttribute(channel, 8);
        // Keeps the GL driver loaded: once it has gone, its own allocations look like leaks to the sanitizer.
        SDL_GL_LoadLibrary(nullptr);
        window_ = SDL_CreateWindow("journey", 0, 0, static_cast<int>(size.width), static_cast<int>(size.height),
                                   SDL_WINDOW_OPENGL);
        context_ = SDL_GL_CreateContext(window_);
        if (!context_)
            throw std::runtime_error(std::string("no GL context: ") + SDL_GetError());
    }

    ~Canvas()
    {
        // The context goes before the window it was created for.
        SDL_GL_DeleteContext(context_);
        SDL_DestroyWindow(window_);
    }

private:
    SDL_Window* window_;
    SDL_GLContext context_;
};

// The two generators start from neighbouring seeds, so cosmetic draws do not shift the sequence
// behind the other draws, and the same seed repeats both.
Rig::Rig(const JourneyOptions& options)
    : folder_(makeTemporaryFolder()), nextSize_(chosenSize(options)), draws_(chosenSeed(options)),
      cosmetics_(chosenSeed(options) + 1)
{
    // SDL reads its drivers from the environment when it initialises, so these must be set before
    // its first use. The false for LP_NUM_THREADS lets a value given from outside stand.
    setenv("SDL_VIDEODRIVER", "offscreen", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    setenv("SDL_NO_SIGNAL_HANDLERS", "1", true);
    setenv("LP_NUM_THREADS", "0", false); // journeys run side by side, a core each
    // Writing to a connection that the other end has closed then fails with an error and does not
    // kill the process.
    std::signal(SIGPIPE, SIG_IGN);

    server::Options serverOptions{.dataFolder = folder_ / "server", .packsFolder = kBuildFolder / "packs"};
    serverOptions.keysFolder = kBuildFolder / "journey-keys";
    serverOptions.levelLocks = options.levelLocks;
    serverOptions.announcements = options.announcements;
    if (options.firstPlayerId != 0)
        serverOptions.firstPersonId = options.firstPlayerId;
    serverOptions.playerIdsAsText = options.playerIdsAsText;
    // The server reads the same virtual time as the game, cut down to whole units of its own
    // duration.
    serverOptions.clock = [this] { return std::chrono::floor<server::Duration>(now()); };
    serverOptions.seed = chosenSeed(options);
    server_ = std::make_unique<server::Server>(serverOptions);
    if (!options.firstPurchaseOffer)
        server_->service<server::Shop>()->withdrawOffer();

    java_.connect(*server_);
    useDevice(0);
    replaceClockAndChance();
    listenToGame();
}

Rig::~Rig()
{
    // The game stops first, while its server and hooks are still there. The server follows before
    // the members that its clock reads are destroyed.
    shutDown();
    server_.reset();
    Java::install(nullptr);
    setClock(nullptr);
    randomness::replace({});
    setLogSink(nullptr);
    setMissingAssetListener(nullptr);
    audio::setListener(nullptr);
    std::error_code ignored;
    // The overload with an error code does not throw for a file that cannot be removed, which
    // inside a destructor would end the process.
    fs::remove_all(folder_, ignored);
}

void Rig::replaceClockAndChance()
{
    setClock([this] { return now(); });
    randomness::replace({
        .draw = [this]() -> std::uint32_t {
            // Queued draws are used up first, then a held one repeats, and only then does the
            // generator move. With 7 and 9 queued and 3 held, the draws are 7, 9, 3, 3 and so on.
            if (queuedDraws.empty())
                return heldDraw ? *heldDraw : draws_();
            const std::uint32_t next = queuedDraws.front();
            queuedDraws.pop_front();
            return next;
        },
        .cosmetic = [this] { return static_cast<long>(cosmetics_() >> 1); },
    });
}

void Rig::listenToGame()
{
    setLogSink([this](const std::string& line) { record(line); });
    setMissingAssetListener([this](const std::string& description) {
        const std::lock_guard lock(logMutex_);
        faults_.push_back(description);
    });
    audio::setListener([this](const std::string& file) { sounds.push_back(file); });
}

void Rig::record(const std::string& line)
{
    const std::lock_guard lock(logMutex_);
    // Stamped with virtual time: after 90 frames the line starts with "    1.50".
    log_.push_back(format("%8.2f  %s", seconds(), line.c_str()));
    if (line.starts_with("Lua error"))
        faults_.push_back(line);
    // Printed while the lock is held, so that lines from different threads do not mix.
    if (std::getenv("VELLAMORA_LOG"))
        std::cout << log_.back() << std::endl;
}

std::vector<std::string> Rig::log() const
{
    const std::lock_guard lock(logMutex_);
    // A copy, so the caller can walk through it while further lines arrive.
    return log_;
}

std::vector<std::string> Rig::faults() const
{
    const std::lock_guard lock(logMutex_);
    return faults_;
}

void Rig::useDevice(int number)
{
    // The game gets this folder in launch, so a change made while it runs reaches it at the next
    // start.
    deviceFolder_ = folder_ / ("device" + std::to_string(number));
    java_.moveTo(deviceFolder_, number);
}

void Rig::installPack(const std::string& pack)
{
    const std::string base = java_.answers["getExtPath"];
    // A pack that is already whole is left as it is. The leading :: calls the free function;
    // without it the name would mean this method.
    if (!isPackWhole(base, pack, 1) && !::installPack(packFile(pack), base, pack, 1))
        throw std::runtime_error("cannot install the pack " + pack);
}

fs::path Rig::packFile(const std::string& pack)
{
    return kBuildFolder / "packs" / (pack + ".zip");
}

void Rig::launch()
{
    java_.install();
    const JavaString assets(kBuildFolder / "assets");
    const JavaString writable(deviceFolder_);
    const JavaString settings(server_->settingsFile());
    const JavaString fault(
        Java_engine_Surface_configure(nullptr, nullptr, assets.get(), writable.get(), settings.get(), nullptr));
    // Configuring answers a text only when something went wrong.
    if (fault.get())
        throw std::runtime_error(fault.utf8());
    Renderer::setRasterising(false);

    // A size set with setWindowSize takes effect here, so a running game keeps the one it started
    // with.
    size_ = nextSize_;
    running_ = true;
    Java_engine_Surface_created(nullptr, nullptr, static_cast<jint>(size_.width), static_cast<jint>(size_.height));
    settle();
}

void Rig::shutDown()
{
    // A second call does nothing, so a journey may shut the game down itself before the destructor
    // does.
    if (!std::exchange(running_, false))
        return;
    Java_engine_Surface_destroyed(nullptr, nullptr);
    canvas_.reset();
    Renderer::contextRecreated();

    std::map<std::string, int> leaks;
    // Counted by type, so two survivors of one class read as one entry with a 2. This has to come
    // after the surface and the canvas are gone.
    for (const std::string& type : liveObjectTypes())
        ++leaks[type];
    EXPECT_TRUE(leaks.empty()) << "These objects outlived the game: " << testing::PrintToString(leaks);
}

void Rig::loseContext()
{
    // The next photograph makes a new canvas; the game meanwhile is told of a new surface of the
    // same size.
    canvas_.reset();
    Java_engine_Surface_created(nullptr, nullptr, static_cast<jint>(size_.width), static_cast<jint>(size_.height));
}

void Rig::runFrame()
{
    // Time passes even with no game running, so the server's clock goes on between two launches.
    ++frames_;
    if (!running_)
        return;
    // Settling before the frame lets the game meet what has arrived, and settling after it
    // completes what the frame itself began.
    settle();
    if (!Director::get().hasEnded())
        java_.runPending();
    Java_engine_Surface_drawFrame(nullptr, nullptr);
    settle();
}

void Rig::settle()
{
    TextureCache::get().waitForLoader();
    const auto began = std::chrono::steady_clock::now();
    // Answers that the server holds back on purpose would never arrive. With three transfers in
    // flight and one held, this waits until one is left.
    for (int inFlight = 0; (inFlight = TransferInFlight::count()) > server_->heldAnswers();) {
        // Measured in real time, since the virtual clock stands still during this loop.
        if (std::chrono::steady_clock::now() - began > kLongestTransfer)
            throw std::runtime_error("a transfer neither ends nor is held by the server");
        // The short limit makes the loop ask again for the number of held answers, which can
        // change while it waits.
        TransferInFlight::waitUntilAtMost(inFlight - 1, 1ms);
    }
}

void Rig::skip(double seconds)
{
    // Only the clock moves; no frame runs. Rounding goes to the nearest frame: 0.5 seconds are 30
    // frames, and 0.01 seconds are one.
    frames_ += std::chrono::round<Frames>(std::chrono::duration<double>(seconds)).count();
}

double Rig::seconds() const
{
    return std::chrono::duration<double>(Frames(frames_)).count();
}

std::chrono::system_clock::time_point Rig::now() const
{
    // Rounded up, so the time is never earlier than the frame's exact moment: frame 1 lies at
    // 16667 microseconds, frame 3 at exactly 50000.
    return kFirstMoment + std::chrono::ceil<std::chrono::microseconds>(Frames(frames_));
}

fs::path Rig::photograph(const std::string& name)
{
    if (!running_ || Director::get().hasEnded() || Director::get().isPaused())
        return {};
    if (!canvas_)
        canvas_ = std::make_unique<Canvas>(size_);

    Renderer::setRasterising(true);
    // A photograph costs one frame of virtual time, because the picture comes from a frame that
    // really runs.
    runFrame();
    const Image image = Renderer::get().capture();
    Renderer::setRasterising(false);

    // A size other than the usual one goes into the name, as in "lobby-1280x720.png", so that
    // sizes do not overwrite each other.
    const std::string suffix = size_ == kUsualSize ? "" : format("-%.0fx%.0f", size_.width, size_.height);
    const fs::path file = kBuildFolder / "screens" / (name + suffix + ".png");
    fs::create_directories(file.parent_path());
    return image.savePng(file) ? file : fs::path();
}
