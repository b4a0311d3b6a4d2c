/*
 * Sends requests through HttpClient to a local stub server and checks what comes back and what the
 * server saw. The recorder's handler gathers answers in responses, whose fields are success, HTTP
 * code, body, error text and tag. Transfers run beside the frames, but handlers are called while
 * frames run, so a test must run frames before it looks at responses. A request with onProgress is
 * treated as a download, which is why several tests send both kinds.
 */
#include "engine/Files.h"
#include "engine/HttpTransfer.h"
#include "support/LibraryTest.h"

using namespace engine;
using namespace testing;

using HttpClientTest = LibraryTest;

TEST_F(HttpClientTest, AnswersInOrderOneAFrameAndFailsOnAnythingBut200)
{
    server().answer("gone", "no such thing", 404);
    HttpClient::get().send({.url = server().url() + "gone", .tag = "first", .handler = recorder()});
    HttpClient::get().send({.type = HttpRequest::Type::Post,
                            .url = server().url() + "form",
                            .body = "a=1+2",
                            .handler = recorder(),
                            .headers = {"X-Game: slots"}});
    // Waits for both transfers without running a frame: they are complete, yet no handler has been
    // called.
    ASSERT_TRUE(TransferInFlight::waitUntilAtMost(0, std::chrono::seconds(10)));
    EXPECT_THAT(responses, IsEmpty());

    runUntil([&] { return !responses.empty(); });
    ASSERT_THAT(responses, ElementsAre(FieldsAre(false, 404, "no such thing", Not(IsEmpty()), "first")));
    // One more frame hands over the second answer, which was ready all along.
    runFrames();
    ASSERT_THAT(responses, ElementsAre(_, FieldsAre(true, 200, R"({"status":"ok"})", "", "")));
    EXPECT_THAT(server().requests().back(), FieldsAre("POST", "/form", "a=1+2", Contains(Pair("X-Game", "slots"))));
}

// After make, the test holds just a weak reference, so it is the waiting request that keeps the
// target alive. Once the handler has run, the target must be gone.
TEST_F(HttpClientTest, KeepsTheTargetAliveUntilItsAnswer)
{
    auto* target = make<Object>();
    const Weak<Object> watched = target;
    bool aliveWhenAnswered = false;
    HttpClient::get().send({.url = server().url(), .handler = {target, [&] { aliveWhenAnswered = watched; }}});
    settle();
    EXPECT_TRUE(aliveWhenAnswered);
    EXPECT_FALSE(watched);
}

// A HEAD request learns the size before the GET, so the total is right from the first progress
// call. The 3 MB (3 << 20 is 3145728 bytes) arrive in several pieces, and the count never falls
// and ends at the total.
TEST_F(HttpClientTest, ADownloadAsksItsSizeAndCountsUpToIt)
{
    constexpr int kSize = 3 << 20;
    server().answer("pack.zip", std::string(kSize, 'z'));
    std::vector<std::pair<std::int64_t, std::int64_t>> progress;
    HttpClient::get().send({.url = server().url() + "pack.zip",
                            .handler = recorder(),
                            .onProgress = [&](std::int64_t got, std::int64_t of) { progress.emplace_back(got, of); }});
    settle();

    EXPECT_THAT(server().requests(), ElementsAre(FieldsAre("HEAD", _, _, _), FieldsAre("GET", _, _, _)));
    ASSERT_GT(progress.size(), 1u);
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_THAT(progress, Each(Pair(Gt(0), kSize)));
    EXPECT_EQ(progress.back().first, kSize);
}

TEST_F(HttpClientTest, UploadsAFileAsTheOnePartOfAForm)
{
    files::write(folder / "me.png", "pixels");
    // The second file does not exist, so its request must fail without holding up or reordering
    // the first.
    for (const char* file : {"me.png", "lost.png"})
        HttpClient::get().send({.type = HttpRequest::Type::PostFile,
                                .url = server().url() + "upload",
                                .handler = recorder(),
                                .uploadField = "pic",
                                .uploadPath = folder / file});
    settle();
    EXPECT_THAT(responses, ElementsAre(Field(&HttpResponse::succeeded, true), Field(&HttpResponse::succeeded, false)));
    // The stub notes an upload as field name, file name and content, joined by colons.
    EXPECT_EQ(server().requests().at(0).body, "pic:me.png:pixels");
}

