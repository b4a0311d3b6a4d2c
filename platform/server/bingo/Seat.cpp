/*
 * Plays a player's cards against their round and pays what they win. A daub goes from `daub` to
 * `collect`, which pays and writes the receipt, and a winning card goes through `award`, whether
 * by a claim or an instant bingo. Both pay through `pay`, which keeps `winnings` in step with the
 * player's account. Daubs also charge the meter, which `describeMeter` loads from the stock and
 * `usePowerup` empties. `round` must be set before daubs, claims or power-ups come in.
 */
#include "server/bingo/Seat.h"

#include "server/base/Service.h"

#include <algorithm>

namespace server::bingo {
namespace {

constexpr int kFullCharge = 3;
constexpr Duration kFreeze = 6s;
constexpr Money kChipsOnCell = 250 * kCoin;
constexpr int kExperienceOnCell = 40;

Json::Value effect(Powerup kind, std::int64_t value)
{
    return object({{"pe", keywordOf(kind)}, {"val", value}});
}

} // namespace

Card& Seat::card(int id)
{
    const auto found = std::ranges::find(cards, id, &Card::id);
    if (found == cards.end())
        throw Refusal("no such card");
    return *found;
}

bool Seat::hasOpenCard() const
{
    return std::ranges::count(cards, Card::Verdict::Open, &Card::verdict) > 0;
}

Json::Value Seat::daub(Card& card, int number, bool chargesMeter, Time now)
{
    Cell* cell = card.find(number);
    if (!cell)
        return {};
    // A cell already daubed gives its first receipt again and pays nothing. For the other cases
    // the receipt is still null, which tells that the daub did not count.
    if (cell->daubed || card.verdict != Card::Verdict::Open || round->endedAt() || !round->isCalled(number))
        return cell->receipt;

    // Must precede `award`, so that the cell is paid and marked before its card closes.
    collect(*cell);
    if (cell->prop == Powerup::InstantBingo)
        award(card, now);
    if (chargesMeter && now >= frozenUntil_)
        charge_ = std::min(charge_ + 1, kFullCharge);
    return cell->receipt;
}

void Seat::collect(Cell& cell)
{
    const Money coins = cell.prop == Powerup::Chips ? kChipsOnCell : 0;
    const int gems = cell.prop == Powerup::Gem;
    const int extraExperience = cell.prop == Powerup::Experience ? kExperienceOnCell : 0;
    const int experience = kExperiencePerDaub + extraExperience;
    pay(coins, gems, experience);

    cell.daubed = true;
    cell.receipt = object({{"num", cell.number}, {"getexteffect", effect(Powerup::Experience, experience)}});
    // A cell has one prop, so at most one of the three is not 0 and the sum is its value. An
    // experience prop reports 40 here, and 50 with the daub's own 10 above.
    if (cell.prop)
        cell.receipt["getpupeffect"] = effect(*cell.prop, coins + gems + extraExperience);
    if (cell.hasBag)
        cell.receipt["getspeffect"] = object({{"pe", keywordOf(Powerup::Bag)}});
}

void Seat::claim(Card& card, Time now)
{
    if (card.verdict != Card::Verdict::Open)
        return;
    if (round->phase(now) != Round::Phase::Running)
        throw Refusal("the round is not running");
    if (card.hasBingo())
        award(card, now);
    else
        card.verdict = Card::Verdict::Lost;
}

void Seat::award(Card& card, Time now)
{
    card.verdict = Card::Verdict::Won;
    const int place = round->recordWin(*player_, now);
    // Places from the third on share the last prize: place 5 gives index 2, so 1000 coins, or 2000
    // when doubled.
    const Money prize = kPrizes[std::min<int>(place, std::size(kPrizes)) - 1];
    ++winnings.bingos;
    pay(paysDouble_ ? 2 * prize : prize, kGemsPerBingo, 0);
}

void Seat::pay(Money coins, int gems, int experience)
{
    player_->win(coins);
    player_->gems += gems;
    // A level reached on the way adds its bonus to the coins shown as won.
    const Money levelBonus = player_->gainExperience(experience * kCoin);
    winnings.coins += coins + levelBonus;
    winnings.gems += gems;
    winnings.experience += experience;
}

Json::Value Seat::describeMeter(const Stock& stock, Dice& dice)
{
    if (!hasOpenCard())
        charge_ = 0;
    // The stock serves all halls, so the loaded kind may have been used up elsewhere. Otherwise it
    // stays loaded, and the player gets the one that was shown.
    if (charge_ < kFullCharge || (loaded_ && stock[static_cast<int>(*loaded_)] == 0))
        loaded_.reset();
    if (charge_ == kFullCharge && !loaded_ && stock != Stock{})
        loaded_ = static_cast<Powerup>(dice.weighted(stock));
    return object({{"cstat", charge_}, {"fcstat", kFullCharge}, {"effect", loaded_ ? keywordOf(*loaded_) : ""}});
}

Json::Value Seat::usePowerup(Stock& stock, Dice& dice, Time now)
{
    // Brings the meter up to date first, so that a kind no longer in stock, or a seat without open
    // cards, cannot be used.
    describeMeter(stock, dice);
    if (!loaded_ || round->endedAt())
        throw Refusal("no power-up is ready");

    const Powerup kind = *std::exchange(loaded_, std::nullopt);
    --stock[static_cast<int>(kind)];
    ++powerupsUsed[static_cast<int>(kind)];
    charge_ = 0;
    // Until then daubs still pay but do not charge the meter.
    frozenUntil_ = now + kFreeze;
    // Holds for all later bingos of this seat; those already paid stay as they are.
    paysDouble_ |= kind == Powerup::DoublePayout;

    Json::Value effects = object({{"cards", Json::arrayValue}});
    const auto isCalled = std::bind_front(&Round::isCalled, round);
    for (Card& card : cards) {
        if (card.verdict == Card::Verdict::Open)
            effects["cards"].append(object({{"id", card.id}, {"props", card.receive(kind, isCalled, dice)}}));
    }
    return object({{"effects", effects}, {"frztime", secondsOf(kFreeze)}});
}

} // namespace server::bingo
