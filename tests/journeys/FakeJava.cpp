#include "journeys/FakeJava.h"

#include "app/JniEntries.h"
#include "engine/HttpTransfer.h"
#include "engine/Image.h"
#include "engine/Java.h"
#include "engine/Lifetime.h"
#include "engine/Log.h"
#include "server/Server.h"
#include "server/base/Request.h"
#include "server/services/Shop.h"

#include <json/json.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <thread>

using engine::JavaMethod;
using engine::JavaString;
namespace fs = std::filesystem;

namespace {

/// How long the store waits for the game server's answer to a receipt's check. After a check that settled nothing the
/// wait before the next doubles from the first to the longest; a game not yet signed in is asked again at its own pace.
constexpr auto kCheckTimeout = std::chrono::seconds(20);
constexpr auto kFirstWait = std::chrono::milliseconds(1'000);
constexpr auto kLongestWait = std::chrono::milliseconds(32'000);
constexpr auto kSignInWait = std::chrono::seconds(1);
constexpr const char* kKeptReceipts = "receipts";

constexpr const char* kAddressBook =
    R"([{"address":"ada@example.com"},{"address":"ben@example.com"},{"address":"cleo@example.org"}])";

} // namespace

/// A receipt's check under way. The thread owns the transfer's outcome until `ended` is set.
struct FakeJava::Check {
    server::Shop::Receipt receipt;
    engine::TimePoint giveUpAt;
    engine::HttpTransfer transfer;
    engine::HttpTransfer::Result result;
    std::string body;
    std::atomic<bool> ended = false;
    std::jthread thread; // last, so that it is joined before the rest goes
};

/// What the engine's JNI support sees of the fake. Its Java strings are native ones in disguise, so the sanitizers
/// catch a local reference that is used after its release, or never released.
class FakeJava::Bridge : public engine::Java {
public:
    explicit Bridge(FakeJava& fake) : fake_(fake) {}

    std::optional<JavaMethod> findStatic(const char*, const char* name, const char*) override
    {
        return fake_.missing.contains(name) ? std::nullopt : std::optional(JavaMethod{name});
    }

    void call(const JavaMethod& method) override { fake_.onCall(method.name, ""); }
    void call(const JavaMethod& method, jint argument) override { fake_.onCall(method.name, std::to_string(argument)); }
    void call(const JavaMethod& method, jstring argument) override { fake_.onCall(method.name, utf8(argument)); }

    jstring callForString(const JavaMethod& method) override
    {
        call(method);
        return newString(fake_.answers[method.name]);
    }

    jstring newString(const std::string& text) override { return reinterpret_cast<jstring>(new std::string(text)); }
    std::string utf8(jstring string) override { return string ? *reinterpret_cast<std::string*>(string) : ""; }
    std::string modifiedUtf8(jstring string) override { return utf8(string); }
    void release(jstring string) override { delete reinterpret_cast<std::string*>(string); }

private:
    FakeJava& fake_;
};

FakeJava::FakeJava() = default;

FakeJava::~FakeJava()
{
    stopChecks();
}

std::vector<std::string> FakeJava::calls(const std::string& method) const
{
    std::vector<std::string> arguments;
    for (const auto& [name, argument] : calls_) {
        if (name == method)
            arguments.push_back(argument);
    }
    return arguments;
}

void FakeJava::moveTo(const fs::path& folder, int deviceNumber)
{
    folder_ = folder;
    fs::create_directories(folder / "packs");
    fs::create_directories(folder / "avatars");
    answers["getUUID"] = answers["getImei"] = "journey-device-" + std::to_string(deviceNumber);
    answers["getExtPath"] = folder / "packs/";
    answers["getAvatarPath"] = folder / "avatars/";
    answers["getEmails"] = kAddressBook;
}

void FakeJava::install()
{
    pending_.clear();
    readKept();
    nextCheck_ = {};
    failures_ = 0;
    engine::Java::install(std::make_unique<Bridge>(*this));
    engine::onShutdown([this] { stopChecks(); });
}

void FakeJava::runPending()
{
    for (const auto& callBack : std::exchange(pending_, {}))
        callBack();
    followChecks();
}

void FakeJava::onCall(const std::string& method, const std::string& argument)
{
    calls_.emplace_back(method, argument);
    if (method == "buyItem") {
        order_ = argument;
        if (storeSellsAtOnce)
            completePurchase();
    } else if (method == "showUploadAvatar" && galleryPicksAtOnce) {
        pickPicture();
    } else if (method == "emptyDir" && argument.starts_with(folder_.string()) && fs::exists(argument)) {
        fs::remove_all(argument);
        fs::create_directory(argument);
    }
}

void FakeJava::completePurchase()
{
    pending_.push_back([this, order = order_] {
        const std::size_t divide = order.find("||");
        server::Shop::Receipt receipt;
        try {
            // The player's id is read as the server reads one: a malformed or unknown one is refused by the till.
            const server::Request buyer({{"id", order.substr(divide + 2)}});
            receipt = server_->service<server::Shop>()->sell(buyer.playerId("id"), order.substr(0, divide));
        } catch (const server::Refusal& refusal) {
            // As the store does when its till refuses: the game hears nothing.
            engine::logLine("the purchase failed: %s", refusal.what());
            return;
        } catch (const std::logic_error&) {
            // An order without a number, made from a garbled answer, names nothing that the store sells.
            engine::logLine("the purchase failed: no such product");
            return;
        }
        keep(receipt);
    });
}

void FakeJava::keep(const server::Shop::Receipt& receipt)
{
    kept_.push_back(receipt);
    saveKept();
    // The till has just answered: the server is back, so a wait for it ends now.
    failures_ = 0;
    nextCheck_ = {};
    checkNext();
}

void FakeJava::checkNext()
{
    if (check_ || kept_.empty() || engine::now() < nextCheck_)
        return;
    const server::Shop::Receipt& receipt = kept_.front();
    const std::string url = JavaString(Java_com_tollvane_util_C_u(nullptr, nullptr, JavaString(receipt.data).get(),
                                                                  JavaString(receipt.signature).get()))
                                .utf8();
    if (url.empty()) {
        nextCheck_ = engine::now() + kSignInWait;
        return;
    }
    check_ = std::make_unique<Check>();
    Check& check = *check_;
    check.receipt = receipt;
    check.giveUpAt = engine::now() + kCheckTimeout;
    check.thread = std::jthread([&check, url, inFlight = engine::TransferInFlight()] {
        engine::HttpTransfer::Options options{.url = url, .httpsOnly = true};
        options.onBody = [&check](std::string_view chunk) {
            check.body += chunk;
            return true;
        };
        check.result = check.transfer.perform(options);
        check.ended = true;
    });
}

void FakeJava::followChecks()
{
    if (check_ && !check_->ended) {
        if (engine::now() >= check_->giveUpAt)
            check_->transfer.expire();
        return;
    }
    if (check_)
        settle(*std::unique_ptr<Check>(std::move(check_)));
    checkNext();
}

void FakeJava::settle(const Check& check)
{
    Json::Value answer;
    const bool answered = check.result.curlCode == 0 && check.result.httpCode == 200 &&
                          Json::Reader().parse(check.body, answer) && answer.isObject();
    const bool paid = answered && answer["status"] == "ok";
    if (paid || (answered && answer["msg"] == "invalid receipt")) {
        std::erase_if(kept_, [&](const auto& receipt) { return receipt.data == check.receipt.data; });
        saveKept();
        failures_ = 0;
        if (paid)
            Java_com_tollvane_util_C_p2(nullptr, nullptr, JavaString(check.body).get());
        else
            engine::logLine("the game server refused the purchase");
        return;
    }
    std::rotate(kept_.begin(), kept_.begin() + 1, kept_.end());
    nextCheck_ = engine::now() +
                 std::min<std::chrono::milliseconds>(kFirstWait * (1 << std::min(failures_++, 16)), kLongestWait);
}

void FakeJava::stopChecks()
{
    if (check_)
        check_->transfer.abort();
    check_.reset();
}

fs::path FakeJava::keptReceipts() const
{
    return folder_ / kKeptReceipts;
}

void FakeJava::readKept()
{
    kept_.clear();
    // A line is a receipt's data and signature; one damaged on disk is passed over, and the lines after it still count.
    std::ifstream file(folder_ / kKeptReceipts);
    for (std::string line; std::getline(file, line);) {
        std::istringstream words(line);
        std::string data, signature, more;
        if (words >> data >> signature && !(words >> more))
            kept_.push_back({data, signature});
    }
}

void FakeJava::saveKept() const
{
    const fs::path draft = folder_ / (std::string(kKeptReceipts) + ".draft");
    {
        std::ofstream file(draft, std::ios::trunc);
        fs::permissions(draft, fs::perms::owner_read | fs::perms::owner_write);
        for (const auto& receipt : kept_)
            file << receipt.data << ' ' << receipt.signature << '\n';
    }
    fs::rename(draft, folder_ / kKeptReceipts);
}

void FakeJava::pickPicture()
{
    constexpr int kSide = 96;
    engine::Image picture{kSide, kSide};
    for (int pixel = 0; pixel < kSide * kSide; ++pixel)
        picture.pixels.emplace_back(60 + 2 * (pixel % kSide), 60 + 2 * (pixel / kSide), 200);
    const std::string file = folder_ / "picked.png";
    picture.savePng(file);
    pending_.push_back([file] { Java_com_tollvane_util_C_uploadAvatar(nullptr, nullptr, 1, JavaString(file).get()); });
}

void FakeJava::cancelPicture()
{
    pending_.push_back([] { Java_com_tollvane_util_C_uploadAvatar(nullptr, nullptr, 0, JavaString("").get()); });
}
