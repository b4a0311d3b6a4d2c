#include "bingo/SocialBingoBase.h"

#include "bingo/BingoRecords.h"
#include "bingo/BingoRequests.h"
#include "bingo/BingoStorePurchases.h"
#include "net/JsonReader.h"

#include <algorithm>

namespace {

/// Between a lost answer and the first resend, so that a server that cannot be reached is not asked again every frame.
constexpr float kResendDelay = 1;
/// Enough doublings to reach any longest wait.
constexpr int kMostDoublings = 8;

} // namespace

struct SocialBingoBase::Route {
    std::string_view apiName;
    void (SocialBingoBase::*onAnswer)(const std::string&);
    void (SocialBingoBase::*onFailure)(); ///< null when a failure is of no concern
};

const SocialBingoBase::Route* SocialBingoBase::routeOf(const SocialSlotsRequest& request)
{
    using Self = SocialBingoBase;
    // clang-format off
    static constexpr Route kRoutes[] = {
        {"status",                      &Self::onStatus,               &Self::onStatusFailed},
        {"submitselectcards",           &Self::onBuyCard,              &Self::onBuyCardFailed},
        {"daub",                        &Self::onDaub,                 nullptr},
        {"usepowerup",                  &Self::onUsePowerUP,           &Self::onUsePowerUPFailed},
        {"store",                       &Self::onGetStoreInfo,         &Self::onGetStoreInfoFailed},
        {"buypropsitem",                &Self::onBuyItemSuccess,       &Self::onBuyItemFailed},
        {"buyandtryusepropsitemingame", &Self::onBuyItemInGameSuccess, &Self::onBuyItemInGameFailed},
        {"syncaccount",                 &Self::onSyncAccount,          nullptr},
    };
    // clang-format on
    const auto* route = std::ranges::find(kRoutes, request.getAPIName(), &Route::apiName);
    return route == std::end(kRoutes) ? nullptr : route;
}

SocialBingoBase::SocialBingoBase() = default;

SocialBingoBase::~SocialBingoBase() = default;

void SocialBingoBase::getStatus()
{
    sendRequest(BingoStatusAPI::create(this, bingoData().lastEventId));
}

void SocialBingoBase::actBuyCard(int count, const std::string& key, bool sentBefore)
{
    SelectCardAPI* request = SelectCardAPI::create(this, count, key);
    if (sentBefore)
        request->asResend();
    sendRequest(request);
}

void SocialBingoBase::actDaub(int cardId, int number, bool duringCountDown)
{
    pendingNumbers[cardId].push_back(number);
    sendRequest(DaubAPI::create(this, cardId, {number}, duringCountDown));
}

void SocialBingoBase::actBingo(int cardId)
{
    sendRequest(BingoAPI::create(this, cardId, joinBingoNumbers(pendingNumbers[cardId])));
}

void SocialBingoBase::actUsePowerUP(int cardId)
{
    sendRequest(UsePowerUpAPI::create(this, cardId));
}

void SocialBingoBase::actGetStoreInfo()
{
    sendRequest(BingoStoreAPI::create(this));
}

void SocialBingoBase::actBuyPowerUp(const std::string& itemId)
{
    sendRequest(BingoBuyItemAPI::create(this, itemId));
}

void SocialBingoBase::actBuyPowerUpInGame(const std::string& itemId, int cardId)
{
    sendRequest(BingoBuyItemInGameAPI::create(this, itemId, cardId));
}

void SocialBingoBase::actGetRoomBaseInfo()
{
    sendRequest(BingoGetRoomBaseInfoAPI::create(this));
}

void SocialBingoBase::actSyncAccount()
{
    sendRequest(BingoSyncAccountAPI::create(this));
}

