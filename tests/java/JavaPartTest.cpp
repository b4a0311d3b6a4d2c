/*
 * Runs the native library against its real Java part inside a real virtual machine, and checks the
 * calls in both directions. The base fixture starts the app in a folder of its own, collects log
 * lines, and fails a test if the machine's JNI check printed a warning. The store fixture adds a
 * local game server and a signed-in player. Its purchases then run from the native call through
 * the Java part to the server and back into the shared player record. Answers reach the game while
 * frames are played, so the tests must keep calling the frame method as they wait.
 */
#include "app/JavaCalls.h"
#include "core/Crypto.h"
#include "core/DataCenter.h"
#include "core/PlatformAPI.h"
#include "desktop/VirtualMachine.h"
#include "engine/Configuration.h"
#include "engine/Files.h"
#include "engine/HttpTransfer.h"
#include "engine/Image.h"
#include "engine/Java.h"
#include "engine/Lifetime.h"
#include "engine/Log.h"
#include "server/Server.h"
#include "server/services/Accounts.h"
#include "server/services/Shop.h"

#include <gmock/gmock.h>

#include <dlfcn.h>
#include <fcntl.h>

#include <functional>
#include <thread>

using namespace engine;
using namespace testing;
namespace fs = std::filesystem;

namespace {

const fs::path kBuildFolder = VELLAMORA_BUILD_DIR;
// Prefixed to the short product names in the tests to form the full ids that the store and the
// server's shop use.
const std::string kProducts = "com.harrowmede.vellamora.";

/// Started once, as a process can have only one, and with every JNI call checked.
desktop::VirtualMachine& virtualMachine()
{
    // The machine reads this variable when it is created, so it has to be set before the static
    // below is first initialized. Later calls change nothing in the running machine.
    setenv("JAVA_TOOL_OPTIONS", "-Xcheck:jni", true);
    static desktop::VirtualMachine machine(kBuildFolder / "lib/vellamora.jar");
    return machine;
}

JNIEnv* environment()
{
    JavaVM* vm = nullptr;
    void* env = nullptr;
    // Looked up at run time, so the test needs no link to the machine's library. The machine must
    // already exist and the calling thread must be attached to it, or the pointers stay null.
    reinterpret_cast<decltype(&JNI_GetCreatedJavaVMs)>(dlsym(RTLD_DEFAULT, "JNI_GetCreatedJavaVMs"))(&vm, 1, nullptr);
    vm->GetEnv(&env, JNI_VERSION_1_4);
    return static_cast<JNIEnv*>(env);
}

/// The library and the real Java part in a real virtual machine, without a game running.
class JavaPart : public Test {
protected:
    void SetUp() override
    {
        startApp();
        files::setFolders((kBuildFolder / "assets").string(), folder.string());
        setLogSink([this](const std::string& line) { log.push_back(line); });
        // Capturing begins last, so what this first start prints is not searched for warnings.
        internal::CaptureStdout();
    }

    void TearDown() override
    {
        const std::string printed = internal::GetCapturedStdout();
        std::cout << printed;
        EXPECT_EQ(printed.find("WARNING"), printed.npos) << "The virtual machine's JNI check complained";
        // Shut down while the sink is still set, so that closing lines are logged too. The sink
        // must then go, because it holds a pointer to this fixture, which is about to be
        // destroyed.
        engine::shutdown();
        setLogSink(nullptr);
        fs::remove_all(folder);
    }

    void startApp() { java.call("com/tollvane/util/App", "start", {kBuildFolder / "lib/libvellamora.so", folder}); }

    /// Calls a native method of the class C through the virtual machine, as the Java part would.
    template <class Result, class... Arguments>
    Result callNative(Result (JNIEnv::*call)(jclass, jmethodID, ...), const char* name, const char* signature,
                      Arguments... arguments)
    {
        const JavaMethod method = Java::get().findStatic("com/tollvane/util/C", name, signature).value();
        // A shared pointer runs its deleter even when it holds null. This one thus checks for a
        // pending Java exception after the call in the return statement, and works for a void
        // result as well.
        const std::shared_ptr<void> check(nullptr,
                                          [name](void*) { EXPECT_FALSE(environment()->ExceptionCheck()) << name; });
        // The arguments travel as C varargs, which are not converted to match the signature. A "J"
        // needs a jlong from the caller; a plain int would be misread.
        return (environment()->*call)(method.owner, method.id, arguments...);
    }

