/*
 * Polls for big wins and for the player's rank on two timers, turns each piece of news into
 * coloured text and shows the texts one after another on a sliding banner. A poll creates a
 * request and keeps its pointer until the answer or failure comes back, which is also how the two
 * kinds are told apart. News goes into a queue, and showMessage takes the next one when the banner
 * is free. Each announcement may also change the pace of its own timer.
 */
#include "lobby/ranking/TournamentTicker.h"

#include "engine/Actions.h"
#include "engine/NineSlice.h"
#include "engine/Notifications.h"
#include "lobby/ranking/RankingStyle.h"
#include "ui/ColorLabels.h"

using namespace engine;

namespace {

constexpr Size kBannerSize{642, 68};
constexpr float kSlideTime = 0.2f;
constexpr float kReadingTime = 10;
/// A server that asks for a quicker pace than this is not followed.
constexpr int kShortestInterval = 5;

} // namespace

// Works through the blanks in the order in which the text has them. "$player won $coins!" becomes
// an empty white piece, the name in gold, " won " in white, the coins in red and "!" in white. A
// second "$player" in the same text would stay as it is.
TournamentTicker::Message TournamentTicker::fillTemplate(const std::string& text, const std::string& player,
                                                         std::int64_t winning)
{
    struct Blank {
        std::string name;
        std::string value;
    };
    Blank blanks[] = {{"$player", player}, {"$coins", ranking::chipsText(winning)}};
    // A missing blank is found at npos, the largest position, so it sorts last and the loop may
    // stop at the first one.
    std::ranges::sort(blanks, {}, [&](const Blank& blank) { return text.find(blank.name); });

    Message message;
    std::size_t done = 0;
    for (const Blank& blank : blanks) {
        const std::size_t position = text.find(blank.name);
        if (position == std::string::npos)
            break;
        message.push_back({colors::kWhite, text.substr(done, position - done)});
        message.push_back({done == 0 ? ranking::kGold : colors::kRed, blank.value});
        done = position + blank.name.size();
    }
    message.push_back({colors::kWhite, text.substr(done)});
    return message;
}

bool TournamentTicker::initTicker(Setup setup)
{
    // Stored before the polls start, because they call the factories in setup_. The rank factory
    // is not tested as the notice factory is, so a subclass must supply it.
    setup_ = std::move(setup);
    if (setup_.noticeRequest)
        startPolling(noticePoll_, &TournamentTicker::onGetNotification, noticeInterval_);
    startPolling(rankPoll_, &TournamentTicker::onGetRank, setup_.rankInterval);

    ranking::loadSheet();
    setSize(windowSize());
    // The banner waits 34 above the top edge. Moving the whole node down by the banner's height of
    // 68 brings it to 34 below the edge.
    addAt(NineSlice::create("notification_pop_bg.png", kBannerSize), {width() / 2, height() + 34});
    label_ = addAt(ColorTTFLabel::create("ui/font/Arial-BoldMT.fnt", 30), {width() / 2, height() + 51});
    label_->setScale(0.7f);
    return true;
}

void TournamentTicker::onGetNotification()
{
    // One request of a kind at a time: a tick that comes while the last is unanswered is skipped.
    if (pendingNotice_)
        return;
    pendingNotice_ = setup_.noticeRequest();
    sendRequest(pendingNotice_);
}

void TournamentTicker::onGetRank()
{
    if (pendingRank_)
        return;
    pendingRank_ = setup_.rankRequest();
    sendRequest(pendingRank_);
}

void TournamentTicker::dealAPIFinished(SocialSlotsRequest* request)
{
    if (request == pendingNotice_)
        announceWin(*std::exchange(pendingNotice_, nullptr));
    else if (request == pendingRank_)
        announceRank(*std::exchange(pendingRank_, nullptr));
}

void TournamentTicker::dealAPIFailed(SocialSlotsRequest* request)
{
    // Forgetting the request is enough for a retry, since the next tick may then ask again.
    if (request == pendingNotice_)
        pendingNotice_ = nullptr;
    else if (request == pendingRank_)
        pendingRank_ = nullptr;
}

void TournamentTicker::announceWin(const TournamentNoticeAPI& notice)
{
    // Ids have to rise: a notice already shown, or an older one, is dropped.
    if (notice.notificationId <= lastNoticeId_)
        return;
    lastNoticeId_ = notice.notificationId;
    messages_.push_back(fillTemplate(notice.templateText, notice.playerName, notice.winning));
    adoptPace(noticePoll_, &TournamentTicker::onGetNotification, noticeInterval_, notice.next);
    showMessage();
}

void TournamentTicker::announceRank(const OwnRankAPI& place)
{
    if (place.rank == lastRank_ || place.rank <= 0)
        return;
    lastRank_ = place.rank;
    messages_.push_back({{colors::kWhite, "Your Global Rank is "},
                         {colors::kRed, ranking::rankText(place.rank)},
                         {colors::kWhite, " now. Try to win more! Good Luck!"}});
    adoptPace(rankPoll_, &TournamentTicker::onGetRank, setup_.rankInterval, place.next);
    showMessage();

    // The first rank has no earlier tournament, so value_or compares the id with itself and
    // nothing is posted. After tournament 7, a rank in tournament 8 posts.
    if (std::exchange(tournamentId_, place.tournamentId).value_or(place.tournamentId) != place.tournamentId)
        postNotification(setup_.changeNotification);
}

void TournamentTicker::adoptPace(Timer& timer, Poll poll, int& interval, int next)
{
    // The number asked for is remembered even when it is too short. After 30, a 3 leaves the timer
    // running at 30, and a 10 restarts it. An unchanged number does not restart it.
    if (std::exchange(interval, next) != next && next >= kShortestInterval)
        startPolling(timer, poll, next);
}

/// The pace is the server's, in the seconds that the player lives through: a scene that hurries through what it shows
/// does not hurry the polls. They wait while the banner is off stage.
void TournamentTicker::startPolling(Timer& timer, Poll poll, int interval)
{
    timer.start(static_cast<float>(interval), [this, poll](float) {
        if (isOnStage())
            (this->*poll)();
    });
}

void TournamentTicker::showMessage()
{
    if (messages_.empty() || showing_)
        return;
    label_->resetColor();
    for (const Piece& piece : messages_.front())
        label_->setSpecialColor(piece.color, piece.text);
    messages_.pop_front();

    showing_ = true;
    run(sequence(moveTo(kSlideTime, {0, -kBannerSize.height}), delay(kReadingTime),
                 moveTo(kSlideTime, {0, kBannerSize.height}), call([this] {
                     // Cleared first, or showMessage would return at once and the queue would
                     // stand still.
                     showing_ = false;
                     showMessage();
                 })));
}
