/*
 * Builds the bingo requests and keeps the text of their answers for the parsers. Each create
 * function puts together a Call of name, queue, URL and fields, which prepare turns into an HTTP
 * request. Purchases and moves in a round also carry a request key. kept() copies a request
 * without its login, and fromKept signs that copy again, so a resend goes out with the same key.
 */
#include "bingo/BingoRequests.h"

#include "bingo/BingoRecords.h"
#include "core/DataCenter.h"
#include "core/PlayerId.h"
#include "net/JsonReader.h"
#include "net/RequestKey.h"

using std::to_string;

namespace {

std::string userId()
{
    return PlayerId::own().text();
}

std::string playerPath()
{
    return "/u/" + userId() + "/s/" + dataCenter().token;
}

} // namespace

// The numbers 5 and 12 give "5,12"; an empty list gives an empty text.
std::string joinBingoNumbers(const std::vector<int>& numbers)
{
    std::string text;
    for (const int number : numbers)
        text += (text.empty() ? "" : ",") + to_string(number);
    return text;
}

BingoBaseAPI::Call BingoBaseAPI::get(const std::string& name, APIType queue)
{
    // Player and token go into the path and the fields stay empty, which is what makes prepare
    // choose GET.
    return {name, queue, dataCenter().social_api + name + playerPath(), {}};
}

BingoBaseAPI::Call BingoBaseAPI::post(const std::string& name, APIType queue, Fields fields)
{
    fields.insert({{"u", userId()}, {"s", dataCenter().token}});
    return {name, queue, dataCenter().social_api + name, std::move(fields)};
}

BingoBaseAPI::Call BingoBaseAPI::postInRoom(const std::string& name, APIType queue, Fields fields)
{
    // The room is the one known when the request is made; a kept copy holds on to it.
    fields["r"] = to_string(bingoData().roomId);
    return post(name, queue, std::move(fields));
}

BingoBaseAPI::Call BingoBaseAPI::keyed(Call call, const std::string& key)
{
    // A key handed in repeats an earlier request; with an empty one a fresh key is made.
    call.fields[requestKey::kField] = key.empty() ? requestKey::make() : key;
    return call;
}

std::string KeptBingoRequest::key() const
{
    const auto found = fields.find(requestKey::kField);
    return found == fields.end() ? std::string() : found->second;
}

KeptBingoRequest BingoBaseAPI::kept() const
{
    KeptBingoRequest kept{.name = call_.name, .queue = call_.queue, .url = call_.url, .fields = call_.fields};
    // The player moves out of the fields into playerId and the token is dropped, so the copy holds
    // no login.
    if (const auto player = kept.fields.extract("u"))
        kept.playerId = player.mapped();
    kept.fields.erase("s");
    return kept;
}

namespace {

// Opens build for a request that is known only by its kept data. Its answer is just stored as
// text, as decode is not overridden.
struct KeptAPI : BingoBaseAPI {
    using BingoBaseAPI::build;
};

} // namespace

BingoBaseAPI* BingoBaseAPI::fromKept(Delegate* receiver, const KeptBingoRequest& kept)
{
    Fields fields = kept.fields;
    // insert leaves existing fields alone; the current player and token get in because kept() took
    // the old ones out.
    fields.insert({{"u", userId()}, {"s", dataCenter().token}});
    return KeptAPI::build<KeptAPI>(receiver, {kept.name, kept.queue, kept.url, std::move(fields)})->asResend();
}

void BingoBaseAPI::prepare(Delegate* delegate, const Call& call)
{
    // Stored before anything is sent, as kept() copies from call_ later.
    call_ = call;
    keyed_ = call.fields.contains(requestKey::kField);
    const HttpMethod method = call.fields.empty() ? HttpMethod::Get : HttpMethod::Post;
    init(delegate, call.url, call.queue, call.name, method, kBingoTimeout);
    for (const auto& [key, value] : call.fields)
        addPOSTValue(key, value);
}

void BingoBaseAPI::decode(const JsonReader&)
{
    answerText = getResponseString();
}

