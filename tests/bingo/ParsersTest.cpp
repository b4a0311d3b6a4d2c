#include "bingo/BingoParsers.h"
#include "core/DataCenter.h"
#include "support/LibraryTest.h"

using testing::ElementsAre;
using testing::Field;
using Type = BingoPowerupType;

class BingoParsers : public LibraryTest {
protected:
    template <class Parser>
    const Parser& read(const std::string& members)
    {
        return *parsed<Parser>(R"({"status": "ok", )" + members + "}");
    }
};

TEST_F(BingoParsers, TheStatusGivesBallsInOrderAndWinnersNewestFirst)
{
    const auto& status = read<EgyptGetStatusParser>(R"("room": {"gamestat": {"btype": 2, "lastbingo": {"events": [
        {"type": 0, "id": 7, "body": {"num": 31}}, {"type": 2, "id": 8, "body": {"uid": 5, "bingoplace": 1}},
        {"type": 0, "id": 9, "body": {"num": 4}},  {"type": 1, "id": 10, "body": {"num": 60}},
        {"type": 2, "id": 11, "body": {"uid": 6, "bingoplace": 2}}]}}})");
    EXPECT_EQ(status.state, BingoGameStatus::Running);
    EXPECT_THAT(status.calledNumbers, ElementsAre(31, 4));
    EXPECT_EQ(status.lastBallEventId, 9);
    EXPECT_THAT(status.winners, ElementsAre(Field(&PlayerInfo::playerId, "6"), Field(&PlayerInfo::place, 1)));

    EXPECT_EQ(read<EgyptGetStatusParser>(R"("room": 3)").state, BingoGameStatus::WaitingForPlayers);
    for (const std::string unknown : {"-1", "5", "2147483647"}) {
        EXPECT_EQ(read<EgyptGetStatusParser>(R"("room": {"gamestat": {"btype": )" + unknown + "}}").state,
                  BingoGameStatus::Unrecognised);
    }
}

TEST_F(BingoParsers, OnlyThePiratesKeywordsKnowBags)
{
    const std::string dealt = R"("room": {"gamestat": {"bingopreopen": {"cards": [{"id": 3, "data": [[1, 2], [16]],
        "initprops": [{"cp": [0, 1], "pe": "get1bingopart"}, {"cp": [5, -1], "pe": "addexp"}]}]}}})";
    const BingoCard card = read<PirateSelectCardsParser>(dealt).cards.at(0);
    EXPECT_EQ(card.cells[0][1].powerupType, Type::Bag);
    EXPECT_EQ(card.cells[1][0].number, 16);
    EXPECT_EQ(card.cells[4][4].number, 0);
    EXPECT_EQ(read<EgyptSelectCardsParser>(dealt).cards.at(0).cells[0][1].powerupType, Type::None);

    const std::string daub = R"("oknums": [{"num": 9, "getspeffect": {"pe": "get1bingopart"},
        "getpupeffect": {"pe": "addexp", "val": 40}, "getexteffect": {"pe": "addexp", "val": 50}}, {"num": 10}])";
    const auto cells = read<PirateDaubParser>(daub).confirmed;
    EXPECT_TRUE(cells.at(0).bagFlag);
    EXPECT_EQ(cells[0].xp, 50);
    EXPECT_EQ(cells.at(1).powerupType, Type::None);
    EXPECT_FALSE(read<EgyptDaubParser>(daub).confirmed.at(0).bagFlag);
}

TEST_F(BingoParsers, AnAnswerReplacesOnlyTheTotalsThatItCarries)
{
    DataCenter& player = dataCenter();
    player.playerId = "7";
    player.setCoin(500);
    player.setGem(20);
    player.level = 3;
    bingoData().powerupCount = 2;

    read<EgyptSelectCardsParser>(R"("room": {"users": [{"uid": 8, "actchip": 1, "actgems": 1}]})").totals.apply();
    read<EgyptBuyItemParser>(R"("user": null)").totals.apply();
    read<EgyptBuyItemInGameParser>(R"("user": {"actchip": "none"})").totals.apply();
    read<EgyptDaubParser>(R"("user": {"actgems": 0, "exp": 9000000000})").totals.apply();

    EXPECT_EQ(player.getCoin(), 500);
    EXPECT_EQ(player.level, 3);
    EXPECT_EQ(bingoData().powerupCount, 2);
    EXPECT_EQ(player.getGem(), 0);
    EXPECT_EQ(player.experience, 9'000'000'000);
}