TEST_F(HttpClientTest, RefusesAnUntrustedServerAndALocalFile)
{
    distrustServer();
    files::write(folder / "secret", "secret");
    HttpClient::get().send(
        {.url = server().url(), .handler = recorder(), .onProgress = [](std::int64_t, std::int64_t) {}});
    // A file address is refused for its protocol even though the file exists. Both failures carry
    // the code -1, as no HTTP answer came.
    HttpClient::get().send({.url = "file://" + (folder / "secret").string(), .handler = recorder()});
    settle();
    EXPECT_THAT(responses, ElementsAre(FieldsAre(false, -1, "", HasSubstr("certificate"), _),
                                       FieldsAre(false, -1, "", HasSubstr("protocol"), _)));
    EXPECT_THAT(server().requests(), IsEmpty());
}

// Each address is asked twice, as a plain request and as a download, giving six answers in pairs.
// A redirect within https is followed to "zip"; a redirect to the plain address and a direct
// request to it both fail.
TEST_F(HttpClientTest, NeverLeavesHttps)
{
    server().answer("pack.zip", "zip");
    server().redirect("moved.zip", server().url() + "pack.zip");
    server().redirect("unsafe.zip", server().plainUrl() + "pack.zip");
    const auto download = [](std::int64_t, std::int64_t) {};
    for (const std::string& url :
         {server().url() + "moved.zip", server().url() + "unsafe.zip", server().plainUrl() + "pack.zip"}) {
        HttpClient::get().send({.url = url, .handler = recorder()});
        HttpClient::get().send({.url = url, .handler = recorder(), .onProgress = download});
    }
    settle();

    EXPECT_THAT(responses,
                ElementsAre(FieldsAre(true, 200, "zip", "", ""), FieldsAre(true, 200, "zip", "", ""),
                            FieldsAre(false, _, "", Not(IsEmpty()), ""), FieldsAre(false, _, "", Not(IsEmpty()), ""),
                            FieldsAre(false, -1, "", HasSubstr("protocol"), ""),
                            FieldsAre(false, -1, "", HasSubstr("protocol"), "")));
    // The stub marks requests at its plain address with a method starting with "plain", so this
    // shows that none arrived there.
    EXPECT_THAT(server().requests(), Each(Field(&StubServer::Request::method, Not(StartsWith("plain")))));
}

// The two addresses point at each other for ever. The failure must name the redirects, not the
// time-out, and come after fewer than 100 requests.
TEST_F(HttpClientTest, ARedirectLoopFailsBeforeItsTimeOut)
{
    server().redirect("a.zip", server().url() + "b.zip");
    server().redirect("b.zip", server().url() + "a.zip");
    HttpClient::get().send({.url = server().url() + "a.zip", .handler = recorder()});
    HttpClient::get().send(
        {.url = server().url() + "a.zip", .handler = recorder(), .onProgress = [](std::int64_t, std::int64_t) {}});
    runUntil([&] { return responses.size() == 2; });
    EXPECT_THAT(responses, Each(FieldsAre(false, _, "", HasSubstr("redirect"), "")));
    EXPECT_THAT(server().requests(), SizeIs(Lt(100)));
}

TEST_F(HttpClientTest, RefusesAnAnswerPastItsLimit)
{
    // The body is one byte longer than 16 << 20, that is 16777217 bytes.
    server().answer("lobby", std::string((16 << 20) + 1, '{'));
    HttpClient::get().send({.url = server().url() + "lobby", .handler = recorder()});
    settle();
    EXPECT_THAT(responses, ElementsAre(FieldsAre(false, _, _, HasSubstr("size"), "")));
}

TEST_F(HttpClientTest, AStalledRequestTimesOutAndTheNextOneRuns)
{
    server().stall("slow");
    HttpClient::get().send({.url = server().url() + "slow", .handler = recorder(), .timeout = 30});
    HttpClient::get().send({.url = server().url() + "fast", .handler = recorder()});
    // At 60 frames a second this is 29 seconds of the 30 allowed. The fast request has no answer
    // yet either, since answers keep the order of sending. Two more seconds pass the limit.
    runFrames(29 * 60);
    EXPECT_THAT(responses, IsEmpty());
    runFrames(2 * 60);
    runUntil([&] { return responses.size() == 2; });
    EXPECT_THAT(responses, ElementsAre(FieldsAre(false, _, _, HasSubstr("Timeout"), _), FieldsAre(true, _, _, _, _)));
}

TEST_F(HttpClientTest, LeavingTheAppAbortsWhatIsUnanswered)
{
    server().stall("slow");
    for (int i = 0; i < 3; ++i)
        HttpClient::get().send(
            {.url = server().url() + "slow", .handler = recorder(), .onProgress = [](std::int64_t, std::int64_t) {}});
    // Two of the three downloads reach the server. After the restart the count is still two, so
    // the waiting one was never sent, and no handler hears of the abort.
    runUntil([&] { return server().requests().size() == 2; });
    restart();
    EXPECT_THAT(responses, IsEmpty());
    EXPECT_THAT(server().requests(), SizeIs(2));
}
