#include "journeys/monkey/Impostor.h"

#include "core/Crypto.h"
#include "core/DataCenter.h"
#include "engine/Log.h"
#include "engine/Utf8.h"
#include "rooms/SocialSlotsDataCenter.h"
#include "rooms/SocialSlotsUIFrame.h"
#include "server/bingo/Bingo.h"

#include <curl/curl.h>
#include <json/json.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace {

/// Signed requests that read or move a wallet: the values sent beyond "playerId", and those signed, which may name one
/// that is not sent.
struct Forgery {
    const char* path;
    const char* values;
    const char* signedValues;
};
const Forgery kForgeries[] = {
    {"player/spin", "&gameId=4&totalBet=5000000&creditWon=0&bet=100&freeSpin=-1",
     ",gameId=4,totalBet=5000000,creditWon=0,total_lifetime_spins=0,freeSpin=-1"},
    {"player/collectbonus", "", ""},
    {"player/gettimeuntilbonus", "", ""},
    {"player/playerinfo", "&gameId=1", ",gameId=1"},
    {"player/getlobbygameslist", "", ""},
    {"SlotsConfigure/getConfigure", "&gameId=1", ",gameId=1"},
    {"pay/getGooglePaylist", "", ""},
    {"pay/verifyGooglePay", "&data=a&signature=b", ",data=a,signature=b"},
    {"pay/verifyAmazonPay2", "&userId=c&data=a", ",userId=c,data=a"},
    {"pay/verifyIosPay", "&data=a", ",data=a"},
};

/// Requests that move a wallet or stock for the player that an id and a token name together, beside the seat's own
/// values: the room spins are sent with the victim seated, so that only the token stands between it and the stake.
struct SeatForgery {
    const char* path;
    const char* idName;
    const char* tokenName;
    const char* values;
    const char* room = nullptr; ///< where the victim takes a seat first
};
const SeatForgery kSeatForgeries[] = {
    {"bingoegypt/buypropsitem", "u", "s", "&r=1&i=pouch"},   {"bingopira/buypropsitem", "u", "s", "&r=1&i=pouch"},
    {"bingomagic/buypropsitem", "u", "s", "&r=1&i=pouch"},   {"circus/app/circus.vlmspin", "uid", "token", "&bet=1"},
    {"slotswheel/spin", "u", "s", "&b=2000", "slotswheel/"}, {"slotswow/spin", "u", "s", "&b=2000", "slotswow/"},
    {"slotshorse/spin", "u", "s", "&b=2000", "slotshorse/"},
};
/// The victim sits at the highest stakes, where the game's own player is least likely to sit.
constexpr const char* kHighestStakes = "&t=4";

constexpr const char* kVictimDevice = "monkey-victim";
constexpr const char* kForgerDevice = "monkey-forger";

/// Long enough for a room to poll, and so to relay what was said, a few times.
constexpr float kPolls = 8;

/// A byte that leads nothing, a cut sequence, an overlong one, a surrogate and one beyond the last code point.
constexpr const char* kBadTexts[] = {"%FF", "a%C3", "%C0%AF", "%ED%A0%80", "%F4%90%80%80"};

std::string statusOf(const std::string& body)
{
    Json::Value answer;
    Json::Reader().parse(body, answer);
    return answer.isObject() ? answer["status"].asString() : "";
}

/// A token that no one holds, though it differs from the victim's in nothing but the case of its letters.
std::string wrongTokenFor(std::string token)
{
    std::ranges::transform(token, token.begin(), [](unsigned char letter) { return std::toupper(letter); });
    return token;
}

} // namespace

Impostor::Impostor(Tour& tour) : tour_(tour)
{
    tour_.server.watchAnswers([this](std::string_view route, const std::string& body) {
        if (engine::utf8::repaired(body) == body)
            return;
        const std::lock_guard lock(mutex_);
        badAnswers_.try_emplace(std::string(route.substr(0, route.find("/u/"))), body.substr(0, 300));
    });
}

Impostor::~Impostor()
{
    tour_.server.watchAnswers(nullptr);
}

