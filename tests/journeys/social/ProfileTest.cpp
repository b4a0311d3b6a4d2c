#include "journeys/social/SocialJourney.h"

#include "core/Util.h"
#include "engine/Director.h"
#include "engine/Lua.h"
#include "lobby/social/PersonalDlg.h"

using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

class Profile : public SocialJourney {
protected:
    void openOwnPage()
    {
        tap("avatar_bg.png");
        waitFor("UPLOAD AVATAR");
    }

    void rename(const std::string& typed)
    {
        tap("name_edit.png");
        type(typed + "\n");
        play(0.2f);
    }

    static engine::Scene& scene() { return *engine::Director::get().runningScene(); }

    Target avatarOf(server::PlayerId id)
    {
        // The avatar's name is read from the server at each look, so the target follows an upload
        // made after it was created.
        return {"a player's avatar", [this, id](engine::Node& node) {
                    return node.pictureName().ends_with('/' + server.player(id)->avatar + ".avatar");
                }};
    }
};

TEST_F(Profile, NameIsKeptAsTypedUpToTwelveBytes)
{
    startInLobby();
    server.recordRequests();
    openOwnPage();
    EXPECT_THAT(textsIn(ofType<PersonalDlg>()), IsSupersetOf({"Guest100001", "100,000.00"}));

    rename("   ");
    rename("Guest100001");
    EXPECT_EQ(count("Guest100001"), 2);
    // Neither a blank name nor the present one is worth a request.
    EXPECT_THAT(server.requests("updateName"), ElementsAre());

    rename(" Anné & co?!");
    // The é takes two bytes, so the question mark is the twelfth and the exclamation mark is cut
    // off. The leading space is kept.
    EXPECT_EQ(server.player()->name, " Anné & co?");
    EXPECT_EQ(count(" Anné & co?"), 2) << "on the page and in the lobby";
}

TEST_F(Profile, UploadedAvatarShowsAndTheLobbySurvivesTheBackground)
{
    startInLobby();
    openOwnPage();
    tap("UPLOAD AVATAR");
    waitUntil("the avatar on the page and in the lobby", [&] { return count(avatarOf(kAnn)) == 2; });
    const std::string first = server.player()->avatar;
    screenshot("profile_own");

    tap(avatarOf(kAnn).in(ofType<PersonalDlg>()));
    // A changed name on the server shows that the second picture was stored as a new one, and not
    // merely that the first is still on show.
    waitUntil("the second avatar", [&] { return server.player()->avatar != first && count(avatarOf(kAnn)) == 2; });
    EXPECT_EQ(java.count("uploadAvatarFinish"), 2);
    EXPECT_THAT(java.calls("umenOnEvent"), testing::Contains("SLOTS_UPLOAD_IMAGE"));

    closeDialog();
    goToBackground();
    comeToForeground();
    play(1);
    EXPECT_FALSE(hasEnded());
}

TEST_F(Profile, SceneGetsItsTagBackAfterTheGallery)
{
    startInLobby();
    scene().setTag(kSceneEndsInBackground);
    java.galleryPicksAtOnce = false;
    openOwnPage();
    // The tag would end the game in the background, so it has to be off during each trip. The
    // second trip shows that it is not lost if the gallery is opened again before the page closes.
    for (int trip = 0; trip < 2; ++trip) {
        tap("UPLOAD AVATAR");
        goToBackground();
        comeToForeground();
        java.cancelPicture();
        play(0.2f);
    }
    ASSERT_FALSE(hasEnded());

    closeDialog();
    EXPECT_EQ(scene().tag(), kSceneEndsInBackground);
    EXPECT_EQ(server.player()->avatar, "");
}

TEST_F(Profile, RecordsAreFetchedOnce)
{
    startInLobby();
    // More than 32 bits can hold. Amounts are in hundredths, and the page drops the cents: 123456
    // becomes "$1,234".
    server.player()->totalWinnings = 5'000'000'000;
    server.player()->biggestWin = 123'456;
    server.player()->lifetimeSpins = 1234;
    server.recordRequests();
    openOwnPage();
    for (const char* tab : {"tab_records.png", "tab_profile.png", "tab_records.png"})
        tap(tab);
    waitFor("TOTAL SPINS:");
    EXPECT_THAT(texts(), IsSupersetOf({"$50,000,000", "$1,234", "1,234"}));
    EXPECT_EQ(server.requests("getRecords").size(), 1u);
    screenshot("profile_records");
}

TEST_F(Profile, ScriptOpensAnotherPlayersPage)
{
    const auto open = [] {
        engine::Lua::get().runString("local page = PersonalDlg:create(); page:show(); page:showPlayerInfo('20010')");
    };
    startInLobby();
    server.refuseNextRequest("getUserInfo");
    open();
    tap("tab_records.png");
    // With the player's data refused, the page stays without any text, even on the records tab.
    EXPECT_THAT(textsIn(ofType<PersonalDlg>()), ElementsAre());
    closeDialog();

    open();
    server.refuseNextRequest("requestfriend", "Not today.");
    tap("ADD\nFRIEND");
    tap("OK");
    waitFor("Not today.");
    tap("OK");
    screenshot("profile_other");

    tap(avatarOf(20010).in(ofType<PersonalDlg>()));
    // Only one's own avatar opens the gallery.
    EXPECT_EQ(java.count("showUploadAvatar"), 0);
    // The refusal has left the button in place, so the same request can be made again.
    tap("ADD\nFRIEND");
    tap("OK");
    waitFor("REMOVE\nFRIEND");
}

} // namespace
