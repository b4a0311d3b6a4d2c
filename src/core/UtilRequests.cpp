// Util's signed requests to the game server. Their values travel as they are, without URL encoding.

#include "core/Util.h"

#include "core/Crypto.h"
#include "core/DataCenter.h"
#include "core/IosReceipts.h"
#include "core/ZL.h"
#include "net/AnswerStamp.h"

using engine::HttpHandler;
using engine::HttpRequest;

namespace {

constexpr int kConnectTimeout = 10;
constexpr int kReadTimeout = 20;
constexpr char kSpinPath[] = "player/spin";

struct Parameter {
    const char* name;
    std::string value;
};

/// Every request names the player first, and then its own parameters.
using Parameters = std::initializer_list<Parameter>;

std::string pairs(char separator, Parameters parameters)
{
    std::string text = "playerId=" + dataCenter().playerId;
    for (const Parameter& parameter : parameters)
        text += separator + (parameter.name + ("=" + parameter.value));
    return text;
}

std::string signedList(Parameters parameters)
{
    return "," + pairs(',', parameters);
}

std::string signedQuery(Parameters sent, const std::string& list)
{
    return pairs('&', sent) + "&key=" + Util::sign(list);
}

/// A path with a query that signs exactly what it sends.
std::string signedPath(const char* path, Parameters parameters = {})
{
    return path + ("?" + signedQuery(parameters, signedList(parameters)));
}

/// The game's key is the same for every player, so the session token goes along to show the server whose request it
/// is. It is signed by nothing and kept with no pending spin, which takes the token of the sign-in that sends it again.
std::string withToken(std::string values)
{
    return values + "&token=" + Util::urlencode(dataCenter().token);
}

void get(std::string path, HttpHandler handler)
{
    Util::sendToGameServer({.url = withToken(std::move(path)), .handler = std::move(handler)});
}

} // namespace

std::string Util::sign(const std::string& signedList)
{
    return md5Hex(ZL::gameKey() + signedList);
}

void Util::sendToGameServer(HttpRequest request)
{
    request.url.insert(0, ZL::url_prefix());
    request.handler = AnswerStamp::stamped(std::move(request.handler));
    auto& client = engine::HttpClient::get();
    client.setConnectTimeout(kConnectTimeout);
    client.setReadTimeout(kReadTimeout);
    client.send(std::move(request));
}

void Util::getGooglepaylist(HttpHandler handler, ShopKind kind)
{
    get(signedPath("pay/getGooglePaylist") + (kind == ShopKind::Gems ? "&type=gem" : ""), std::move(handler));
}

void Util::getLobbyGamesList(HttpHandler handler)
{
    get(signedPath("player/getlobbygameslist"), std::move(handler));
}

void Util::collectBonus(HttpHandler handler)
{
    get(signedPath("player/collectbonus"), std::move(handler));
}

void Util::getTimeUntilBonus(HttpHandler handler)
{
    get(signedPath("player/gettimeuntilbonus"), std::move(handler));
}

void Util::slotsConfigureInfo(int gameId, HttpHandler handler)
{
    get(signedPath("SlotsConfigure/getConfigure", {{"gameId", int2Str(gameId)}}), std::move(handler));
}

void Util::playerInfo(int gameId, HttpHandler handler)
{
    get(signedPath("player/playerinfo", {{"gameId", int2Str(gameId)}}), std::move(handler));
}

void Util::spin2(int gameId, int bet, int totalBet, std::int64_t creditWon, int freeSpin, HttpHandler handler)
{
    // Some machines show a win before they report it: the report is on disk before it leaves, so that the next start
    // sends it again however this one ends.
    const auto [list, body] = keepSpin(gameId, bet, totalBet, creditWon, freeSpin);
    sendToGameServer({.type = HttpRequest::Type::Post,
                      .url = kSpinPath,
                      .body = withToken(body),
                      .tag = list + "|" + body,
                      .handler = std::move(handler)});
}

std::pair<std::string, std::string> Util::keepSpin(int gameId, int bet, int totalBet, std::int64_t creditWon,
                                                   int freeSpin)
{
    const Parameter game{"gameId", int2Str(gameId)};
    const Parameter stake{"totalBet", int2Str(totalBet)};
    const Parameter win{"creditWon", int2Str(creditWon)};
    const Parameter freeSpins{"freeSpin", int2Str(freeSpin)};
    // Signing the count of spins, which the server knows without being told, makes each key good for one spin only.
    const Parameter spinsSoFar{"total_lifetime_spins", int2Str(dataCenter().lifetime_spins)};

    const std::string list = signedList({game, stake, win, spinsSoFar, freeSpins});
    std::string body = signedQuery({game, stake, win, {"bet", int2Str(bet)}, freeSpins}, list);
    dataCenter().submitSpinData = body;
    dataCenter().saveData();
    return {list, std::move(body)};
}

void Util::respin(HttpHandler handler)
{
    const std::string& pending = dataCenter().submitSpinData;
    if (pending.empty())
        return;
    sendToGameServer({.type = HttpRequest::Type::Post,
                      .url = kSpinPath,
                      .body = withToken(pending + "&retry=1"),
                      .handler = std::move(handler)});
}

void Util::verifyIosPay(const std::string& receipt)
{
    IosReceipts::getInstance()->check(receipt);
}

void Util::sendIosReceipt(const std::string& receipt, HttpHandler handler)
{
    const std::string path = signedPath("pay/verifyIosPay", {{"data", corvelSaveData(receipt)}});
    sendToGameServer({.url = withToken(path + (ZL::getPayType() == 1 ? "&t=pellor" : "")),
                      .tag = receipt,
                      .handler = std::move(handler)});
}

std::string Util::getPayUrl(const std::string& data, const std::string& signature)
{
    // Before the sign-in there is no token that the server would take: the store keeps the receipt until there is.
    if (dataCenter().token.empty())
        return "";
    return ZL::url_prefix() + withToken(signedPath("pay/verifyGooglePay", {{"data", data}, {"signature", signature}}));
}

std::string Util::getAmazonPayUrl(const std::string& data, const std::string& userId)
{
    const Parameter receipt{"data", data};
    const Parameter user{"userId", userId};
    return ZL::url_prefix() + "pay/verifyAmazonPay2?" +
           withToken(signedQuery({receipt, user}, signedList({user, receipt})));
}
