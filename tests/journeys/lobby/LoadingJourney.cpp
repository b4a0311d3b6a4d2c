/*
 * Runs the loading screen that stands before a machine with a probe in the machine's place, and
 * checks when it opens, fails or is abandoned. The fixture owns the counter and the probe raises
 * it through a pointer, so the count outlives the scene and adds up over all loads of a test.
 */
#include "journeys/Journey.h"

#include "core/DataCenter.h"
#include "core/Util.h"
#include "lobby/PreGameLoading.h"

using namespace std::chrono_literals;
using namespace testing;

namespace {

constexpr const char* kStrips = "SlotsConfigure/getConfigure";

/// Loads like a machine, and counts how often it would have opened one.
class ProbeLoading : public PreGameLoading {
public:
    static engine::Scene* scene(int* opened) { return sceneOf<ProbeLoading>(opened); }
    explicit ProbeLoading(int* opened) : opened_(opened) {}

    int getGameID() override { return kAladdin; }
    void loadResource() override
    {
        loadImages({"ui/images/main_bg.png"});
        retrivePlayerInfo(getGameID());
    }
    void onLoadFinish() override { ++*opened_; }

private:
    int* opened_;
};

class Loading : public Journey {
protected:
    void startLoading()
    {
        // A failed load ends the game with the tap on OK, while turning back leaves it in the
        // lobby; this lets a loop load again after either.
        if (hasEnded())
            restart();
        waitForLobby();
        Util::replaceScene(ProbeLoading::scene(&opened));
        waitFor<ProbeLoading>();
    }

    int opened = 0;
};

TEST_F(Loading, OpensTheMachineOnceWithFreeSpinStripsCopiedFromTheNormalOnes)
{
    server.replaceNextAnswer(kStrips, R"({"normal_columns": [["A", "B"], ["C"], ["D"], ["E"], ["F"]]})");
    startLoading();
    screenshot("loading");
    // Goes on after the load is complete, so that a second opening would be counted too.
    play(3);
    EXPECT_EQ(opened, 1);
    EXPECT_THAT(dataCenter().normal_columns[0], ElementsAre("A", "B"));
    EXPECT_EQ(dataCenter().free_spin_columns, dataCenter().normal_columns);
}

TEST_F(Loading, AFailedRequestOrUnplayableStripsShowTheErrorBox)
{
    // In order: a failing server, a refusal, four columns instead of five, an empty third column,
    // and free spin columns that are present but empty. Leaving those out altogether is fine, as
    // the test above shows.
    const struct {
        const char *path, *body;
        int httpStatus;
    } answers[] = {
        {"player/playerinfo", "", 503},
        {kStrips, R"({"status": "fail"})", 200},
        {kStrips, R"({"normal_columns": [["A"], ["B"], ["C"], ["D"]]})", 200},
        {kStrips, R"({"normal_columns": [["A"], ["B"], [], ["D"], ["E"]]})", 200},
        {kStrips, R"({"normal_columns": [["A"], ["B"], ["C"], ["D"], ["E"]], "free_spin_columns": []})", 200},
    };
    for (const auto& [path, body, httpStatus] : answers) {
        SCOPED_TRACE(body);
        server.replaceNextAnswer(path, body, httpStatus);
        startLoading();
        waitForText("Unable to reach game server");
        play(1);
        EXPECT_EQ(opened, 0);
        tap("OK");
    }
}

TEST_F(Loading, TurningBackOpensNothingHoweverLateTheAnswer)
{
    for (const char* path : {"player/playerinfo", kStrips}) {
        for (const bool byKey : {false, true}) {
            // The answer takes 0.4 seconds and the player leaves after 0.2, so the request is
            // still open at that moment.
            server.delayNextAnswer(path, 400ms);
            startLoading();
            play(0.2f);
            byKey ? pressBack() : tap("lobby.png");
            waitForLobby();
            EXPECT_EQ(opened, 0) << path << (byKey ? ", back key" : ", lobby button");
        }
    }
}

TEST_F(Loading, GoingToTheBackgroundEndsTheGameButTheLobbySurvivesIt)
{
    startInLobby();
    goToBackground();
    comeToForeground();
    EXPECT_FALSE(hasEnded());

    startLoading();
    goToBackground();
    EXPECT_TRUE(hasEnded());
}

} // namespace
