/*
 * Exercises the helpers around the game's screens: buttons, coin showers, sound switches and the
 * avatar cache. The tests use real picture files in the test folder and judge the outcome by
 * nodes, recorded sounds, log lines and files on disk. Where an avatar has to be fetched, a small
 * Lua function stands in for the game's script and prints the id it is asked for, so the log shows
 * each request.
 */
#include "core/Util.h"
#include "core/CasinoApi.h"
#include "core/DataCenter.h"
#include "core/HotSoundUtil.h"
#include "engine/Files.h"
#include "engine/Image.h"
#include "engine/Lua.h"
#include "engine/MenuItem.h"
#include "engine/Notifications.h"
#include "engine/Sprite.h"
#include "engine/Values.h"
#include "support/LibraryTest.h"

using namespace engine;
using namespace testing;
namespace fs = std::filesystem;

class UtilTest : public LibraryTest {
protected:
    // Returns the path it wrote, so a call can stand directly where a picture name is expected.
    // The pixel vector must hold width times height colours.
    static std::string writePicture(const fs::path& file, int width, int height)
    {
        Image{width, height, std::vector<Color>(width * height)}.savePng(file);
        return file;
    }
};

TEST_F(UtilTest, AButtonStandsOnItsCornerAndShrinksTowardsItsMiddle)
{
    const std::string picture = writePicture(folder / "button.png", 200, 100);
    SpriteMenuItem* button = Util::createMainBtn(picture, 30, 40, nullptr, From::File);
    EXPECT_EQ(button->bounds(), Rect(30, 40, 200, 100));
    EXPECT_LT(button->selectedImage()->bounds().center().distanceTo(button->middle()), 0.01f);
    // The pressed picture is 98 percent of the button: 200 becomes 196. With the middles aligned
    // it shrinks by 2 on either side rather than towards a corner.
    EXPECT_FLOAT_EQ(button->selectedImage()->bounds().width, 196);

    Util::setCPos(button, 100, -20);
    EXPECT_EQ(button->bounds().origin(), Vec2(380, 300));
}

TEST_F(UtilTest, ShoweredCoinsLandOnTheirTargetAfterOneDropSound)
{
    Scene* scene = Scene::create();
    Util::replaceScene(scene);
    Util::showCoinsAnim(scene, 5, {0, 100}, {20, 600}, writePicture(folder / "gem.png", 8, 8));
    ASSERT_EQ(scene->childCount(), 5);
    // The coins leave the scene when they land. This reference keeps the last one alive so that
    // its final position can still be read.
    const engine::Ref<Node> coin = scene->children().back();
    EXPECT_EQ(coin->position(), Vec2(480, 100));
    EXPECT_THAT(sounds, ElementsAre(HasSubstr("sound/fly.mp3")));

    runFrames(3 * 60);
    EXPECT_EQ(scene->childCount(), 0);
    EXPECT_EQ(coin->position(), Vec2(20, 600));
    // Five coins land, yet only one drop sound follows the flying sound.
    EXPECT_THAT(sounds, ElementsAre(_, HasSubstr("sound/dropcoin.mp3")));
}

TEST_F(UtilTest, EachSwitchSilencesOnlyItsOwnKindOfSound)
{
    // With effects off, the click is silent and the spin music plays; with music off, the reel
    // stop plays and the main music is silent. The spin tune therefore counts as music, and its
    // file is one of six.
    dataCenter().setSoud(false);
    HotSoundUtil::click();
    HotSoundUtil::spinBackMusic();
    dataCenter().setSoud(true);
    dataCenter().setMusic(false);
    HotSoundUtil::reelStop();
    HotSoundUtil::mainBackMusic();
    EXPECT_THAT(sounds,
                ElementsAre(ContainsRegex("sound/spin/spin_bg_[0-5].mp3"), HasSubstr("sound/hot/reel_stop.mp3")));
}

