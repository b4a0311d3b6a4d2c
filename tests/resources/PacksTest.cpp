/*
 * Tests how a pack gets from a zip into its folder, at three levels: installPack alone, ResManager
 * with a lobby as its delegate, and ZLAssetsManager with the fixture as its delegate. PackTest
 * builds archives as strings and lists folder trees; the two fixtures derived from it fetch those
 * archives from a stub server. Such a test sets the server's answer, asks for the pack, and lets
 * settle() or a loop of frames carry the work on before it looks at messages and files.
 * Throughout, a pack has to be there whole or not count at all.
 */
#include "engine/Files.h"
#include "engine/HttpTransfer.h"
#include "resources/ResManager.h"
#include "resources/ZLAssetsManager.h"
#include "resources/ZipArchive.h"
#include "support/LibraryTest.h"

#include <minizip/zip.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <map>
#include <thread>

using namespace engine;
using namespace testing;
using tollvane::ext::ZLAssetsManager;
namespace fs = std::filesystem;

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;
/// Every file below a folder, with its content.
using Tree = std::map<std::string, std::string>;

// Archives and other working files go straight into the test's folder, while packs go into packs/
// below it. A listing of base therefore shows what an installation did and not what the test wrote
// to prepare it.
class PackTest : public LibraryTest {
protected:
    /// Not compressed, so that a test can find a file's bytes in it.
    std::string zipOf(const Entries& entries)
    {
        // Each call overwrites the same made.zip. Callers keep the returned bytes, so several
        // archives can exist side by side as strings.
        const std::string path = folder / "made.zip";
        zipFile archive = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
        for (const auto& [name, content] : entries) {
            zipOpenNewFileInZip(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0);
            zipWriteInFileInZip(archive, content.data(), content.size());
            zipCloseFileInZip(archive);
        }
        // Closing writes the zip's central directory, so the file can only be read back after
        // this.
        zipClose(archive, nullptr);
        return *files::read(path);
    }

    /// A good pack, but for one entry of zeros that takes its unpacked size just past the limit.
    std::string bomb()
    {
        const std::string path = folder / "bomb.zip";
        zipFile archive = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
        // Appends one entry whose content is the given block repeated, so a huge file needs only
        // one block in memory. Zero times makes an empty entry, which is enough for a folder or a
        // marker.
        const auto add = [&](const char* name, int method, const std::string& content, std::uint64_t times) {
            zipOpenNewFileInZip(archive, name, nullptr, nullptr, 0, nullptr, 0, nullptr, method, 1);
            for (std::uint64_t time = 0; time < times; ++time)
                zipWriteInFileInZip(archive, content.data(), content.size());
            zipCloseFileInZip(archive);
        };
        add("viking/", 0, "", 0);
        add("viking/2.txt", 0, "", 0);
        add("viking/bg.png", 0, art, 1);
        // Whole blocks of 1 MiB, one more than fit into the limit: with a limit of 10 MiB it would
        // be 11. Deflating keeps the archive itself small, so only the unpacked size can give it
        // away.
        add("viking/zeros.bin", Z_DEFLATED, std::string(1 << 20, '\0'), (kLargestUnpackedPack >> 20) + 1);
        zipClose(archive, nullptr);
        return *files::read(path);
    }

    std::string goodPack() { return zipOf({{"viking/", ""}, {"viking/2.txt", ""}, {"viking/bg.png", art}}); }

    /// Its marker comes first and is sound; the picture has one wrong byte.
    std::string corruptPack()
    {
        std::string zip = goodPack();
        // Turns the first '#' (0x23) into '"' (0x22). The checksum stored in the zip still belongs
        // to the old bytes, and the length stays right, so nothing but the checksum tells the
        // difference.
        zip[zip.find(art)] ^= 1;
        return zip;
    }

    bool install(const std::string& bytes, const std::string& pack = "viking", int version = 2)
    {
        files::write(folder / "in.zip", bytes);
        return installPack(folder / "in.zip", base, pack, version);
    }

    // Paths are relative to top, so trees taken at different moments compare directly. A folder is
    // entered with "/" as its content, which makes an empty folder left behind count as a
    // difference too. Hidden names are included.
    Tree treeOf(const fs::path& top) const
    {
        Tree tree;
        for (const auto& entry : fs::recursive_directory_iterator(top))
            tree[entry.path().lexically_relative(top)] =
                entry.is_regular_file() ? *files::read(entry.path().string()) : "/";
        return tree;
    }

