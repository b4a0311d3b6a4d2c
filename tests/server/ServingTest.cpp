/*
 * Checks how the server starts, stops, guards its files, numbers its answers and acts out the
 * mishaps that a test orders. Most tests use the fixture's client, but the one on stopping opens
 * raw sockets, since it needs clients that misbehave. The last two tests need no running server
 * and call readFile and Routes directly.
 */
#include "server/ServerTest.h"
#include "server/base/Files.h"
#include "server/base/Service.h"

#include <openssl/ssl.h>

#include <arpa/inet.h>
#include <csignal>
#include <fstream>
#include <future>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace server {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using Serving = ServerTest;

TEST_F(Serving, KeysAreMadeOnceAndStayPrivate)
{
    // The fixture's first server used the shared keys folder. With that cleared, the first restart
    // has to come up with keys, and the second has to find the same ones again.
    options.keysFolder.clear();
    restart();
    const std::string gameKey = server->gameKey();
    const auto certificate = readFile(server->certificateFile());
    restart();

    EXPECT_THAT(gameKey, testing::MatchesRegex("[0-9a-z]{32}"));
    EXPECT_EQ(server->gameKey(), gameKey);
    EXPECT_EQ(readFile(server->certificateFile()), certificate);
    EXPECT_THAT(*certificate, testing::Not(HasSubstr("PRIVATE")));
    // The 392 base64 characters without padding stand for 392 / 4 * 3 = 294 bytes.
    EXPECT_THAT(*readFile(server->settingsFile()),
                testing::AllOf(HasSubstr("game_server = " + server->url()), HasSubstr("game_key = " + gameKey),
                               testing::ContainsRegex("store_key = [A-Za-z0-9+/]{392}\n")));
    for (const fs::directory_entry& file : fs::directory_iterator(options.dataFolder))
        EXPECT_EQ(file.status().permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none)
            << file;
}

TEST_F(Serving, FolderAndPortCannotBeShared)
{
    // The fixture's server is still running on these options, so its data folder is taken.
    EXPECT_THROW(Server{options}, std::runtime_error);

    // With a folder of its own, the second server can collide only on the port, which is read from
    // behind the last colon of the URL.
    options.dataFolder = folder / "other";
    options.port = std::stoi(server->url().substr(server->url().rfind(':') + 1));
    EXPECT_THROW(Server{options}, std::runtime_error);
}

TEST_F(Serving, PacksAreOfferedAndNothingElse)
{
    create_directories(options.packsFolder);
    std::ofstream(options.packsFolder / "elf.zip") << "twelve bytes";
    // This file lies in the right folder with the wrong ending, and the next has the right ending
    // but lies one level too high.
    std::ofstream(options.packsFolder / "notes.txt") << "private";
    std::ofstream(folder / "outside.zip") << "private";

    EXPECT_EQ(fetch("packs/elf.zip").body, "twelve bytes");
    EXPECT_EQ(fetch("packs/elf.zip", "", true).announcedLength, 12);
    EXPECT_EQ(fetch("packs/ufo.zip").httpStatus, 404);
    // "%2F" is an encoded slash, so these targets check that a name is still confined to its
    // folder after decoding.
    for (const char* target : {"packs/notes.txt", "packs/../outside.zip", "packs/..%2Foutside.zip",
                               "packs/file/..%2Foutside.zip", "pictures/..%2F..%2Foutside.zip", "", "/", "packs/%"}) {
        const Reply reply = fetch(target);
        EXPECT_TRUE(reply.httpStatus == 404 || parseJson(reply.body)["status"] == "fail") << target;
    }
}

TEST_F(Serving, AnswersAreNumberedInTheOrderServedAlsoAcrossARestart)
{
    const Session ann = signIn("ann");
    std::int64_t last = ann.answer["stamp"].asInt64();
    EXPECT_GT(last, 0);
    // Moves `last` forward each time, so every answer is compared with the one before it;
    // numbering that began anew after the restart would fail here.
    const auto expectNewer = [&](const Json::Value& answer) {
        EXPECT_GT(answer["stamp"].asInt64(), last) << toText(answer);
        last = answer["stamp"].asInt64();
    };
    expectNewer(getAs(ann, "player/getlobbygameslist"));
    restart();
    expectNewer(getAs(ann, "player/getlobbygameslist"));
    expectNewer(signIn("bob").answer);
}

TEST_F(Serving, MishapsStrikeOnceEach)
{
    const Session ann = signIn();
    // The reports below meet these mishaps in this order, one each, and the sixth report goes
    // through untouched. The message request in between must not use one up, since each mishap is
    // bound to its path.
    server->dropNextRequest("player/spin");
    server->refuseNextRequest("player/spin", "no");
    server->replaceNextAnswer("player/spin", "busy", 503);
    server->dropNextAnswer("player/spin");
    server->garbleNextAnswer("player/spin");
    // Built anew for each call, because the key covers the lifetime spin count, which grows as
    // spins are settled.
    const auto report = [&] { return fetch("player/spin", spinReport(ann, 4, 100, 0)); };

    EXPECT_THAT(getAs(ann, "message/list"), IsOk());
    EXPECT_EQ(report().httpStatus, 0);
    EXPECT_EQ(parseJson(report().body)["msg"], "no");
    EXPECT_EQ(report().httpStatus, 503);
    // The first three reports never reached the books: even the replaced answer settles no spin.
    EXPECT_EQ(server->spinsSettled(), 0);
    EXPECT_EQ(report().httpStatus, 0);
    EXPECT_TRUE(parseJson(report().body).isNull());
    EXPECT_THAT(parseJson(report().body), IsOk());
    // The dropped and the garbled answer spoiled only the reply, so those two spins count along
    // with the last one.
    EXPECT_EQ(server->spinsSettled(), 3);
}

