#include "journeys/monkey/PackGremlin.h"

#include "engine/Log.h"
#include "journeys/GameList.h"
#include "journeys/Journey.h"
#include "journeys/PackArchive.h"
#include "resources/ZipArchive.h"
#include "server/Server.h"

#include <httplib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;
using namespace pack_archive;
using namespace std::chrono_literals;

namespace {

/// Of the fetches of packs; each fetch ends in the lobby's or a hall's failure path, so it takes few inputs.
constexpr int kBadPackPercent = 50;
/// Of the restarts after a bout in which it was awake.
constexpr int kStoppedUnpackingPercent = 50;
/// Where an unpacking is stopped: the bytes that the file it writes may hold, as a full disk would stop it. The
/// pictures of a pack are larger than the least of these, and a pack may hold none larger than the greatest.
constexpr rlim_t kStoppingPoints[] = {3000, 30000, 120000, 400000};
/// Between the size query of a fetch and its download, which the game sends at once.
constexpr auto kWithinAFetch = 2s;
constexpr int kVersion = 1;
constexpr char kPackRoute[] = "/packs/";
/// The files by which the game knows a machine's pack to be there.
constexpr const char* kCheckFiles[] = {"bg.png", "bg1.png", "pt_01.png"};

using Kind = PackGremlin::Kind;

struct BadPack {
    const char* name;
    Kind kind;
    bool afterSizeQuery; ///< only where the game asks for the size first
};

// clang-format off
constexpr BadPack kBadPacks[] = {
    {"a pack cut off",                          Kind::CutOff,          false},
    {"a bomb past the size limit",              Kind::Bomb,            false},
    {"a pack with another pack's files",        Kind::OtherPacksFiles, false},
    {"a redirect to plain http",                Kind::PlainHttp,       false},
    {"a pack of another size than was said",    Kind::OtherSize,       true},
};
// clang-format on

std::vector<std::string> packsOf(Hall hall)
{
    std::vector<std::string> packs;
    for (const ListedGame& game : kListedGames) {
        if (game.hall == hall && &game != &machineWithId(kAladdin))
            packs.emplace_back(game.name);
    }
    return packs;
}

std::vector<Entry> realEntriesOf(const std::string& pack)
{
    return entriesOf(Journey::packFile(pack));
}

/// The pack with other art in its last picture, as one who stands between the game and the server might serve it.
std::string otherArtOf(const std::string& pack)
{
    std::vector<Entry> entries = realEntriesOf(pack);
    const auto picture = std::ranges::find_if(entries.rbegin(), entries.rend(),
                                              [](const Entry& entry) { return entry.name.ends_with(".png"); });
    if (picture != entries.rend())
        picture->content = "not the art that was asked for";
    return zipOf(entries);
}

/// The pack, and then the marker and check files of another machine's, and a package.
std::vector<Entry> withFilesOfAnother(const std::string& pack, Chance& chance)
{
    std::vector<std::string> others = packsOf(Hall::Lobby);
    std::erase(others, pack);
    const std::string other = chance.oneOf(others);
    std::vector<Entry> entries = realEntriesOf(pack);
    entries.push_back({other + "/", ""});
    entries.push_back({other + "/" + std::to_string(kVersion) + ".txt", ""});
    for (const char* file : kCheckFiles)
        entries.push_back({other + "/" + file, "not " + other + "'s"});
    entries.push_back({"res.zip", "not a zip"});
    return entries;
}

} // namespace

bool isMachinePack(const std::string& pack)
{
    return std::ranges::count(packsOf(Hall::Lobby), pack) > 0;
}

std::vector<std::string> fetchablePacks()
{
    std::vector<std::string> packs = packsOf(Hall::Lobby);
    for (const Hall hall : {Hall::SlotRooms, Hall::BingoRooms})
        std::ranges::copy(packsOf(hall), std::back_inserter(packs));
    return packs;
}

/// What the size query and the download of a fetch get; nothing spoils a request whose part is empty.
struct PackGremlin::Fetch {
    std::function<void()> sizeQuery;
    std::function<void()> download;
};

PackGremlin::PackGremlin(server::Server& server, std::uint64_t seed) : server_(server), kills_(seed ^ 0x9ac4) {}

PackGremlin::~PackGremlin()
{
    if (plain_) {
        plain_->stop();
        plainThread_.join();
    }
}

