#pragma once

#include "bingo/BingoTheme.h"
#include "journeys/Journey.h"
#include "server/bingo/Bingo.h"

class BingoCardView;

/// A visit to one of the bingo rooms. Cards are counted from 0, in the order in which they were dealt.
class BingoJourney : public Journey {
protected:
    explicit BingoJourney(JourneyOptions options = {}) : Journey(options) {}

    using Powerup = server::bingo::Powerup;
    using Numbers = std::vector<int>;

    /// From the start of the game to the room's loading screen, and on to its card shop.
    void choose(const BingoTheme& room);
    void enterShop(const BingoTheme& room);
    /// From the shop to the room.
    void buyCards(int count);
    /// The same, and on to the start of the round.
    void startRound(int cards);
    void waitForStart();

    /// Has the server call these next, and waits until the last one's ball shows.
    void call(const Numbers& numbers);
    /// Taps numbers of a card that is in view, and waits for the answers.
    void mark(int card, const Numbers& numbers);
    void daub(int card, const Numbers& numbers);
    void claim(int card);
    void swipeTo(int card);
    void tapMeter();
    /// Lets the computer players finish the round.
    void skipToTheEnd();

    /// What the server knows of a card: a set of numbers that wins it, and those that carry nothing and win nothing.
    Numbers winningNumbers(int card);
    Numbers plainNumbers(int card, int count);
    server::Locked<server::bingo::Seat> seat();
    void own(const server::bingo::Stock& stock);
    /// What the server holds for the player.
    int gems() { return static_cast<int>(server.player()->gems); }
    int ownedPowerups();

    BingoCardView* view(int card);
    Target number(int card, int number);
    std::string named(const std::string& pattern) const { return theme->named(pattern); }
    void shoot(const std::string& name) { screenshot(named("bingo-*-") + name); }
    void expectTopBarShowsTheWallet();

    const BingoTheme* theme = nullptr;

private:
    Json::Value dealt(int card);
};
