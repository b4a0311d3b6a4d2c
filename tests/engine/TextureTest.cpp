/*
 * Checks how pictures get from files, downloaded bytes and sprite sheets into the shared texture
 * cache and from there into sprites. The fixture writes small pictures whose sizes differ, so the
 * width of a loaded texture or sprite tells which source supplied it. Failures are checked by
 * their null or false results, and by the list of reports that the base fixture collects.
 */
#include "EngineTest.h"

#include "engine/Actions.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"

#include <openssl/evp.h>

namespace engine {
namespace {

using testing::ElementsAre;

struct TextureTest : EngineTest {
    /// A sheet with the one frame "symbol.png", of that width.
    void writeSheet(const std::string& name, int frameWidth)
    {
        // Sheets written here share one frame name and differ in frame width, so the width shows
        // which sheet answered. The frame starts at x 2 in a picture 16 wide, so a width up to 14
        // fits.
        writePicture(name + "/sheet.png", plainImage(16, 16, colors::kWhite));
        writeFile(name + "/sheet.plist", format(R"(<plist><dict><key>texture</key><string>sheet.png</string>
            <key>frames</key><dict><key>symbol.png</key><dict>
                <key>x</key><integer>2</integer><key>y</key><integer>2</integer>
                <key>width</key><integer>%d</integer><key>height</key><integer>4</integer>
            </dict></dict></dict></plist>)",
                                                frameWidth));
    }

    std::string pngBytes(int width, int height)
    {
        writePicture("scratch.png", plainImage(width, height, colors::kRed));
        return *files::read("scratch.png");
    }

