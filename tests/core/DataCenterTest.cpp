/*
 * Checks how the player's data is sealed into the userData setting and read back. The device's
 * answer to getUUID serves as the key, so a save opens only under the id it was sealed with.
 * Changes live in memory until something writes the save, and restart() drops that memory so that
 * the next dataCenter() call shows what was really stored.
 */
#include "core/DataCenter.h"
#include "core/Crypto.h"
#include "engine/Settings.h"
#include "support/LibraryTest.h"

namespace settings = engine::settings;

class DataCenterTest : public LibraryTest {
protected:
    // Seals the JSON with the current device id, so the id must be set before this call.
    void startWithSave(const std::string& json)
    {
        settings::setString("userData", sealText(json, java.answers["getUUID"]));
        restart();
    }
};

TEST_F(DataCenterTest, TheSaveIsExactlyWhatOpensslMakesOfItAndSurvivesARestart)
{
    dataCenter().playerId = "42";
    dataCenter().cureentPage = 3;
    dataCenter().launchNum = 2;
    dataCenter().submitSpinData = "a=1";
    dataCenter().setSoud(false);
    // Has to come last: this call writes the save, including the fields assigned above.
    dataCenter().addCoin(5'000'000'000);

    // {"coin":5000000000,"cureentPage":3,"exp":0,"gem":10,"lastSpinData":"a=1","launchNum":2,"music":true,
    // "next_bonus_time":0,"notify":true,"playerId":"42","rateShowed":0,"sound":false,"ver":1} and a line feed
    EXPECT_EQ(settings::getString("userData"),
              "Q8QUsNPk0qnu1lfXncppghgI6m1fLhnugUdaYZ05PcAC9qDlPWHBy2xBaph0vyZcJITfgCIrH11V+BDDwXA0ybYEhGl0/"
              "1hOd5Dge2ORUCBVmiwb9xL6XEQ2OOUlNdzwfuXjKfy9ZRQbdA+DjFkL6yv84wyF/"
              "gXEZvifypcoLb1zC3BsplCrL7vqHkG4rGTumspNie/2ZDFwkv8pYZN7v5lujQZocmCauqQLHTDrIrzAcDJAxES4yTsSNvWEV7YP");

    // Neither call writes the save, so after the restart the coins are 5000000000 again and the
    // gems 10.
    dataCenter().setCoin(1);
    dataCenter().addGem(1);
    restart();
    const DataCenter& loaded = dataCenter();
    EXPECT_EQ(std::tuple(loaded.getCoin(), loaded.getGem(), loaded.playerId, loaded.cureentPage, loaded.launchNum,
                         loaded.submitSpinData, loaded.isSound(), loaded.isMusic()),
              std::tuple(5'000'000'000, 10, "42", 3, 2, "a=1", false, true));
}

TEST_F(DataCenterTest, AnOlderOrOdderSaveGivesWhatItHas)
{
    startWithSave(R"({"coin": 7, "playerId": 42, "lastSpinData": 5, "music": false, "gem": "many"})");
    const DataCenter& loaded = dataCenter();
    // Values of the wrong type read as empty or 0, except that a numeric player id becomes text.
    // The missing page gives 1, whereas without any save it is 0.
    EXPECT_EQ(std::tuple(loaded.getCoin(), loaded.getGem(), loaded.playerId, loaded.cureentPage, loaded.submitSpinData,
                         loaded.isSound(), loaded.isMusic()),
              std::tuple(7, 0, "42", 1, "", true, false));
}

TEST_F(DataCenterTest, AnUnreadableSaveIsIgnored)
{
    // The first text is valid JSON but has no coin, and the whole save is dropped for it: the gems
    // are the starting 10, not 99.
    for (const char* json : {R"({"gem": 99})", "[1]", "{"}) {
        startWithSave(json);
        EXPECT_EQ(dataCenter().getGem(), 10) << json;
    }
    startWithSave(R"({"coin": 7, "gem": 99})");
    // Changed after sealing but before dataCenter() first loads the save, so the key no longer
    // fits.
    java.answers["getUUID"] = "another device";
    EXPECT_EQ(dataCenter().getGem(), 10);
    EXPECT_EQ(dataCenter().cureentPage, 0);
}

TEST_F(DataCenterTest, TheBetRecordOpensOnlyForItsPlayer)
{
    dataCenter().playerId = "42";
    const GameBet stored{1, 2, 3'000'000'000, 4, 5, 6};
    dataCenter().setBetStr(&stored);

    GameBet bet;
    dataCenter().getBetData(&bet);
    EXPECT_THAT(bet, testing::FieldsAre(1, 2, 3'000'000'000, 4, 5, 6));
    dataCenter().playerId = "43";
    // bet still holds the stored values here, so the zeros show that a record of another player
    // clears it.
    dataCenter().getBetData(&bet);
    EXPECT_THAT(bet, testing::FieldsAre(0, 0, 0, 0, 0, 0));
}

TEST_F(DataCenterTest, KindsOfRoomAreFoundInAnyCase)
{
    dataCenter().addSocialConfigure("Wheel", true, "", "Ada", "a1");
    dataCenter().addSocialConfigure("wow", false, "0", "", "");
    EXPECT_TRUE(dataCenter().isSocialOpen("WHEEL") && dataCenter().haveKing("wheel"));
    EXPECT_EQ(dataCenter().getSocialKingNick("wHeel"), "Ada");
    // wow was added without a king, and horse was never added; asking about either is allowed.
    EXPECT_FALSE(dataCenter().haveKing("wow") || dataCenter().haveKing("horse") || dataCenter().isSocialOpen("horse"));
}
