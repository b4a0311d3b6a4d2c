#include "lobby/ranking/RankingStyle.h"

#include "core/Util.h"
#include "engine/SpriteFrame.h"

namespace ranking {
namespace {

/// A float from outside may be far beyond what an integer holds.
std::int64_t truncated(float number)
{
    return static_cast<std::int64_t>(std::clamp(number, -1e18f, 1e18f));
}

/// The machines show a decimal for any fraction of a percent; the battle room only when that decimal is not 0.
std::string shareText(RankedBy measure, float share)
{
    const float percent = share * 100;
    const bool decimal =
        measure == RankedBy::Winnings ? percent > std::trunc(percent) : truncated(share * 1000) % 10 > 0;
    return "JPx" + (decimal ? Util::float2Str(percent) : Util::int2Str(truncated(percent))) + '%';
}

} // namespace

void loadSheet()
{
    engine::loadSheet("ui/images/top_rank.plist", "ui/images/top_rank.png");
}

std::string rankText(int rank)
{
    return rank > 0 ? "#" + std::to_string(rank) : kNothing;
}

std::string chipsText(std::int64_t hundredths)
{
    return "$" + Util::formatChips(hundredths);
}

std::string periodText(const std::string& start, const std::string& end)
{
    return start + " ~ " + end;
}

std::string achievementText(RankedBy measure, std::int64_t totalWinnings, int score)
{
    return measure == RankedBy::Winnings ? chipsText(totalWinnings) : std::to_string(score);
}

std::string prizeText(RankedBy measure, CoinsType kind, float prize)
{
    if (kind == CoinsType::JackpotShare)
        return shareText(measure, prize);
    return kind == CoinsType::Chips ? chipsText(truncated(prize)) : "$" + Util::formatChipsSmall(truncated(prize));
}

} // namespace ranking
