/*
 * Shows one tournament's table and the player's own standing, each filled by a request of its own.
 * `refresh` sends whichever of the two is not already under way, and `receive` matches an outcome
 * to `pendingTable_` or `pendingRank_` by address. A good table answer replaces `entries_`, from
 * which the table view draws its cells, and restarts the countdown of a running tournament.
 */
#include "lobby/ranking/RankingPage.h"

#include "core/Util.h"
#include "engine/Actions.h"
#include "engine/BitmapLabel.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "lobby/ranking/TopRankCell.h"
#include "ui/Layout.h"

using namespace engine;

bool RankingPage::init(RankedBy measure, Setup setup)
{
    const auto addFigure = [this](Vec2 position) {
        return ui::addBitmapLabel(this, ranking::kNothing, "ui/font/hot_font.fnt", position);
    };
    measure_ = measure;
    setup_ = std::move(setup);

    table_ = addAt(TableView::create(this, {924, 280}, TableView::Fill::BottomUp), {0, 66});
    table_->setTouchPriority(setup_.touchPriority);
    ui::addPicture(this, setup_.previous ? "rank_previous.png" : "rank_time_left.png", {228, 476});
    jackpot_ = addFigure({228, 392});
    time_ = addFigure({228, 448});
    ownAchievement_ = addFigure({126, 20});
    ownRank_ = addFigure({336, 20});
    loadingIcon_ = ui::addPicture(this, "ui/images/loading_icon.png", {228, 250});
    if (setup_.emptyText) {
        emptyNotice_ = ui::addLabel(this, setup_.emptyText, {30, ranking::kGrey}, {228, 250});
        emptyNotice_->setVisible(false);
    }
    return true;
}

void RankingPage::refresh(SocialSlotsNetworkFrame& frame)
{
    if (!pendingTable_) {
        showLoading();
        pendingTable_ = setup_.tableRequest();
        frame.sendRequest(pendingTable_);
    }
    // Checked apart from the table: if the standing has arrived and the table has not, a new
    // refresh asks for the standing alone.
    if (!pendingRank_) {
        pendingRank_ = setup_.rankRequest();
        frame.sendRequest(pendingRank_);
    }
}

void RankingPage::showLoading()
{
    loadingIcon_->setVisible(true);
    // Without this, each refresh would add another rotation and the icon would spin faster. One
    // rotation turns it 10 degrees in 0.1 seconds, a full circle in 3.6.
    loadingIcon_->stopAllActions();
    loadingIcon_->run(forever(rotateBy(0.1f, 10)));
    if (emptyNotice_)
        emptyNotice_->setVisible(false);
}

void RankingPage::receive(const SocialSlotsRequest* request, bool succeeded)
{
    // A failure leaves the figures and rows of the last good answer in place. The pending pointer
    // is cleared either way, or `refresh` would never ask again.
    if (request == pendingTable_) {
        if (succeeded)
            showTable(*pendingTable_);
        loadingIcon_->setVisible(false);
        pendingTable_ = nullptr;
    } else if (request == pendingRank_) {
        if (succeeded)
            showOwnRank(*pendingRank_);
        pendingRank_ = nullptr;
    }
}

void RankingPage::showTable(const RankTableAPI& answer)
{
    jackpot_->setText(setup_.hasJackpot ? ranking::chipsText(answer.jackpot) : ranking::kNothing);
    if (setup_.previous) {
        time_->setText(ranking::periodText(answer.startTimeText, answer.endTimeText));
    } else {
        // Both times come from the server, so the device's clock plays no part: an end of 1000 at
        // server time 940 leaves 60 seconds. Widened before the subtraction, which is then done in
        // 64 bits.
        secondsLeft_ = std::int64_t{answer.endTime} - answer.serverTime;
        time_->setText(Util::formatTimeWithDay(static_cast<int>(secondsLeft_)));
        // The old timer is dropped first, so that a second answer does not leave two of them
        // counting.
        unschedule(&RankingPage::updateLeftTime);
        schedule(&RankingPage::updateLeftTime, 1);
    }
    entries_ = answer.ranking;
    table_->reloadData();
    if (emptyNotice_)
        emptyNotice_->setVisible(entries_.empty());
}

void RankingPage::showOwnRank(const OwnRankAPI& answer)
{
    ownRank_->setText(ranking::rankText(answer.rank));
    ownAchievement_->setText(ranking::achievementText(measure_, answer.totalWinnings, answer.score));
}

void RankingPage::updateLeftTime()
{
    time_->setText(Util::formatTimeWithDay(static_cast<int>(--secondsLeft_)));
}

int RankingPage::numberOfCellsInTableView(TableView*)
{
    return static_cast<int>(entries_.size());
}

Size RankingPage::cellSizeForTable(TableView*)
{
    return TopRankCell::kSize;
}

TableCell* RankingPage::tableCellAtIndex(TableView* table, int index)
{
    auto* cell = table->dequeueCell<TopRankCell>();
    if (!cell)
        cell = TopRankCell::create(measure_);
    // Row 0 is at the bottom.
    const int rank = numberOfCellsInTableView(table) - index;
    // The best entry comes first in `entries_` but belongs at the top. With 10 entries, index 0 is
    // rank 10 and reads `entries_[9]`; index 9 is rank 1 and reads `entries_[0]`.
    cell->setIndex(index);
    cell->setRankNumber(rank);
    cell->setTopRankInfo(entries_[rank - 1], setup_.prizes);
    return cell;
}