    // Ends in a slash because the tests append names to it as plain text.
    std::string base = folder / "packs/";
    // Long enough that an archive cut at 10000 bytes breaks off inside the picture.
    std::string art = std::string(20000, '#');
};

TEST_F(PackTest, HostileAndDamagedArchivesAreRefusedAndChangeNoPack)
{
    // A sound pack of version 2 with one odd entry at its end, so that a refusal can only be due
    // to that entry. Being last, it comes up when the other files may already be unpacked.
    const auto withEntry = [this](const std::string& name) {
        return zipOf({{"viking/", ""}, {"viking/2.txt", ""}, {"viking/bg.png", art}, {name, "evil"}});
    };
    // Grows from 7 characters by 2 at a time to 513, and the x added below makes 514. The path
    // still leads to viking/x inside the pack.
    std::string longName = "viking/";
    while (longName.size() <= 512)
        longName += "./";
    // Gives the refused archives something to damage: an older version of the same pack, another
    // pack, and a package file lying beside them.
    ASSERT_TRUE(install(zipOf({{"viking/", ""}, {"viking/1.txt", ""}, {"viking/bg.png", "old"}}), "viking", 1));
    ASSERT_TRUE(install(zipOf({{"miner/", ""}, {"miner/2.txt", ""}, {"miner/bg.png", "miner"}}), "miner"));
    files::write(base + "res.zip", "the last package");
    const Tree before = treeOf(base);

    const std::pair<const char*, std::string> kArchives[] = {
        {"parent", withEntry("../escaped")},
        {"parent further in", withEntry("viking/../../escaped")},
        {"absolute", withEntry(folder / "escaped")},
        {"long name", withEntry(longName + "x")},
        {"file before its folder", withEntry("viking/sound/a.mp3")},
        {"another pack's file", withEntry("miner/bg.png")},
        {"another pack's marker", withEntry("miner/7.txt")},
        {"the package itself", withEntry("res.zip")},
        {"a file in the place of the folder", zipOf({{"viking", ""}})},
        {"no folder at all", zipOf({})},
        {"folders alone", zipOf({{"viking/", ""}, {"viking/sound/", ""}})},
        {"another version's marker", zipOf({{"viking/", ""}, {"viking/3.txt", ""}, {"viking/bg.png", art}})},
        {"past the size limit", bomb()},
        {"checksum", corruptPack()},
        {"cut off", goodPack().substr(0, 10000)},
        {"error page", "<html>"},
    };
    for (const auto& [fault, bytes] : kArchives) {
        EXPECT_FALSE(install(bytes)) << fault;
        // Compares everything below base, working folders included. It also catches a "../" entry
        // that was resolved from a folder inside base and so landed in base rather than beside it.
        EXPECT_EQ(treeOf(base), before) << fault;
        EXPECT_FALSE(fs::exists(folder / "escaped")) << fault;
    }
    // Two dots inside a name are no step to the parent, so this entry is allowed. It also shows
    // that the refusals before it don't stand in the way of a later installation.
    EXPECT_TRUE(install(withEntry("viking/two..dots")));
    EXPECT_TRUE(isPackWhole(base, "viking", 2));
    EXPECT_FALSE(fs::exists(base + "viking/1.txt")) << "the new folder replaces the old";
    EXPECT_EQ(files::read(base + "miner/bg.png"), "miner");
}

