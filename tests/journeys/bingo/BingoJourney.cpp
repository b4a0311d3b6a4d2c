/*
 * Gives the bingo tests their moves and their view of the server: it taps cards, balls and meter
 * in the game, and reads or changes the player's seat and stock directly. A visit runs from choose
 * through enterShop and buyCards to waitForStart, and the seat helpers depend on the theme that
 * choose sets. Numbers come from the server's copy of a card and are then tapped on the card view
 * with the same id.
 */
#include "journeys/bingo/BingoJourney.h"

#include "bingo/BingoRooms.h"
#include "core/Util.h"

#include <numeric>

using server::bingo::Bingo;
using Rule = BingoTheme::Rule;

void BingoJourney::choose(const BingoTheme& room)
{
    // Has to come first, because named() fills its patterns from the theme.
    theme = &room;
    installPack(named("*_bingo"));
    server.recordRequests();
    startInLobby();
    tap("bingo_btn.png");
    tap(named("card_*_bingo.png"));
}

void BingoJourney::enterShop(const BingoTheme& room)
{
    choose(room);
    waitFor<BingoBuyCardScene>();
}

void BingoJourney::buyCards(int count)
{
    tap(named("bingo_*_cards_" + std::to_string(count) + ".png"));
    waitFor<BingoScene>();
}

void BingoJourney::startRound(int cards)
{
    buyCards(cards);
    waitForStart();
}

void BingoJourney::waitForStart()
{
    waitFor<BingoCardView>();
    play(1.2f); // for a poll to report the start too
}

void BingoJourney::call(const Numbers& numbers)
{
    seat()->round->callNext(numbers);
    const auto isShown = [&](int one) { return find<BingoNumberPowerupView>()->hasPresented(one); };
    // Each ball must have been presented before its number is tapped. An empty list is satisfied
    // at once.
    waitUntil(
        "the balls", [&] { return std::ranges::all_of(numbers, isShown); }, 60);
}

void BingoJourney::mark(int card, const Numbers& numbers)
{
    for (const int one : numbers)
        tap(number(card, one));
    play(0.2f);
}

void BingoJourney::daub(int card, const Numbers& numbers)
{
    call(numbers);
    mark(card, numbers);
}

void BingoJourney::claim(int card)
{
    tapAt(view(card)->worldPosition() - engine::Vec2(0, theme->card.buttonDrop));
    play(0.2f);
}

void BingoJourney::swipeTo(int card)
{
    // Cards 0 and 1 lie at one end of the view and the later ones at the other, so one drag either
    // way is enough.
    dragFrom({341, 270}, {0, card < 2 ? -120 : 120});
    play(0.3f);
}

void BingoJourney::tapMeter()
{
    tapAt(find<BingoNumberPowerupView>()->toWorld({76, theme->tower.meterY}));
    play(0.3f);
}

void BingoJourney::skipToTheEnd()
{
    skipTime(200);
    waitFor(named("*_round_over.png"));
}

Json::Value BingoJourney::dealt(int card)
{
    return seat()->cards.at(card).describe()["data"];
}

BingoJourney::Numbers BingoJourney::winningNumbers(int card)
{
    Numbers numbers;
    for (const Json::Value& column : dealt(card)) {
        for (int row = 0; row < theme->gridSize; ++row) {
            const int one = column[row].asInt();
            const bool isBag = seat()->cards[card].find(one)->hasBag && numbers.size() < server::bingo::kBagsToWin;
            // With bags the first kBagsToWin of them win, for a coverall the whole grid, and for
            // patterns the top row, which is row 0 of each column.
            if (theme->rule == Rule::Bags ? isBag : theme->rule == Rule::Coverall || row == 0)
                numbers.push_back(one);
        }
    }
    return numbers;
}

BingoJourney::Numbers BingoJourney::plainNumbers(int card, int count)
{
    Numbers numbers;
    for (const Json::Value& column : dealt(card)) {
        for (const Json::Value& one : column) {
            const server::bingo::Cell cell = *seat()->cards[card].find(one.asInt());
            // Returns fewer than count when the card has too few such cells left.
            if (!cell.prop && !cell.hasBag && !cell.daubed && std::ssize(numbers) < count)
                numbers.push_back(cell.number);
        }
    }
    return numbers;
}

server::Locked<server::bingo::Seat> BingoJourney::seat()
{
    const server::Player player = *server.player();
    const auto bingo = std::make_shared<server::Locked<Bingo>>(server.service<Bingo>());
    // The hold on the service goes along into the result, so a caller who keeps the seat keeps the
    // service too. The rule is the index into kGames, so both must stay in the same order.
    return {bingo, (*bingo)->seatOf(player, server::bingo::kGames[static_cast<int>(theme->rule)].root)};
}

void BingoJourney::own(const server::bingo::Stock& stock)
{
    const server::Player player = *server.player();
    server.service<Bingo>()->setStock(player, stock);
}

int BingoJourney::ownedPowerups()
{
    const server::Player player = *server.player();
    const auto owned = server.service<Bingo>()->stockOf(player);
    return std::reduce(owned.begin(), owned.end());
}

BingoCardView* BingoJourney::view(int card)
{
    const int id = seat()->cards.at(card).id;
    // Views are matched by the server's card id, as their order in the scene need not be that of
    // the deal.
    const Target withId("card " + std::to_string(card), [id](engine::Node& node) {
        const auto* shown = dynamic_cast<BingoCardView*>(&node);
        return shown && shown->getCardID() == id;
    });
    return static_cast<BingoCardView*>(waitFor(withId));
}

Target BingoJourney::number(int card, int number)
{
    // Searched within the card, since other cards and the balls can show the same number.
    return Target(std::to_string(number)).in(view(card));
}

void BingoJourney::expectTopBarShowsTheWallet()
{
    const server::Player wallet = *server.player();
    EXPECT_THAT(textsIn(ofType<BingoRoomTopBar>()),
                testing::IsSupersetOf({Util::formatChips(wallet.coins), Util::formatNumber(wallet.gems)}));
}
