#include "core/TotalsCheck.h"

#include "core/DataCenter.h"
#include "core/Util.h"
#include "engine/Notifications.h"

#include <algorithm>

namespace {

/// After a question that went unanswered, the wait before the next doubles from the first to the longest.
constexpr float kFirstWait = 1;
constexpr float kLongestWait = 32;
constexpr int kLongestDoubling = 5;

/// The question names a machine; the first is always there, and what the answer tells of it is not read.
constexpr int kAnyMachine = 1;

} // namespace

void TotalsCheck::ask()
{
    wait_.stop();
    failures_ = 0;
    if (asking_) {
        // The answer on its way may have been served before what the player has just left settled.
        askAgain_ = true;
        return;
    }
    send();
}

void TotalsCheck::send()
{
    if (dataCenter().token.empty())
        return;
    asking_ = true;
    askAgain_ = false;
    Util::playerInfo(kAnyMachine, {this, &TotalsCheck::onAnswer});
}

void TotalsCheck::onAnswer(const engine::HttpResponse& response)
{
    asking_ = false;
    if (response.succeeded) {
        Util::updateForTotals(response.body);
        engine::postNotification("credits_change");
        engine::postNotification("ACCOUNT_CHANGED");
        failures_ = 0;
        if (askAgain_)
            send();
        return;
    }
    const float wait =
        std::min(kFirstWait * static_cast<float>(1 << std::min(failures_++, kLongestDoubling)), kLongestWait);
    wait_.startOnce(wait, [this] {
        wait_.stop();
        send();
    });
}
