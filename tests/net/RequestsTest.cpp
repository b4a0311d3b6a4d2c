/*
 * Tests two layers against the stub server: ZLHTTPRequest, which makes a single transfer and
 * reports to a delegate, and SocialSlotsNetworkFrame, which queues API requests by type and judges
 * their JSON answers. Delegates write what they hear into lists, and the tests compare these with
 * the requests the server received. Requests are started first, and settle or runUntil then runs
 * the frames in which results are reported.
 */
#include "engine/Files.h"
#include "net/SocialSlotsNetworkFrame.h"
#include "support/LibraryTest.h"

using namespace engine;
using namespace testing;

namespace {

// Finished and failed requests share one list so that their order shows; the sign tells them
// apart.
struct Outcomes : ZLHTTPRequestDelegate {
    void requestFinished(ZLHTTPRequest* request) override { heard.push_back(request->getResponseCode()); }
    void requestFailed(ZLHTTPRequest* request) override { heard.push_back(-request->getCurlCode()); }

    std::vector<int> heard; ///< HTTP codes, and curl codes as negative numbers
};

class HttpRequestTest : public LibraryTest {
protected:
    ZLHTTPRequest* request(const std::string& path, HttpMethod method = HttpMethod::Get)
    {
        return ZLHTTPRequest::createWithUrl(&outcomes, server().url() + path, method);
    }

    Outcomes outcomes;
};

// Adding a field turns the request into a POST, although it was made with the default Get. A
// second value for "u" replaces the first, and "c" is sent before "u" though it was added later. A
// POST without fields has an empty body, without an ampersand.
TEST_F(HttpRequestTest, SendsFormFieldsSortedEscapedAndWithATrailingAmpersand)
{
    auto* form = request("form");
    form->addPOSTValue("u", "old");
    form->addPOSTValue("u", "7");
    form->addPOSTValue("c", "hi & bye");
    form->setAcceptEncoding(ZLHTTPRequest::Encoding::Gzip);
    form->start();
    settle();
    request("empty", HttpMethod::Post)->start();
    settle();

    EXPECT_THAT(server().requests(),
                ElementsAre(FieldsAre("POST", "/form", "c=hi%20%26%20bye&u=7&",
                                      IsSupersetOf({Pair("User-Agent", "libcurl"), Pair("Accept-Encoding", "gzip")})),
                            FieldsAre("POST", "/empty", "", _)));
}

TEST_F(HttpRequestTest, AnyHttpStatusFinishesAndItsBodyCanBeRead)
{
    // The length is given because the body holds a zero byte, at which a plain C string would end.
    const std::string body("a\0b", 3);
    server().answer("gone", body, 404);
    // The reference keeps the request alive past its end, so that its body and headers can still
    // be read. The count of 1 below shows that nothing else has kept hold of it.
    const engine::Ref<ZLHTTPRequest> gone = request("gone");
    gone->start();
    settle();

    EXPECT_THAT(outcomes.heard, ElementsAre(404));
    EXPECT_EQ(gone->getResponseString(), body);
    EXPECT_THAT(gone->getResponseHeaders(), AllOf(Contains(StartsWith("HTTP/1.1 404")), Contains("\r\n")));
    EXPECT_EQ(gone->saveResponseData(folder / "body"), 3);
    EXPECT_EQ(files::read((folder / "body").string()), body);
    // The result is the number of bytes written, so a folder that does not exist gives 0.
    EXPECT_EQ(gone->saveResponseData(folder / "no/such/folder"), 0);
    EXPECT_EQ(gone->referenceCount(), 1);
}

TEST_F(HttpRequestTest, RefusesAnUntrustedServer)
{
    // Curl's own code for a failed certificate check; Outcomes stores it as -60.
    constexpr int kPeerFailedVerification = 60;
    distrustServer();
    request("")->start();
    settle();
    EXPECT_THAT(outcomes.heard, ElementsAre(-kPeerFailedVerification));
    EXPECT_THAT(server().requests(), IsEmpty());
}

TEST_F(HttpRequestTest, TimesOutOnTheWallClockAndOnTheEnginesClock)
{
    server().stall("slow");
    auto* brief = request("slow");
    // The short limit of 0.05 seconds runs out in real time while the frames go on.
    brief->setTimeout(0.05f);
    brief->start();
    runUntil([&] { return outcomes.heard.size() == 1; });

    request("slow")->start();
    // The second request keeps its default limit, which 11 seconds' worth of frames at 60 a second
    // must exceed. Both ways end in the same code.
    runFrames(11 * 60);
    runUntil([&] { return outcomes.heard.size() == 2; });
    EXPECT_THAT(outcomes.heard, Each(-HttpTransfer::kTimedOut));
}

TEST_F(HttpRequestTest, CancellingAbortsTheTransferAndReportsNothing)
{
    server().stall("slow");
    // A weak reference is enough here, as a started request stays alive by itself until it ends.
    // Its vanishing after the cancel shows that the transfer has let go of it.
    const Weak<ZLHTTPRequest> slow = request("slow");
    slow->start();
    runUntil([&] { return !server().requests().empty(); });
    EXPECT_EQ(slow->getResponseString(), "");

    slow->cancel();
    runUntil([&] { return !slow; });
    EXPECT_THAT(outcomes.heard, IsEmpty());
}

// With four stalled transfers, a restart must end them without calling the delegate, neither as
// finished nor as failed.
TEST_F(HttpRequestTest, LeavingTheAppEndsTransfersInFlight)
{
    server().stall("slow");
    for (int i = 0; i < 4; ++i)
        request("slow")->start();
    runUntil([&] { return !server().requests().empty(); });
    restart();
    EXPECT_THAT(outcomes.heard, IsEmpty());
}

class NamedAPI : public SocialSlotsRequest {
    void decode(const JsonReader& answer) override { decodeStatus(answer); }
};

// Notes each outcome by API name and runs a one-time callback after a success.
struct Room : SocialSlotsNetworkFrame {
    explicit Room(std::vector<std::string>& heard) : heard(heard) {}