TEST_F(Serving, DelayedAnswerWaitsForTheClockAndHoldsUpNobody)
{
    const Session ann = signIn();
    server->recordRequests();
    server->delayNextAnswer("message/list", 6s);
    auto delayed = std::async(std::launch::async, [&] { return getAs(ann, "message/list"); });
    // The clock may move only once the answer is held; otherwise the delay could start from a
    // later time and the 6 s would not end where the test expects.
    while (server->heldAnswers() == 0)
        std::this_thread::yield();

    advance(5999ms);
    // Another request is served while the first is held, one millisecond before its time.
    EXPECT_THAT(getAs(ann, "user/getfriends"), IsOk());
    EXPECT_EQ(server->heldAnswers(), 1);
    advance(1ms);
    EXPECT_EQ(server->heldAnswers(), 0);
    EXPECT_THAT(delayed.get(), IsOk());
    EXPECT_THAT(server->requests("message"), ElementsAre("message/list/token/" + ann.token));
}

TEST_F(Serving, StopsAtOnceThoughClientsAreSilentOrSlow)
{
    const auto port = static_cast<std::uint16_t>(std::stoi(server->url().substr(server->url().rfind(':') + 1)));
    const auto connect = [port] {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        EXPECT_EQ(::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        return socket;
    };
    // One who never says a word, and one who sends his request a byte at a time for as long as he is heard.
    const int silent = connect();
    std::promise<bool> underWay;
    std::jthread trickler([&] {
        sigset_t pipe;
        // Writing to a connection that the server has closed raises SIGPIPE, which would end the
        // whole test program. It goes to the writing thread, so blocking it here is enough, and
        // SSL_write then just fails.
        sigemptyset(&pipe);
        sigaddset(&pipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &pipe, nullptr);
        SSL_CTX* context = SSL_CTX_new(TLS_client_method());
        SSL* tls = SSL_new(context);
        const int socket = connect();
        SSL_set_fd(tls, socket);
        const bool connected = SSL_connect(tls) == 1;
        int sent = 0;
        const auto giveUp = std::chrono::steady_clock::now() + 20s;
        // The loop normally ends when the server closes the connection and the write fails; the 20
        // s limit keeps a server that goes on listening from hanging the test.
        while (connected && std::chrono::steady_clock::now() < giveUp && SSL_write(tls, "G", 1) == 1) {
            if (++sent == 3)
                underWay.set_value(true);
            std::this_thread::sleep_for(300ms);
        }
        // The promise has to be set exactly once on every path, or the wait below would never end.
        if (sent < 3)
            underWay.set_value(false);
        SSL_free(tls);
        SSL_CTX_free(context);
        ::close(socket);
    });
    // If this fails the test returns early, and the jthread joins itself on the way out.
    ASSERT_TRUE(underWay.get_future().get());

    const auto start = std::chrono::steady_clock::now();
    server.reset();
    // Measured before the join, because the trickler may still be in its 300 ms sleep.
    const auto took = std::chrono::steady_clock::now() - start;
    trickler.join();
    ::close(silent);
    // Far below the 20 s for which the trickler would go on, so a server that waits for him to
    // finish fails.
    EXPECT_LT(took, 3s);
}

TEST(Files, AnEmptyFileReadsAsEmptyAndOnlyAMissingOneAsNothing)
{
    const fs::path folder = fs::path(testing::TempDir()) / ("files-" + std::to_string(getpid()));
    fs::create_directories(folder);
    std::ofstream(folder / "empty");
    // The length is given because the null byte would otherwise end the string after "a".
    const std::string bytes("a\0b", 3);
    std::ofstream(folder / "full") << bytes;

    EXPECT_EQ(readFile(folder / "empty"), "");
    EXPECT_EQ(readFile(folder / "full"), bytes);
    EXPECT_EQ(readFile(folder / "missing"), std::nullopt);
    EXPECT_EQ(readFile(folder), std::nullopt);
    fs::remove_all(folder);
}

TEST(Routes, ValuesComeFromPathQueryAndBody)
{
    Routes routes;
    routes.add("room/chat", Refusals::Coded, [](const Request& request) {
        return object({{"said", request.text("c")}, {"seat", request.integer("seat", 1, 7)}});
    });
    const auto serve = [&](Incoming incoming) { return parseJson(routes.serve(incoming).body); };

    // The path is split before it is decoded, so "a%2Fb" stays one value, and the doubled leading
    // slash does no harm.
    EXPECT_EQ(serve({"//room/chat/c/a%2Fb/seat/7"})["said"], "a/b");
    // The plus stays a plus, only the first '=' splits name from value, and a '%' without digits
    // is kept: "1+1", a space, "=" and "=2%".
    EXPECT_EQ(serve({"/room/chat?seat=1", "c=1+1%20%3D=2%&"})["said"], "1+1 ==2%");
    // Values outside 1 to 7, empty, with trailing letters or too large for the type are refused,
    // not clamped.
    for (const char* seat : {"0", "8", "", "1x", "99999999999999999999"})
        EXPECT_EQ(serve({"/room/chat?c=hi&seat=" + std::string(seat)})["msg"]["code"], 400) << seat;
    // A route must match a whole path segment, not just its beginning.
    EXPECT_EQ(routes.serve({"/room/chatter"}).httpStatus, 404);
}

} // namespace
} // namespace server
