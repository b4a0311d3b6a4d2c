#pragma once

#include "engine/Geometry.h"
#include "journeys/FakeJava.h"
#include "journeys/Target.h"
#include "server/Server.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <source_location>

class Rig;

// clang-format off
/// The game ids of the sixteen machines.
enum MachineId {
    kAladdin = 1, kCowboy, kBlackKnight, kMiner, kEismeer, kElf, kArthur, kViking,
    kUfo, kZombie, kRedHat, kCandy, kJurassic, kCircus, kFruit, kEgypt,
};
// clang-format on

/// What a fixture derived from `Journey` may choose. The environment variables VELLAMORA_SIZE (such as 1280x720) and
/// VELLAMORA_SEED change the defaults; VELLAMORA_LOG=1 prints the game's log as it is written.
struct JourneyOptions {
    int width = 0; ///< of the window, in pixels; 960x640 unless given
    int height = 0;
    bool levelLocks = false;
    bool announcements = false; ///< whether the server greets a new player with an alert and the big event
    bool firstPurchaseOffer = false;
    /// The server's first player id, and whether it writes ids as texts; 0 keeps the server's own first id.
    server::PlayerId firstPlayerId = 0;
    bool playerIdsAsText = false;
    std::uint64_t seed = 0; ///< of the game's and the server's random sources
};

/// Plays the real library and scripts against the local server, in a folder of its own, with nothing but what a player
/// has: eyes, a finger and a keyboard. Time is virtual and shared with the server; it stands still while a transfer or
/// a picture is on its way, so a journey never sleeps and repeats exactly.
///
/// A step that cannot be done ends the journey with what was looked for, what was on the screen, the end of the log
/// and a screenshot. A missing picture, frame, glyph or sound, a script error or a leaked object fails it too.
/// Positions are design points from the lower-left corner, and times are seconds of play.
class Journey : public testing::Test {
    std::unique_ptr<Rig> rig_;

public:
    using Here = std::source_location;
    static constexpr float kPatience = 30;

    explicit Journey(JourneyOptions options = {});
    ~Journey() override;

    server::Server& server;
    /// The Java part: what the game asked of it, and how its store, gallery and address book answer.
    FakeJava& java;

    // Starting and leaving

    /// Starts the game, up to its first frame.
    void start();
    /// Starts the game and waits for the lobby.
    void startInLobby(Here here = Here::current());
    /// Waits until the lobby has its pages of machines and they have popped up.
    void waitForLobby(Here here = Here::current());
    /// Installs the machine's pack, goes to the lobby if the game is not running yet, turns to the machine's page,
    /// taps it and waits until the machine shows.
    void openMachine(int gameId, Here here = Here::current());
    /// Puts a pack ("cowboy", "wheel", ...) on the device as if it had been downloaded earlier.
    void installPack(const std::string& pack);
    /// The zip file of a pack, as the server offers it.
    static std::filesystem::path packFile(const std::string& pack);
    /// Ends the game without its knowing, as a swipe in the task list would. The data folder and the server survive.
    void quit();
    /// Quits, if the game still runs, and starts it again.
    void restart();
    /// Quits, and makes the next start happen on another device. Each has its own id and folders; the first is 0.
    void switchDevice(int number);
    /// The size of the window from the next start on.
    void setWindowSize(int width, int height);
    void goToBackground();
    void comeToForeground();
    /// Loses the GL context and gets a new one.
    void loseContext();
    /// Whether the game has ended itself.
    bool hasEnded() const;

    // Touching and typing. A step that takes a target first waits until it shows, rests, and no transition runs.

    void tap(const Target& target, Here here = Here::current());
    void tapAt(engine::Vec2 point);
    void hold(const Target& target, float seconds, Here here = Here::current());
    /// Drags from the middle of the target, or from a point, by `offset`.
    void drag(const Target& target, engine::Vec2 offset, float seconds = 0.25f, Here here = Here::current());
    void dragFrom(engine::Vec2 point, engine::Vec2 offset, float seconds = 0.25f);
    /// The parts of a gesture, each followed by one frame.
    void press(engine::Vec2 point);
    void moveTo(engine::Vec2 point);
    void lift();
    void cancelTouch();
    /// Types letter by letter; "\n" is the return key and "\b" rubs out.
    void type(const std::string& text);
    void pressBack();

