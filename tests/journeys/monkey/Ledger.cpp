#include "journeys/monkey/Ledger.h"

#include "server/base/Routes.h"
#include "server/bingo/Bingo.h"

#include <gtest/gtest.h>

#include <charconv>
#include <numeric>

namespace {

/// The roots of the bingo rooms.
constexpr std::string_view kHalls[] = {"/bingoegypt/", "/bingopira/", "/bingomagic/"};

bool isBingoRoom(std::string_view path)
{
    return std::ranges::any_of(kHalls, [path](std::string_view hall) { return path.starts_with(hall); });
}

/// The player that a bingo request names, in its form ("u=...") or in its path ("/u/.../").
server::PlayerId playerOf(const server::Incoming& incoming)
{
    std::string_view digits;
    const std::string_view path = incoming.path();
    if (const auto step = path.find("/u/"); step != path.npos)
        digits = path.substr(step + 3);
    else if (incoming.body.starts_with("u="))
        digits = std::string_view(incoming.body).substr(2);
    else if (const auto field = incoming.body.find("&u="); field != std::string::npos)
        digits = std::string_view(incoming.body).substr(field + 3);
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

} // namespace

Ledger::Ledger(server::Server& server) : server_(server)
{
    server_.followRequests(
        [this](const server::Incoming& incoming, server::Server::Step step) { follow(incoming, step); });
}

Ledger::~Ledger()
{
    server_.followRequests(nullptr);
}

std::optional<Ledger::Balance> Ledger::balanceOf(server::PlayerId id)
{
    // Called within the server's turn, which this thread holds already.
    try {
        const server::Player player = *server_.player(id);
        return Balance{player.coins, player.gems, player.tickets,
                       server_.service<server::bingo::Bingo>()->stockOf(player)};
    } catch (const std::exception&) {
        // No such player: the request is refused before it can move anything.
        return std::nullopt;
    }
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
        balance = balanceOf(player);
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
        const int served = ++group.served;
        if (!passage.before || !balance || *passage.before == *balance)
            break;
        const Balance& was = *passage.before;
        std::string change;
        tell(change, "coins", balance->coins - was.coins);
        tell(change, "gems", balance->gems - was.gems);
        tell(change, "tickets", balance->tickets - was.tickets);
        const auto total = [](const server::bingo::Stock& stock) { return std::reduce(stock.begin(), stock.end()); };
        tell(change, "power-ups", total(balance->stock) - total(was.stock));
        if (change.empty())
            change = "power-ups of other kinds";
        passage.move = group.moves.size();
        group.moves.push_back({passage.sent, served, change});
        break;
    }
    case Step::Ended:
    case Step::GivenUp:
        if (step == Step::Ended && group.open) {
            group.open = false;
            open_.erase(std::ranges::find_if(open_, [&group](const auto& each) { return each.second == &group; }));
        }
        if (passage.move)
            group.moves[*passage.move].fate = step == Step::Ended ? "its end seen" : "given up on";
        --group.passing;
        passing_.erase(found);
        break;
    }
}

void Ledger::arrive(const server::Incoming& incoming)
{
    if (!isBingoRoom(incoming.path()))
        return;
    const std::lock_guard lock(mutex_);
    Group*& group = open_[incoming.target + '?' + incoming.body];
    if (!group)
        group = groups_.emplace_back(std::make_unique<Group>(routeOf(incoming.path()))).get();
    ++group->passing;
    passing_[&incoming] = {group, ++group->sent, playerOf(incoming)};
}

void Ledger::expectEachChargedOnce(const std::string& when)
{
    const std::lock_guard lock(mutex_);
    for (const std::unique_ptr<Group>& group : groups_) {
        if (group->told || group->moves.size() < 2)
            continue;
        group->told = true;
        std::string account;
        for (const Move& move : group->moves)
            account += "\n  sent " + ordinal(move.sent) + ", served " + ordinal(move.served) + ", " + move.fate + ": " +
                       move.change;
        ADD_FAILURE() << group->route << ": one request and its resends moved more than once (" << when
                      << "):" << account;
    }
    // A group that has been answered and has no request left on its way can move nothing more.
    std::erase_if(groups_, [](const std::unique_ptr<Group>& group) { return !group->open && group->passing == 0; });
}
