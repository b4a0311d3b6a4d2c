/*
 * Checks both ends of an invitation: the mail that carries a player's code, and the entry of that
 * code by a friend. The Java side is replaced, so a test supplies the device's addresses and then
 * compares the JSON handed over for the mail. The expected codes are asked of the server. The last
 * test uses two devices and restarts the second.
 */
#include "journeys/social/SocialJourney.h"

#include "core/PlatformAPI.h"
#include "engine/Notifications.h"
#include "engine/Sprite.h"
#include "lobby/social/InviteCodeDlg.h"
#include "server/services/Friends.h"
#include "ui/ColorLabels.h"

using testing::ElementsAre;

namespace {

class Invitations : public SocialJourney {
protected:
    std::string codeOf(server::PlayerId id)
    {
        return server.service<server::Friends>()->inviteCodeOf(*server.player(id));
    }

    std::string mailTo(const std::string& addresses)
    {
        // Must match the text given to Java to the letter, including the newline at its end.
        // `addresses` comes already quoted and separated by commas.
        return R"({"code":")" + codeOf(kAnn) + R"(","emails":[)" + addresses + "]}\n";
    }

    void enterCode(const std::string& code)
    {
        tap("textedit.png");
        type(std::string(20, '\b') + code);
        tap(Target("VERIFY").in(ofType<InviteCodeDlg>()));
    }
};

std::string redTextOf(const ColorBMLabel& label)
{
    std::string letters = label.text(), red;
    // Line breaks have no glyph, so they are removed to make each letter's index that of its
    // glyph.
    std::erase(letters, '\n');
    for (std::size_t index = 0; index < letters.size(); ++index) {
        if (label.glyphs()[index]->color() == engine::colors::kRed)
            red += letters[index];
    }
    return red;
}

TEST_F(Invitations, MailGoesToTheChosenAddresses)
{
    startInLobby();
    tap("big_bonus_btn.png");
    EXPECT_EQ(redTextOf(*waitFor<ColorBMLabel>()), "$5000" + codeOf(kAnn));
    screenshot("invite_tips");
    tap("invite_now.png");

    tap("ben@example.com");
    // Every address starts out chosen, so this tap leaves Ben out of the first mail.
    EXPECT_TRUE(shows("btn_off.png"));
    screenshot("invite_addresses");
    tap("invite_now.png");
    tap("ben@example.com");
    // Ben has been put back, so all are chosen again and this tap clears them all. The second mail
    // therefore goes out with an empty list.
    tap("btn_on.png");
    tap("invite_now.png");
    EXPECT_THAT(java.calls("inviteFriendsForCode"),
                ElementsAre(mailTo(R"("ada@example.com","cleo@example.org")"), mailTo("")));

    // The lobby answers each of these with a further dialog; those already open must follow too.
    for (const std::string address : {"late@example.com", "later@example.com"}) {
        java.answers["getEmails"] = R"([{"address": ")" + address + R"("}])";
        PlatformAPI::getEmails();
        engine::postNotification("GET_USER_EMAIL_FINISH");
        playFrames(2);
        EXPECT_FALSE(shows("ada@example.com"));
        // Each open dialog has one "Select All:", so equal counts mean that every one of them
        // shows the new address.
        EXPECT_EQ(count(address), count("Select All:"));
    }
}

TEST_F(Invitations, WithoutAddressesTheMailOpensAtOnce)
{
    startInLobby();
    java.answers["getEmails"] = "[]";
    tap("big_bonus_btn.png");
    tap("invite_now.png");
    EXPECT_THAT(java.calls("inviteFriendsForCode"), ElementsAre(mailTo("")));
    EXPECT_FALSE(shows("pop_close.png"));
}

TEST_F(Invitations, FriendsCodePaysBothOnce)
{
    startInLobby();
    // Both players start with the same coins, so this one sum serves for Ann and for Bob.
    const server::Money expected = server.coins() + server::Friends::kInviteBonus;
    switchDevice(1);
    startInLobby();
    tap("option.png");
    tap("VERIFY");
    screenshot("invite_code");

    enterCode(codeOf(kBob));
    waitFor("You cannot enter your own code.");
    tap("OK");
    // Spaces around a code are ignored.
    enterCode(" " + codeOf(kAnn) + " ");
    waitFor("Successful verification.");
    EXPECT_EQ(shownCoins(), expected);
    tap("OK");
    EXPECT_FALSE(shows("VERIFY"));
    EXPECT_EQ(server.player(kAnn)->coins, expected);

    restart();
    waitForLobby();
    tap("option.png");
    waitFor("SUPPORT");
    EXPECT_FALSE(shows("VERIFY"));
}

} // namespace
