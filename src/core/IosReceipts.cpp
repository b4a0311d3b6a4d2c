#include "core/IosReceipts.h"

#include "core/DataCenter.h"
#include "core/Util.h"
#include "net/JsonReader.h"

#include <algorithm>

namespace {

/// After a check that settled nothing, the wait before the next doubles from the first to the longest.
constexpr float kFirstWait = 1;
constexpr float kLongestWait = 32;
constexpr int kLongestDoubling = 5;

} // namespace

void IosReceipts::check(const std::string& receipt)
{
    DataCenter& player = dataCenter();
    player.iosReceipts.push_back(receipt);
    player.saveData();
    // The player has just paid: a wait that earlier checks left ends now, and the kept receipts go at once.
    wait_.stop();
    failures_ = 0;
    checkNext();
}

void IosReceipts::checkKept()
{
    wait_.stop();
    checking_ = false;
    failures_ = 0;
    checkNext();
}

void IosReceipts::checkNext()
{
    const DataCenter& player = dataCenter();
    if (checking_ || wait_.isRunning() || player.iosReceipts.empty() || player.token.empty())
        return;
    checking_ = true;
    Util::sendIosReceipt(player.iosReceipts.front(), {this, &IosReceipts::onAnswer});
}

void IosReceipts::onAnswer(const engine::HttpResponse& response)
{
    checking_ = false;
    DataCenter& player = dataCenter();
    const auto answer = JsonReader::parse(response.body);
    const bool answered = response.succeeded;
    auto& kept = player.iosReceipts;
    const auto receipt = std::ranges::find(kept, response.tag);
    if (answered && (answer.ok() || answer["msg"] == "invalid receipt")) {
        if (receipt != kept.end())
            kept.erase(receipt);
        player.saveData();
        failures_ = 0;
        Util::getInstance()->updateForVerifyIosPay(response);
        return checkNext();
    }
    if (receipt != kept.end())
        std::rotate(receipt, receipt + 1, kept.end());
    const float wait =
        std::min(kFirstWait * static_cast<float>(1 << std::min(failures_++, kLongestDoubling)), kLongestWait);
    wait_.startOnce(wait, [this] {
        wait_.stop();
        checkNext();
    });
}
