/*
 * Runs the art generator on small themes and reads the results back with the engine itself, so the
 * two must agree on every format. `make` describes one theme in a fresh inventory and generates
 * it, and `listingOf` shows what a pack holds. Output goes to a temporary folder that serves as
 * the engine's assets, and every asset the engine fails to find is collected in `missing`. Tests
 * that generate more than once do so into the same folders, so the later run meets the files of
 * the earlier one.
 */
#include "art/output/Generator.h"

#include "art/Theme.h"
#include "engine/BitmapLabel.h"
#include "engine/Files.h"
#include "engine/Lifetime.h"
#include "engine/Log.h"
#include "engine/ParticleSystem.h"
#include "engine/SpriteFrame.h"
#include "engine/Texture.h"
#include "engine/TextureCache.h"

#include <gmock/gmock.h>
#include <minizip/unzip.h>
#include <unistd.h>

namespace art {
namespace {

namespace fs = std::filesystem;
using namespace testing;
using Description = std::function<void(Catalogue&)>;

/// Generates small themes into a temporary folder, which the engine takes for its assets.
class GeneratorTest : public Test {
protected:
    void SetUp() override
    {
        engine::files::setFolders(settings.assets.string(), (folder / "home").string());
        engine::setMissingAssetListener([this](const std::string& asset) { missing.push_back(asset); });
    }

    void TearDown() override
    {
        // The engine lets go of its assets before their folder is deleted.
        engine::shutdown();
        // The listener holds a pointer to this fixture and must not outlive it.
        engine::setMissingAssetListener({});
        fs::remove_all(folder);
    }

    void make(const Description& description)
    {
        Inventory inventory;
        inventory.describe("Sample", description);
        generate(inventory, "Sample", settings);
    }

    std::vector<std::string> listingOf(const std::string& pack) const
    {
        std::vector<std::string> names;
        const unzFile zip = unzOpen((settings.packs / pack).c_str());
        for (int status = unzGoToFirstFile(zip); status == UNZ_OK; status = unzGoToNextFile(zip)) {
            // minizip ends the name with a zero only if there is room, so names in these packs
            // must stay shorter than 256 bytes.
            char name[256];
            unz_file_info details;
            unzGetCurrentFileInfo(zip, &details, name, sizeof name, nullptr, 0, nullptr, 0);
            names.push_back(name);
        }
        unzClose(zip);
        return names;
    }