    void dealAPIFinished(SocialSlotsRequest* request) override
    {
        heard.push_back(request->getAPIName());
        // The callback is moved out before it is called, so it runs once and may destroy this Room
        // without destroying itself in the middle of its call. Nothing may touch a member after
        // this line.
        std::exchange(onFinished, [] {})();
    }

    void dealAPIFailed(SocialSlotsRequest* request) override
    {
        heard.push_back(request->getAPIName() + " failed " + std::to_string(request->getErrorCode()));
    }

    // A reference to the test's list, which can therefore still be read once the Room is gone.
    std::vector<std::string>& heard;
    std::function<void()> onFinished = [] {};
};

class NetworkFrameTest : public LibraryTest {
protected:
    SocialSlotsRequest* send(const std::string& name, APIType type)
    {
        auto* request = make<NamedAPI>();
        request->init(room.get(), server().url() + name, type, name, HttpMethod::Get, SocialSlotsRequest::kRoomTimeout);
        room->sendRequest(request);
        return request;
    }

    // Declared before room, so that it is there when the Room is built and outlives it.
    std::vector<std::string> heard;
    std::unique_ptr<Room> room = std::make_unique<Room>(heard);
};

// The stalled status1 holds back status2 but not the spins, which have a queue of their own.
// Sending spin1 twice still runs it once, so the server sees three requests. Cancelling drops both
// status requests without a report and leaves the queue free for status3.
TEST_F(NetworkFrameTest, RunsOneRequestOfEachQueueAtATime)
{
    server().stall("status1");
    send("status1", APIType::Status);
    send("status2", APIType::Status);
    room->sendRequest(send("spin1", APIType::Spin));
    send("spin2", APIType::Spin);
    runUntil([&] { return heard.size() == 2 && server().requests().size() == 3; });
    EXPECT_THAT(server().targets(), UnorderedElementsAre("/status1", "/spin1", "/spin2"));

    send("chat", APIType::Other);
    room->cancelStatusAPI();
    settle();
    send("status3", APIType::Status);
    settle();
    EXPECT_THAT(heard, ElementsAre("spin1", "spin2", "chat", "status3"));
}

// The JSON status decides, not the HTTP code: "odd" finishes despite its 500. A refusal reports
// the code within msg, 3101 here, while unreadable answers and a bad address report 0. The last
// request finishing shows that the queue went on.
TEST_F(NetworkFrameTest, RefusalsAndBrokenAnswersFailWithoutStoppingTheQueue)
{
    server().answer("refused", R"({"status":"fail","msg":{"code":3101}})");
    server().answer("garbled", "<html>");
    server().answer("odd", R"({"status":"ok"})", 500);
    for (const char* name : {"refused", "garbled", "bad url", "odd"})
        send(name, APIType::Other);
    settle();
    EXPECT_THAT(heard, ElementsAre("refused failed 3101", "garbled failed 0", "bad url failed 0", "odd"));
    EXPECT_THAT(logLines(), IsSupersetOf({"<< api return:odd", "<< api release:odd"}));
}

TEST_F(NetworkFrameTest, AHandlerMayDestroyTheFrame)
{
    // The frame goes away from within its own report of "leave", with "chat" still queued, and so
    // "chat" is never heard of.
    room->onFinished = [this] { room.reset(); };
    send("leave", APIType::Other);
    send("chat", APIType::Other);
    settle();
    EXPECT_THAT(heard, ElementsAre("leave"));
}

} // namespace
