#include "journeys/monkey/Ledger.h"

#include "server/base/Crypto.h"
#include "server/bingo/Bingo.h"
#include "server/rooms/Battles.h"
#include "server/rooms/HorseRaces.h"

#include <gtest/gtest.h>

#include <charconv>
#include <numeric>

namespace {

/// The roots of the bingo rooms.
constexpr std::string_view kHalls[] = {"/bingoegypt/", "/bingopira/", "/bingomagic/"};
/// The requests outside the bingo rooms that move money or stock, each with the value that tells one from another: the
/// reward centre's plays and the battle's and the race's round spins by the game's key, a machine's report by its
/// signature, which signs the count of spins, and a purchase by its receipt, which the store makes for one order. The
/// daily bonus, gifts, invitations, tournament prizes and circus spins carry nothing that tells a resend from a new
/// tap with the same values, so a late one and the next tap cannot be told from a double charge: they are not followed.
constexpr std::pair<std::string_view, std::string_view> kKeyedElsewhere[] = {
    {"/slotswow/fightspin", "req"},
    {"/slotshorse/horsespin", "req"},
    {"/rewardCenter/wheelSpin", "req"},
    {"/rewardCenter/startHatGame", "req"},
    {"/rewardCenter/chooseHat", "req"},
    {"/rewardCenter/chooseTreasure", "req"},
    {"/player/spin", "key"},
    {"/pay/verifyGooglePay", "data"},
    {"/pay/verifyAmazonPay2", "data"},
    {"/pay/verifyIosPay", "data"},
};

/// The root of the bingo room of a request, as the server names it; empty for a request to no bingo room.
std::string_view hallOf(std::string_view path)
{
    const auto hall = std::ranges::find_if(kHalls, [path](std::string_view hall) { return path.starts_with(hall); });
    return hall == std::end(kHalls) ? std::string_view() : hall->substr(1);
}

bool isBingoRoom(std::string_view path)
{
    return !hallOf(path).empty();
}

/// What the rounds of the battle or race room in which the player sits have paid the player; 0 for other requests.
/// Serving any request to the room may close its round, which pays prizes that no request of the player's asked for.
server::Money roundPrizes(server::Server& server, const server::Player& player, std::string_view path)
{
    const auto prizesIn = [&player](auto&& rooms) {
        const auto* room = rooms->template roomOf<server::ContestRoom>(player.id);
        return room ? room->prizesPaidTo(player.id) : 0;
    };
    if (path.starts_with("/slotswow/"))
        return prizesIn(server.service<server::Battles>());
    if (path.starts_with("/slotshorse/"))
        return prizesIn(server.service<server::HorseRaces>());
    return 0;
}

/// The name of the value that keys a request that the ledger follows; none for a request that it does not follow.
std::optional<std::string_view> keyNameOf(std::string_view path)
{
    if (isBingoRoom(path))
        return "req";
    for (const auto& [route, name] : kKeyedElsewhere) {
        if (path.starts_with(route) && (path.size() == route.size() || path[route.size()] == '/'))
            return name;
    }
    return std::nullopt;
}

/// A value of a form, as it stands; empty when the form has none.
std::string_view valueIn(std::string_view form, std::string_view name)
{
    for (std::size_t at = 0; at <= form.size();) {
        const std::size_t end = std::min(form.find('&', at), form.size());
        const std::string_view pair = form.substr(at, end - at);
        if (pair.size() > name.size() && pair.starts_with(name) && pair[name.size()] == '=')
            return pair.substr(name.size() + 1);
        at = end + 1;
    }
    return {};
}

/// A value of the request, in its query or its form.
std::string_view valueOf(const server::Incoming& incoming, std::string_view name)
{
    const std::string_view target = incoming.target;
    const std::size_t query = target.find('?');
    const std::string_view inQuery =
        query == target.npos ? std::string_view() : valueIn(target.substr(query + 1), name);
    return inQuery.empty() ? valueIn(incoming.body, name) : inQuery;
}

/// The player that a request names, in its form ("u=..." or "playerId=...") or in its path ("/u/.../"); 0, the player
/// signed in, for a request that names its player by a token.
server::PlayerId playerOf(const server::Incoming& incoming)
{
    std::string_view digits = valueOf(incoming, "u");
    if (digits.empty())
        digits = valueOf(incoming, "playerId");
    const std::string_view path = incoming.path();
    if (const auto step = path.find("/u/"); step != path.npos)
        digits = path.substr(step + 3);
    server::PlayerId id = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), id);
    return id;
}

