#include "server/ServerTest.h"
#include "server/base/Files.h"
#include "server/base/Service.h"

#include <fstream>
#include <future>

namespace server {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using Serving = ServerTest;

TEST_F(Serving, KeysAreMadeOnceAndStayPrivate)
{
    options.keysFolder.clear();
    restart();
    const std::string gameKey = server->gameKey();
    const auto certificate = readFile(server->certificateFile());
    restart();

    EXPECT_THAT(gameKey, testing::MatchesRegex("[0-9a-z]{32}"));
    EXPECT_EQ(server->gameKey(), gameKey);
    EXPECT_EQ(readFile(server->certificateFile()), certificate);
    EXPECT_THAT(*certificate, testing::Not(HasSubstr("PRIVATE")));
    EXPECT_THAT(*readFile(server->settingsFile()),
                testing::AllOf(HasSubstr("game_server = " + server->url()), HasSubstr("game_key = " + gameKey),
                               testing::ContainsRegex("store_key = [A-Za-z0-9+/]{392}\n")));
    for (const fs::directory_entry& file : fs::directory_iterator(options.dataFolder))
        EXPECT_EQ(file.status().permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none)
            << file;
}

TEST_F(Serving, FolderAndPortCannotBeShared)
{
    EXPECT_THROW(Server{options}, std::runtime_error);

    options.dataFolder = folder / "other";
    options.port = std::stoi(server->url().substr(server->url().rfind(':') + 1));
    EXPECT_THROW(Server{options}, std::runtime_error);
}

TEST_F(Serving, PacksAreOfferedAndNothingElse)
{
    create_directories(options.packsFolder);
    std::ofstream(options.packsFolder / "elf.zip") << "twelve bytes";
    std::ofstream(options.packsFolder / "notes.txt") << "private";
    std::ofstream(folder / "outside.zip") << "private";

    EXPECT_EQ(fetch("packs/elf.zip").body, "twelve bytes");
    EXPECT_EQ(fetch("packs/elf.zip", "", true).announcedLength, 12);
    EXPECT_EQ(fetch("packs/ufo.zip").httpStatus, 404);
    for (const char* target : {"packs/notes.txt", "packs/../outside.zip", "packs/..%2Foutside.zip",
                               "packs/file/..%2Foutside.zip", "pictures/..%2F..%2Foutside.zip", "", "/", "packs/%"}) {
        const Reply reply = fetch(target);
        EXPECT_TRUE(reply.httpStatus == 404 || parseJson(reply.body)["status"] == "fail") << target;
    }
}

TEST_F(Serving, MishapsStrikeOnceEach)
{
    const Session ann = signIn();
    server->dropNextRequest("player/spin");
    server->refuseNextRequest("player/spin", "no");
    server->replaceNextAnswer("player/spin", "busy", 503);
    server->dropNextAnswer("player/spin");
    server->garbleNextAnswer("player/spin");
    const auto report = [&] { return fetch("player/spin", spinReport(ann, 4, 100, 0)); };

    EXPECT_THAT(getAs(ann, "message/list"), IsOk());
    EXPECT_EQ(report().httpStatus, 0);
    EXPECT_EQ(parseJson(report().body)["msg"], "no");
    EXPECT_EQ(report().httpStatus, 503);
    EXPECT_EQ(server->spinsSettled(), 0);
    EXPECT_EQ(report().httpStatus, 0);
    EXPECT_TRUE(parseJson(report().body).isNull());
    EXPECT_THAT(parseJson(report().body), IsOk());
    EXPECT_EQ(server->spinsSettled(), 3);
}

TEST_F(Serving, DelayedAnswerWaitsForTheClockAndHoldsUpNobody)
{
    const Session ann = signIn();
    server->recordRequests();
    server->delayNextAnswer("message/list", 6s);
    auto delayed = std::async(std::launch::async, [&] { return getAs(ann, "message/list"); });
    while (server->heldAnswers() == 0)
        std::this_thread::yield();

    advance(5999ms);
    EXPECT_THAT(getAs(ann, "user/getfriends"), IsOk());
    EXPECT_EQ(server->heldAnswers(), 1);
    advance(1ms);
    EXPECT_EQ(server->heldAnswers(), 0);
    EXPECT_THAT(delayed.get(), IsOk());
    EXPECT_THAT(server->requests("message"), ElementsAre("message/list/token/" + ann.token));
}

TEST(Files, AnEmptyFileReadsAsEmptyAndOnlyAMissingOneAsNothing)
{
    const fs::path folder = fs::path(testing::TempDir()) / ("files-" + std::to_string(getpid()));
    fs::create_directories(folder);
    std::ofstream(folder / "empty");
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

    EXPECT_EQ(serve({"//room/chat/c/a%2Fb/seat/7"})["said"], "a/b");
    EXPECT_EQ(serve({"/room/chat?seat=1", "c=1+1%20%3D=2%&"})["said"], "1+1 ==2%");
    for (const char* seat : {"0", "8", "", "1x", "99999999999999999999"})
        EXPECT_EQ(serve({"/room/chat?c=hi&seat=" + std::string(seat)})["msg"]["code"], 400) << seat;
    EXPECT_EQ(routes.serve({"/room/chatter"}).httpStatus, 404);
}

} // namespace
} // namespace server
