/*
 * Runs the casino behind an HTTPS listener and can make chosen requests go wrong on purpose. The
 * listener hands a request to `Parts::pass`, where a planned mishap may delay, change or replace
 * what `serve` does. `serve` takes a `Turn`, which holds the one lock and an open savepoint,
 * routes the request, numbers the answer and shows it to the watcher. Callers of `Server` share
 * that lock through `takeTurn`. The casino must be opened before the listener starts, and
 * `restart` rebuilds it in place while the listener stays.
 */
#include "server/Server.h"

#include "server/base/Crypto.h"
#include "server/base/Files.h"
#include "server/base/Json.h"
#include "server/base/Listener.h"
#include "server/base/Mishaps.h"
#include "server/base/Service.h"

#include <algorithm>
#include <cstdio>
#include <mutex>

namespace server {
namespace {

/// The one lock, with the one transaction: whatever changes while a turn lasts is stored together or not at all.
class Turn {
public:
    Turn(std::recursive_mutex& mutex, Casino& casino) : lock_(mutex), casino_(casino)
    {
        // A savepoint, unlike BEGIN, can be opened inside another, so a thread that already has a
        // turn may take a second one.
        casino_.database.run("SAVEPOINT turn");
    }

    ~Turn()
    {
        try {
            // Players are written before the release so that they belong to the same transaction.
            // The lock is a member and is let go only after this body.
            casino_.players.save();
            casino_.database.run("RELEASE turn");
        } catch (const std::exception& error) {
            // Going on would confirm wins and purchases that the next start knows nothing of.
            std::fprintf(stderr, "server: %s\n", error.what());
            std::abort();
        }
    }

private:
    std::lock_guard<std::recursive_mutex> lock_;
    Casino& casino_;
};

// `casino.url` must be set before this is called.
std::string settingsOf(const Casino& casino)
{
    return "# How to reach this Vellamora server. Written at each of its starts; keep it private.\n"
           "game_server = " +
           casino.url +
           "\n"
           "game_key = " +
           casino.keys.gameKey +
           "\n"
           "store_key = " +
           publicKeyOf(casino.keys.storeKey) +
           "\n"
           "texture_key = " VELLAMORA_TEXTURE_KEY "\n"
           "ca_file = " +
           casino.keys.certificateFile.string() + "\n";
}

/// The members of answers that hold a player's id.
constexpr std::string_view kPlayerIdNames[] = {"uid", "userId", "fromUserId", "playerId", "fid", "fromId"};

void writePlayerIdsAsText(Json::Value& value)
{
    // Walks objects and arrays alike; a plain value has no members, which ends the recursion.
    // `{"uid": 100001}` becomes `{"uid": "100001"}`, while an id that is already a text stays as
    // it is.
    for (auto member = value.begin(); member != value.end(); ++member) {
        const bool isId =
            value.isObject() && std::ranges::find(kPlayerIdNames, member.name()) != std::end(kPlayerIdNames);
        if (isId && member->isUInt64())
            *member = std::to_string(member->asUInt64());
        else
            writePlayerIdsAsText(*member);
    }
}

/// The answer as a server writes it that sends ids as texts.
Answer withPlayerIdsAsText(Answer answer)
{
    Json::Value body = parseJson(answer.body);
    // Answers that are no JSON object go out unchanged.
    if (!body.isObject())
        return answer;
    writePlayerIdsAsText(body);
    answer.body = toText(body);
    return answer;
}

bool isText(const Answer& answer)
{
    return answer.contentType.starts_with("application/json") || answer.contentType.starts_with("text/");
}

/// The path of a request, short of a token that it may hold.
std::string_view routeOf(const Incoming& incoming)
{
    const std::string_view path = incoming.path();
    // Without a token `find` gives `npos` and the whole path stays; "/a/token/xyz" becomes "/a".
    return path.substr(0, path.find("/token/"));
}

} // namespace

struct Server::Parts {
    using Step = Server::Step;

    // Mishaps and listener are built from the casino's options and keys, so the casino has to be
    // declared before them.
    explicit Parts(Options options)
        : casino(std::move(options)), mishaps(casino.options.clock),
          listener(casino.keys.tlsIdentityFile, casino.options.port,
                   [this](const Incoming& incoming) { return pass(incoming); })
    {}

    std::optional<Answer> pass(const Incoming& incoming)
    {
        tell(incoming, Step::Arrived);
        // A mishap decides if and when `serve` is called; `nullopt` means that no answer is sent.
        std::optional<Answer> answer = mishaps.pass(incoming, [&] { return serve(incoming); });
        tell(incoming, incoming.clientHasLeft() ? Step::GivenUp : Step::Ended);
        return answer;
    }