TEST_F(PackTest, TwoUnpackingsOfOnePackAtOnceLeaveOneOfThemWhole)
{
    // The update manager unpacks on a thread of its own, while the lobby may unpack the same pack.
    const auto versionOf = [this](char fill) {
        // Both archives bring the same marker but differently named files, a0 to a199 or b0 to
        // b199. The marker can't reveal a mix, but the tree can: a whole pack has 201 files, and a
        // mixed one could have up to 401.
        Entries entries{{"viking/", ""}, {"viking/2.txt", ""}};
        for (int file = 0; file < 200; ++file)
            entries.emplace_back("viking/" + std::string(1, fill) + std::to_string(file), std::string(5000, fill));
        const std::string zip = folder / (std::string(1, fill) + ".zip");
        files::write(zip, zipOf(entries));
        EXPECT_TRUE(installPack(zip, base, "viking", 2));
        // The tree is taken right after this archive was installed on its own and serves as the
        // model for the comparison below.
        return std::pair(zip, treeOf(base + "viking"));
    };
    const auto [one, oneTree] = versionOf('a');
    const auto [other, otherTree] = versionOf('b');

    for (int round = 0; round < 5; ++round) {
        {
            // Both threads are joined at the end of this block, so the tree is read when neither
            // is writing. Both calls must report success, including the one whose files are
            // replaced by the other's.
            const std::jthread first([&] { EXPECT_TRUE(installPack(one, base, "viking", 2)); });
            const std::jthread second([&] { EXPECT_TRUE(installPack(other, base, "viking", 2)); });
        }
        const Tree tree = treeOf(base + "viking");
        EXPECT_TRUE(tree == oneTree || tree == otherTree) << "a mix of " << tree.size() << " files";
    }
}

// Registers itself as the delegate on construction and collects the endings in one string, so that
// a test checks their number and order in a single comparison.
struct Lobby final : ResManagerDelegate {
    Lobby() { ResManager::getInstance()->setDelegate(this); }
    void onResDownloading(int received, int total) override { progress = {received, total}; }
    void onResDownloaded() override { endings += "done "; }
    void onResDownloadFailed() override { endings += "failed "; }

    std::pair<int, int> progress;
    std::string endings;
};

class ResManagerTest : public PackTest {
protected:
    static bool have(GameName pack) { return ResManager::getInstance()->haveRes(pack, "", 2); }
    PackStatus prepare(GameName pack)
    {
        return ResManager::getInstance()->prepareRes(pack, server().url() + "p.zip", 2);
    }
};

TEST_F(ResManagerTest, ANewVersionReplacesTheOldAfterFailedAttempts)
{
    Lobby lobby;
    files::write(base + "viking/1.txt", "");
    files::write(base + "viking/bg.png", "old");
    // A sound body with status 500, then a damaged one with status 200, then a sound one with 200:
    // the status and the content must each be enough to fail an attempt. A failed attempt must
    // also leave the way open for the next.
    for (const auto& [body, status] : {std::pair(goodPack(), 500), {corruptPack(), 200}, {goodPack(), 200}}) {
        EXPECT_FALSE(have(GameName::Viking));
        server().answer("p.zip", body, status);
        EXPECT_EQ(prepare(GameName::Viking), PackStatus::Downloading);
        settle();
    }
    EXPECT_EQ(lobby.endings, "failed failed done ");
    EXPECT_TRUE(have(GameName::Viking));
    EXPECT_EQ(files::read(ResManager::getResPath("viking/bg.png")), art);
    EXPECT_FALSE(fs::exists(base + "viking/1.txt"));
    // With the pack in place, asking again reports it complete instead of starting another
    // download.
    EXPECT_EQ(prepare(GameName::Viking), PackStatus::Complete);
}

TEST_F(ResManagerTest, PresenceAndCompletenessHaveTheirOwnCheckFiles)
{
    // Both packs get the same three entries, so the opposite results below come from which files
    // each check looks for in which pack.
    for (const std::string pack : {"eismeer", "arthur"})
        ASSERT_TRUE(install(zipOf({{pack + "/", ""}, {pack + "/2.txt", ""}, {pack + "/bg.png", ""}}), pack));
    EXPECT_FALSE(have(GameName::Eismeer));
    EXPECT_EQ(prepare(GameName::Eismeer), PackStatus::Complete);
    EXPECT_TRUE(have(GameName::Arthur));
    EXPECT_EQ(prepare(GameName::Arthur), PackStatus::Downloading);
    EXPECT_EQ(java.count("emptyDir"), 0);

    // Neither pack installed above passes both checks, so these two games pass them without
    // anything this test has installed.
    for (const int gameId : {1, 17}) {
        EXPECT_TRUE(have(packOfGame(gameId)));
        EXPECT_EQ(prepare(packOfGame(gameId)), PackStatus::Complete);
    }
}