    TextureCache& textures = TextureCache::get();
};

std::string encrypted(const std::string& plain, const std::string& key, const std::string& counter)
{
    const auto bytes = [](const std::string& text) { return reinterpret_cast<const unsigned char*>(text.data()); };
    std::vector<unsigned char> sealed(plain.size());
    int written = 0;
    EVP_CIPHER_CTX* cipher = EVP_CIPHER_CTX_new();
    // Key and counter are passed as bare pointers, and the cipher reads 16 bytes from each, so
    // neither string may be shorter. Counter mode needs no padding: the output is as long as the
    // input, and no final step is called.
    EVP_EncryptInit(cipher, EVP_aes_128_ctr(), bytes(key), bytes(counter));
    EVP_EncryptUpdate(cipher, sealed.data(), &written, bytes(plain), static_cast<int>(plain.size()));
    EVP_CIPHER_CTX_free(cipher);
    return "VTEX" + counter + std::string(sealed.begin(), sealed.end());
}

TEST_F(TextureTest, AsynchronousLoadsAlwaysCallBackInOrderInALaterFrame)
{
    writeFile("cached.png", pngBytes(1, 1));
    writeFile("face.avatar", pngBytes(7, 5));
    // A PNG's signature and header chunk take 8 + 25 = 33 bytes, so a cut at 40 leaves the size
    // readable but no pixels.
    writeFile("cut.png", pngBytes(4, 4).substr(0, 40));
    textures.load("cached.png");
    std::vector<float> widths;
    const auto loadAll = [&] {
        for (const char* file : {"face.avatar", "absent.png", "cut.png", "cached.png"})
            textures.loadAsync(file, [&](Texture* texture) { widths.push_back(texture ? texture->size().width : -1); });
        // Waiting here means the results are ready within the asking frame, so the empty list
        // after that frame proves that the callbacks are held back, not merely slow.
        textures.waitForLoader();
    };
    // The first load has the cache looking for results already in the frame that asks for the others.
    textures.loadAsync("cached.png", nullptr);
    scene->run(call(loadAll));

    runFrames();
    EXPECT_TRUE(widths.empty());
    runFrames();
    // The picture that was already cached still comes last, in the order of asking, and a failure
    // takes its turn as -1.
    EXPECT_THAT(widths, ElementsAre(7, -1, -1, 1));
    EXPECT_FALSE(textures.isLoading());
}

TEST_F(TextureTest, EncryptedPicturesOpenOnlyWithTheirKey)
{
    writeFile("secret.pvr", encrypted(pngBytes(3, 2), "ABCDEFGHIJKLMNOP", "0123456789abcdef"));
    EXPECT_EQ(textures.load("secret.pvr"), nullptr);

    // These words hold the same 16 bytes as the key string, high byte first: 0x41424344 is "ABCD".
    // The earlier failed load must not stick once the key is set.
    textures.setKey({0x41424344, 0x45464748, 0x494a4b4c, 0x4d4e4f50});
    ASSERT_NE(textures.load("secret.pvr"), nullptr);
    EXPECT_EQ(textures.load("secret.pvr")->size(), Size(3, 2));
}

TEST_F(TextureTest, DownloadedBytesReplaceTheCachedPictureOnlyIfTheyAreOne)
{
    textures.loadBytes("avatars/7", pngBytes(2, 2));
    textures.loadBytes("avatars/7", pngBytes(9, 9));
    for (const std::string& junk : {std::string(), std::string("<html>404</html>"), pngBytes(4, 4).substr(0, 40)})
        EXPECT_EQ(textures.loadBytes("avatars/7", junk), nullptr);
    EXPECT_EQ(Sprite::create("avatars/7")->width(), 9);
}

TEST_F(TextureTest, WhatIsMissingOrDamagedIsReportedOnceAndShowsNothing)
{
    writeFile("ui/cut.png", pngBytes(4, 4).substr(0, 40));
    writeFile("ui/bad.plist", "not a list");
    for (const char* picture : {"ui/absent.png", "ui/absent.png", "ui/cut.png", "no_frame.png"})
        EXPECT_EQ(scene->add(Sprite::create(picture))->size(), Size());
    EXPECT_FALSE(loadSheet("ui/bad.plist"));
    runFrames();
    // The second request for the same absent picture adds no line. The damaged picture is reported
    // just like an absent one.
    EXPECT_THAT(missing, ElementsAre(R"(missing picture "ui/absent.png")", R"(missing picture "ui/cut.png")",
                                     R"(missing frame "no_frame.png")", R"(missing sheet "ui/bad.plist")"));
}

TEST_F(TextureTest, TheSheetAddedLastWinsAndAPurgedOneLoadsAgain)
{
    writeSheet("elf", 5);
    writeSheet("ufo", 9);
    const auto symbolWidth = [] { return Sprite::create("symbol.png")->width(); };
    loadSheet("elf/sheet.plist");
    loadSheet("ufo/sheet.plist", "ufo/sheet.png");
    EXPECT_EQ(symbolWidth(), 9);
    loadSheet("elf/sheet.plist");
    EXPECT_EQ(symbolWidth(), 5);

    scene->add(Sprite::create("symbol.png"));
    runFrames();
    const std::size_t bytesBefore = Texture::totalBytes();
    SpriteFrameCache::get().removeUnusedSheets();
    textures.forgetUnused();
    // The sprite in the scene keeps the elf sheet in use, so just the ufo picture goes: 16 by 16
    // pixels of 4 bytes, 1024 in all.
    EXPECT_EQ(bytesBefore - Texture::totalBytes(), 16u * 16 * 4);
    EXPECT_EQ(symbolWidth(), 5);

    loadSheet("ufo/sheet.plist");
    EXPECT_EQ(symbolWidth(), 9);
}

TEST_F(TextureTest, ANewPictureChangesOnlyASpritesPictureAndSize)
{
    writeFile("small.png", pngBytes(2, 2));
    writeFile("large.png", pngBytes(8, 6));
    Sprite* sprite = scene->addAt(Sprite::create("small.png"), {50, 60});
    sprite->setScale(2);
    sprite->add(Node::create());
    sprite->run(delay(1));

    sprite->init("large.png");
    EXPECT_FALSE(sprite->setPicture("ui/absent.png"));
    EXPECT_EQ(sprite->pictureName(), "large.png");
    // The 8 by 6 picture at scale 2 measures 16 by 12 around (50, 60), so its corner is at (50 -
    // 8, 60 - 6). Position and scale have outlived the new picture.
    EXPECT_EQ(sprite->bounds(), Rect(42, 54, 16, 12));
    EXPECT_EQ(sprite->childCount(), 1);
    EXPECT_EQ(sprite->actionCount(), 1);
}

} // namespace
} // namespace engine