    Answer serve(const Incoming& incoming)
    {
        try {
            // Lasts to the end of the block, so the answer is returned only after its changes are
            // stored.
            const Turn turn(mutex, casino);
            casino.stakes.forgetEnded(casino.now());
            tell(incoming, Step::Serving);
            // Numbered within the turn, so the numbers follow the order in which requests are
            // served.
            Answer answer = stamped(casino.routes.serve(incoming));
            tell(incoming, Step::Served);
            if (casino.options.playerIdsAsText)
                answer = withPlayerIdsAsText(std::move(answer));
            // Comes after numbering and id conversion, but before a mishap can alter the answer.
            if (answerWatcher && isText(answer))
                answerWatcher(routeOf(incoming), answer.body);
            return answer;
        } catch (const std::exception& error) {
            // The path stays out of the log: it may hold a token.
            std::fprintf(stderr, "server: a request failed: %s\n", error.what());
            return {500, "text/plain", "internal error"};
        }
    }

    /// Every answer that is a JSON object is numbered as it is served: whatever of the player's totals it tells, the
    /// game can then tell older from newer.
    Answer stamped(Answer answer)
    {
        Json::Value body = parseJson(answer.body);
        // An answer that brings its own stamp keeps it.
        if (!body.isObject() || body.isMember(Stamps::kField))
            return answer;
        casino.stamps.stampIfUnstamped(body);
        answer.body = toText(body);
        return answer;
    }

    void tell(const Incoming& incoming, Step step)
    {
        // A lock of its own, so that an arrival can be told while another request has the turn.
        // The follower runs under it and must not call `followRequests`.
        const std::lock_guard lock(followerMutex);
        if (follower)
            follower(incoming, step);
    }

