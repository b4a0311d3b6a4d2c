#pragma once

#include "journeys/GameList.h"
#include "journeys/Journey.h"

/// A journey that knows the way into every game and out again, from wherever it happens to be. The monkey and the
/// benchmarks are built on it.
class Tour : public Journey {
public:
    using Journey::Journey;

    enum class Whereabouts { Hall, OnTheWay, Game };
    Whereabouts whereabouts() const;

    /// Puts the game's pack on the device, unless it ships with the app.
    void install(const ListedGame& game);
    /// In a hall: makes the one tap or swipe that leads toward the game, if there is one to make.
    void stepToward(const ListedGame& game);

    /// From any hall until the game's own scene has come in.
    void enter(const ListedGame& game, Here here = Here::current());
    /// In a game: makes the one tap that keeps it going, if it needs any.
    void playOn();
    /// Spins, buys bingo cards or a pack of power-ups, daubs a called number or taps the power-up meter, and says
    /// whether any of that could be done.
    bool makeMove();
    /// In a bingo round: taps the power-up meter, which uses what it holds when it is full, or offers a pack when the
    /// player owns none; says whether there was a meter to tap.
    bool tapMeter();
    /// From a game or a hall until the lobby shows its machines.
    void returnToLobby(Here here = Here::current());

    /// The dialog in front, or else the whole screen.
    Target foreground() const;
    /// The buttons, sliders, fields and rows in `container` that show, in reading order.
    std::vector<engine::Node*> controlsIn(const Target& container) const;
    /// Taps without waiting, and says whether there was anything to tap.
    bool tapIfShown(const Target& target);
    /// A picture whose name has one of these in it.
    static Target pictureWith(std::vector<std::string> parts);

private:
    void turnToward(const ListedGame& machine);
    /// Taps one of the choices that a dialog offers, each time the next.
    bool answerQuestion();
    bool daubCalledNumber();

    std::size_t answers_ = 0;
};
