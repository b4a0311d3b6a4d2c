#pragma once

#include "engine/Clock.h"
#include "server/services/Shop.h"

#include <filesystem>
#include <functional>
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
    /// The file in which the store keeps the receipts that no answer has settled yet, one to a line.
    std::filesystem::path keptReceipts() const;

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
    /// Keeps the receipt on disk until an answer settles it, paid or refused as invalid, as the store does; the server
    /// answers a receipt it has paid already with the player's totals. The kept receipts are checked one at a time,
    /// oldest first, on a thread of their own so that the frames go on while the server is slow or silent; one that
    /// brings no answer goes to the back and waits longer each time, up to a bound, until a new sale shows that the
    /// server is there. A game that starts with receipts kept checks them once the player has signed in.
    void keep(const server::Shop::Receipt& receipt);
    void checkNext();
    /// Gives up on a check whose time is out, by the game's clock, and settles what an ended one brought.
    void followChecks();
    void settle(const Check& check);
    /// Ends a check under way unheard, as the store's threads end with the game; its receipt stays kept.
    void stopChecks();
    void readKept();
    void saveKept() const;

    std::vector<std::pair<std::string, std::string>> calls_;
    std::vector<std::function<void()>> pending_;
    std::vector<server::Shop::Receipt> kept_;
    std::unique_ptr<Check> check_;
    engine::TimePoint nextCheck_{};
    int failures_ = 0;
    std::string order_;
    std::filesystem::path folder_;
    server::Server* server_ = nullptr;
};
