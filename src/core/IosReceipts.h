#pragma once

#include "core/Singleton.h"
#include "engine/HttpClient.h"
#include "engine/Object.h"
#include "engine/Scheduler.h"

#include <string>

/// Has the game server check the receipts of the iOS store, and settles each once whatever becomes of its answers. A
/// receipt is kept in the player record from before its first check until an answer settles it, paid or refused as
/// invalid; the server answers a receipt that it has paid already with the player's totals and pays nothing twice.
/// The kept receipts are checked one at a time, oldest first; one whose check brings no answer goes to the back, and
/// the next check waits longer each time, up to a bound, until the player hands in a new receipt. Nothing is checked
/// before the sign-in, which checks again what an earlier run left kept. It lasts for as long as the game runs.
class IosReceipts : public engine::Object, public Singleton<IosReceipts> {
public:
    void check(const std::string& receipt);
    /// After a sign-in.
    void checkKept();

private:
    void checkNext();
    void onAnswer(const engine::HttpResponse& response);

    bool checking_ = false;
    int failures_ = 0;
    engine::Timer wait_;
};
