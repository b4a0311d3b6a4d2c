#include "app/JniEntries.h"
#include "core/DataCenter.h"
#include "core/PlatformAPI.h"
#include "engine/Files.h"
#include "engine/Java.h"
#include "engine/Notifications.h"
#include "engine/Settings.h"
#include "support/LibraryTest.h"

using namespace engine;
using namespace testing;

namespace {

class PlatformTest : public LibraryTest {
protected:
    PlatformTest()
    {
        observer_.observe("PAYMENT", [this](Object* object) {
            // A cast to a reference throws if the notice carries another type, so a wrong payload
            // cannot pass unnoticed.
            const auto& gains = dynamic_cast<ZLPayData&>(*object);
            payments.push_back({gains.coinGain, gains.gemGain, gains.ticketGain});
        });
    }

    static auto totals() { return std::tuple(dataCenter().getCoin(), dataCenter().getGem(), dataCenter().tickets); }
    static bool showsMessageBox() { return Director::get().overlay().childCount() > 0; }

    std::vector<std::array<int, 3>> payments;

private:
    // Declared after `payments`, so it is destroyed first and its handler never sees a dead
    // vector.
    NotificationObserver observer_;
};

TEST_F(PlatformTest, APurchaseReplacesTheTotalsAndAnnouncesTheGains)
{
    dataCenter().setCoin(5'000'000'000);
    dataCenter().tickets = 5;
    // The arguments are new totals, not gains. Coins go from 5,000,000,000 to 5,000,000,700, a
    // gain of 700 on totals too large for 32 bits. Gems go from the starting 10 to 12, and tickets
    // from 5 to 3, which is reported as -2.
    Java_com_tollvane_util_C_p(nullptr, nullptr, 5'000'000'700, 12, 3);
    EXPECT_THAT(payments, ElementsAre(ElementsAre(700, 2, -2)));
    EXPECT_EQ(totals(), std::tuple(5'000'000'700, 12, 3));
    EXPECT_TRUE(showsMessageBox());
    EXPECT_TRUE(settings::getBool("is_pay_user"));
}

TEST_F(PlatformTest, APurchaseAnswerChangesOnlyTheTotalsThatItHas)
{
    dataCenter().setCoin(100);
    // No text, no object, an object without totals, and a total that is not a number: each must
    // leave everything as it was.
    for (const char* answer : {"", "[]", R"({"status":"fail"})", R"({"newCredits":"lots"})"})
        Java_com_tollvane_util_C_p2(nullptr, nullptr, JavaString(answer).get());
    EXPECT_THAT(payments, IsEmpty());
    EXPECT_FALSE(showsMessageBox() || settings::getBool("is_pay_user"));

    Java_com_tollvane_util_C_p2(nullptr, nullptr, JavaString(R"({"newGems":40})").get());
    // Gems rise from 10 to 40. The totals missing from the answer count as unchanged, not as 0.
    EXPECT_THAT(payments, ElementsAre(ElementsAre(0, 30, 0)));
    EXPECT_EQ(totals(), std::tuple(100, 40, 0));
    EXPECT_TRUE(showsMessageBox());
}

TEST_F(PlatformTest, BuiltInGrantsAreSavedAndToldToALivingObserver)
{
    struct Shop : MPaymentObserver {
        void onBuyItemSuccess(int index) override { bought.push_back(index); }
        std::vector<int> bought;
    };
    {
        Shop shop;
        PlatformAPI::m_pObserver = &shop;
        for (const int index : {3, 7, 44})
            PlatformAPI::paymentFinish(index);
        EXPECT_THAT(shop.bought, ElementsAre(3, 7, 44));
    }
    // The end of `shop` has cleared the pointer, so a later payment cannot reach a dead object.
    EXPECT_EQ(PlatformAPI::m_pObserver, nullptr);
    // Totals read after a restart can only come from what was saved.
    restart();
    EXPECT_EQ(totals(), std::tuple(16500, 330, 0));
    EXPECT_THAT(payments, IsEmpty());
}

TEST_F(PlatformTest, InterstitialsComeEverySoManySpinsUntilThePlayerPays)
{
    const auto adsIn = [this](int spins) {
        // Forgetting earlier calls makes each result the number of ads in that batch alone; the
        // game's own spin count is not touched.
        java.forgetCalls();
        while (spins-- > 0)
            PlatformAPI::showAppLovin();
        return java.count("showAppLovin");
    };
    EXPECT_EQ(adsIn(15), 0);
    dataCenter().show_applovin = true;
    EXPECT_EQ(adsIn(4), 0);
    // The count runs on from the batch before: no ad in the first 4 spins and 2 in the next 11.
    EXPECT_EQ(adsIn(11), 2);
    dataCenter().applovin_spin = 0;
    EXPECT_EQ(adsIn(20), 0);
    // Set back from 0, which alone would stop the ads, so that the next result is due to the
    // purchase.
    dataCenter().applovin_spin = 1;
    PlatformAPI::paymentFinish(1);
    EXPECT_EQ(adsIn(20), 0);
}

TEST_F(PlatformTest, FoldersAreAskedForUntilJavaAnswers)
{
    java.missing = {"getExtPath"};
    // A failed call gives an empty path and is not remembered, so the next one asks again.
    EXPECT_EQ(PlatformAPI::getExtpath(), "");
    java.missing.clear();
    java.answers["getExtPath"] = "NONE";
    EXPECT_EQ(PlatformAPI::getExtpath(), files::writablePath());
    EXPECT_EQ(PlatformAPI::getExtpath(), files::writablePath());
    // "NONE" stands for the writable path, and that answer is kept: the second request does not
    // reach Java.
    EXPECT_EQ(java.count("getExtPath"), 1);
}

TEST_F(PlatformTest, AMissingJavaMethodIsLoggedAndSkipped)
{
    java.missing = {"showFayber"};
    PlatformAPI::showFyber();
    PlatformAPI::showUpdate();
    // Each call logs three lines: the method, whether it was found, and the end of the call. The
    // missing method gets its last line too, and the call after it works as usual.
    EXPECT_THAT(logLines(), ElementsAre("jni:showFayber", "jni:此函数不存在", "jni-java函数执行完毕", "jni:updateMe",
                                        "jni:此函数存在", "jni-java函数执行完毕"));
}

TEST_F(PlatformTest, AnOrderGoesWholeOrNotAtAll)
{
    // The two parts are joined by "||". Here that makes 490 + 2 + 10 = 502 characters, which is
    // too long and is dropped instead of being cut. The order further down has 487 + 2 + 10 = 499
    // and goes out whole.
    PlatformAPI::buyItem(std::string(490, 'p'), "1234567890");
    PlatformAPI::buyItem(std::string(3000, 'p'), "42");
    EXPECT_EQ(java.count("buyItem"), 0);
    PlatformAPI::buyItem(std::string(487, 'p'), "1234567890");
    EXPECT_THAT(java.calls("buyItem"), ElementsAre(std::string(487, 'p') + "||1234567890"));
}

TEST_F(PlatformTest, AddressesComeFromJavaAndGoBackAsAnInvitation)
{
    const auto emailsAfter = [this](const char* answer) {
        java.answers["getEmails"] = answer;
        PlatformAPI::getEmails();
        return dataCenter().emails;
    };
    // Every element keeps its place: an object without an address and a bare number both become
    // empty strings.
    EXPECT_THAT(emailsAfter(R"([{"address":"a@b.c"},{},3])"), ElementsAre("a@b.c", "", ""));
    // An empty answer or one that is not an array keeps the three entries from before, while a
    // broken array empties the list.
    EXPECT_THAT(emailsAfter(""), SizeIs(3));
    EXPECT_THAT(emailsAfter("{}"), SizeIs(3));
    EXPECT_THAT(emailsAfter("[{"), IsEmpty());

    PlatformAPI::sendInviteCodeEmail("C0DE", {"a@b.c"});
    // Without addresses the list is still sent, as `[]`.
    PlatformAPI::sendInviteCodeEmail("C0DE", {});
    EXPECT_THAT(java.calls("inviteFriendsForCode"),
                ElementsAre("{\"code\":\"C0DE\",\"emails\":[\"a@b.c\"]}\n", "{\"code\":\"C0DE\",\"emails\":[]}\n"));
}

TEST_F(PlatformTest, ThePickerAnswersOnceAndNeverADestroyedObserver)
{
    struct Page final : PickImageObserver {
        explicit Page(std::string& heard) : heard(heard) {}
        void onPickImageFail(int code) override { heard += std::to_string(code); }
        void onPickImageSuccess(const std::string& path) override { heard += path; }
        std::string& heard;
    };
    std::string heard;
    // Made after `heard`, which it refers to, and so destroyed before it.
    auto page = std::make_unique<Page>(heard);
    for (const int code : {2, 1}) {
        PlatformAPI::openGallary(page.get());
        PlatformAPI::uplodAvatar(code, "me.png");
        // The first answer used up the request, so this one must not be heard. Code 2 reports a
        // failure and adds "2"; code 1 reports the path.
        PlatformAPI::uplodAvatar(code, "again");
    }
    PlatformAPI::openGallary(page.get());
    // Destroyed while its request is still open. The late answer must then find no observer.
    page.reset();
    PlatformAPI::uplodAvatar(1, "too late");
    EXPECT_EQ(heard, "2me.png");
}

} // namespace
