// Broken and hostile packs, from the lobby's download to a spin in the machine.
#include "engine/Files.h"
#include "journeys/PackArchive.h"
#include "journeys/slots/MachineJourney.h"
#include "resources/ZipArchive.h"

#include <httplib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace testing;
using namespace pack_archive;

namespace {

constexpr char kPackPath[] = "packs/viking";

// Declared ahead because the parameter points to a method of the fixture, while the fixture needs
// the complete parameter type as its base.
class BadPacks;

struct BadPack {
    std::string name;
    void (BadPacks::*prepare)();
    bool refused; ///< the first download fails; otherwise it is the first that the lobby offers
};

// GoogleTest finds this by argument type and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const BadPack& pack, std::ostream* out)
{
    *out << pack.name;
}

class BadPacks : public MachineJourney, public WithParamInterface<BadPack> {
public:
    // Stopping the server makes its listening call return. Without that the thread's destructor
    // would wait for it forever.
    ~BadPacks() override
    {
        if (plain_)
            plain_->stop();
    }

    // What an earlier stop left on the device

    void leftoversOfAnEarlierBuild()
    {
        // That build unpacked in place, in the archive's order: the marker, the first picture, half the second.
        for (const char* name : {"viking/1.txt", "viking/bg.png"})
            engine::files::write(base() + name, contentOf(name));
        // The marker is already there although the pack is incomplete, and still the lobby must
        // offer the download.
        const std::string cut = contentOf("viking/bg_free_spin.png");
        engine::files::write(base() + "viking/bg_free_spin.png", cut.substr(0, cut.size() / 2));
    }

    void leftoversOfThisBuild()
    {
        // Stopped while it writes its first large picture, as a full disk or a crash would stop it.
        const pid_t unpacker = fork();
        ASSERT_NE(unpacker, -1);
        if (unpacker == 0) {
            // The limit holds for the child process alone. A write past 100000 bytes raises
            // SIGXFSZ, whose default action kills the child in the middle of a file.
            const rlimit largestFile{100000, 100000};
            setrlimit(RLIMIT_FSIZE, &largestFile);
            ::installPack(packFile("viking"), base(), "viking", 1);
            // Leaves without running the destructors and exit handlers that the child has
            // inherited from the test.
            _exit(0);
        }
        int status = 0;
        waitpid(unpacker, &status, 0);
        // Fails if the pack has no file above the limit, since the child would then finish and
        // leave nothing half done.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "the unpacking ran to its end";
    }

    // What the server sends

    void bomb() { serve(zipOf(viking, kLargestUnpackedPack, "viking/zeros.bin")); }

    void anotherPacksFiles()
    {
        // A whole, valid pack comes first, so the foreign entries are the only reason to refuse
        // it. They aim at another pack and at the stored archive itself.
        std::vector<Entry> entries = viking;
        entries.insert(
            entries.end(),
            {{"miner/", ""}, {"miner/bg.png", "not miner's"}, {"miner/7.txt", ""}, {"res.zip", "not a zip"}});
        serve(zipOf(entries));
    }

    void redirectToPlainHttp()
    {
        plain_ = std::make_unique<httplib::Server>();
        plain_->Get("/packs/viking.zip", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(*engine::files::read(packFile("viking").string()), "application/zip");
        });
        // The system picks a free port, which must be known before the redirect can name it.
        const int port = plain_->bind_to_any_port("127.0.0.1");
        plainThread_ = std::jthread([this] { plain_->listen_after_bind(); });
        // The thread may not have begun to listen yet, and a redirect followed too early would
        // fail for the wrong reason.
        while (!plain_->is_running())
            std::this_thread::yield();
        for (int request = 0; request < 2; ++request) // the size is asked first
            server.redirectNextAnswer(kPackPath, "http://127.0.0.1:" + std::to_string(port) + "/packs/viking.zip");
    }

    void cutShort()
    {
        // The size query is answered for the whole pack, and then a sound archive of its first half comes.
        server.replaceNextAnswer(kPackPath, *engine::files::read(packFile("viking").string()));
        // The division rounds down, so of 9 entries the first 4 would come.
        server.replaceNextAnswer(kPackPath, zipOf(std::vector(viking.begin(), viking.begin() + viking.size() / 2)));
    }

    void foldersAlone() { serve(zipOf({{"viking/", ""}, {"viking/sound/", ""}})); }

