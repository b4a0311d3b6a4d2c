#pragma once

#include "journeys/Tour.h"
#include "journeys/monkey/Chance.h"

class Gremlin;

/// Now and then the server falls silent for longer than any of the game's patience, answering nothing at all, and
/// then comes back. The player sits it out without a tap, as one who cannot or will not spin: in a room, a way out must
/// show well before the silence ends, in front of anything else, or the room must give way by itself. Half the time
/// the player then takes it, and it must lead somewhere at once, though the server is still silent.
class Outage {
public:
    /// How long the server says nothing.
    static constexpr double kLength = 60;
    /// The rooms give up on a server that has answered nothing for 20 s, which their once-a-second watchdog sees
    /// within 22 s; a battle round or a race counts from its first poll, after its introduction: up to 25 s for a
    /// battle that opens treasures first.
    static constexpr double kLongestWithoutWayOut = 50;

    Outage(Tour& tour, Gremlin& gremlin, std::uint64_t seed) : tour_(tour), gremlin_(gremlin), chance_(seed) {}

    /// Between the inputs of a bout in which the gremlin is awake: falls silent now and then, at most once a bout in a
    /// battle round or a race and once elsewhere, and most likely in a round. Says whether it did.
    bool mayStrike();
    void startBout() { struckInRound_ = struckElsewhere_ = false; }
    /// A live button in front that leads to the lobby or puts away what is in front.
    bool showsWayOut() const { return wayOutShown() != nullptr; }

private:
    void sitThrough();
    engine::Node* wayOutShown() const;
    bool takes(engine::Node& control, const std::string& name);
    bool stillInFront(engine::Node& control) const;

    Tour& tour_;
    Gremlin& gremlin_;
    Chance chance_;
    bool struckInRound_ = false;
    bool struckElsewhere_ = false;
};
