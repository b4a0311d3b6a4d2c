/*
 * Replays scripted orders of request steps into a `Ledger` and checks whether it tells of a double
 * charge. No server takes part: the ledger reads its balances through a callback, and the replay
 * itself changes the one balance behind it wherever a step says that a request is served. Each
 * order carries its requests, the steps in the order they happen and the expected verdict. Each
 * replay has a ledger and a balance of its own, so the orders cannot affect one another.
 */
#include "journeys/monkey/Ledger.h"

#include "server/base/Routes.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

using Step = server::Server::Step;

/// What serving a request does to the player's balance.
enum class Serving { MovesNothing, Charges, DealsCards, BooksAReport };

// `serving` takes effect only at the request's "$" step. A request whose steps have none moves
// nothing, even if it is marked as charging, as in the order whose first request is lost.
struct Sent {
    std::string target;
    std::string body;
    Serving serving;
};

/// The requests of an order, and the steps that the server tells of them: "2>" the second arrives, "2$" it is served,
/// "2." it ends with the game still waiting (an answer or a broken connection), "2~" it ends with the game gone.
struct Order {
    const char* name;
    std::vector<Sent> sent;
    // Steps are parted by spaces and numbered from 1. In "1> 2> 2$ 2. 1$ 1~" both requests are on
    // their way at once, the second is served and ends, and only then is the first served, after
    // which the game is gone.
    const char* steps;
    bool doubleCharged;
};

// The path matters as much as the values: it decides whether the ledger follows a request at all,
// as the last order shows with another path.
const std::string kPurchase = "/bingoegypt/selectcards";
const std::string kPack = "/bingopira/buyandtryusepropsitemingame";

// Many orders come in pairs that differ in one point, and both sides need keeping. With a key, the
// first outcome decides: a resend refused and then the first charged is a fault, yet a resend
// charged and then the first moving nothing is not. A receipt refused and later paid is no fault
// either, since it is paid once whatever came before. Values may stand in the target's query or in
// the body.
const Order kOrders[] = {
    {"a resend served after the game gave up on the first, both charged",
     {{kPurchase, "u=7&r=1&n=2&req=a", Serving::Charges}, {kPurchase, "u=7&r=1&n=2&req=a", Serving::Charges}},
     "1> 1$ 1~ 2> 2$ 2.",
     true},
    {"the first served late, after its resend was answered, both charged",
     {{kPack, "u=7&r=2&c=5&req=b", Serving::Charges}, {kPack, "u=7&r=2&c=5&req=b", Serving::Charges}},
     "1> 2> 2$ 2. 1$ 1~",
     true},
    {"a resend after the game saw the connection break, both charged",
     {{kPurchase, "u=7&r=1&n=2&req=c", Serving::Charges}, {kPurchase, "u=7&r=1&n=2&req=c", Serving::Charges}},
     "1> 1$ 1. 2> 2$ 2.",
     true},
    {"a resend whose other values differ from the first's, both charged",
     {{"/rewardCenter/wheelSpin/token/t?req=d", "", Serving::Charges},
      {"/rewardCenter/wheelSpin/token/t?req=d&retry=1", "", Serving::Charges}},
     "1> 1$ 1~ 2> 2$ 2.",
     true},
    {"a machine's report of a free spin sent again after a restart, both booked",
     {{"/player/spin", "playerId=7&totalBet=0&key=5f", Serving::BooksAReport},
      {"/player/spin", "playerId=7&totalBet=0&key=5f&retry=1", Serving::BooksAReport}},
     "1> 1$ 1. 2> 2$ 2.",
     true},
    {"a receipt redeemed twice, the first given up on",
     {{"/pay/verifyGooglePay?playerId=7&data=r1&key=s", "", Serving::Charges},
      {"/pay/verifyGooglePay?playerId=7&data=r1&key=t", "", Serving::Charges}},
     "1> 1$ 1~ 2> 2$ 2.",
     true},
    {"a round spin sent again by a retry, both charged",
     {{"/slotswow/fightspin", "u=7&r=1&b=5&req=o", Serving::Charges},
      {"/slotswow/fightspin", "u=7&r=1&b=5&req=o", Serving::Charges}},
     "1> 2> 2$ 2. 1$ 1~",
     true},
    {"a resend that charges nothing but deals other cards",
     {{kPurchase, "u=7&r=1&n=2&req=e", Serving::Charges}, {kPurchase, "u=7&r=1&n=2&req=e", Serving::DealsCards}},
     "1> 2> 1$ 1~ 2$ 2.",
     true},
    {"a resend refused, then the first served late and charged",
     {{kPurchase, "u=7&r=1&n=2&req=p", Serving::Charges}, {kPurchase, "u=7&r=1&n=2&req=p", Serving::MovesNothing}},
     "1> 2> 2$ 2. 1$ 1~",
     true},
    {"a receipt's check refused, then its held first check served and paid",
     {{"/pay/verifyGooglePay", "playerId=7&data=r&signature=s", Serving::Charges},
      {"/pay/verifyGooglePay", "playerId=7&data=r&signature=s", Serving::MovesNothing}},
     "1> 2> 2$ 2. 1$ 1~",
     false},
    {"a resend without a key, while the first is unanswered, both charged",
     {{kPurchase, "u=7&r=1&n=2", Serving::Charges}, {kPurchase, "u=7&r=1&n=2", Serving::Charges}},
     "1> 2> 2$ 2. 1$ 1~",
     true},
    {"a resend answered as the first",
     {{kPack, "u=7&r=2&c=5&req=f", Serving::Charges}, {kPack, "u=7&r=2&c=5&req=f", Serving::MovesNothing}},
     "1> 2> 1$ 1~ 2$ 2.",
     false},
    {"a resend that the first's late serving finds answered",
     {{kPack, "u=7&r=2&c=5&req=g", Serving::MovesNothing}, {kPack, "u=7&r=2&c=5&req=g", Serving::Charges}},
     "1> 2> 2$ 2. 1$ 1~",
     false},
    {"other requests that move the same player's coins served between a request and its resend",
     {{kPurchase, "u=7&r=1&n=2&req=l", Serving::Charges},
      {kPurchase, "u=7&r=1&n=2&req=l", Serving::MovesNothing},
      {"/rewardCenter/wheelSpin/token/t?req=m", "", Serving::Charges},
      {"/bingoegypt/buypropsitem", "u=7&i=3&req=n", Serving::Charges}},
     "1> 1$ 1~ 3> 3$ 3. 4> 4$ 4. 2> 2$ 2.",
     false},
    {"two taps with the same values and their own keys, the first unanswered",
     {{kPurchase, "u=7&r=1&n=2&req=h", Serving::Charges}, {kPurchase, "u=7&r=1&n=2&req=i", Serving::Charges}},
     "1> 2> 2$ 2. 1$ 1~",
     false},
    {"two taps without a key, the second after the first's answer",
     {{kPurchase, "u=7&r=1&n=2", Serving::Charges}, {kPurchase, "u=7&r=1&n=2", Serving::Charges}},
     "1> 1$ 1. 2> 2$ 2.",
     false},
    {"the same key from two players",
     {{kPurchase, "u=7&r=1&n=2&req=j", Serving::Charges}, {kPurchase, "u=8&r=1&n=2&req=j", Serving::Charges}},
     "1> 1$ 1~ 2> 2$ 2.",
     false},
    {"a request lost before serving, then its resend",
     {{kPurchase, "u=7&r=1&n=2&req=k", Serving::Charges}, {kPurchase, "u=7&r=1&n=2&req=k", Serving::Charges}},
     "1> 1~ 2> 2$ 2.",
     false},
    {"requests that the ledger does not follow",
     {{"/circus/spin", "u=7", Serving::Charges}, {"/circus/spin", "u=7", Serving::Charges}},
     "1> 2> 2$ 2. 1$ 1~",
     false},
};