TEST_F(ResManagerTest, AnUnpackingStoppedMidwayNeverCountsAsAPack)
{
    // An earlier build unpacked in place; stopped after the marker and the first picture, it left them.
    files::write(base + "viking/2.txt", "");
    // These are the two files of goodPack() with the same contents, and that pack does count once
    // installPack has put it there. Presence therefore rests on more than these two files.
    files::write(base + "viking/bg.png", art);
    EXPECT_FALSE(have(GameName::Viking));

    // This build, stopped while it writes the second picture, as a full disk or a crash would stop it.
    const std::string pack = zipOf({{"viking/", ""},
                                    {"viking/2.txt", ""},
                                    {"viking/bg.png", art},
                                    {"viking/bg_free_spin.png", std::string(200000, '#')}});
    // Written before the fork, since the archive is itself larger than the limit the child sets.
    files::write(base + "res.zip", pack);
    // The limit applies to a whole process and the signal ends it, so the unpacking needs a child
    // of its own.
    const pid_t unpacker = fork();
    ASSERT_NE(unpacker, -1);
    if (unpacker == 0) {
        // The first picture has 20000 bytes and fits; the second has 200000 and crosses the limit
        // midway. The system then sends SIGXFSZ, which by default ends the process on the spot,
        // with no chance to tidy up.
        const rlimit largestFile{100000, 100000};
        setrlimit(RLIMIT_FSIZE, &largestFile);
        installPack(base + "res.zip", base, "viking", 2);
        // Reached only if the unpacking survives, which the parent then sees as a normal exit.
        // _exit skips the exit handlers and the rest of the test run, which belong to the parent.
        _exit(0);
    }
    int status = 0;
    waitpid(unpacker, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the unpacking ran to its end";
    EXPECT_FALSE(have(GameName::Viking));

    Lobby lobby;
    server().answer("p.zip", pack);
    EXPECT_EQ(prepare(GameName::Viking), PackStatus::Downloading);
    settle();
    EXPECT_EQ(lobby.endings, "done ");
    EXPECT_TRUE(have(GameName::Viking));
    // The full length shows that the half-written picture was not kept.
    EXPECT_EQ(files::read(base + "viking/bg_free_spin.png")->size(), 200000u);
}

TEST_F(ResManagerTest, WhatAStoppedSwapLeftHoldsNoSpaceWhenThePackIsAskedAgain)
{
    // Stopped between moving the old folder aside and moving the new one in: no pack, and two copies of it hidden.
    ASSERT_TRUE(install(zipOf({{"viking/", ""}, {"viking/1.txt", ""}, {"viking/bg.png", art}}), "viking", 1));
    fs::rename(base + "viking", base + ".viking.replaced");
    fs::create_directories(base + ".viking.unpacking/viking");
    files::write(base + ".viking.unpacking/viking/bg.png", art);
    const auto hidden = [this] {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(base))
            if (entry.path().filename().string().starts_with('.'))
                names.push_back(entry.path().filename());
        return names;
    };

    Lobby lobby;
    server().answer("p.zip", goodPack());
    EXPECT_FALSE(have(GameName::Viking));
    EXPECT_EQ(prepare(GameName::Viking), PackStatus::Downloading);
    // Looked at before settle(), so the leftovers must be gone when prepare() returns and not just
    // after the new installation.
    EXPECT_THAT(hidden(), IsEmpty()) << "the free space is asked for with these gone";
    settle();
    EXPECT_EQ(lobby.endings, "done ");
    EXPECT_TRUE(have(GameName::Viking));
}

TEST_F(ResManagerTest, NothingStartsWithoutSpace)
{
    java.answers["getExtPath"] = "/proc/"; // a file system without a single free block
    EXPECT_EQ(prepare(GameName::Viking), PackStatus::NoSpace);
    // Gives a download that was started after all the time to reach the server; without this the
    // empty list would prove nothing.
    settle();
    EXPECT_THAT(server().requests(), IsEmpty());
}

TEST_F(ResManagerTest, ProgressStopsWhenTheLobbyIsGone)
{
    server().answer("p.zip", std::string(1000, 'z'));
    // The stalled answer stops halfway, at 500 of 1000 bytes, so the transfer is still open when
    // the lobby goes.
    server().stall("p.zip");
    auto lobby = std::make_unique<Lobby>();
    prepare(GameName::Viking);
    runUntil([&] {
        Scheduler::get().advance(0.01f);
        return lobby->progress == std::pair(500, 1000);
    });
    lobby.reset();
    runFrames(5); // under the sanitizer, a report to the freed lobby would end the test here
}

