/*
 * Checks files, property lists, saved settings and the configuration file. The file tests work in
 * the fixture's folder, and the settings tests call shutdown between saving and reading, so that
 * values have to survive it. One test forks a process that keeps saving and kills it at varying
 * moments, to see that the stored content stays whole.
 */
#include "EngineTest.h"

#include "engine/Configuration.h"
#include "engine/Files.h"
#include "engine/Lifetime.h"
#include "engine/PropertyList.h"
#include "engine/Settings.h"

#include <thread>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using FilesTest = EngineTest;

TEST_F(FilesTest, TheNewestSearchPathWinsAndOnlyFilesCount)
{
    writeFile("ui/a.txt", "shipped");
    // The length is given so that the zero byte stays in; reading must not stop at it either.
    writeFile("ui/b.txt", std::string("b\0b", 3));
    ASSERT_TRUE(files::write(folder / "update/ui/a.txt", "updated"));
    files::prependSearchPath((folder / "update").string());

    EXPECT_EQ(files::read("ui/a.txt"), "updated");
    EXPECT_EQ(files::read("ui/b.txt"), std::string("b\0b", 3));
    EXPECT_EQ(files::read(files::assetsPath() + "ui/a.txt"), "shipped");
    EXPECT_EQ(files::fullPath("ui/b.txt"), files::assetsPath() + "ui/b.txt");
    EXPECT_EQ(files::fullPath("ui/c.txt"), "ui/c.txt");
    EXPECT_FALSE(files::read("ui"));
    // The path runs through a plain file, so no folder can be made for it.
    EXPECT_FALSE(files::write(folder / "update/ui/a.txt/below", "x"));
}

TEST(PropertyListTest, ReadsNestedValuesAndFallsBackOnTheRest)
{
    const auto list = PropertyList::parse(R"(<?xml version="1.0"?><plist version="1.0"><dict>
        <key>name</key><string>a &amp; b</string> <key>on</key><true/> <key>huge</key><real>1e99</real>
        <key>inner</key><dict><key>x</key><real>-2.5</real></dict>
        <key>list</key><array><integer>4</integer><integer>7</integer></array></dict></plist>)");
    ASSERT_TRUE(list);

    EXPECT_EQ((*list)["name"].text(), "a & b");
    EXPECT_TRUE((*list)["on"].boolean());
    EXPECT_EQ((*list)["inner"]["x"].number(), -2.5f);
    EXPECT_EQ((*list)["list"].items().at(1).integer(), 7);
    EXPECT_EQ((*list)["name"].integer(9), 9);
    // 1e99 is beyond the range of a float, so the fallback is given instead.
    EXPECT_EQ((*list)["huge"].number(9), 9);
    EXPECT_EQ((*list)["absent"]["deeper"].number(9), 9);
    EXPECT_FALSE(PropertyList::parse("<plist><dict>"));
    EXPECT_FALSE(PropertyList::parse("<html/>"));
}

using SettingsTest = EngineTest;

TEST_F(SettingsTest, ValuesOutliveTheEngine)
{
    const std::string awkward = " <\"a\"> &\n\tü ";
    settings::setString("text", awkward);
    settings::setInt("number", -12);
    settings::setBool("flag", true);
    shutdown();

    EXPECT_EQ(settings::getString("text"), awkward);
    EXPECT_EQ(settings::getInt("number"), -12);
    EXPECT_TRUE(settings::getBool("flag"));
    EXPECT_EQ(settings::getInt("absent", 5), 5);
}

TEST_F(SettingsTest, AFailedFlushSaysSoAndIsMadeUpFor)
{
    const std::string obstacle = files::writablePath() + "preferences.xml";
    settings::setInt("number", 1);
    // A folder in the file's place makes the flush fail. The second flush has no new value to
    // save, so the failed one must have left its own still to be written.
    std::filesystem::create_directories(obstacle);
    EXPECT_FALSE(settings::flush());

    std::filesystem::remove(obstacle);
    EXPECT_TRUE(settings::flush());
    EXPECT_THAT(files::read(obstacle).value_or(""), HasSubstr("number"));
}

TEST_F(SettingsTest, AKillLeavesTheOldOrTheNewContent)
{
    // The same round goes in before and after a large value, so a mixture of two saves would show
    // two different numbers.
    const auto save = [](int round) {
        settings::setInt("first", round);
        settings::setString("padding", std::string(200'000, 'x'));
        settings::setInt("second", round);
        settings::flush();
    };
    save(1);

    for (int attempt = 1; attempt <= 20; ++attempt) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // Only the child, for which fork returns 0, enters this loop, and it stays there until
        // killed; the parent goes straight on.
        for (int round = 2; writer == 0; ++round)
            save(round);
        // Waits from 0.7 up to 14 milliseconds, so the kills fall at different points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(700 * attempt));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        // Without this the parent could answer from values it already holds rather than from the
        // file.
        shutdown();
        ASSERT_GE(settings::getInt("first"), 1);
        ASSERT_EQ(settings::getInt("first"), settings::getInt("second"));
    }
}

class ConfigurationTest : public EngineTest {
protected:
    std::optional<Configuration> load(const std::string& text)
    {
        files::write(folder / "game.conf", text);
        return Configuration::load(folder / "game.conf", error);
    }

    // Declared before valid, whose initialiser uses it, since members are set up in this order.
    const std::string key = "0123456789abcdefghijABCDEFGHIJkl";
    const std::string valid = "game_server = https://game.test/\ngame_key = " + key + "\n";
    std::string error;
};

TEST_F(ConfigurationTest, FillsInTheRootsAndFindsTheCertificatesBesideTheFile)
{
    files::write(folder / "ca.pem", "");
    const auto loaded =
        load("# a comment\n\n" + valid + "room_server=https://rooms.test/ \r\nstore_key = QQ==\nca_file = ca.pem");
    ASSERT_TRUE(loaded) << error;

    // No circus server is given, so it takes the game server's address, while the certificate's
    // path is resolved beside the configuration file.
    EXPECT_THAT(
        (std::array{loaded->roomServer, loaded->circusServer, loaded->gameKey, loaded->storeKey, loaded->caFile}),
        ElementsAre("https://rooms.test/", "https://game.test/", key, "QQ==", folder / "ca.pem"));
}

TEST_F(ConfigurationTest, NamesWhatIsWrongWithoutShowingAKey)
{
    const std::pair<std::string, std::string> cases[] = {
        {"game_key = " + key, "game_server"},
        {valid + "game_server = http://game.test/", "game_server"},
        {valid + "pack_server = https://packs.test", "pack_server"},
        {valid + "game_key = " + key + "x", "game_key"},
        {valid + "texture_key = " + key, "texture_key"},
        {valid + "ca_file = absent.pem", "ca_file"},
        {valid + "gamekey = " + key, "line 3"},
        {valid + key, "line 3"},
    };
    for (const auto& [text, culprit] : cases) {
        EXPECT_FALSE(load(text)) << text;
        EXPECT_THAT(error, HasSubstr(culprit));
        // Holds even for the last case, where the faulty line is the key itself.
        EXPECT_THAT(error, Not(HasSubstr(key)));
    }
    EXPECT_FALSE(Configuration::load(folder / "absent.conf", error));
}

} // namespace
} // namespace engine
