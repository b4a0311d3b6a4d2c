#include "server/rooms/WheelDeal.h"

#include "server/rooms/WheelRules.h"

#include <algorithm>

namespace server {

using namespace wheel_rules;

namespace {

constexpr SlotGame kGame{.strips = kStrips, .alphabet = kAlphabet, .pays = kPays, .wild = kWild, .scatter = kWheel};

/// A little more than the game takes to show a draw: to get to the wheel and spin it, and for each win.
constexpr Duration kShowTime = 32s;
constexpr Duration kShowTimePerWin = 7s;

} // namespace

WheelRoom::WheelRoom(const Setup& setup) : Room(setup, kGame) {}

void WheelRoom::onSeated(Seat& seat)
{
    // Computer players arrive as if they had been here a while, so that nobody waits long for the first draw.
    const int wheels = seat.player.computer ? dice.below(kWheelsToUnlock * 2 / 3) : 0;
    collectionOf(seat) = {wheels, Money{wheels} * kBankPerWheel * seat.bet};
}

bool WheelRoom::mayLeave(const Seat& seat) const
{
    // A computer player who has unlocked the wheel stays for its draw.
    return !seat.player.computer || collections_[seat.number].wheels < kWheelsToUnlock;
}

void WheelRoom::onSpin(Seat& seat, SlotSpin& spin)
{
    const int wheels = spin.scatterCount();
    Collection& collection = collectionOf(seat);
    collection.wheels += wheels;
    collection.bank += wheels * spin.bet * (phase_ == Phase::Unlocked ? kBankPerUnlockedWheel : kBankPerWheel);
    spin.winScatter = wheels > 0;
    if (phase_ == Phase::Collecting && collection.wheels >= kWheelsToUnlock)
        unlock(seat);
}

void WheelRoom::unlock(const Seat& seat)
{
    phase_ = Phase::Unlocked;
    phaseEnd_ = now() + std::chrono::seconds(kUnlockedSeconds);
    wheelType_ = dice.below(kWheelTypeCount);
    ++lastUnlockId_;
    lastUnlock_ = object({{"nick", seat.player.name}, {"avatid", seat.player.avatar}, {"wtype", wheelType_}});
}

void WheelRoom::advance()
{
    if (phase_ == Phase::Collecting || now() < phaseEnd_)
        return;
    if (phase_ == Phase::Unlocked)
        drawWheel();
    else
        phase_ = Phase::Collecting;
}

std::vector<Seat*> WheelRoom::drawLots()
{
    std::vector<Seat*> players;
    std::vector<int> chances;
    for (Seat& seat : seats) {
        if (collectionOf(seat).wheels > 0) {
            players.push_back(&seat);
            chances.push_back(collectionOf(seat).wheels);
        }
    }
    if (!players.empty()) {
        std::swap(players.front(), players[dice.weighted(chances)]);
        auto others = std::span(players).subspan(1);
        dice.shuffle(others);
    }
    return players;
}

void WheelRoom::drawWheel()
{
    const std::vector<Seat*> players = drawLots();
    if (players.empty()) {
        phase_ = Phase::Collecting;
        return;
    }
    const int paidCount = std::min(static_cast<int>(players.size()), 1 + kPaidBesideWinner);
    const int stop = dice.below(kCells.size());
    const auto placeOf = [](const Seat* seat) { return seat->number * kCellsPerPlace; };
    const auto multiplierOf = [&](const Seat* seat) { return kCells[(stop + placeOf(seat)) % kCells.size()]; };

    int allMultipliers = 0;
    for (const Seat* seat : std::span(players).first(paidCount))
        allMultipliers += multiplierOf(seat);

    Json::Value users(Json::arrayValue);
    for (int rank = 0; rank < std::ssize(players); ++rank) {
        Seat* seat = players[rank];
        const bool isWinner = rank == 0;
        Collection& collection = collectionOf(*seat);
        Json::Value standing =
            merged(standingOf(*seat), object({{"offset", placeOf(seat)}, {"isw", isWinner ? 1 : 0}, {"winchip", 0}}));
        if (rank < paidCount) {
            const Money win = std::exchange(collection.bank, 0) * (isWinner ? allMultipliers : multiplierOf(seat));
            seat->player.win(win);
            standing["wm"] = multiplierOf(seat);
            standing["winchip"] = win;
        }
        collection.wheels = 0;
        users.append(merged(describePlayer(*seat), object({{"gamestat", standing}})));
    }

    ++lastDrawId_;
    lastDraw_ =
        object({{"data", object({{"wtype", wheelType_}, {"cdi", stop}, {"draw", arrayOf(kCells)}})}, {"users", users}});
    phase_ = Phase::Drawing;
    phaseEnd_ = now() + kShowTime + kShowTimePerWin * paidCount;
    holdUntil(phaseEnd_);
}

Json::Value WheelRoom::describeGame(const Seat&, const Request&, Telling telling) const
{
    Json::Value game = object({{"stype", static_cast<int>(phase_)},
                               {"wtype", wheelType_},
                               {"lastwheelunlockid", lastUnlockId_},
                               {"lastwheelunlock", lastUnlock_},
                               {"lastwheelid", lastDrawId_}});
    if (telling == Telling::Status)
        game["lastwheel"] = lastDraw_;
    return game;
}

Json::Value WheelRoom::describeStanding(const Seat& seat, bool, Telling) const
{
    return standingOf(seat);
}

Json::Value WheelRoom::standingOf(const Seat& seat) const
{
    const Collection& collection = collections_[seat.number];
    return object({{"bnstimes", collection.wheels}, {"bnsbankchip", collection.bank}});
}

} // namespace server