// The fixture is the manager's delegate. It adds up the endings as text, so two messages for one
// attempt would show as one longer string.
class AssetsManagerTest : public PackTest, tollvane::ext::ZLAssetsManagerDelegateProtocol {
protected:
    AssetsManagerTest()
    {
        manager->setStoragePath(folder / "packs");
        manager->setDirname("viking");
        manager->setLastVersion(2);
        // The query after .zip must neither keep the address from counting as a zip nor change
        // which file is asked for.
        manager->setPackageUrl(server().url() + "p.zip?mirror=1");
        manager->setDelegate(this);
    }

    std::string outcomeOfUpdate()
    {
        manager->update();
        settle();
        // Empties the record for the next attempt. An empty result means that update() ended
        // without any message.
        return std::exchange(heard, "");
    }

    void onError(ZLAssetsManager::ErrorCode code) override
    {
        heard += "error " + std::to_string(static_cast<int>(code));
    }
    void onProgress(int now) override { percent = now; }
    void onSuccess() override { heard += "completed"; }

    std::unique_ptr<ZLAssetsManager> manager = std::make_unique<ZLAssetsManager>();
    std::string heard;
    int percent = -1;
};

TEST_F(AssetsManagerTest, EachAttemptEndsInExactlyOneMessage)
{
    server().answer("p.zip", "not found", 404);
    EXPECT_EQ(outcomeOfUpdate(), "error 3");
    server().answer("p.zip", corruptPack());
    EXPECT_EQ(outcomeOfUpdate(), "error 3");
    // A folder that can't be written to has its own code, apart from the one shared by a bad
    // status and a damaged package.
    manager->setStoragePath(folder / "no such folder");
    EXPECT_EQ(outcomeOfUpdate(), "error 0");

    manager->setStoragePath(base);
    server().answer("p.zip", goodPack());
    EXPECT_EQ(outcomeOfUpdate(), "completed");
    EXPECT_EQ(percent, -1) << "the mailbox keeps only the newest message";
    EXPECT_FALSE(manager->checkUpdate());
    EXPECT_FALSE(fs::exists(base + "orvanta-update-temp-package.zip"));
    // The version is installed by now, so a further update has nothing to do and says nothing.
    EXPECT_EQ(outcomeOfUpdate(), "");
}

TEST_F(AssetsManagerTest, NeedsAVersionAndAZipAndATrustedServer)
{
    manager->setLastVersion(0);
    EXPECT_EQ(outcomeOfUpdate(), "");
    manager->setLastVersion(2);
    manager->setPackageUrl(server().url() + "p.tar");
    EXPECT_EQ(outcomeOfUpdate(), "");

    manager->setPackageUrl(server().plainUrl() + "p.zip");
    EXPECT_EQ(outcomeOfUpdate(), "error 1");
    // The first address passes, and only the redirect leads to the plain one. The failure
    // therefore comes during the transfer, with code 3 instead of 1.
    server().redirect("moved.zip", server().plainUrl() + "p.zip");
    manager->setPackageUrl(server().url() + "moved.zip");
    EXPECT_EQ(outcomeOfUpdate(), "error 3");
    EXPECT_THAT(server().requests(), Each(Field(&StubServer::Request::method, Not(StartsWith("plain")))));

    distrustServer();
    EXPECT_EQ(outcomeOfUpdate(), "error 1");
    // The one request is that for moved.zip; the other attempts ended before they had sent any.
    EXPECT_THAT(server().requests(), SizeIs(1));
}

TEST_F(AssetsManagerTest, DestructionAbortsAStalledDownload)
{
    server().answer("p.zip", std::string(1000, 'z'));
    server().stall("p.zip");
    manager->update();
    runUntil([&] { return percent == 50; });
    // A second call during a transfer must not start another, as the single request at the end
    // confirms.
    manager->update();
    // The server won't send the rest, so the destructor has to break the transfer off and can't
    // wait for its end.
    manager.reset();

    EXPECT_EQ(TransferInFlight::count(), 0);
    // Lets a message still under way arrive, which would reach a delegate whose manager is gone.
    runFrames(2);
    EXPECT_EQ(heard, "");
    EXPECT_THAT(server().requests(), SizeIs(1));
}

} // namespace