    desktop::VirtualMachine& java = virtualMachine();
    // The non-ASCII letter sends every path here through the string conversions between C++ and
    // Java. The process id keeps test runs at the same time apart.
    const fs::path folder = fs::path(TempDir()) / ("java-pärt-" + std::to_string(getpid()));
    std::vector<std::string> log;
};

TEST_F(JavaPart, HasEveryMethodThatTheLibraryCalls)
{
    for (const auto call : {javaSetMbuyProduct, javaSetMbonusNotify, javaSetMshowRateDlg})
        call(1);
    for (const auto call : {javaSetMumenOnEvent, javaSetMopenURL, javaSetMlogError, javaSetMbuyItem, javaSetMemptyDir,
                            javaSetMupdateUrl, javaSetMinviteFriendsForCode})
        call(JavaString("text").get());
    for (const auto call : {javaVoidMinitTapjoy, javaVoidMinitAppflood, javaVoidMfeedback, javaVoidMinviteFriend,
                            javaVoidMshowTapjoy, javaVoidMupdateMe, javaVoidMshowUploadAvatar,
                            javaVoidMuploadAvatarFinish, javaVoidMremoveAvatars, javaVoidMinitAppLovin,
                            javaVoidMshowAppLovin, javaVoidMinitFyber, javaVoidMshowFayber, javaVoidMclickPokerAds})
        call();
    for (const auto get :
         {javaGetMgetImei, javaGetMgetUUID, javaGetMgetExtPath, javaGetMgetAvatarPath, javaGetMgetEmails})
        EXPECT_NE(JavaString(get()).utf8(), "");

    // One line for each call above: 3 with a number, 7 with a text, 14 without an argument and 5
    // that return a string make 29.
    EXPECT_THAT(log, Contains("jni:此函数存在").Times(29));
    EXPECT_THAT(log, Contains(HasSubstr("threw")).Times(1));
    EXPECT_THAT(log, Contains(HasSubstr("buyItem threw"))) << "\"text\" is no order";
    java.call<bool>("engine/Surface", "frame"); // the gallery's answer, which nobody waits for
}

TEST_F(JavaPart, ReachesEveryNativeEntry)
{
    constexpr const char* kC = "com/tollvane/util/C";
    setConfiguration({.gameServer = "https://game/", .gameKey = std::string(32, 'k'), .storeKey = "c3RvcmU="});
    DataCenter& record = dataCenter();
    record.playerId = "77";
    record.token = "t";

    EXPECT_EQ(java.call<std::string>(kC, "k"), "c3RvcmU=");
    EXPECT_EQ(java.call<std::string>(kC, "uid"), "77");
    EXPECT_EQ(java.call<std::string>(kC, "clickRate"), "0");
    EXPECT_EQ(java.call<std::string>(kC, "activeRate"), "0");
    EXPECT_FALSE(java.call<bool>(kC, "tjEnable"));
    EXPECT_EQ(callNative(&JNIEnv::CallStaticIntMethod, "version", "()I"), 62);
    // Just the start is compared, up to the key. The accented letter also shows that text survives
    // the way into the native method and back.
    EXPECT_THAT(java.call<std::string>(kC, "u", {"a+b", "é"}),
                StartsWith("https://game/pay/verifyGooglePay?playerId=77&data=a+b&signature=é&key="));
    EXPECT_THAT(java.call<std::string>(kC, "u2", {"d", "me"}),
                StartsWith("https://game/pay/verifyAmazonPay2?playerId=77&data=d&userId=me&key="));
    java.call(kC, "backSceneNoExit");

    // Five billion does not fit in 32 bits and would arrive as 705,032,704 if any step cut it
    // down.
    callNative(&JNIEnv::CallStaticVoidMethod, "p", "(JJJ)V", jlong{5'000'000'000}, jlong{2}, jlong{3});
    EXPECT_EQ(record.getCoin(), 5'000'000'000);
    java.call(kC, "p2", {R"({"newCredits": 7, "newGems": 8, "newTickets": 9})"});
    EXPECT_EQ(record.getGem(), 8);
}

TEST_F(JavaPart, AnyBytesSurviveOrAreReplacedOnTheirWayThroughJava)
{
    // The last sample has an emoji beyond U+FFFF, which Java keeps as two units and which JNI's
    // modified UTF-8 writes differently from standard UTF-8.
    for (const std::string text : {"", "plain", "né 此 🎰"})
        EXPECT_EQ(JavaString(text).utf8(), text);
    EXPECT_EQ(JavaString("a\xff!").utf8(), "a\uFFFD!");
    EXPECT_EQ(JavaString("né").modifiedUtf8(), "né");
}

TEST_F(JavaPart, AFailedLookUpLeavesNothingPendingAndLogsNothing)
{
    EXPECT_FALSE(Java::get().findStatic("com/tollvane/util/U", "noSuchMethod", "()V"));
    EXPECT_FALSE(Java::get().findStatic("no/such/Class", "feedback", "()V"));
    EXPECT_THAT(log, IsEmpty());
    // A pending exception forbids most further JNI calls, so a lookup that works after the two
    // failures shows that both were cleared.
    EXPECT_NE(PlatformAPI::getKey(), "");
}

TEST_F(JavaPart, TheDeviceKeepsItsIdAndHasTwoFolders)
{
    const std::string id = JavaString(javaGetMgetUUID()).utf8();
    // A second start stands in for a relaunch: the id has to come from something kept, not be made
    // anew.
    startApp();
    EXPECT_THAT(JavaString(javaGetMgetUUID()).utf8(), AllOf(id, MatchesRegex("[A-Za-z0-9_-]+")));

    EXPECT_NE(PlatformAPI::getExtpath(), PlatformAPI::getAvatarDir());
    // The closing slash matters, since callers append file names directly to these paths.
    for (const std::string& path : {PlatformAPI::getExtpath(), PlatformAPI::getAvatarDir()})
        EXPECT_TRUE(path.ends_with('/') && fs::is_directory(path)) << path;

    PlatformAPI::getEmails();
    EXPECT_THAT(dataCenter().emails, AllOf(Not(IsEmpty()), Each(HasSubstr("@"))));
}

TEST_F(JavaPart, EmptiesAPackAndNothingElse)
{
    const std::string packs = PlatformAPI::getExtpath();
    const std::string avatars = PlatformAPI::getAvatarDir();
    for (const std::string& file : {packs + "elf/sound/win.mp3", packs + "ufo/bg.png", avatars + "1.avatar"})
        files::write(file, "content");
    fs::create_directory_symlink(avatars, packs + "elf/link");

    // Refused are the packs folder itself, a folder outside it, a path that climbs out with "..",
    // and a link inside a pack that leads out.
    for (const std::string& refused : {packs, avatars, packs + "../avatars", packs + "elf/link"})
        PlatformAPI::emptyDir(refused);
    EXPECT_THAT(log, Contains(StartsWith("Java method emptyDir threw")).Times(4));

    PlatformAPI::emptyDir(packs + "elf");
    // The pack's folder stays and its contents go, including the link. The avatar behind the link
    // must survive, as the last check shows.
    EXPECT_TRUE(fs::is_empty(packs + "elf"));
    EXPECT_TRUE(fs::exists(packs + "ufo/bg.png"));
    EXPECT_TRUE(fs::exists(avatars + "1.avatar"));
}

TEST_F(JavaPart, TheGalleryAnswersWithAPictureBeforeTheNextFrame)
{
    struct Observer final : PickImageObserver {
        void onPickImageFail(int) override {}
        void onPickImageSuccess(const std::string& path) override { picked = path; }
        std::string picked;
    } observer;

    PlatformAPI::openGallary(&observer);
    // Nothing may arrive within the call itself; the next frame brings the answer. The observer is
    // a local, so it has to outlive that frame.
    EXPECT_EQ(observer.picked, "");
    java.call<bool>("engine/Surface", "frame");
    EXPECT_TRUE(Image::decode(files::read(observer.picked).value_or("")));

    PlatformAPI::uploadAvatrFinish();
    EXPECT_FALSE(fs::exists(observer.picked));
}

class PretendStore : public JavaPart {
protected:
    /// Waits until coins have arrived or the Java part has complained, and answers its complaint.
    std::string buy(const std::string& product)
    {
        const std::string complaints = folder / "complaints";
        const int standardError = dup(STDERR_FILENO);
        // Redirected at the descriptor, because the Java part's error output does not pass through
        // C++ streams. The file is emptied on creation, so each purchase starts without old
        // complaints.
        dup2(creat(complaints.c_str(), S_IRWXU), STDERR_FILENO);
        PlatformAPI::buyItem(kProducts + product, dataCenter().playerId);
        // The coins must be 0 on entry, or the wait ends at once. The newline test keeps a
        // half-written complaint from being returned.
        while (dataCenter().getCoin() == 0 && !files::read(complaints)->ends_with('\n')) {
            java.call<bool>("engine/Surface", "frame");
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        dup2(standardError, STDERR_FILENO);
        return files::read(complaints).value();
    }

    void SetUp() override
    {
        JavaPart::SetUp();
        std::string error;
        settings = Configuration::load(server.settingsFile(), error).value();
        setConfiguration(settings);

        HttpTransfer::Options signIn{.url = server.url() + "player/create", .method = HttpTransfer::Method::Post};
        // The signature covers the body's fields in the same order, with commas in place of the
        // ampersands and the game key in front.
        signIn.body = "uid=java&appVer=62&device=1&key=" + md5Hex(server.gameKey() + ",uid=java,appVer=62,device=1");
        HttpTransfer().perform(signIn);
        // The player exists on the server only after the request above. Id and token are taken
        // straight from the server, so its answer need not be parsed.
        dataCenter().playerId = std::to_string(server.player()->id);
        dataCenter().token = server.service<server::Accounts>()->tokens().front();
        dataCenter().setCoin(0);
    }

    /// Plays frames until `done`, for at most ten seconds.
    void playUntil(const std::function<bool()>& done)
    {
        // At 5 ms a frame, 2000 frames sleep for ten seconds. Running out of frames is not
        // reported, so callers must check the outcome themselves.
        for (int frame = 0; frame < 2000 && !done(); ++frame) {
            java.call<bool>("engine/Surface", "frame");
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    // Built after the base fixture's members, so the folder's path is known, and destroyed before
    // them.
    server::Server server{{.dataFolder = folder / "server", .keysFolder = kBuildFolder / "journey-keys"}};
    Configuration settings;
};

TEST_F(PretendStore, SellsOnlyWhatTheStoreKeyAndTheTrustedServerVouchFor)
{
    const std::int64_t before = server.coins();
    EXPECT_THAT(buy("no_such_product"), HasSubstr("does not sell"));

    // A real sale supplies a valid signature, which the answer below attaches to other data. The
    // mismatch must be noticed before any check goes to the game server, as the empty request list
    // proves.
    const auto genuine = server.service<server::Shop>()->sell(server.player()->id, kProducts + "coins001");
    server.replaceNextAnswer("store/purchase",
                             R"({"status":"ok","data":"forged","signature":")" + genuine.signature + "\"}");
    server.recordRequests();
    EXPECT_THAT(buy("coins001"), HasSubstr("not the store's"));
    EXPECT_THAT(server.requests("verifyGooglePay"), IsEmpty());

    // The answer carries newCredits although it refuses, and those 5 coins must not be credited.
    server.replaceNextAnswer("verifyGooglePay", R"({"status":"fail","msg":"invalid receipt","newCredits":5})");
    EXPECT_THAT(buy("coins001"), HasSubstr("refused the purchase"));

    Configuration distrusting = settings;
    // Without this file the server's certificate is not trusted, so the TLS handshake fails and no
    // coins move.
    distrusting.caFile.clear();
    setConfiguration(distrusting);
    EXPECT_THAT(buy("coins001"), HasSubstr("SSLHandshakeException"));
    EXPECT_EQ(server.coins(), before);

    setConfiguration(settings);
    EXPECT_EQ(buy("coins001"), "");
    EXPECT_GT(server.coins(), before);
    EXPECT_EQ(dataCenter().getCoin(), server.coins());
}

TEST_F(PretendStore, ChecksAReceiptAgainWhileNoAnswerComesAndIsPaidOnce)
{
    server.recordRequests();
    // In the first round the server has handled the check and its answer is lost; in the second
    // the game gets a 502 page. Both must end in exactly one payment of 1,000,000 coins.
    for (const bool served : {true, false}) {
        SCOPED_TRACE(served ? "answer lost" : "not served");
        const std::int64_t before = server.coins();
        dataCenter().setCoin(0);
        if (served)
            server.dropNextAnswer("verifyGooglePay");
        else
            server.replaceNextAnswer("verifyGooglePay", "<html>Bad Gateway</html>", 502);
        EXPECT_EQ(buy("coins001"), "");
        EXPECT_EQ(dataCenter().getCoin(), server.coins());
        EXPECT_EQ(server.coins() - before, 10'000'00);
    }
    // Two sales, each checked at least twice. More are allowed, since the connection may repeat a
    // request by itself.
    EXPECT_GE(server.requests("verifyGooglePay").size(), 4u);
}

TEST_F(PretendStore, KeepsAReceiptOnDiskUntilTheNextStartHasSignedInAndItIsPaid)
{
    const std::int64_t before = server.coins();
    // Empties the token but keeps its value for later. Without one the receipt cannot be checked,
    // so it has to wait on disk.
    const std::string token = std::exchange(dataCenter().token, "");
    const fs::path kept = folder / "receipts";
    PlatformAPI::buyItem(kProducts + "coins001", dataCenter().playerId);
    // The file can exist before its content does, so the wait is for a size above zero.
    playUntil([&] { return fs::exists(kept) && fs::file_size(kept) > 0; });
    ASSERT_TRUE(fs::exists(kept)) << "no check could go out before the sign-in";
    EXPECT_EQ(fs::status(kept).permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none);
    EXPECT_EQ(server.coins(), before);

    // Started without a token, the app must read the receipt back and hold it until the token
    // returns.
    startApp();
    dataCenter().token = token;
    playUntil([&] { return dataCenter().getCoin() != 0; });
    EXPECT_EQ(server.coins() - before, 10'000'00);
    EXPECT_EQ(dataCenter().getCoin(), server.coins());
    EXPECT_EQ(fs::file_size(kept), 0u);
}

TEST_F(PretendStore, PassesOverALineDamagedOnDiskAndStillPaysTheReceiptsAfterIt)
{
    const std::int64_t before = server.coins();
    // Selling directly on the server yields a signed receipt but no coins, so the payment seen
    // below can come only from the app's check.
    const auto receipt = server.service<server::Shop>()->sell(server.player()->id, kProducts + "coins001");
    // A line garbled at the front, and one cut short at the end.
    files::write((folder / "receipts").string(),
                 "\xff\xfegarbled\n" + receipt.data + ' ' + receipt.signature + '\n' + receipt.data.substr(0, 12));
    startApp();
    playUntil([&] { return dataCenter().getCoin() != 0; });
    EXPECT_EQ(server.coins() - before, 10'000'00);
    EXPECT_EQ(dataCenter().getCoin(), server.coins());
}

TEST_F(PretendStore, ASaleEndsTheWaitOfAReceiptWhoseChecksWentUnanswered)
{
    const std::int64_t before = server.coins();
    server.recordRequests();
    // The connection sends a request whose connection broke once more by itself, so each check reaches the server
    // twice.
    for (int lost = 0; lost < 8; ++lost)
        server.dropNextRequest("verifyGooglePay");
    PlatformAPI::buyItem(kProducts + "coins001", dataCenter().playerId);
    // Checked after 0, 1, 3 and 7 s, all lost: the next check would wait until 15 s.
    playUntil([&] { return server.requests("verifyGooglePay").size() == 8; });
    // Eight recorded requests are four checks, each sent twice. The assertion is needed because
    // the wait above also returns when its time runs out.
    ASSERT_EQ(server.requests("verifyGooglePay").size(), 8u);
    PlatformAPI::buyItem(kProducts + "coins001", dataCenter().playerId);
    const auto sold = std::chrono::steady_clock::now();
    playUntil([&] { return dataCenter().getCoin() == server.coins() && server.coins() - before == 20'000'00; });
    // Left alone, the first receipt would wait about 8 s more, from the check at 7 s to the one at
    // 15 s. Both being paid within 4 s shows that the new sale cut that wait short.
    EXPECT_LT(std::chrono::steady_clock::now() - sold, std::chrono::seconds(4));
    EXPECT_EQ(server.coins() - before, 20'000'00);
    EXPECT_EQ(dataCenter().getCoin(), server.coins());
}

} // namespace