bool SocialBingoBase::settles(const BingoBaseAPI& answered)
{
    // The server keeps the outcome of a key, a refusal as well as an answer, and gives it to every copy; such a refusal
    // names the key. One that does not refused this copy alone, before the key was looked up, unless it tells that the
    // round that it was sent for has gone with its seat, and whatever it took for the round has come back.
    const JsonReader answer = JsonReader::parse(answered.answerText);
    const int code = answer.exists() && !answer.ok() ? answer["msg"]["code"] : 0;
    return answer.ok() || !answered.followsAnEarlierCopy() || answer["req"] == answered.kept().key() || code == kNoSeat;
}

void SocialBingoBase::dealAPIFinished(SocialSlotsRequest* request)
{
    auto* answered = static_cast<BingoBaseAPI*>(request);
    if (answered->isKeyed() && !settles(*answered)) {
        // That copy alone was refused; the request is still on its way, as after a lost answer.
        sendAgainLater(answered->copy());
        return;
    }
    unansweredResends_ = 0;
    if (answered->isKeyed())
        onSettled(*answered);
    if (const auto* daub = dynamic_cast<DaubAPI*>(request))
        confirm(*daub);

    const auto* claim = dynamic_cast<BingoAPI*>(request);
    if (claim && claim->cardId >= 1)
        onBingo(claim->good, claim->cardId);
    else if (claim)
        onBingoRefused(claim->claimedCardId);
    else if (const Route* route = routeOf(*request))
        (this->*route->onAnswer)(static_cast<BingoBaseAPI*>(request)->answerText);
}

void SocialBingoBase::dealAPIFailed(SocialSlotsRequest* request)
{
    auto* lost = static_cast<BingoBaseAPI*>(request);
    if (lost->timedOut() && awaitsAnswers())
        sendRequest(lost->copy());
    else if (lost->isKeyed())
        sendAgainLater(lost->copy());
    else if (const auto* claim = dynamic_cast<BingoAPI*>(request))
        onBingoFailed(claim->claimedCardId);
    else if (const Route* route = routeOf(*request); route && route->onFailure)
        (this->*route->onFailure)();
}

void SocialBingoBase::cancelEverySending()
{
    for (SocialSlotsRequest* sent : requestsOnTheirWay())
        handOver(*static_cast<BingoBaseAPI*>(sent));
    for (const engine::Ref<BingoBaseAPI>& again : std::exchange(resends_, {}))
        handOver(*again);
    dropEverySending();
}

void SocialBingoBase::dropEverySending()
{
    cancelAllNetworkRequest();
    resends_.clear();
    resendTimer_.stop();
}

void SocialBingoBase::sendAgainLater(BingoBaseAPI* request)
{
    resends_.emplace_back(request);
    if (resendTimer_.isRunning())
        return;
    const float doubled = kResendDelay * static_cast<float>(1 << std::min(unansweredResends_++, kMostDoublings));
    resendTimer_.startOnce(std::min(doubled, longestResendDelay()), [this] { sendAgain(); });
}

void SocialBingoBase::sendAgain()
{
    for (const engine::Ref<BingoBaseAPI>& again : std::exchange(resends_, {})) {
        if (awaitsAnswers())
            sendRequest(again.get());
        else
            handOver(*again);
    }
}

void SocialBingoBase::handOver(const BingoBaseAPI& request)
{
    // A purchase or a use is not given up with the screen's interest in it: the game goes on with it until its answer
    // tells the balances. What the daubs and the claim earned comes with the end of their round.
    const bool comesWithTheRound = dynamic_cast<const DaubAPI*>(&request) || dynamic_cast<const BingoAPI*>(&request);
    if (request.isKeyed() && !comesWithTheRound)
        BingoStorePurchases::getInstance()->goOnWith(request);
}

void SocialBingoBase::confirm(const DaubAPI& daub)
{
    std::vector<int>& pending = pendingNumbers[daub.cardId];
    const auto isConfirmed = [&](int number) { return std::to_string(number) == daub.confirmedNumbers; };
    if (const auto confirmed = std::ranges::find_if(pending, isConfirmed); confirmed != pending.end())
        pending.erase(confirmed);
}
