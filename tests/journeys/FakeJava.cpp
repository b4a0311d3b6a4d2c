#include "journeys/FakeJava.h"

#include "app/JniEntries.h"
#include "engine/Image.h"
#include "engine/Java.h"
#include "engine/Log.h"
#include "server/Server.h"
#include "server/base/Request.h"
#include "server/services/Shop.h"

#include <curl/curl.h>
#include <json/json.h>

using engine::JavaMethod;
using engine::JavaString;
namespace fs = std::filesystem;

namespace {

constexpr const char* kAddressBook =
    R"([{"address":"ada@example.com"},{"address":"ben@example.com"},{"address":"cleo@example.org"}])";

/// The body of the answer; empty when there is none, or when its status is not 200.
std::string fetch(const std::string& url, const std::string& caFile)
{
    std::string body;
    const curl_write_callback append = [](char* data, std::size_t, std::size_t size, void* into) {
        static_cast<std::string*>(into)->append(data, size);
        return size;
    };
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
    curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_PROXY, "");
    curl_easy_setopt(curl.get(), CURLOPT_CAINFO, caFile.c_str());
    curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, 20L);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, append);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);
    long status = 0;
    if (curl_easy_perform(curl.get()) != CURLE_OK ||
        curl_easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status) != CURLE_OK || status != 200)
        return "";
    return body;
}

} // namespace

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
    engine::Java::install(std::make_unique<Bridge>(*this));
}

void FakeJava::runPending()
{
    for (const auto& callBack : std::exchange(pending_, {}))
        callBack();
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
            receipt =
                server_->service<server::Shop>()->sell(std::stoi(order.substr(divide + 2)), order.substr(0, divide));
        } catch (const server::Refusal& refusal) {
            // As the store does when its till refuses: the game hears nothing.
            engine::logLine("the purchase failed: %s", refusal.what());
            return;
        }
        checkReceipt(receipt);
    });
}

void FakeJava::checkReceipt(const server::Shop::Receipt& receipt)
{
    const JavaString url(Java_com_tollvane_util_C_u(nullptr, nullptr, JavaString(receipt.data).get(),
                                                    JavaString(receipt.signature).get()));
    const std::string answer = fetch(url.utf8(), server_->certificateFile());
    if (answer.empty())
        return checkAgain(receipt, engine::now() + std::chrono::seconds(1));
    if (Json::Value root; Json::Reader().parse(answer, root) && root.isObject() && root["status"] == "ok")
        Java_com_tollvane_util_C_p2(nullptr, nullptr, JavaString(answer).get());
}

void FakeJava::checkAgain(const server::Shop::Receipt& receipt, engine::TimePoint due)
{
    pending_.push_back([this, receipt, due] {
        if (engine::now() < due)
            return checkAgain(receipt, due);
        checkReceipt(receipt);
    });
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