bool PackGremlin::spoils(const std::string& route, Chance& chance)
{
    if (!route.starts_with(kPackRoute) || !route.ends_with(".zip"))
        return false;
    const std::string pack = route.substr(std::size(kPackRoute) - 1, route.size() - std::size(kPackRoute) + 1 - 4);
    const std::lock_guard lock(mutex_);
    if (const auto download = downloads_.find(pack); download != downloads_.end()) {
        const auto [spoil, queried] = download->second;
        downloads_.erase(download);
        if (std::chrono::steady_clock::now() - queried < kWithinAFetch) {
            if (!spoil)
                return false;
            spoil();
            return true;
        }
    }
    const bool queriesSize = isMachinePack(pack);
    if (!chance.percent(kBadPackPercent)) {
        // The download of a fetch whose size query is left alone is left alone too, and not taken for a size query.
        if (queriesSize)
            downloads_[pack] = {nullptr, std::chrono::steady_clock::now()};
        return false;
    }

    std::vector<const BadPack*> choices;
    for (const BadPack& bad : kBadPacks) {
        if (queriesSize || !bad.afterSizeQuery)
            choices.push_back(&bad);
    }
    const BadPack& bad = *chance.oneOf(choices);
    engine::logLine("gremlin: %s served %s", route.c_str(), bad.name);
    spoiled_.insert(pack);
    const Fetch fetch = badFetchOf(bad.kind, route, pack, chance);
    if (queriesSize) {
        if (fetch.sizeQuery)
            fetch.sizeQuery();
        downloads_[pack] = {fetch.download, std::chrono::steady_clock::now()};
    } else {
        fetch.download();
    }
    return true;
}

PackGremlin::Fetch PackGremlin::badFetchOf(Kind kind, const std::string& route, const std::string& pack, Chance& chance)
{
    const auto serve = [this, route](std::string zip) {
        return [this, route, zip = std::move(zip)] { server_.replaceNextAnswer(route, zip, 200); };
    };
    switch (kind) {
    case Kind::CutOff: return {.download = [this, route] { server_.garbleNextAnswer(route); }};
    case Kind::Bomb: return {serve(bombOf(pack)), serve(bombOf(pack))};
    case Kind::OtherPacksFiles: {
        const std::string zip = zipOf(withFilesOfAnother(pack, chance));
        return {serve(zip), serve(zip)};
    }
    case Kind::PlainHttp: {
        const auto redirect = [this, route, url = plainUrlOf(pack)] { server_.redirectNextAnswer(route, url); };
        return {redirect, redirect};
    }
    case Kind::OtherSize: {
        // The size query tells the whole pack's size, and then a sound archive of its first half comes.
        const std::vector<Entry> entries = realEntriesOf(pack);
        return {.download = serve(zipOf(std::vector(entries.begin(), entries.begin() + entries.size() / 2)))};
    }
    }
    return {};
}

/// Made once for each pack, as it takes a while.
const std::string& PackGremlin::bombOf(const std::string& pack)
{
    auto bomb = bombs_.find(pack);
    if (bomb == bombs_.end())
        bomb = bombs_.emplace(pack, zipOf(realEntriesOf(pack), kLargestUnpackedPack, pack + "/zeros.bin")).first;
    return bomb->second;
}

std::string PackGremlin::plainUrlOf(const std::string& pack)
{
    if (!plain_) {
        plain_ = std::make_unique<httplib::Server>();
        plain_->Get(R"(/packs/(\w+)\.zip)", [](const httplib::Request& request, httplib::Response& response) {
            const std::string pack = request.matches[1];
            if (fs::exists(Journey::packFile(pack)))
                response.set_content(otherArtOf(pack), "application/zip");
            else
                response.status = 404;
        });
        plainPort_ = plain_->bind_to_any_port("127.0.0.1");
        plainThread_ = std::thread([this] { plain_->listen_after_bind(); });
        while (!plain_->is_running())
            std::this_thread::yield();
    }
    return "http://127.0.0.1:" + std::to_string(plainPort_) + kPackRoute + pack + ".zip";
}

void PackGremlin::stopAnUnpacking(const std::string& base)
{
    if (!kills_.percent(kStoppedUnpackingPercent))
        return;
    // Mostly a pack that is there, whose unpacking again stops the harder.
    std::vector<std::string> present;
    for (const std::string& pack : fetchablePacks()) {
        if (fs::is_directory(base + pack))
            present.push_back(pack);
    }
    const std::string pack =
        !present.empty() && kills_.percent(70) ? kills_.oneOf(present) : kills_.oneOf(fetchablePacks());
    const rlim_t stop = kills_.oneOf(kStoppingPoints);
    engine::logLine("gremlin: stops the unpacking of %s at a file of %lu bytes", pack.c_str(),
                    static_cast<unsigned long>(stop));
    {
        const std::lock_guard lock(mutex_);
        spoiled_.insert(pack);
    }

    const pid_t unpacker = fork();
    if (unpacker == 0) {
        // Dies of the limit, without the core dump that would take its time.
        const rlimit largestFile{stop, stop};
        const rlimit noCore{0, 0};
        setrlimit(RLIMIT_FSIZE, &largestFile);
        setrlimit(RLIMIT_CORE, &noCore);
        installPack(Journey::packFile(pack), base, pack, kVersion);
        _exit(0);
    }
    int status = 0;
    if (unpacker > 0)
        waitpid(unpacker, &status, 0);
}

std::set<std::string> PackGremlin::spoiled() const
{
    const std::lock_guard lock(mutex_);
    return spoiled_;
}

void PackGremlin::forgetSpoiled()
{
    const std::lock_guard lock(mutex_);
    spoiled_.clear();
}
