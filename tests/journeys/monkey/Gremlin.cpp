#include "journeys/monkey/Gremlin.h"

#include "engine/Log.h"
#include "journeys/monkey/Chance.h"
#include "journeys/monkey/Garbling.h"
#include "server/Server.h"

#include <algorithm>
#include <string_view>

using namespace std::chrono_literals;

namespace {

constexpr int kMishapPercent = 30;
/// The bingo requests that move money or stock, the store's check of a purchase and the reward centre's plays, and how
/// often each is served late beside the other mishaps: they are few in a round or a bout, the more so the use of a
/// power-up and the pack bought in a round, and each is worth a late serving that the game's resend overtakes.
struct MoneyRequest {
    std::string_view name;
    int latePercent;
};
constexpr MoneyRequest kMoneyRequests[] = {{"selectcards", 35},
                                           {"buyandtryusepropsitemingame", 60},
                                           {"usepowerup", 60},
                                           {"buypropsitem", 35},
                                           {"pay/verifyGooglePay", 35},
                                           {"rewardCenter/wheelSpin", 35},
                                           {"rewardCenter/chooseTreasure", 35},
                                           {"rewardCenter/startHatGame", 35},
                                           {"rewardCenter/chooseHat", 35}};

/// Short of and beyond each of the game's time limits.
constexpr server::Duration kDelays[] = {200ms, 700ms, 2s, 4s, 7s, 12s, 17s, 25s};
/// Beyond the time limits of bingo, the rooms and the game server, and so after the game has sent the request again.
constexpr server::Duration kLateServings[] = {6s, 9s, 16s, 22s, 40s};
/// A machine's strips are garbled more often than other answers, since a bout meets them only when it opens the
/// machine, and a long series only on strips that chain.
constexpr std::string_view kMachineStrips = "/SlotsConfigure/getConfigure";
constexpr int kStripsGarblePercent = 40;
constexpr int kRefusalCodes[] = {0, 400, 500, 3101, 3102, 3105};
constexpr const char* kRefusalTexts[] = {"refused", "stop", "user not found", ""};

/// Whether a request of the route moves money and its game learns the outcome only when the player acts again, so that
/// after a late answer or serving it may show the counters of before until then: a machine's report (sent again before
/// the next machine opens or at the next sign-in; a prize is paid with the player's record and at the sign-in too), the
/// daily bonus, a circus or room spin and a hat deal, each learned at the next sign-in, spin, join or deal, and the
/// bonus of an invitation code. Such a late answer counts as a lost one. Every other request is either sent again with
/// the same key until an answer comes and answered as the first (in the bingo rooms, the store's check of a purchase,
/// the reward centre's moves) or moves no money, and after its late answer all the books must agree.
bool isLearnedAtTheNextAct(const std::string& route)
{
    constexpr std::string_view kRoots[] = {"/player/spin",          "/player/playerinfo",
                                           "/player/retrive",       "/player/create",
                                           "/player/collectbonus",  "/circus/",
                                           "/slotswheel/",          "/slotswow/",
                                           "/slotshorse/",          "/rewardCenter/startHatGame",
                                           "/user/verifyinvitecode"};
    return std::ranges::any_of(kRoots, [&route](std::string_view root) { return route.starts_with(root); });
}

/// The first two steps of a path; those after them may hold a token.
std::string routeOf(const std::string& path)
{
    return path.substr(0, path.find('/', path.find('/', 1) + 1));
}

/// Past every time-out of the game, so that the game gives up on the request before the silence breaks it off.
constexpr server::Duration kLongestSilence = 60s;

} // namespace

const server::Duration Gremlin::kLongestLateServing = std::ranges::max(kLateServings);

Gremlin::Gremlin(server::Server& server, std::uint64_t seed) : packs(server, seed), server_(server), seed_(seed)
{
    server_.announceRequests([this](const std::string& path) { onRequest(path); });
}

Gremlin::~Gremlin()
{
    server_.announceRequests(nullptr);
}

void Gremlin::onRequest(const std::string& path)
{
    const std::string route = routeOf(path);
    Chance chance(std::hash<std::string>()(route + std::to_string(++requestsByRoute_[route])) ^ seed_);
    const auto tell = [route](const std::string& deed) {
        engine::logLine("gremlin: %s %s", route.c_str(), deed.c_str());
    };
    if (silent) {
        tell("silenced");
        return server_.silenceNextRequest(path, kLongestSilence);
    }
    if (!awake)
        return;
    if (packs.spoils(route, chance)) {
        ++mishaps_;
        return;
    }
    const auto serveLate = [&] {
        const server::Duration delay = chance.oneOf(kLateServings);
        heldBack_ = true;
        (route.starts_with("/pay/verifyGooglePay") ? heldStoreCheck_ : heldOther_) = true;
        lostAnswers_ = lostAnswers_ || isLearnedAtTheNextAct(route);
        tell("served " + std::to_string(delay.count()) + " ms late");
        server_.delayNextRequest(path, delay);
    };
    const auto garbleAnswer = [&] {
        misled_ = true;
        lostAnswers_ = true;
        server_.rewriteNextAnswer(path, [tell, seed = chance.next()](const std::string& body) {
            Chance flaws(seed);
            const Garbled garbled = garble(body, flaws);
            tell("garbled:" + garbled.account);
            return garbled.body;
        });
    };
    if (garbles && route == kMachineStrips && chance.percent(kStripsGarblePercent)) {
        ++mishaps_;
        return garbleAnswer();
    }
    const auto* money = std::ranges::find_if(
        kMoneyRequests, [&path](const MoneyRequest& each) { return path.find(each.name) != path.npos; });
    if (money != std::end(kMoneyRequests) && chance.percent(money->latePercent)) {
        ++mishaps_;
        return serveLate();
    }
    if (!chance.percent(kMishapPercent))
        return;
    ++mishaps_;
    // Most of the other mishaps end in the same error box, whereas each garbling is new. Without garbling, the lots
    // beyond the other mishaps serve late, the order that the books are there to catch.
    constexpr int kLots = 24;
    constexpr int kOrderlyLots = 14;
    constexpr int kLate = 9;
    const int lot = chance.below(garbles ? kLots : kOrderlyLots);
    const bool losesAnswer = lot == 1 || lot == 2;
    switch (garbles ? lot : !losesAnswers && losesAnswer ? kLate : std::min(lot, kLate)) {
    case 0: tell("request dropped"); return server_.dropNextRequest(path);
    case 1:
        lostAnswers_ = true;
        tell("answer dropped");
        return server_.dropNextAnswer(path);
    case 2:
        lostAnswers_ = true;
        tell("cut off");
        return server_.garbleNextAnswer(path);
    case 3: tell("out of order"); return server_.replaceNextAnswer(path, "<html>Bad Gateway</html>", 502);
    case 4: {
        const int code = chance.oneOf(kRefusalCodes);
        tell("refused with " + std::to_string(code));
        return server_.refuseNextRequest(path, chance.oneOf(kRefusalTexts), code);
    }
    case 5:
    case 6:
    case 7:
    case 8: {
        const server::Duration delay = chance.oneOf(kDelays);
        lostAnswers_ = lostAnswers_ || isLearnedAtTheNextAct(route);
        tell("delayed by " + std::to_string(delay.count()) + " ms");
        return server_.delayNextAnswer(path, delay);
    }
    case 9:
    case 10: return serveLate();
    default: return garbleAnswer();
    }
}