    // Letting time pass

    void play(float seconds);
    void playFrames(int count = 1);
    /// What drawing `node` adds to a frame, in draw calls: the frame with it less the frame without it. It is left
    /// shown.
    int drawCallsOf(engine::Node& node);
    /// Moves the clocks on at once, without frames: for a wait of hours.
    void skipTime(double seconds);
    /// Seconds since the journey began.
    double now() const;
    void waitUntil(const std::string& what, const std::function<bool()>& condition, float patience = kPatience,
                   Here here = Here::current());
    engine::Node* waitFor(const Target& target, float patience = kPatience, Here here = Here::current());
    /// Waits for a label that contains `part`.
    void waitForText(const std::string& part, float patience = kPatience, Here here = Here::current());
    void waitUntilGone(const Target& target, float patience = kPatience, Here here = Here::current());
    /// Waits until a node of class `T` shows and no transition runs.
    template <class T>
    T* waitFor(float patience = kPatience, Here here = Here::current())
    {
        waitForScene(ofType<T>(), patience, here);
        return find<T>();
    }

    // Looking. Only what shows counts: visible, neither transparent nor shrunk to nothing, and within the window.

    bool shows(const Target& target) const { return find(target) != nullptr; }
    /// Null when nothing matches.
    engine::Node* find(const Target& target) const;
    /// In reading order.
    std::vector<engine::Node*> findAll(const Target& target) const;
    int count(const Target& target) const { return static_cast<int>(findAll(target).size()); }
    template <class T>
    T* find() const
    {
        return dynamic_cast<T*>(find(ofType<T>()));
    }
    template <class T>
    std::vector<T*> findAll() const
    {
        std::vector<T*> found;
        for (engine::Node* node : findAll(ofType<T>()))
            found.push_back(dynamic_cast<T*>(node));
        return found;
    }
    /// The texts, or the picture names without their folders, at and below the target, in reading order.
    std::vector<std::string> textsIn(const Target& target, Here here = Here::current());
    std::vector<std::string> picturesIn(const Target& target, Here here = Here::current());
    /// Every text on the screen, in reading order.
    std::vector<std::string> texts() const;
    engine::Vec2 centreOf(const Target& target, Here here = Here::current());
    /// The amount of the leftmost label of the form "1,234.56" in the top or bottom bar, in hundredths.
    std::int64_t shownCoins(Here here = Here::current());
    /// Writes build/<preset>/screens/<name>.png; a window other than 960x640 adds its size to the name.
    void screenshot(const std::string& name);

    // Listening

    /// How often a sound or piece of music whose file name contains `part` has started.
    int timesPlayed(const std::string& part) const;
    /// The file names of all that has started, oldest first. A journey may clear the list.
    std::vector<std::string>& sounds();
    /// How many of the game's log lines contain `part`.
    int timesLogged(const std::string& part) const;
    /// The game's log lines that contain `part`, oldest first.
    std::vector<std::string> linesLogged(const std::string& part) const;
    /// Accepts the missing files and script errors whose log line contains `part`.
    void allowFault(const std::string& part);

    // Behind the scenes

    /// The next numbers that the game draws for its reel stops and rolls; after them the seeded source goes on.
    void queueDraws(const std::vector<std::uint32_t>& draws);
    /// Has this number stand in for the seeded source, until it is called again.
    void holdDraw(std::optional<std::uint32_t> draw);
    /// Ends the journey as a step that cannot be done does.
    [[noreturn]] void giveUp(const std::string& why, Here here = Here::current());

protected:
    /// A fixture that overrides this calls it last.
    void TearDown() override;

private:
    void waitForScene(const Target& target, float patience, Here here);
    engine::Vec2 aimAt(const Target& target, Here here);
    bool playUntil(const std::function<bool()>& condition, float patience);
    std::string report();

    engine::Vec2 finger_; // in pixels
    bool gaveUp_ = false;
};
