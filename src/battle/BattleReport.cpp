/*
 * Builds the result table of a finished battle from its fight info. The constructor sorts the
 * fighters into a winners' and a losers' block and gives each a row, and the coin counters are set
 * going as they are made. The rows are also kept in a list, which drawTree hands to the partwise
 * drawing together with the whole tree.
 */
#include "battle/BattleReport.h"

#include "engine/Log.h"
#include "rooms/PartwiseDrawing.h"
#include "rooms/RoomLayout.h"
#include "rooms/contest/Stagecraft.h"
#include "ui/AvatarView.h"
#include "ui/Layout.h"
#include "ui/NumberLabel.h"

using namespace engine;

namespace {

constexpr ui::TextStyle kText{.size = 20, .font = ui::kPlainFont};
constexpr float kRowStep = 60;

void addCoinCounter(Node* parent, Vec2 position, std::int64_t from, std::int64_t to)
{
    NumberLabel* label = parent->addAt(NumberLabel::create("", kText.font, kText.size), position);
    label->moneyFormat = true;
    // The starting amount goes in first and the final one second, so the label has something to
    // count from. Negative amounts become 0.
    label->setNumber(std::max<std::int64_t>(from, 0), false);
    label->setNumber(std::max<std::int64_t>(to, 0), true);
}

} // namespace

BattleReport::BattleReport(const WowFightInfo& battle, std::int64_t jackpot)
{
    setSize(kRoomArea);
    setAnchor(anchors::kCenter);
    addAt(contest::packSprite("wow/report_bg.png"), middle());
    // Runs from the jackpot down to 0, while the counters in the rows run up to each fighter's
    // share.
    addCoinCounter(this, {480, 592}, jackpot, 0);

    float winnersY = 470;
    float losersY = 220;
    for (const WowFightResult& result : battle.results) {
        const bool won = result.teamid == battle.winteamid;
        // A reference to the height of the fighter's own block, so lowering it moves only that
        // block on. Winners stand at 470, 410, 350 and losers at 220, 160, 100, in the order of
        // the results.
        float& y = won ? winnersY : losersY;
        addRow(result, won ? "team_red.png" : "team_blue.png", y);
        y -= kRowStep;
    }
}

void BattleReport::drawTree(Renderer& renderer, const Transform& world)
{
    drawTreeWithPartwise(*this, renderer, world, rows_);
}

void BattleReport::addRow(const WowFightResult& result, const char* picture, float y)
{
    Sprite* row = ui::addPicture(this, picture, {484, y});
    rows_.push_back(row);
    const auto at = [row](float x) { return Vec2(x, row->height() / 2); };
    ui::addPicture(row, format("wow_role_%d.png", result.cid), at(36))->setScale(0.3f);
    row->addAt(AvatarView::create(result.avatid, 40, 40), at(76));
    // The limit keeps a long name clear of the attack score at 454.
    ui::fitWidth(ui::addLabel(row, result.nick, kText, at(180)), 160);
    ui::addLabel(row, std::to_string(result.attackscore), kText, at(454));
    ui::addLabel(row, std::to_string(result.defendscore), kText, at(636));
    addCoinCounter(row, at(818), 0, result.bnschip);
}
