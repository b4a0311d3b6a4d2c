#pragma once

#include "journeys/Tour.h"
#include "journeys/monkey/ButtonBook.h"
#include "journeys/monkey/Chance.h"

#include <functional>

/// A player with no plan: taps, mostly on things that show, drags, types, presses back, leaves and restarts the app. It
/// drifts back to its own game when it has strayed. Every input goes to the log.
class Monkey {
public:
    /// Without a game it keeps to the lobby and its dialogs.
    Monkey(Tour& tour, const ListedGame* game, std::uint64_t seed) : tour_(tour), game_(game), chance_(seed) {}

    /// One input, and the pause after it. Starts the game first if it has ended.
    void act();
    /// One input of a player who wants to get on: closes what is open and stakes nothing.
    void seekWayOn();

    /// Time has passed in which it made no input, as while the server was silent.
    void sitOut() { buttons_.forget(); }
    /// What befalls the device while the monkey restarts the game, between its end and its start.
    std::function<void()> whileDown;

    int inputs() const { return inputs_; }
    int inputsAtHome() const { return inputsAtHome_; }
    /// The seconds it has spent away from the game, which are no play.
    double timeAway() const { return timeAway_; }

private:
    bool isAtHome() const;
    void waitOutLoading();
    void headHome();
    void playAbout();
    void playRound();
    void pause();

    void tapControl();
    void makeMove();
    void tapMeter();
    void tapAndWatch();
    void tapAnything();
    void tapAnywhere();
    void drag();
    void holdAndCancel();
    void type();
    void pressBack();
    void leaveForAWhile();
    void loseContext();
    void restart();

    bool tapOneOf(const std::vector<engine::Node*>& nodes);
    engine::Vec2 somewhereIn(engine::Rect area);

    Tour& tour_;
    const ListedGame* game_;
    Chance chance_;
    ButtonBook buttons_{tour_};
    int inputs_ = 0;
    int inputsAtHome_ = 0;
    double timeAway_ = 0;
};
