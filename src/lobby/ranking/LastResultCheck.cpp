/*
 * Fetches the player's last result and shows it in a dialog, at most once for a tournament. A
 * timer or a change notification leads to `onGetLastRank`, which keeps a single request in
 * `pending_`; its outcome comes back through `dealAPIFinished` or `dealAPIFailed`. The id of the
 * last tournament shown is kept in the settings under the game's name.
 */
#include "lobby/ranking/LastResultCheck.h"

#include "engine/Settings.h"
#include "lobby/ranking/RankingStyle.h"
#include "ui/PopupPanel.h"

using namespace engine;

namespace {

constexpr float kFirstCheckDelay = 3;
// Two more tries after the first: failures 1 and 2 ask again, failure 3 gives up until a change
// notification sets the count back to 0.
constexpr int kRetries = 2;

} // namespace

bool LastRankDialog::init(int rank, std::int64_t prize, const std::string& startTime, const std::string& endTime)
{
    if (!CCLayerDialog::init())
        return false;
    ranking::loadSheet();
    PopupPanel* panel = PopupPanel::addTo(this, "last_rank_dialog_bg.png");
    const float middle = panel->width() / 2;
    panel->addTextButton("OK", {middle, 60}, {this, &LastRankDialog::dismiss});
    ui::addLabel(panel, ranking::periodText(startTime, endTime), {28}, {middle, 320});
    ui::addLabel(panel, ranking::rankText(rank), {28}, {middle, 236});
    ui::addLabel(panel, ranking::chipsText(prize), {28}, {middle, 144});
    return true;
}

bool LastResultCheck::initCheck(Setup setup)
{
    setup_ = std::move(setup);
    ranking::loadSheet();
    setSize(windowSize());
    const Vec2 aboveTheWindow{width() / 2, height() + 34};
    ui::addPicture(this, "notification_pop_bg.png", aboveTheWindow);
    ui::addLabel(this, ranking::kNothing, {.size = 20, .font = "Helvetica"}, aboveTheWindow);

    scheduleOnce(&LastResultCheck::onGetLastRank, kFirstCheckDelay);
    observer_.observe(setup_.changeNotification, this, &LastResultCheck::onTournamentStartTimeChanged);
    return true;
}

void LastResultCheck::onGetLastRank()
{
    if (pending_)
        return;
    pending_ = setup_.request();
    sendRequest(pending_);
}

void LastResultCheck::onTournamentStartTimeChanged()
{
    failures_ = 0;
    onGetLastRank();
}

void LastResultCheck::dealAPIFinished(SocialSlotsRequest*)
{
    const OwnRankAPI& result = *std::exchange(pending_, nullptr);
    const std::string lastShown = "last_rank_" + setup_.game;
    // An answer that could not be decoded leaves `rank` at 0, so it ends here as well.
    if (result.rank <= 0 || settings::getInt(lastShown) == result.tournamentId)
        return;
    // Saved and flushed before the dialog opens, so a run that ends while it is showing does not
    // bring it up again.
    settings::setInt(lastShown, result.tournamentId);
    settings::flush();
    add(LastRankDialog::create(result.rank, result.prize, result.startTime, result.endTime))->show();
}

void LastResultCheck::dealAPIFailed(SocialSlotsRequest*)
{
    // Must be cleared before the retry, or `onGetLastRank` would take the failed request for one
    // still on its way.
    pending_ = nullptr;
    if (++failures_ <= kRetries)
        onGetLastRank();
}