void Impostor::actForAnother()
{
    if (victim_.empty()) {
        std::tie(victim_, victimToken_) = signIn(kVictimDevice);
        forgerToken_ = signIn(kForgerDevice).second;
    }
    const server::PlayerId victim = std::stoull(victim_);
    tour_.server.player(victim)->coins = 10'000'000;
    const auto wallet = [&] {
        const server::Player player = *tour_.server.player(victim);
        std::string stock;
        for (const int count : tour_.server.service<server::bingo::Bingo>()->stockOf(player))
            stock += " " + std::to_string(count);
        return engine::format("coins %lld, gems %lld, tickets %d, power-ups%s", static_cast<long long>(player.coins),
                              static_cast<long long>(player.gems), player.tickets, stock.c_str());
    };
    // The victim sits down first, as its own requests pay it what it is due, such as a tournament's prize.
    const std::string victimSeat = "&u=" + victim_ + "&s=" + victimToken_;
    std::map<std::string, std::string> rooms;
    for (const SeatForgery& forgery : kSeatForgeries) {
        if (!forgery.room)
            continue;
        Json::Value joined;
        Json::Reader().parse(fetch(tour_.server.url() + forgery.room + "quickjoin", victimSeat + kHighestStakes).body,
                             joined);
        const int room = joined["room"]["rid"].asInt();
        EXPECT_NE(room, 0) << "the victim found no seat below " << forgery.room;
        rooms[forgery.room] = "r=" + std::to_string(room);
    }

    const auto before = wallet();
    engine::logLine("monkey: signs requests for player %s", victim_.c_str());
    // Another player's token, one that no one holds, the two at once, and none.
    const std::string tokens[] = {"=" + forgerToken_, "=" + wrongTokenFor(victimToken_),
                                  "=" + forgerToken_ + "&token=" + wrongTokenFor(victimToken_), ""};
    const auto expectRefused = [](const std::string& path, const Reply& reply) {
        EXPECT_EQ(statusOf(reply.body), "fail") << path << " acts for another player: " << reply.body;
    };
    for (const Forgery& forgery : kForgeries) {
        const std::string query =
            "playerId=" + victim_ + forgery.values + "&key=" + keyFor(",playerId=" + victim_ + forgery.signedValues);
        for (const std::string& token : tokens)
            expectRefused(forgery.path,
                          fetch(tour_.server.url() + forgery.path, query + (token.empty() ? "" : "&token" + token)));
    }
    // Signing in again hands out the token, so the device must be the victim's own.
    expectRefused("player/retrive", fetch(tour_.server.url() + "player/retrive",
                                          "playerId=" + victim_ + "&uid=" + kForgerDevice +
                                              "&key=" + keyFor(",playerId=" + victim_ + ",uid=" + kForgerDevice)));
    for (const SeatForgery& forgery : kSeatForgeries) {
        const std::string seat = forgery.room ? "&" + rooms[forgery.room] : "";
        for (const std::string& token : tokens) {
            const std::string query = std::string(forgery.idName) + "=" + victim_ + forgery.values + seat +
                                      (token.empty() ? "" : "&" + std::string(forgery.tokenName) + token);
            expectRefused(forgery.path, fetch(tour_.server.url() + forgery.path, query));
        }
    }
    const auto after = wallet();

    for (const auto& [root, room] : rooms)
        fetch(tour_.server.url() + root + "leave", room + victimSeat);
    EXPECT_EQ(after, before) << "requests that another player sent changed the victim's wallet";
}

void Impostor::sayBadLines()
{
    const std::string& token = dataCenter().token;
    if (tour_.hasEnded() || token.empty())
        return;
    const std::string name = "user/updateName/token/" + token + "/name/";
    if (tour_.find(ofType<SocialSlotsUIFrame>()) && roomState().roomId != 0) {
        const std::string seat =
            "r=" + std::to_string(roomState().roomId) + "&u=" + roomState().myUser.uid.text() + "&s=" + token + "&c=";
        engine::logLine("monkey: says lines that are not UTF-8");
        for (const char* text : kBadTexts)
            fetch(dataCenter().social_api + "chat", seat + text);
    }
    fetch(tour_.server.url() + name + kBadTexts[0]);
    tour_.play(kPolls);
}

void Impostor::expectUtf8Answers()
{
    const std::lock_guard lock(mutex_);
    for (const auto& [route, answer] : badAnswers_)
        ADD_FAILURE() << "the server sent an answer that is not UTF-8 to " << route << ": " << answer;
    badAnswers_.clear();
}

Impostor::Reply Impostor::fetch(const std::string& url, const std::string& body)
{
    Reply reply;
    const curl_write_callback append = [](char* data, std::size_t, std::size_t size, void* into) {
        static_cast<std::string*>(into)->append(data, size);
        return size;
    };
    const std::string certificate = tour_.server.certificateFile().string();
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PROXY, "");
    curl_easy_setopt(curl.get(), CURLOPT_CAINFO, certificate.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, 20L);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, append);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &reply.body);
    if (!body.empty())
        curl_easy_setopt(curl.get(), CURLOPT_POSTFIELDS, body.c_str());
    if (curl_easy_perform(curl.get()) == CURLE_OK)
        curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &reply.httpStatus);
    return reply;
}

std::string Impostor::keyFor(const std::string& list) const
{
    return md5Hex(tour_.server.gameKey() + list);
}

std::pair<std::string, std::string> Impostor::signIn(const std::string& device)
{
    const std::string values = "uid=" + device + "&appVer=62&device=1";
    const Reply reply = fetch(tour_.server.url() + "player/create",
                              values + "&key=" + keyFor(",uid=" + device + ",appVer=62,device=1"));
    Json::Value answer;
    Json::Reader().parse(reply.body, answer);
    return {answer["playerId"].asString(), answer["token"].asString()};
}
