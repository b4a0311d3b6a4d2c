#pragma once

#include "engine/Clock.h"
#include "server/services/Shop.h"

#include <filesystem>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace server {
class Server;
}

/// Stands in for the Java part in a journey. It records what the game calls and answers as the real one does, a frame
/// later and through the library's native entries. `Journey` owns it, and it outlives restarts.
class FakeJava {
public:
    FakeJava();
    ~FakeJava();

    /// The argument of each call of a method of com.tollvane.util.U, oldest first: a number as its decimal text, none
    /// as "". `EXPECT_THAT(java.calls("umenOnEvent"), Contains("SLOTS_COW_PLAY"))`
    std::vector<std::string> calls(const std::string& method) const;
    int count(const std::string& method) const { return static_cast<int>(calls(method).size()); }
    void forgetCalls() { calls_.clear(); }

    /// What the getters ("getUUID", "getExtPath", "getAvatarPath", "getImei", "getEmails") answer.
    std::map<std::string, std::string> answers;
    /// Methods that this Java part lacks.
    std::set<std::string> missing;

    /// Whether the store sells at once. If not, the purchase waits for `completePurchase`.
    bool storeSellsAtOnce = true;
    /// Buys what "buyItem" last asked for, and has the server verify the receipt.
    void completePurchase();

    /// Whether the gallery answers at once, with a picture. If not, it waits for `pickPicture` or `cancelPicture`.
    bool galleryPicksAtOnce = true;
    void pickPicture();
    void cancelPicture();

    // For the harness

    void connect(server::Server& server) { server_ = &server; }
    /// Becomes the Java part of the device whose files are in `folder`.
    void moveTo(const std::filesystem::path& folder, int deviceNumber);
    /// Takes the place of the virtual machine, for a game that is about to start.
    void install();
    /// Makes the call-backs that are due, as the real one does before each frame.
    void runPending();

private:
    class Bridge;
    struct Check;

    void onCall(const std::string& method, const std::string& argument);
    /// Has the server check the receipt on a thread of its own, as the store does, so that the frames go on while the
    /// server is slow or silent. `followChecks` hands an "ok" to the game; while no answer comes the same receipt is
    /// checked again a second later.
    void checkReceipt(const server::Shop::Receipt& receipt);
    void checkAgain(const server::Shop::Receipt& receipt, engine::TimePoint due);
    /// Gives up on a check whose time is out, by the game's clock, and hands on what the ended ones brought.
    void followChecks();
    /// Ends the checks under way unheard, as the store's threads end with the game.
    void stopChecks();

    std::vector<std::pair<std::string, std::string>> calls_;
    std::vector<std::function<void()>> pending_;
    std::list<std::unique_ptr<Check>> checks_;
    std::string order_;
    std::filesystem::path folder_;
    server::Server* server_ = nullptr;
};