std::string routeOf(std::string_view path)
{
    return std::string(path.substr(0, path.find('/', path.find('/', 1) + 1)));
}

void tell(std::string& change, const char* what, long long by)
{
    if (by != 0)
        change += (change.empty() ? "" : ", ") + std::string(what) + (by > 0 ? " +" : " ") + std::to_string(by);
}

std::string ordinal(int place)
{
    static constexpr const char* kSuffixes[] = {"th", "st", "nd", "rd"};
    return std::to_string(place) + kSuffixes[place % 100 / 10 == 1 || place % 10 > 3 ? 0 : place % 10];
}

std::string changeBetween(const Ledger::Balance& was, const Ledger::Balance& is)
{
    std::string change;
    tell(change, "coins", is.coins - was.coins);
    tell(change, "gems", is.gems - was.gems);
    tell(change, "tickets", is.tickets - was.tickets);
    tell(change, "levels", is.level - was.level);
    tell(change, "experience", is.experience - was.experience);
    tell(change, "reports booked", is.spins - was.spins);
    const auto total = [](const server::bingo::Stock& stock) { return std::reduce(stock.begin(), stock.end()); };
    tell(change, "power-ups", total(is.stock) - total(was.stock));
    if (is.stock != was.stock && total(is.stock) == total(was.stock))
        change += (change.empty() ? "" : ", ") + std::string("power-ups of other kinds");
    if (is.cards != was.cards)
        change += (change.empty() ? "" : ", ") + std::string("cards held");
    return change;
}

} // namespace

Ledger::Ledger(server::Server& server)
    : server_(&server), reader_([&server](server::PlayerId id, std::string_view path) -> std::optional<Balance> {
          // Called within the server's turn, which this thread holds already.
          try {
              const server::Player player = *server.player(id);
              auto& bingo = *server.service<server::bingo::Bingo>();
              Balance balance{.coins = player.coins - roundPrizes(server, player, path),
                              .gems = player.gems,
                              .tickets = player.tickets,
                              .level = player.level,
                              .experience = player.experience,
                              .spins = player.lifetimeSpins,
                              .stock = bingo.stockOf(player)};
              if (const std::string_view hall = hallOf(path); !hall.empty()) {
                  try {
                      for (const auto& card : bingo.seatOf(player, hall).cards)
                          balance.cards.push_back(card.id);
                  } catch (const std::out_of_range&) {
                      // No seat in the room yet.
                  }
              }
              return balance;
          } catch (const std::exception&) {
              // No such player: the request is refused before it can move anything.
              return std::nullopt;
          }
      })
{
    server.followRequests(
        [this](const server::Incoming& incoming, server::Server::Step step) { follow(incoming, step); });
}

Ledger::Ledger(Reader reader) : reader_(std::move(reader)) {}

Ledger::~Ledger()
{
    if (server_)
        server_->followRequests(nullptr);
}