    // Recursive because `restart` holds it while `openCasino` takes a turn on the same thread.
    std::recursive_mutex mutex;
    std::mutex followerMutex;
    std::function<void(const Incoming&, Step)> follower;
    Casino casino;
    std::function<void(std::string_view, const std::string&)> answerWatcher; ///< guarded by `mutex`
    Mishaps mishaps;
    Listener listener; ///< last, so that its threads have ended before the rest goes
};

Server::Server(Options options) : parts_(std::make_unique<Parts>(std::move(options)))
{
    // Services are open and the settings written before the first request can come in.
    openCasino();
    parts_->listener.start();
}

void Server::openCasino()
{
    Casino& casino = parts_->casino;
    casino.url = parts_->listener.url();
    {
        const Turn turn(parts_->mutex, casino);
        // Comes before the services open, so it meets only stakes left in the stored data.
        casino.stakes.refundAll();
        openServices(casino);
    }
    writePrivateFile(settingsFile(), settingsOf(casino), Existing::Replace);
}

void Server::restart()
{
    const std::lock_guard lock(parts_->mutex);
    // Copied out, since the casino that holds the options is destroyed next.
    Options options = parts_->casino.options;
    std::destroy_at(&parts_->casino);
    // Built at the same address, so references to the casino stay usable; the mutex lies outside
    // it and stays locked throughout.
    std::construct_at(&parts_->casino, std::move(options));
    openCasino();
}

Server::~Server()
{
    // Requests still held would keep the listener's threads from ending when `parts_` is
    // destroyed.
    parts_->mishaps.releaseAll();
}

std::string Server::url() const
{
    return parts_->casino.url;
}

std::filesystem::path Server::settingsFile() const
{
    return parts_->casino.options.dataFolder / "vellamora.conf";
}

std::filesystem::path Server::certificateFile() const
{
    return parts_->casino.keys.certificateFile;
}

std::string Server::gameKey() const
{
    return parts_->casino.keys.gameKey;
}

Locked<Player> Server::player(PlayerId id)
{
    // The turn travels inside the result: other requests wait, and changes to the player are
    // stored, when the caller lets it go. Id 0 stands for the first person.
    auto turn = takeTurn();
    return {std::move(turn), parts_->casino.players.get(id ? id : parts_->casino.players.firstPersonId)};
}

void Server::delayNextAnswer(std::string path, Duration delay)
{
    parts_->mishaps.plan(std::move(path), [this, delay](const Incoming& incoming, const Mishaps::Serve& serve) {
        // Served first, held afterwards: the request takes effect at once and its turn is over
        // during the delay, so others can be served.
        Answer answer = serve();
        parts_->mishaps.hold(incoming, delay);
        return answer;
    });
}

void Server::delayNextRequest(std::string path, Duration delay)
{
    parts_->mishaps.plan(std::move(path), [this, delay](const Incoming& incoming, const Mishaps::Serve& serve) {
        // Passes `serve` on instead of calling it, so the request has no effect before the delay
        // is over.
        return parts_->mishaps.serveLate(incoming, delay, serve);
    });
}

void Server::holdNextRequest(std::string path)
{
    parts_->mishaps.plan(std::move(path), [this](const Incoming& incoming, const Mishaps::Serve& serve) {
        return parts_->mishaps.serveWhenReleased(incoming, serve);
    });
}

int Server::serveHeldRequests()
{
    return parts_->mishaps.serveHeld();
}

void Server::silenceNextRequest(std::string path, Duration delay)
{
    parts_->mishaps.plan(std::move(path), [this, delay](const Incoming& incoming, const Mishaps::Serve&) {
        // `serve` is not called: nothing changes, and the client gets no answer after the wait.
        parts_->mishaps.hold(incoming, delay);
        return std::nullopt;
    });
}

void Server::dropNextAnswer(std::string path)
{
    parts_->mishaps.plan(std::move(path), [](const Incoming&, const Mishaps::Serve& serve) {
        // The request takes effect and is stored; only the answer is lost.
        serve();
        return std::nullopt;
    });
}

void Server::dropNextRequest(std::string path)
{
    // Neither served nor answered, so the casino does not change.
    parts_->mishaps.plan(std::move(path), [](const Incoming&, const Mishaps::Serve&) { return std::nullopt; });
}

void Server::garbleNextAnswer(std::string path)
{
    // Cuts the body in the middle: the 9 characters of `{"a":100}` become `{"a"`, which no longer
    // parses.
    rewriteNextAnswer(std::move(path), [](const std::string& body) { return body.substr(0, body.size() / 2); });
}

void Server::refuseNextRequest(std::string path, std::string message, int code)
{
    parts_->mishaps.plan(std::move(path), [this, message, code](const Incoming& incoming, const Mishaps::Serve&) {
        // Bypasses `serve`, so the request does not take effect and the watcher does not see the
        // refusal.
        return parts_->casino.routes.refuse(incoming, Refusal(message, code));
    });
}

void Server::replaceNextAnswer(std::string path, std::string body, int httpStatus)
{
    // The body is sent as given, without the numbering and id conversion done in `serve`.
    parts_->mishaps.plan(std::move(path), [body, httpStatus](const Incoming&, const Mishaps::Serve&) {
        return Answer(httpStatus, "application/json", body);
    });
}

void Server::redirectNextAnswer(std::string path, std::string location)
{
    parts_->mishaps.plan(std::move(path), [location](const Incoming&, const Mishaps::Serve&) {
        Answer answer(302, "text/plain", "moved");
        answer.location = location;
        return answer;
    });
}

void Server::rewriteNextAnswer(std::string path, std::function<std::string(const std::string&)> rewrite)
{
    parts_->mishaps.plan(std::move(path), [rewrite](const Incoming&, const Mishaps::Serve& serve) {
        Answer answer = serve();
        // Runs after the turn has ended, on a body already numbered; the watcher has seen the one
        // before the rewrite.
        answer.body = rewrite(answer.body);
        return answer;
    });
}

void Server::announceRequests(std::function<void(const std::string&)> listener)
{
    parts_->mishaps.setListener(std::move(listener));
}

void Server::followRequests(std::function<void(const Incoming&, Step)> follower)
{
    // `tell` calls the follower under this lock, so once this returns the former one is no longer
    // running.
    const std::lock_guard lock(parts_->followerMutex);
    parts_->follower = std::move(follower);
}

int Server::heldAnswers()
{
    return parts_->mishaps.releaseDue();
}

void Server::watchAnswers(std::function<void(std::string_view, const std::string&)> watcher)
{
    // `serve` reads the watcher during its turn, so it can be exchanged only between requests.
    const auto turn = takeTurn();
    parts_->answerWatcher = std::move(watcher);
}

void Server::recordRequests()
{
    parts_->mishaps.startRecording();
}

std::vector<std::string> Server::requests(std::string_view path) const
{
    return parts_->mishaps.recorded(path);
}

std::shared_ptr<void> Server::takeTurn()
{
    // The `void` pointer hides `Turn` from callers yet still runs its destructor, which stores the
    // changes. The last copy must go on the thread that took it, since that thread owns the mutex.
    return std::make_shared<Turn>(parts_->mutex, parts_->casino);
}

Service& Server::findService(std::type_index type)
{
    return parts_->casino.service(type);
}

} // namespace server
