#include "engine/Files.h"
#include "engine/HttpTransfer.h"
#include "resources/ResManager.h"
#include "resources/ZLAssetsManager.h"
#include "resources/ZipArchive.h"
#include "support/LibraryTest.h"

#include <minizip/zip.h>

using namespace engine;
using namespace testing;
using tollvane::ext::ZLAssetsManager;
namespace fs = std::filesystem;

namespace {

using Entries = std::vector<std::pair<std::string, std::string>>;

class PackTest : public LibraryTest {
protected:
    /// Not compressed, so that a test can find a file's bytes in it.
    std::string zipOf(const Entries& entries)
    {
        const std::string path = folder / "made.zip";
        zipFile archive = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
        for (const auto& [name, content] : entries) {
            zipOpenNewFileInZip(archive, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, 0, 0);
            zipWriteInFileInZip(archive, content.data(), content.size());
            zipCloseFileInZip(archive);
        }
        zipClose(archive, nullptr);
        return *files::read(path);
    }

    std::string goodPack() { return zipOf({{"viking/", ""}, {"viking/2.txt", ""}, {"viking/bg.png", art}}); }

    /// Its marker comes first and is sound; the picture has one wrong byte.
    std::string corruptPack()
    {
        std::string zip = goodPack();
        zip[zip.find(art)] ^= 1;
        return zip;
    }

    std::string base = folder / "packs/";
    std::string art = std::string(20000, '#');
};

TEST_F(PackTest, HostileAndDamagedArchivesFailInsideTheirFolderAndLeaveNoMarker)
{
    const auto withEntry = [this](const std::string& name) {
        return zipOf({{"viking/", ""}, {"viking/2.txt", ""}, {name, "evil"}});
    };
    std::string longName = "viking/";
    while (longName.size() <= 512)
        longName += "./";
    fs::create_directories(base + "viking");
    fs::create_symlink("/dev/full", base + "viking/full");

    const std::pair<const char*, std::string> kArchives[] = {
        {"parent", withEntry("../escaped")},
        {"parent further in", withEntry("viking/../../escaped")},
        {"absolute", withEntry(folder / "escaped")},
        {"long name", withEntry(longName + "x")},
        {"file before its folder", withEntry("egypt/bg.png")},
        {"full disk", withEntry("viking/full")},
        {"checksum", corruptPack()},
        {"cut off", goodPack().substr(0, 10000)},
        {"error page", "<html>"},
    };
    for (const auto& [fault, bytes] : kArchives) {
        files::write(base + "res.zip", bytes);
        EXPECT_FALSE(unpackZip(base + "res.zip", base, base + "viking/2.txt")) << fault;
        EXPECT_FALSE(fs::exists(base + "viking/2.txt")) << fault;
        EXPECT_FALSE(fs::exists(folder / "escaped")) << fault;
    }
    files::write(base + "res.zip", withEntry("viking/two..dots"));
    EXPECT_TRUE(unpackZip(base + "res.zip", base, base + "viking/2.txt"));
}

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
    EXPECT_EQ(prepare(GameName::Viking), PackStatus::Complete);
}

TEST_F(ResManagerTest, PresenceAndCompletenessHaveTheirOwnCheckFiles)
{
    for (const char* file : {"eismeer/2.txt", "eismeer/bg.png", "arthur/2.txt", "arthur/bg.png"})
        files::write(base + file, "");
    EXPECT_FALSE(have(GameName::Eismeer));
    EXPECT_EQ(prepare(GameName::Eismeer), PackStatus::Complete);
    EXPECT_TRUE(have(GameName::Arthur));
    EXPECT_EQ(prepare(GameName::Arthur), PackStatus::Downloading);
    EXPECT_EQ(java.count("emptyDir"), 0);

    for (const int gameId : {1, 17}) {
        EXPECT_TRUE(have(packOfGame(gameId)));
        EXPECT_EQ(prepare(packOfGame(gameId)), PackStatus::Complete);
    }
}

TEST_F(ResManagerTest, NothingStartsWithoutSpace)
{
    java.answers["getExtPath"] = "/proc/"; // a file system without a single free block
    EXPECT_EQ(prepare(GameName::Viking), PackStatus::NoSpace);
    settle();
    EXPECT_THAT(server().requests(), IsEmpty());
}

TEST_F(ResManagerTest, ProgressStopsWhenTheLobbyIsGone)
{
    server().answer("p.zip", std::string(1000, 'z'));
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

class AssetsManagerTest : public PackTest, tollvane::ext::ZLAssetsManagerDelegateProtocol {
protected:
    AssetsManagerTest()
    {
        manager->setStoragePath(folder / "packs");
        manager->setDirname("viking");
        manager->setLastVersion(2);
        manager->setPackageUrl(server().url() + "p.zip?mirror=1");
        manager->setDelegate(this);
    }

    std::string outcomeOfUpdate()
    {
        manager->update();
        settle();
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
    manager->setStoragePath(folder / "no such folder");
    EXPECT_EQ(outcomeOfUpdate(), "error 0");

    manager->setStoragePath(base);
    server().answer("p.zip", goodPack());
    EXPECT_EQ(outcomeOfUpdate(), "completed");
    EXPECT_EQ(percent, -1) << "the mailbox keeps only the newest message";
    EXPECT_FALSE(manager->checkUpdate());
    EXPECT_FALSE(fs::exists(base + "orvanta-update-temp-package.zip"));
    EXPECT_EQ(outcomeOfUpdate(), "");
}

TEST_F(AssetsManagerTest, NeedsAVersionAndAZipAndATrustedServer)
{
    manager->setLastVersion(0);
    EXPECT_EQ(outcomeOfUpdate(), "");
    manager->setLastVersion(2);
    manager->setPackageUrl(server().url() + "p.tar");
    EXPECT_EQ(outcomeOfUpdate(), "");

    manager->setPackageUrl(server().url() + "p.zip");
    distrustServer();
    EXPECT_EQ(outcomeOfUpdate(), "error 1");
    EXPECT_THAT(server().requests(), IsEmpty());
}

TEST_F(AssetsManagerTest, DestructionAbortsAStalledDownload)
{
    server().answer("p.zip", std::string(1000, 'z'));
    server().stall("p.zip");
    manager->update();
    runUntil([&] { return percent == 50; });
    manager->update();
    manager.reset();

    EXPECT_EQ(TransferInFlight::count(), 0);
    runFrames(2);
    EXPECT_EQ(heard, "");
    EXPECT_THAT(server().requests(), SizeIs(1));
}

} // namespace