    // The process number keeps test runs in parallel processes out of each other's files.
    // `settings` is built from this path, so it has to be declared after it.
    const fs::path folder = fs::temp_directory_path() / ("artgen-test-" + std::to_string(getpid()));
    const Settings settings{folder / "assets", folder / "packs", "00000001000000020000000380000004"};
    std::vector<std::string> missing;
};

TEST_F(GeneratorTest, TheEngineReadsEveryFormat)
{
    make([](Catalogue& catalogue) {
        const Folder ui = catalogue.folder("ui");
        ui.picture("sky.jpg", {31, 17}, fill(kBlue));
        const Sheet sheet = ui.sheet("parts");
        // The name holds spaces, an `@` and an `&`, which has to be escaped in an XML property
        // list.
        sheet.frame("a & b@2x.png", {20, 10}, fill(kRed));
        // Both ends count: 9 to 11 makes glow_09, glow_10 and glow_11, the three frames asked for
        // below.
        sheet.frames("glow_%02d.png", 9, 11, {12, 30}, spinning(rays()));
        ui.font("fonts/amount", 30, embossed());
        ui.particles("sparks", sparkTrail());
    });

    EXPECT_EQ(engine::SpriteFrame::fromFile("ui/sky.jpg")->size().width, 31);
    ASSERT_TRUE(engine::loadSheet("ui/parts.plist"));
    EXPECT_EQ(engine::SpriteFrame::named("a & b@2x.png")->size().width, 20);
    EXPECT_THAT(engine::frames("glow_%02d.png", 9, 11), SizeIs(3));

    // Mixes digits, signs and letters with U+FF01, the full-width exclamation mark, which lies
    // outside ASCII.
    const auto* label = engine::BitmapLabel::create("$1,250.5K <won>\uFF01", "ui/fonts/amount.fnt");
    EXPECT_EQ(label->height(), 36);
    EXPECT_GT(label->width(), 200);

    auto* sparks = engine::ParticleSystem::create("ui/sparks.plist");
    sparks->update(0.1f);
    // About 22 particles after 0.1 s means some 220 a second; the tolerance allows for rounding in
    // a single step.
    EXPECT_NEAR(sparks->particleCount(), 22, 1);
    EXPECT_THAT(missing, IsEmpty());
}

TEST_F(GeneratorTest, AnEncryptedSheetOpensOnlyWithItsKey)
{
    make([](Catalogue& catalogue) { catalogue.folder("ui").sheet("offer", ".pvr").frame("a.png", {8, 8}, coin()); });

    // Has to come before the key is set. It also shows that a failed load does not spoil a later
    // one.
    EXPECT_FALSE(engine::loadSheet("ui/offer.plist"));
    // The key from `settings` as four numbers, one for every eight hexadecimal digits.
    engine::TextureCache::get().setKey({1, 2, 3, 0x80000004});
    EXPECT_TRUE(engine::loadSheet("ui/offer.plist"));
}

TEST_F(GeneratorTest, APackListsFoldersFirstBringsItsMarkerAndIsRepeatable)
{
    const Description elf = [](Catalogue& catalogue) {
        const Folder pack = catalogue.pack("elf");
        pack.sound("sound/fx/win", cue(Cue::Coins) + speech("Win"));
        pack.sheet("reels", ".pvr").frame("a.png", {60, 60}, symbol("🦄"));
        pack.picture("bg.png", {114, 64}, backdrop(looks::kElf));
    };
    make(elf);
    // The order matters here: every folder comes before its contents. Nothing in the description
    // asks for "1.txt"; the generator adds it.
    EXPECT_THAT(listingOf("elf.zip"), ElementsAre("elf/", "elf/1.txt", "elf/bg.png", "elf/reels.plist", "elf/reels.pvr",
                                                  "elf/sound/", "elf/sound/fx/", "elf/sound/fx/win.mp3"));
    // What goes into a pack is not left loose among the assets as well.
    EXPECT_FALSE(fs::exists(settings.assets / "elf"));

    // Read before the second run, which writes to the same path.
    const auto first = engine::files::read((settings.packs / "elf.zip").string());
    make(elf);
    // Compared inside `EXPECT_TRUE` so that a difference does not print two whole archives.
    EXPECT_TRUE(engine::files::read((settings.packs / "elf.zip").string()) == first);
}

TEST_F(GeneratorTest, AThemeWritesAllOfWhatItSharesAndNothingElse)
{
    Inventory inventory;
    for (const std::string theme : {"One", "Two"})
        inventory.describe(theme, [&](Catalogue& catalogue) {
            // Each theme adds a picture of its own, a frame to a sheet that both share, and a
            // picture to a pack that both share.
            catalogue.folder("ui").picture(theme + ".png", {4, 4}, coin());
            catalogue.folder("ui").sheet("common").frame(theme + "_frame.png", {4, 4}, coin());
            catalogue.pack("room").picture(theme + ".png", {4, 4}, coin());
        });
    generate(inventory, "Two", settings);

    EXPECT_FALSE(engine::files::exists("ui/One.png"));
    EXPECT_TRUE(engine::files::exists("ui/Two.png"));
    ASSERT_TRUE(engine::loadSheet("ui/common.plist"));
    // A sheet is one image, so generating "Two" must draw the frame of "One" as well. The pack
    // below gets only the picture of the chosen theme.
    EXPECT_THAT(engine::frames({"One_frame.png", "Two_frame.png"}), SizeIs(2));
    EXPECT_THAT(listingOf("room.zip"), ElementsAre("room/", "room/1.txt", "room/Two.png"));

    generate(inventory, "One", settings);
    // The second run adds to the pack and keeps Two.png from the first.
    EXPECT_THAT(listingOf("room.zip"), ElementsAre("room/", "room/1.txt", "room/One.png", "room/Two.png"));
}

TEST_F(GeneratorTest, MistakesAreReportedWithTheirFileAndLine)
{
    // One row for each mistake. `__LINE__` must give the line on which the row's lambda makes its
    // faulty call, so a row may not be wrapped; that is why formatting is switched off around the
    // table.
    struct Mistake {
        int line;
        const char* complaint;
        // A plain function pointer, so the lambdas in the table cannot capture anything.
        void (*describe)(const Folder&);
    };
    // clang-format off
    const Mistake mistakes[] = {
        {__LINE__, "already in this sheet", [](const Folder& f) { f.sheet("s").frame("a", {1, 1}, {}); f.sheet("s").frame("a", {1, 1}, {}); }},
        {__LINE__, "already made",          [](const Folder& f) { f.sheet("s"); f.picture("s.png", {1, 1}, {}); }},
        {__LINE__, "unknown font family",   [](const Folder& f) { f.picture("a.png", {90, 40}, title("Hi", kGold, "Nosuch Sans")); }},
        {__LINE__, "unknown font family",   [](const Folder& f) { f.font("a", 20, flat(kWhite, "Nosuch Sans")); }},
        {__LINE__, "does not fit",          [](const Folder& f) { f.picture("a.png", {60, 30}, button("FAR TOO LONG A CAPTION")); }},
        {__LINE__, "does not fit",          [](const Folder& f) { f.picture("a.png", {60, 30}, text("WIDE", {.size = 28})); }},
        {__LINE__, "does not fit",          [](const Folder& f) { f.picture("a.png", {60, 30}, paragraph("Too many words for one box")); }},
        {__LINE__, "is not one emoji",      [](const Folder& f) { f.picture("a.png", {60, 60}, emoji("🦄🦄")); }},
        {__LINE__, "no symbol has the id",  [](const Folder& f) { f.picture("a.png", {60, 60}, symbolWithId({}, 3)); }},
        {__LINE__, "must end in",           [](const Folder& f) { f.picture("a.gif", {1, 1}, {}); }},
    };
    // clang-format on
    for (const Mistake& mistake : mistakes) {
        // Every attempt gets a new inventory through `make`, so one mistake cannot cause the next
        // complaint.
        const auto attempt = [&] { make([&](Catalogue& catalogue) { mistake.describe(catalogue.folder("ui")); }); };
        // The message must name this file and the row's own line, not a place inside the
        // generator. Renaming the file means changing the text here.
        EXPECT_THAT(attempt, ThrowsMessage<CatalogueError>(
                                 AllOf(HasSubstr("GeneratorTest.cpp:" + std::to_string(mistake.line) + ": error"),
                                       HasSubstr(mistake.complaint))));
    }
}

} // namespace
} // namespace art