void Ledger::follow(const server::Incoming& incoming, server::Server::Step step)
{
    using Step = server::Server::Step;
    if (step == Step::Arrived)
        return arrive(incoming);
    std::optional<Balance> balance;
    if (step == Step::Serving || step == Step::Served) {
        server::PlayerId player = 0;
        {
            const std::lock_guard lock(mutex_);
            const auto passage = passing_.find(&incoming);
            if (passage == passing_.end())
                return;
            player = passage->second.player;
        }
        if (admits(incoming, player))
            balance = reader_(player, incoming.path());
    }

    const std::lock_guard lock(mutex_);
    const auto found = passing_.find(&incoming);
    if (found == passing_.end())
        return;
    Passage& passage = found->second;
    Group& group = *passage.group;
    switch (step) {
    case Step::Arrived: break;
    case Step::Serving: passage.before = balance; break;
    case Step::Served: {
        // Refused before the key was looked at (no such player, a token not the player's): not a serving of the key.
        if (!passage.before || !balance)
            break;
        const int served = ++group.served;
        if (*passage.before == *balance)
            break;
        passage.move = group.moves.size();
        group.moves.push_back({passage.sent, served, changeBetween(*passage.before, *balance)});
        break;
    }
    case Step::Ended:
    case Step::GivenUp:
        if (step == Step::Ended)
            close(group);
        if (passage.move)
            group.moves[*passage.move].fate = step == Step::Ended ? "its end seen" : "given up on";
        --group.passing;
        passing_.erase(found);
        break;
    }
}

bool Ledger::admits(const server::Incoming& incoming, server::PlayerId player)
{
    const std::string_view token = valueOf(incoming, "token");
    if (!server_ || token.empty())
        return true;
    try {
        return server_->player(player)->tokenDigest == server::md5Hex(token);
    } catch (const std::exception&) {
        return false;
    }
}

void Ledger::close(Group& group)
{
    // The game's key says which requests are one, whatever became of the others; without it, what the game sends
    // after it has seen how a request went is a new tap.
    if (group.keyed || !group.open)
        return;
    group.open = false;
    open_.erase(std::ranges::find_if(open_, [&group](const auto& each) { return each.second == &group; }));
}

void Ledger::arrive(const server::Incoming& incoming)
{
    const std::optional<std::string_view> keyName = keyNameOf(incoming.path());
    if (!keyName)
        return;
    const server::PlayerId player = playerOf(incoming);
    const std::string_view key = valueOf(incoming, *keyName);
    const std::lock_guard lock(mutex_);
    Group*& group =
        open_[key.empty() ? incoming.target + '?' + incoming.body
                          : routeOf(incoming.path()) + " of " + std::to_string(player) + " #" + std::string(key)];
    if (!group) {
        group = groups_.emplace_back(std::make_unique<Group>(routeOf(incoming.path()))).get();
        group->keyed = !key.empty();
        group->firstDecides = group->keyed && *keyName == "req";
    }
    ++group->passing;
    passing_[&incoming] = {group, ++group->sent, player};
}

std::vector<std::string> Ledger::doubleCharges()
{
    const std::lock_guard lock(mutex_);
    std::vector<std::string> charges;
    for (const std::unique_ptr<Group>& group : groups_) {
        // A key's first serving decides its outcome, a refusal too: a later copy moves nothing.
        const bool movedLate = group->firstDecides && !group->moves.empty() && group->moves.front().served > 1;
        if (group->told || (group->moves.size() < 2 && !movedLate))
            continue;
        group->told = true;
        std::string account =
            group->route + (group->moves.size() < 2 ? ": one request moved only when served again, after its first "
                                                      "serving (a refusal, or nothing to move) had moved nothing:"
                                                    : ": one request and its resends moved more than once:");
        for (const Move& move : group->moves)
            account += "\n  sent " + ordinal(move.sent) + ", served " + ordinal(move.served) + ", " + move.fate + ": " +
                       move.change;
        charges.push_back(std::move(account));
    }
    // A group that has been answered and has no request left on its way can move nothing more. A keyed one stays, for
    // its resend may come much later; it is small.
    std::erase_if(groups_, [](const std::unique_ptr<Group>& group) { return !group->open && group->passing == 0; });
    return charges;
}

void Ledger::expectEachChargedOnce(const std::string& when)
{
    for (const std::string& charge : doubleCharges())
        ADD_FAILURE() << charge << "\n(" << when << ")";
}