    void wrongChecksum()
    {
        std::string zip = zipOf(viking);
        const std::string picture = contentOf("viking/pt_04.png");
        // Flips one bit in the middle of a picture after the archive was built, so the recorded
        // checksum no longer fits. This relies on zipOf storing the content uncompressed;
        // otherwise the search would not find it.
        zip[zip.find(picture) + picture.size() / 2] ^= 1;
        serve(zip);
    }

protected:
    std::string base() { return java.answers["getExtPath"]; }

    // The name must be that of an entry in the pack, as the found element is used directly.
    std::string contentOf(const std::string& name) const
    {
        return std::ranges::find(viking, name, &Entry::name)->content;
    }

    /// For the size query and then the download.
    void serve(const std::string& zip)
    {
        server.replaceNextAnswer(kPackPath, zip);
        server.replaceNextAnswer(kPackPath, zip);
    }

    void tapViking()
    {
        // Swipes on until the tile shows, with a bound so that a lobby without it fails at the tap
        // instead of looping forever.
        for (int turns = 0; !shows("item_viking.png") && turns < kEgypt; ++turns) {
            dragFrom(engine::windowCenter(), {-0.4f * engine::windowSize().width, 0});
            play(0.5f);
        }
        tap("item_viking.png");
    }

    void download()
    {
        tapViking();
        waitFor("DOWNLOAD REQUEST");
        tap("OK");
    }

    /// The pack as this build unpacks it.
    Tree wholeViking()
    {
        // Lies beside the game's folder, not in it, so the final listing of that folder does not
        // see it.
        const std::string reference = base() + "../reference/";
        fs::create_directories(reference);
        EXPECT_TRUE(::installPack(packFile("viking"), reference, "viking", 1));
        return treeOf(reference + "viking");
    }

    const std::vector<Entry> viking = entriesOf(packFile("viking"));

private:
    // Members are destroyed in reverse order, so the thread is joined before the server that it
    // uses goes away. Keep this one declared first.
    std::unique_ptr<httplib::Server> plain_;
    std::jthread plainThread_;
};

TEST_P(BadPacks, LeaveThePackAbsentOrWholeAndTheGamePlayable)
{
    // A second pack serves as a bystander. It is recorded before the damage is prepared and must
    // be unchanged at the end.
    installPack("miner");
    const Tree miner = treeOf(base() + "miner");
    (this->*GetParam().prepare)();

    startInLobby();
    download();
    if (GetParam().refused) {
        waitUntilGone("DOWNLOAD");
        // Leaves time for a machine that should not open to do so. The spoiled answers are used up
        // by now, so the second download gets the real pack.
        play(1);
        EXPECT_FALSE(find<tollvane::slots::SlotMachine>());
        download();
    }
    machine();
    tapSpin();
    waitUntilIdle();
    screenshot("pack-" + GetParam().name);

    // Compares the whole tree with a fresh unpacking, so half a picture left from before or a
    // surplus file would show.
    EXPECT_EQ(treeOf(base() + "viking"), wholeViking());
    EXPECT_EQ(treeOf(base() + "miner"), miner);
    // The stored archive must be the genuine one, not a refused one and not the entry of that name
    // from a foreign pack.
    EXPECT_EQ(engine::files::read(base() + "res.zip"), engine::files::read(packFile("viking").string()));
    std::vector<std::string> others;
    for (const auto& entry : fs::directory_iterator(base()))
        others.push_back(entry.path().filename());
    // Nothing else may remain, such as a working folder of the interrupted unpacking.
    EXPECT_THAT(others, UnorderedElementsAre("viking", "miner", "res.zip"));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Journey, BadPacks, Values(
    BadPack{"stopped_midway_by_an_earlier_build", &BadPacks::leftoversOfAnEarlierBuild, false},
    BadPack{"stopped_midway",                     &BadPacks::leftoversOfThisBuild,      false},
    BadPack{"past_the_size_limit",                &BadPacks::bomb,                      true},
    BadPack{"with_another_packs_files",           &BadPacks::anotherPacksFiles,         true},
    BadPack{"sent_on_to_plain_http",              &BadPacks::redirectToPlainHttp,       true},
    BadPack{"cut_short",                          &BadPacks::cutShort,                  true},
    BadPack{"of_folders_alone",                   &BadPacks::foldersAlone,              true},
    BadPack{"with_a_wrong_checksum",              &BadPacks::wrongChecksum,             true}),
    [](const auto& test) { return test.param.name; });
// clang-format on

} // namespace