// Plays one order through and returns whether the ledger told of anything. It also expects a
// second asking to come back empty.
bool isDoubleCharged(const Order& order)
{
    // One balance serves every request, whatever player or path the reader is asked for, so
    // charges of unrelated requests in between show in it too and must not be laid at the wrong
    // request's door.
    Ledger::Balance balance;
    Ledger ledger([&balance](server::PlayerId, std::string_view) { return std::optional(balance); });
    std::vector<server::Incoming> requests;
    // The list is filled before the first step, because the ledger knows a request under way by
    // its address. Adding one later could move the others in memory, and their next steps would no
    // longer match.
    for (const Sent& sent : order.sent)
        requests.push_back({sent.target, sent.body});

    std::istringstream steps(order.steps);
    for (std::string step; steps >> step;) {
        // `stoul` stops at the first character that is no digit, so "2$" gives 2 and index 1. The
        // sign is then read from the end of the step.
        const std::size_t index = std::stoul(step) - 1;
        const server::Incoming& request = requests.at(index);
        switch (step.back()) {
        case '>': ledger.follow(request, Step::Arrived); break;
        case '$':
            // The balance changes between these two steps, so that the change falls within the
            // serving of this request and no other.
            ledger.follow(request, Step::Serving);
            // Each kind moves a different part of the balance: gems fall by 10, a new card id is
            // added (1, then 2), or the count of reports rises by one. `MovesNothing` matches no
            // branch.
            if (order.sent[index].serving == Serving::Charges)
                balance.gems -= 10;
            else if (order.sent[index].serving == Serving::DealsCards)
                balance.cards.push_back(static_cast<int>(balance.cards.size()) + 1);
            else if (order.sent[index].serving == Serving::BooksAReport)
                ++balance.spins;
            ledger.follow(request, Step::Served);
            break;
        // The two ends differ for a request without a key: after this one the same values make a
        // new request, while one given up on is still unanswered to the game.
        case '.': ledger.follow(request, Step::Ended); break;
        case '~': ledger.follow(request, Step::GivenUp); break;
        default: ADD_FAILURE() << "no such step: " << step;
        }
    }
    const std::vector<std::string> charges = ledger.doubleCharges();
    // Each is told once.
    EXPECT_TRUE(ledger.doubleCharges().empty());
    return !charges.empty();
}

TEST(Ledger, TellsEachRequestThatWithItsResendsMovedMoreThanOnce)
{
    // A wrong verdict does not stop the loop, so one run names every order that fails.
    for (const Order& order : kOrders)
        EXPECT_EQ(isDoubleCharged(order), order.doubleCharged) << order.name;
}

} // namespace