BingoStatusAPI* BingoStatusAPI::create(Delegate* delegate, int lastEventId)
{
    std::string url = dataCenter().social_api + "status/r/" + to_string(bingoData().roomId) + playerPath();
    // A negative id leaves this part out, while 0 is sent as "/f/0".
    if (lastEventId >= 0)
        url += "/f/" + to_string(lastEventId);
    return build<BingoStatusAPI>(delegate, {"status", APIType::Status, url, {}});
}

BingoGetRoomBaseInfoAPI* BingoGetRoomBaseInfoAPI::create(Delegate* delegate)
{
    return build<BingoGetRoomBaseInfoAPI>(delegate, get("roombaseinfo", APIType::Other));
}

BingoStoreAPI* BingoStoreAPI::create(Delegate* delegate)
{
    return build<BingoStoreAPI>(delegate, get("store", APIType::Status));
}

SelectCardAPI* SelectCardAPI::create(Delegate* delegate, int count, const std::string& key)
{
    Call call = keyed(post("selectcards", APIType::Other, {{"c", to_string(count)}}), key);
    // Renamed after post() has built the URL, so the request still goes to "selectcards".
    call.name = "submitselectcards";
    return build<SelectCardAPI>(delegate, call);
}

DaubAPI* DaubAPI::create(Delegate* delegate, int cardId, const std::vector<int>& numbers, bool duringCountDown)
{
    const Fields fields{{"c", to_string(cardId)}, {"f", duringCountDown ? "1" : "0"}, {"n", joinBingoNumbers(numbers)}};
    return build<DaubAPI>(delegate, keyed(postInRoom("daub", APIType::Other, fields)));
}

void DaubAPI::decode(const JsonReader& answer)
{
    BingoBaseAPI::decode(answer);
    if (!answer.ok() || answer["oknums"].empty())
        return;
    // Confirmed numbers 7 and 22 become "7,22", the form that BingoAPI::create takes. With none
    // confirmed, both fields stay as they were.
    confirmedNumbers = joinBingoNumbers(answer["oknums"].map([](const JsonReader& one) { return one["num"].asInt(); }));
    cardId = answer["cardid"];
}

BingoAPI* BingoAPI::create(Delegate* delegate, int cardId, const std::string& numbers)
{
    Fields fields{{"c", to_string(cardId)}};
    // Without numbers the field is left out rather than sent empty.
    if (!numbers.empty())
        fields["n"] = numbers;
    return build<BingoAPI>(delegate, keyed(postInRoom("bingo", APIType::Spin, fields)), cardId);
}

void BingoAPI::decode(const JsonReader& answer)
{
    // Comes before the check, so that the text of a refusal is kept too.
    BingoBaseAPI::decode(answer);
    if (!answer.ok())
        return;
    cardId = answer["bingo"]["cardid"];
    good = answer["bingo"]["getcnt"] == 1;
}

UsePowerUpAPI* UsePowerUpAPI::create(Delegate* delegate, int cardId)
{
    return build<UsePowerUpAPI>(delegate, keyed(postInRoom("usepowerup", APIType::Spin, {{"c", to_string(cardId)}})));
}

BingoBuyItemAPI* BingoBuyItemAPI::create(Delegate* delegate, const std::string& itemId)
{
    return build<BingoBuyItemAPI>(delegate, keyed(post("buypropsitem", APIType::Other, {{"i", itemId}})));
}

BingoBuyItemInGameAPI* BingoBuyItemInGameAPI::create(Delegate* delegate, const std::string& itemId, int cardId)
{
    const Fields fields{{"i", itemId}, {"c", to_string(cardId)}};
    const Call call = keyed(postInRoom("buyandtryusepropsitemingame", APIType::Other, fields));
    return build<BingoBuyItemInGameAPI>(delegate, call);
}

BingoSyncAccountAPI* BingoSyncAccountAPI::create(Delegate* delegate)
{
    // Of the posts here, this is the only one without a request key.
    return build<BingoSyncAccountAPI>(delegate, postInRoom("syncaccount", APIType::Other));
}
