/*
 * Announces messages and events on the test server and checks how the lobby presents them. The
 * game learns of them by polling, so a test either announces before the start or skips just past
 * one poll interval afterwards. The remaining checks cover what lies in front of what, where the
 * link of an event leads, and what happens when its picture cannot be loaded.
 */
#include "journeys/Journey.h"

#include "lobby/BigEventDlg.h"
#include "lobby/FirstPaymentDlg.h"
#include "lobby/PreGameLoading.h"
#include "server/services/Alerts.h"
#include "ui/MessageDialogs.h"

using namespace std::chrono_literals;
using namespace testing;

namespace {

constexpr const char* kEventPicture = "big_event.png";
constexpr const char* kPicturePath = "pictures/event.png";
constexpr float kPollInterval = 30;

class Alerts : public Journey {
protected:
    auto alerts() { return server.service<server::Alerts>(); }

    // Needs a running lobby. Skipping one second more than the interval guarantees a poll after
    // the announcement, and the dialog must be gone right after the tap, wherever the link leads.
    void tapEventLinkingTo(const std::string& link)
    {
        alerts()->announceEvent(link);
        skipTime(kPollInterval + 1);
        tap(kEventPicture);
        EXPECT_FALSE(shows("BIG EVENT")) << link;
    }
};

TEST_F(Alerts, AMessageClosesByItselfAndTheNextComesWithTheNextPoll)
{
    alerts()->announce("NEWS", "A new machine has arrived.", 5);
    alerts()->announce("MORE NEWS", "And another.");
    server.recordRequests();
    startInLobby();
    waitFor("A new machine has arrived.");
    screenshot("lobby-alert");
    waitUntilGone("NEWS", 6);

    // The first message closes after 5 seconds, 6 at the most, so 22 more end at 27 to 28, before
    // the second poll at 30. The 8 seconds that follow reach past it.
    play(kPollInterval - 8);
    EXPECT_THAT(server.requests("alerts/list"), SizeIs(1));
    waitFor("MORE NEWS", 8);
    tap("OK");
    EXPECT_FALSE(shows("MORE NEWS"));
}

TEST_F(Alerts, OneThatArrivesBeforeThePagesStaysInFrontOfThem)
{
    alerts()->announce("NEWS", "Early bird.");
    server.delayNextAnswer("player/getlobbygameslist", 3s);
    start();
    waitFor("NEWS");
    EXPECT_FALSE(shows("item_aladdin.png"));
    waitForLobby();
    // Matches the tile as well as the message, so the node that find settles on tells which of the
    // two is in front.
    const Target tileOrText{"either", [](engine::Node& node) {
                                return Target("item_cowboy.png").matches(node) || Target("Early bird.").matches(node);
                            }};
    EXPECT_EQ(find(tileOrText), find("Early bird."));
}

TEST_F(Alerts, OneThatArrivesDuringTheOfferLiesInFrontOfIt)
{
    startInLobby();
    play(1);
    FirstPaymentDlg::create()->animShow();
    alerts()->announce("NEWS", "Latecomer.");
    skipTime(kPollInterval + 1);
    waitFor("NEWS");
    EXPECT_EQ(find<CCLayerDialog>(), find<ZLConfirmDlg>());
}

TEST_F(Alerts, AnEventLeadsToAWebPageOrTheShopAndOtherLinksOnlyCloseIt)
{
    startInLobby();
    // None of these may lead anywhere: another scheme, a machine link without a number or with a
    // part too many, an unknown kind, and a word without its scheme.
    for (const char* link : {"https://example.com", "slots:", "slots://classic/1/2", "slots://modern/1", "payment"})
        tapEventLinkingTo(link);
    play(1);
    EXPECT_FALSE(shows("STORE") || shows("Loading ..."));

    tapEventLinkingTo("http://example.com/event");
    // The list covers the whole test, so it also proves that the https link above opened no page.
    EXPECT_THAT(java.calls("openURL"), ElementsAre("http://example.com/event"));
    tapEventLinkingTo("payment://coins");
    waitFor("$9.99");
}

TEST_F(Alerts, AnEventOpensAMachineOnlyWhenItsPackIsThere)
{
    alerts()->announceEvent("slots://classic/10");
    startInLobby();
    waitFor(kEventPicture);
    screenshot("lobby-big-event");
    tap(kEventPicture);
    EXPECT_THAT(java.calls("umenOnEvent"), IsEmpty());

    tapEventLinkingTo("slots://classic/1");
    waitFor<PreGameLoading>();
    EXPECT_THAT(java.calls("umenOnEvent"), ElementsAre("SLOTS_ALADIN_PLAY"));
}

TEST_F(Alerts, AnEventWithoutAPictureClosesAndASecondShowReplacesTheDownload)
{
    startInLobby();
    // A missing file and a successful answer whose body is no picture must end alike, with the
    // dialog closing itself.
    for (const int httpStatus : {404, 200}) {
        server.replaceNextAnswer(kPicturePath, "no picture", httpStatus);
        BigEventDlg::create("image", server.url() + kPicturePath)->show();
        waitUntilGone("BIG EVENT");
    }

    auto* event = BigEventDlg::create("image", server.url() + kPicturePath);
    event->show();
    // Showing again while the first download is under way must leave one picture, not two.
    event->show();
    play(1);
    EXPECT_EQ(count(kEventPicture), 1);
}

} // namespace
