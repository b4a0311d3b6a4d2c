/*
 * Runs the bingo halls: sells cards, seats players in shared rounds and answers their polls,
 * daubs, claims and power-up purchases. Each request passes through the wrapper made in `route`,
 * which identifies the player, brings the hall's rounds up to now, runs the handler through `once`
 * and then records what the seats have at stake. A hall has a current round and at most one next
 * round, whose players watch the current one until it ends. Power-up stocks live in a player's
 * note, while seats and rounds are held in memory.
 */
#include "server/bingo/Bingo.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <ranges>

namespace server::bingo {
namespace {

using Phase = Round::Phase;

// Marks a refusal for want of a seat, which `route` answers itself, with the player's balances,
// instead of passing it on.
constexpr int kNoSeat = 3101;
constexpr int kPollMilliseconds = 1000;
// How long a round opened in an idle hall waits before its count-down starts.
constexpr Duration kGathering = 3s;
// Names the note of the player's stock and also the one that a stake is refunded to, so both must
// use this constant. Under another name, the stocks already stored would not be found.
constexpr const char* kStockNote = "bingo power-ups";
// What a player owns while no stock has been stored.
constexpr Stock kStartingStock{1, 1, 1, 1, 1, 1};

// The values travel to the game as "ctype", so they must keep their numbers.
enum Currency { kCoins = 1, kGems = 2 };

Json::Value onSale(const std::string& id, Currency currency, std::int64_t amount)
{
    return object({{"id", id}, {"price", object({{"ctype", currency}, {"amount", amount}})}});
}

Json::Value describePacks(std::span<const Pack> packs)
{
    return arrayOf(packs, [](const Pack& pack) { return onSale(pack.id, kCoins, pack.price); });
}

int total(const Stock& stock)
{
    return std::reduce(stock.begin(), stock.end());
}

// Takes the price and returns the pack, a reference into `packs`. An unknown id is refused before
// `pay` is called, and callers change the stock only after this has returned.
const Pack& payFor(std::span<const Pack> packs, const Request& request, Player& buyer)
{
    const auto pack = std::ranges::find(packs, request.word("i"), &Pack::id);
    if (pack == packs.end())
        throw Refusal("no such item");
    if (!buyer.pay(pack->price))
        throw Refusal("not enough coins");
    return *pack;
}

/// The list "n", such as "4,18,33"; it may be left out.
std::vector<int> numbersOf(const Request& request)
{
    std::vector<int> numbers;
    if (!request.has("n"))
        return numbers;
    for (const auto part : std::views::split(request.text("n"), ',')) {
        const std::string_view text(part.begin(), part.end());
        // An empty part is refused along with text that is no number, so "4,18," fails as a whole
        // before any number is daubed.
        if (std::from_chars(text.begin(), text.end(), numbers.emplace_back()).ec != std::errc())
            throw Refusal("invalid numbers");
    }
    return numbers;
}

/// The player's balances, as the daub and the end of a round tell them.
Json::Value describeAccount(const Player& player)
{
    return object(
        {{"lvl", player.level}, {"exp", player.experience}, {"actchip", player.coins}, {"actgems", player.gems}});
}

/// How many the player owns of each kind, under the names of the kinds.
Json::Value describeOwned(const Stock& stock)
{
    Json::Value owned(Json::objectValue);
    for (int kind = 0; kind < kOwnedKinds; ++kind)
        owned[kKeywords[kind]] = stock[kind];
    return owned;
}

/// The coins after a purchase of power-ups, with what the player owns of them.
Json::Value describeWallet(const Player& player, const Json::Value& owned)
{
    return object({{"actchip", player.coins}, {"gamestat", object({{"powups", owned}})}});
}

/// The member of that name, or null where the value has none; unlike the index, it adds nothing.
Json::Value* memberOf(Json::Value* value, const char* name)
{
    // Passing null through lets calls be nested: one missing level makes the whole path null, and
    // `replaceHeld` then does nothing.
    return value && value->isObject() && value->isMember(name) ? &(*value)[name] : nullptr;
}

/// Sets those members of `held` that `now` has too to their value in `now`.
void replaceHeld(Json::Value* held, const Json::Value& now)
{
    if (!held || !held->isObject())
        return;
    for (const std::string& name : now.getMemberNames()) {
        if (held->isMember(name))
            (*held)[name] = now[name];
    }
}

/// A kept answer with the balances of now, wherever it tells them: the buyer's own line of a purchase of cards, the
/// account of a daub, the wallet of a purchase of power-ups and the count after a use.
void bringUpToDate(Json::Value& answer, const Player& player, const Stock& stock)
{
    // Holds the count of each kind and the total; `replaceHeld` takes just the members that the
    // kept answer has. A purchase in the store told them all, one in a round only "totalcnt".
    Json::Value owned = describeOwned(stock);
    owned["totalcnt"] = total(stock);
    Json::Value* user = memberOf(&answer, "user");
    replaceHeld(user, describeAccount(player));
    replaceHeld(memberOf(memberOf(user, "gamestat"), "powups"), owned);
    replaceHeld(memberOf(&answer, "powup"), object({{"totalcnt", total(stock)}}));
    Json::Value* lines = memberOf(memberOf(&answer, "room"), "users");
    for (int i = 0; lines && lines->isArray() && i < static_cast<int>(lines->size()); ++i) {
        Json::Value& line = (*lines)[i];
        // Only the buyer's own line is touched. The type is tested first, because reading a value
        // of another type as a number can throw.
        if (line.isObject() && line["uid"].isUInt64() && line["uid"].asUInt64() == player.id) {
            replaceHeld(&line, describeAccount(player));
            replaceHeld(memberOf(&line, "gamestat"), object({{"powuptotalcnt", total(stock)}}));
        }
    }
}

/// The player's count of power-ups, as the game reads it beside the account.
Json::Value describePowerupCount(const Stock& stock)
{
    return object({{"gamestat", object({{"powups", object({{"totalcnt", total(stock)}})}})}});
}

Json::Value describeVerdict(const Card& card)
{
    // A card still open counts 0, like one that was claimed without winning.
    return object({{"cardid", card.id}, {"getcnt", card.verdict == Card::Verdict::Won ? 1 : 0}});
}

} // namespace

Bingo::Bingo(Casino& casino) : Service(casino, "bingo", Refusals::Coded)
{
    for (int i = 0; i < std::ssize(halls_); ++i) {
        // The handlers keep a reference to the hall, so `halls_` must stay in place as long as the
        // routes do. Ids start at 1 and are what a request sends as "r".
        Hall& hall = halls_[i] = {.game = &kGames[i], .id = i + 1};
        route(hall, "roombaseinfo", &Bingo::roomBaseInfo);
        route(hall, "selectcards", &Bingo::selectCards);
        route(hall, "status", &Bingo::status);
        route(hall, "daub", &Bingo::daub);
        route(hall, "bingo", &Bingo::claim);
        route(hall, "usepowerup", &Bingo::usePowerup);
        route(hall, "store", &Bingo::store);
        route(hall, "buypropsitem", &Bingo::buyPack);
        route(hall, "buyandtryusepropsitemingame", &Bingo::buyPackInRound);
        route(hall, "syncaccount", &Bingo::syncAccount);
    }
}

// Wraps a handler with what all requests need. The path serves as the kind for `once`, which tells
// the requests of one hall and endpoint from those of another.
void Bingo::route(Hall& hall, const char* name, Json::Value (Bingo::*handler)(const Visit&))
{
    const std::string path = std::string(hall.game->root) + name;
    const bool sellsSeats = handler == &Bingo::selectCards;
    Service::route(path, [this, &hall, handler, path, sellsSeats](const Request& request) {
        Player& player = tokenHolder(request, "u", "s");
        // Comes before the handler, so that no handler sees a round that should have ended or a
        // next round that should have taken over.
        catchUp(hall);
        try {
            Answer answer = once(
                player, path, request,
                [&] {
                    return Answer((this->*handler)({request, player, hall}));
                },
                [&](Json::Value& answer) { bringUpToDate(answer, player, stockOf(player)); });
            // A purchase answered as it first was, whose seat a restart has ended, would open a room with cards that
            // nobody plays; their gems have come back with the restart.
            if (sellsSeats && !hall.seats.contains(player.id))
                throw Refusal("no seat in this room", kNoSeat);
            keepStakes(hall);
            return answer;
        } catch (const Refusal& refusal) {
            // A refused request can still have moved things on: `catchUp` may have ended a round,
            // whose stakes must then be cleared.
            keepStakes(hall);
            if (refusal.code != kNoSeat)
                throw;
            // The game leaves the room at once, and shows the balances of now.
            return Answer(object({{"status", "fail"},
                                  {"msg", object({{"code", kNoSeat}, {"text", refusal.what()}})},
                                  {"user", merged(describeAccount(player), describePowerupCount(stockOf(player)))}}));
        }
    });
}

// Goes through all seats of the hall, not only the sender's, because `catchUp` can end a round for
// everyone in it. Only stakes that differ from the last ones kept are written, so a plain poll
// costs no database write.
void Bingo::keepStakes(Hall& hall)
{
    const std::string place = std::string("bingo/") + hall.game->root;
    for (auto& [id, seat] : hall.seats) {
        const auto open = std::ranges::count(seat.cards, Card::Verdict::Open, &Card::verdict);
        Stakes::Stake stake;
        // Cards already decided are not owed. With three cards bought and one decided, two times
        // `kGemsPerCard` is at stake; once no card is open or the round has ended, the stake stays
        // empty and `hold` removes the row.
        if (open > 0 && !seat.round->endedAt()) {
            stake.gems = open * kGemsPerCard;
            stake.stockNote = kStockNote;
            stake.stock.assign(seat.powerupsUsed.begin(), seat.powerupsUsed.end());
            // A waiting round has no start of its own yet, so its latest end is worked out from
            // that of the current round.
            stake.until = seat.round == hall.next ? seat.round->endsBy(hall.current->endsBy()) : seat.round->endsBy();
        }
        const auto kept = hall.stakesKept.find(id);
        if (kept != hall.stakesKept.end() && kept->second == stake)
            continue;
        // Every seated player must still be known to `players`, as the result is not tested.
        casino.stakes.hold(*casino.players.find(id), place, stake);
        hall.stakesKept[id] = stake;
    }
}

Seat& Bingo::Visit::seat() const
{
    // The hall's id and the seat are checked together, so both cases give the refusal that carries
    // balances. `selectCards` does not come through here: its "c" is a count of cards, not a card.
    if (request.integer("r") != hall.id || !hall.seats.contains(player.id))
        throw Refusal("no seat in this room", kNoSeat);
    Seat& seat = hall.seats.at(player.id);
    // The card that a request names belongs to the round that the player acted in; one that has lingered on its way
    // past that round names none of the seat's, and acts on nothing.
    if (request.has("c"))
        seat.card(request.integer("c"));
    return seat;
}

Seat& Bingo::seatOf(const Player& player, std::string_view root)
{
    // For callers that know that the hall exists and the player sits in it: an unknown `root` is
    // not caught, and a missing seat throws `std::out_of_range`.
    return std::ranges::find(halls_, root, [](const Hall& hall) { return hall.game->root; })->seats.at(player.id);
}

void Bingo::catchUp(Hall& hall)
{
    if (!hall.current)
        return;
    hall.current->advance(now());
    if (hall.next && hall.current->endedAt()) {
        // Counts from the moment the current round ended, not from now. If that was five seconds
        // ago, the next round is five seconds into its time, and the second `advance` makes up for
        // them.
        hall.next->startCountDownAt(*hall.current->endedAt());
        // The hall lets go of the ended round here, but seats that share it keep it alive and can
        // still show its result. With no next round waiting, the ended one stays current until
        // somebody buys cards.
        hall.current = std::exchange(hall.next, nullptr);
        hall.current->advance(now());
    }
}

// Picks the round for new cards: a fresh one if the hall is idle or its round has ended, the
// current one until it runs, and otherwise the next one.
std::shared_ptr<Round> Bingo::roundToJoin(Hall& hall)
{
    const auto newRound = [&] {
        return std::make_shared<Round>(++rounds_, *hall.game, casino.players.computers(), dice);
    };
    if (!hall.current || hall.current->endedAt()) {
        hall.current = newRound();
        hall.current->startCountDownAt(now() + kGathering);
    }
    if (hall.current->phase(now()) != Phase::Running)
        return hall.current;
    // Gets no count-down here, since its start depends on when the current round ends; `catchUp`
    // sets it.
    if (!hall.next)
        hall.next = newRound();
    return hall.next;
}

// Offers cards by number, "1card", "2card" and so on, at `kGemsPerCard` each, and needs no seat.
Json::Value Bingo::roomBaseInfo(const Visit&)
{
    Json::Value offers;
    for (int count = 1; count <= kMostCards; ++count)
        offers.append(onSale(std::to_string(count) + "card", kGems, count * kGemsPerCard));
    return object({{"room", object({{"type", object({{"cardsonsale", offers}})}})}});
}

Seat& Bingo::sellCards(const Visit& visit, int count)
{
    // Tested before anything changes, so a refused buyer keeps both gems and any earlier seat.
    if (visit.player.gems < count * kGemsPerCard)
        throw Refusal("not enough gems");
    visit.player.gems -= count * kGemsPerCard;
    std::vector<Card> cards;
    for (int i = 0; i < count; ++i)
        cards.emplace_back(++cards_, *visit.hall.game, dice);
    // A new purchase takes the place of the player's seat in this hall, with new cards under new
    // ids.
    return visit.hall.seats.insert_or_assign(visit.player.id, Seat(visit.player, std::move(cards))).first->second;
}

Json::Value Bingo::selectCards(const Visit& visit)
{
    const int count = visit.request.integer("c", 1, kMostCards);
    // The sale comes first: if it is refused, no round has been opened or joined for it.
    Seat& seat = sellCards(visit, count);
    if (auto round = roundToJoin(visit.hall); round != seat.round) {
        round->join(count);
        seat.round = std::move(round);
    }

    Json::Value game = describeGame(visit.hall, seat, std::numeric_limits<int>::max());
    // Cuts the last round down to its count of bingos. The right side is read before the old value
    // is overwritten.
    game["lastbingo"] = object({{"totalbingocnt", game["lastbingo"]["totalbingocnt"]}});
    // `describeGame` leaves out the cards of a player who watches, so the cards just bought are
    // listed here in either case.
    game["bingopreopen"]["cards"] = arrayOf(seat.cards, &Card::describe);
    game["itemsonsale"] = describePacks(kRoundPacks);
    const Player& buyer = visit.player;
    const Json::Value user = object({{"uid", buyer.id},
                                     {"actchip", buyer.coins},
                                     {"actgems", buyer.gems},
                                     {"gamestat", object({{"powuptotalcnt", total(stockOf(buyer))}})}});
    return object(
        {{"room", object({{"rid", visit.hall.id}, {"gamestat", game}, {"users", arrayOf(std::array{user})}})}});
}

// Describes the round that the seat should see: its own, or the current one while its own waits as
// the next. It changes `isWatching`, so each call counts as one answer to the game.
Json::Value Bingo::describeGame(const Hall& hall, Seat& seat, int lastEventId)
{
    const bool watches = seat.round == hall.next;
    const Round& shown = watches ? *hall.current : *seat.round;
    Phase phase = shown.phase(now());
    // The game tells its own round from the one that it has watched only by the count-down between them.
    if (std::exchange(seat.isWatching, watches) && !watches)
        phase = Phase::CountDown;

    // Uses the phase after the override, so that first answer is described like one before the
    // start, whatever "f" the game sent.
    const int newestKnown = phase < Phase::Running ? std::numeric_limits<int>::max() : lastEventId;
    Json::Value round = shown.describe(newestKnown);
    const std::span<const Card> ownCards = watches ? std::span<const Card>() : seat.cards;
    round["open"]["cards"] = arrayOf(ownCards, &Card::describe);
    return object({{"btype", static_cast<int>(phase)},
                   {"bingoready", object({{"bingocntdowntime", secondsOf(shown.timeToStart(now()))}})},
                   {"lastbingo", round}});
}

Json::Value Bingo::status(const Visit& visit)
{
    Seat& seat = visit.seat();
    Json::Value game = describeGame(visit.hall, seat, visit.request.has("f") ? visit.request.integer("f") : 0);
    // Reads the phase from the answer rather than from the round, because `describeGame` may have
    // put a count-down in its place. The winnings then wait for the next poll.
    if (game["btype"] == static_cast<int>(Phase::Over)) {
        const Seat::Winnings& won = seat.winnings;
        Json::Value& user = game["lastbingo"]["end"]["user"] = describeAccount(visit.player);
        user["gamestat"] = object({{"getbingocnt", won.bingos},
                                   {"addactchip", won.coins},
                                   {"addactgems", won.gems},
                                   {"addexp", won.experience}});
    }
    return object({{"room", object({{"statffreq", kPollMilliseconds}, {"gamestat", game}})}});
}

Json::Value Bingo::daub(const Visit& visit)
{
    Seat& seat = visit.seat();
    Card& card = seat.card(visit.request.integer("c"));
    // "f" is 0 for a daub that charges the meter and 1 for one that does not.
    const bool chargesMeter = visit.request.integer("f", 0, 1) == 0;

    // Made an array from the start, so that no accepted number gives an empty list and not null.
    Json::Value confirmed(Json::arrayValue);
    for (const int number : numbersOf(visit.request)) {
        // A null receipt means that the number was not accepted; it is left out and the others
        // still count.
        if (const Json::Value receipt = seat.daub(card, number, chargesMeter, now()); !receipt.isNull())
            confirmed.append(receipt);
    }
    return object({{"cardid", card.id},
                   {"oknums", confirmed},
                   {"bingo", describeVerdict(card)},
                   {"powup", seat.describeMeter(stockOf(visit.player), dice)},
                   {"user", describeAccount(visit.player)}});
}

Json::Value Bingo::claim(const Visit& visit)
{
    Seat& seat = visit.seat();
    Card& card = seat.card(visit.request.integer("c"));
    // Daubs the numbers sent along before the card is judged, so that they count for the claim.
    // They do not charge the meter, and their receipts are not sent.
    for (const int number : numbersOf(visit.request))
        seat.daub(card, number, false, now());
    seat.claim(card, now());
    return object({{"bingo", describeVerdict(card)}});
}

Json::Value Bingo::usePowerup(const Visit& visit)
{
    Stock stock = stockOf(visit.player);
    const Json::Value use = visit.seat().usePowerup(stock, dice, now());
    // The seat works on a copy of the stock. If it refuses the use, this line is not reached and
    // the stored stock stays as it was.
    setStock(visit.player, stock);
    return merged(use, object({{"powup", object({{"totalcnt", total(stock)}})}}));
}

Json::Value Bingo::store(const Visit& visit)
{
    const Json::Value owned = describeOwned(stockOf(visit.player));
    return object(
        {{"itemsonsale", describePacks(kStorePacks)}, {"user", object({{"gamestat", object({{"powups", owned}})}})}});
}

Json::Value Bingo::buyPack(const Visit& visit)
{
    const Pack& pack = payFor(kStorePacks, visit.request, visit.player);
    Stock stock = stockOf(visit.player);
    for (int& count : stock)
        count += pack.powerups / kOwnedKinds;
    setStock(visit.player, stock);
    Json::Value owned = describeOwned(stock);
    owned["totalcnt"] = total(stock);
    return object({{"user", describeWallet(visit.player, owned)}});
}

Json::Value Bingo::buyPackInRound(const Visit& visit)
{
    // Looked up before paying, so that a player without a seat is refused and not charged.
    Seat& seat = visit.seat();
    Stock stock = stockOf(visit.player);
    const Pack& pack = payFor(kRoundPacks, visit.request, visit.player);
    for (int i = 0; i < pack.powerups; ++i)
        ++dice.pick(stock);
    setStock(visit.player, stock);
    // Uses the stock after the purchase, so the effect shown can come from what was just bought.
    const Json::Value loaded = seat.describeMeter(stock, dice)["effect"];
    const Json::Value owned = object({{"totalcnt", total(stock)}});
    return object({{"user", describeWallet(visit.player, owned)}, {"powup", object({{"effect", loaded}})}});
}

Json::Value Bingo::syncAccount(const Visit& visit)
{
    // Called for its refusal alone: without a seat the player gets the balances from `route`, and
    // otherwise an empty object that gains its status in `Answer`.
    visit.seat();
    return object();
}

Stock Bingo::stockOf(const Player& player)
{
    const Json::Value note = loadNote(player, kStockNote);
    Stock stock = kStartingStock;
    // Anything but an array leaves the starting stock. An array shorter than the kinds reads as 0
    // for the rest, since a missing element is null.
    for (int kind = 0; kind < kOwnedKinds && note.isArray(); ++kind)
        stock[kind] = note[kind].asInt();
    return stock;
}

void Bingo::setStock(const Player& player, const Stock& stock)
{
    storeNote(player, kStockNote, arrayOf(stock));
}

} // namespace server::bingo