TEST_F(UtilTest, AnAvatarIdCannotLeadOutOfTheCache)
{
    std::vector<std::string> announced;
    NotificationObserver observer;
    observer.observe("AVATAR_UPDATE",
                     [&](Object* id) { announced.push_back(dynamic_cast<StringObject&>(*id).value()); });
    server().answer("/avatar/view/avatarId/a1", "picture");
    server().answer("/avatar/view/avatarId/lost", "not found", 404);

    // Each id is tried on all three ways in: the path lookup, the download, and a finished
    // download that claims success. Without the check, ../up would be written as up.avatar beside
    // the cache folder.
    for (const char* id : {"", "../up", "a/b", "a\\b", ".."}) {
        EXPECT_EQ(Util::getAvatarImage(id), "") << id;
        Util::downloadUserAvatar(id);
        Util::getInstance()->downloadAvatarFinish({.succeeded = true, .code = 200, .tag = id});
    }
    // The 404 answer has a body too, but it must be neither saved as an avatar nor announced.
    Util::downloadUserAvatar("lost");
    Util::downloadUserAvatar("a1");
    settle();

    EXPECT_THAT(announced, ElementsAre("a1"));
    EXPECT_EQ(files::read((folder / "avatars/a1.avatar").string()), "picture");
    EXPECT_FALSE(fs::exists(folder / "up.avatar") || fs::exists(folder / "avatars/lost.avatar"));
}

TEST_F(UtilTest, AnAvatarCutShortIsAskedForAgainRatherThanShownAsMissing)
{
    const std::string picture = files::read(writePicture(folder / "picture.png", 8, 8)).value();
    const std::string cut = Util::getAvatarImage("cut");
    // Half of a valid picture file still begins like one, so looking for the file or at its first
    // bytes would not reveal the damage.
    ASSERT_TRUE(files::write(cut, picture.substr(0, picture.size() / 2)));
    Lua::get().runString("GameAPI = {downloadAvatar = function(id) print('wanted ' .. id) end}");

    CasinoApi::showAvatar("cut", Sprite::create(), true);
    EXPECT_THAT(logLines(), Contains("wanted cut"));
    EXPECT_THAT(logLines(), Not(Contains(HasSubstr("missing"))));
    // The damaged file has to go, or it would be found again the next time the avatar is shown.
    EXPECT_FALSE(fs::exists(cut));
}

TEST_F(UtilTest, AnAvatarFillsItsBoxAlongItsLongerSideOrIsAskedFor)
{
    writePicture(Util::getAvatarImage("wide"), 200, 100);
    writePicture(Util::getAvatarImage("tall"), 100, 200);
    Lua::get().runString("GameAPI = {downloadAvatar = function(id) print('wanted ' .. id) end}");

    for (const char* id : {"wide", "tall"}) {
        Sprite* sprite = Sprite::fromFile(writePicture(folder / "default.png", 80, 80));
        // The 80 pixel default at scale 0.5 makes a box of 40. The longer side of either picture
        // is 200, so the sprite must end at 40 / 200 = 0.2.
        sprite->setScale(0.5f);
        EXPECT_FLOAT_EQ(CasinoApi::getAvatar(id, sprite, true)->bounds().width, 40);
        CasinoApi::showAvatar(id, sprite, true);
        EXPECT_FLOAT_EQ(sprite->scale(), 0.2f);
    }
    // Only the last of these three may ask for a download: the first passes false and the second
    // has no id. The last id would close a Lua string and run code if it were pasted into a
    // script, so it must arrive as plain data.
    CasinoApi::showAvatar("quiet", Sprite::create(), false);
    CasinoApi::showAvatar("", Sprite::create(), true);
    CasinoApi::showAvatar("x\") os.exit() --", Sprite::create(), true);
    EXPECT_THAT(logLines(), Contains(StartsWith("wanted")).Times(1));
    EXPECT_THAT(logLines(), Contains("wanted x\") os.exit() --"));
}

TEST_F(UtilTest, AFullAvatarCacheLosesItsAvatarsAndNothingElse)
{
    // With this answer the avatars are looked for in the writable folder itself, next to the saved
    // game.
    java.answers["getAvatarPath"] = "NONE";
    const auto create = [](const std::string& name, std::uintmax_t mebibytes) {
        const std::string path = files::writablePath() + name;
        files::write(path, "");
        // Resizing sets the file's length without writing its content. Shifting by 20 turns
        // mebibytes into bytes: 30 becomes 31,457,280.
        fs::resize_file(path, mebibytes << 20);
        return path;
    };
    // The save file is larger than both avatars together but does not count: 80 plus 30 MiB leaves
    // everything in place.
    const std::string save = create("save.dat", 80);
    const std::string first = create("first.avatar", 30);
    Util::freeAvatarSpace();
    EXPECT_TRUE(fs::exists(first));

    // Now the avatars alone take 60 MiB, which is over the limit. All of them are deleted, not
    // just the oldest.
    const std::string second = create("second.avatar", 30);
    Util::freeAvatarSpace();
    EXPECT_FALSE(fs::exists(first) || fs::exists(second));
    EXPECT_TRUE(fs::exists(save));
}
