/*
 * Feeds hand-written server answers to the bingo parsers and checks the fields they fill in. Most
 * tests go through read(), which supplies an ok status, while those about refused or broken
 * answers call parsed() directly. Parsers pick the player's own entry by the id in the data
 * center, so that id is set before reading. Totals stay in the parsed answer until apply() writes
 * them to the shared player data.
 */
#include "bingo/BingoParsers.h"
#include "core/DataCenter.h"
#include "support/LibraryTest.h"

using testing::AllOf;
using testing::ElementsAre;
using testing::Field;
using Type = BingoPowerupType;

class BingoParsers : public LibraryTest {
protected:
    // The members are pasted in as raw JSON after the status, so callers pass at least one member
    // and leave out the outer braces.
    template <class Parser>
    const Parser& read(const std::string& members)
    {
        return *parsed<Parser>(R"({"status": "ok", )" + members + "}");
    }
};

TEST_F(BingoParsers, TheStatusGivesBallsInOrderAndWinnersNewestFirst)
{
    // Type 0 events are balls and type 2 events are winners. The type 1 event carries a number
    // too, but its 60 must not appear among the called numbers.
    const auto& status = read<EgyptGetStatusParser>(R"("room": {"gamestat": {"btype": 2, "lastbingo": {"events": [
        {"type": 0, "id": 7, "body": {"num": 31}}, {"type": 2, "id": 8, "body": {"uid": 5, "bingoplace": 1}},
        {"type": 0, "id": 9, "body": {"num": 4}},  {"type": 1, "id": 10, "body": {"num": 60}},
        {"type": 2, "id": 11, "body": {"uid": 6, "bingoplace": 2}}]}}})");
    EXPECT_EQ(status.state, BingoGameStatus::Running);
    EXPECT_THAT(status.calledNumbers, ElementsAre(31, 4));
    // The id of the last ball, not of the last event, which is 11.
    EXPECT_EQ(status.lastBallEventId, 9);
    // The second matcher checks the place: 1 belongs to user 5, whose event came first and who is
    // therefore listed last.
    EXPECT_THAT(status.winners, ElementsAre(Field(&PlayerInfo::playerId, "6"), Field(&PlayerInfo::place, 1)));

    // A room of the wrong type reads like a room without a state.
    EXPECT_EQ(read<EgyptGetStatusParser>(R"("room": 3)").state, BingoGameStatus::WaitingForPlayers);
    // Numbers without a matching state get one of their own instead of being cast or taken for
    // waiting.
    for (const std::string unknown : {"-1", "5", "2147483647"}) {
        EXPECT_EQ(read<EgyptGetStatusParser>(R"("room": {"gamestat": {"btype": )" + unknown + "}}").state,
                  BingoGameStatus::Unrecognised);
    }
}

TEST_F(BingoParsers, UserIdsAreReadWhole)
{
    // 5000000000 does not fit in 32 bits, and the other id arrives as text; both end up as text.
    const auto& status = read<EgyptGetStatusParser>(R"("room": {"gamestat": {"lastbingo": {"events": [
        {"type": 2, "body": {"uid": 5000000000, "bingoplace": 1}}, {"type": 2, "body": {"uid": "42", "bingoplace": 2}}]}}})");
    EXPECT_THAT(status.winners,
                ElementsAre(Field(&PlayerInfo::playerId, "42"), Field(&PlayerInfo::playerId, "5000000000")));

    // The leading zero must not keep the player from matching the number 5000000000.
    dataCenter().playerId = "05000000000";
    // The first user's id is what 5000000000 becomes when cut to 32 bits (5000000000 - 4294967296
    // = 705032704), so a narrowed comparison would return 1 coin instead of 2.
    const auto& seat = read<PirateSelectCardsParser>(R"("room": {"users": [{"uid": 705032704, "actchip": 1},
        {"uid": 5000000000, "actchip": 2, "gamestat": {"powuptotalcnt": 3}}]})");
    EXPECT_EQ(std::tuple(seat.totals.coins, seat.totals.powerupCount), std::tuple(2, 3));
}

TEST_F(BingoParsers, TheOwnEntryIsFoundByTheWholeValueOfTheIdAndNeverWithoutOne)
{
    // Empty coins mean that no entry may be taken. Where two users are listed, the first is a
    // decoy holding what a failed or clamped read would give: 0, or the largest signed 64-bit
    // number in place of 18446744073709551615.
    const struct {
        const char *playerId, *users;
        std::optional<std::int64_t> coins;
    } cases[] = {
        {"20000000000000000", R"([{"uid": 0, "actchip": 1}, {"uid": 20000000000000000, "actchip": 2}])", 2},
        {"20000000000000000", R"([{"uid": "20000000000000000", "actchip": 2}])", 2},
        {"18446744073709551615", R"([{"uid": 9223372036854775807, "actchip": 1}, {"uid": 18446744073709551615,
            "actchip": 2}])",
         2},
        {"18446744073709551615", R"([{"uid": "18446744073709551615", "actchip": 2}])", 2},
        // A player whose id has no digits owns no entry, least of all one without an id.
        {"guest", R"([{"actchip": 7}, {"uid": 0, "actchip": 8}, {"uid": "", "actchip": 9}])", std::nullopt},
        {"7", R"([{"actchip": 7}, {"uid": "guest", "actchip": 8}])", std::nullopt},
    };
    for (const auto& [playerId, users, coins] : cases) {
        dataCenter().playerId = playerId;
        EXPECT_EQ(read<PirateSelectCardsParser>(R"("room": {"users": )" + std::string(users) + "}").totals.coins, coins)
            << playerId << " " << users;
    }
}

TEST_F(BingoParsers, OnlyThePiratesKeywordsKnowBags)
{
    // Both cp and data go by column, then row, so [0, 1] is cells[0][1]. The second prop, at [5,
    // -1], lies off the card and must leave every cell alone.
    const std::string dealt = R"("room": {"gamestat": {"bingopreopen": {"cards": [{"id": 3, "data": [[1, 2], [16]],
        "initprops": [{"cp": [0, 1], "pe": "get1bingopart"}, {"cp": [5, -1], "pe": "addexp"}]}]}}})";
    const BingoCard card = read<PirateSelectCardsParser>(dealt).cards.at(0);
    EXPECT_EQ(card.cells[0][1].powerupType, Type::Bag);
    // The second column holds only one number, 16.
    EXPECT_EQ(card.cells[1][0].number, 16);
    // Cells that the answer does not mention keep the number 0.
    EXPECT_EQ(card.cells[4][4].number, 0);
    // The same text read by the Egypt parser leaves the cell empty, as it does not know the bag's
    // keyword.
    EXPECT_EQ(read<EgyptSelectCardsParser>(dealt).cards.at(0).cells[0][1].powerupType, Type::None);

    // One number can carry several effects at once: here a bag and two grants of experience.
    const std::string daub = R"("oknums": [{"num": 9, "getspeffect": {"pe": "get1bingopart"},
        "getpupeffect": {"pe": "addexp", "val": 40}, "getexteffect": {"pe": "addexp", "val": 50}}, {"num": 10}])";
    const auto cells = read<PirateDaubParser>(daub).confirmed;
    EXPECT_TRUE(cells.at(0).bagFlag);
    // The grants are not summed to 90; the 50 of getexteffect replaces the 40. The bag survives
    // because it is kept in a flag of its own.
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

    // None of these three answers holds a usable total for player 7: the entry belongs to user 8,
    // the user is null, and the chips are a word. Applying them must not overwrite anything with
    // zeros.
    read<EgyptSelectCardsParser>(R"("room": {"users": [{"uid": 8, "actchip": 1, "actgems": 1}]})").totals.apply();
    read<EgyptBuyItemParser>(R"("user": null)").totals.apply();
    read<EgyptBuyItemInGameParser>(R"("user": {"actchip": "none"})").totals.apply();
    // A zero that is present is a real value, so the gems drop from 20 to 0, while the missing
    // coins and level stay as they were. The experience needs more than 32 bits.
    read<EgyptDaubParser>(R"("user": {"actgems": 0, "exp": 9000000000})").totals.apply();

    EXPECT_EQ(player.getCoin(), 500);
    EXPECT_EQ(player.level, 3);
    EXPECT_EQ(bingoData().powerupCount, 2);
    EXPECT_EQ(player.getGem(), 0);
    EXPECT_EQ(player.experience, 9'000'000'000);
}

TEST_F(BingoParsers, EveryAnswerIsReadFromItsOwnKeys)
{
    // Within each group compared below the values differ, so two keys read in each other's place
    // would show.
    const auto& over = read<EgyptGetStatusParser>(R"("room": {"statffreq": 300, "gamestat": {"btype": 3,
        "bingoready": {"bingocntdowntime": 9}, "lastbingo": {"totalbingocnt": 4, "totalusercnt": 5, "totalcardcnt": 6,
        "end": {"user": {"lvl": 7, "exp": 8, "actchip": 9, "actgems": 10, "gamestat": {"getbingocnt": 1,
        "addactchip": 2, "addactgems": 3, "addexp": 4}}}}}})");
    EXPECT_EQ(std::tuple(over.pollMilliseconds, over.state, over.countDown, over.bingosLeft, over.playerCount,
                         over.cardCount),
              std::tuple(300, BingoGameStatus::RoundOver, 9, 4, 5, 6));
    EXPECT_EQ(std::tuple(over.result.bingos, over.result.chips, over.result.gems, over.result.experience),
              std::tuple(1, 2, 3, 4));
    // In a finished round the totals come from the user inside the end event, not from a list of
    // users in the room.
    EXPECT_EQ(std::tuple(over.totals.level, over.totals.experience, over.totals.coins, over.totals.gems),
              std::tuple(7, 8, 9, 10));
    EXPECT_EQ(read<EgyptGetStatusParser>(R"("room": {})").result.bingos, 0);

    const auto& offers = read<EgyptGetRoomBaseInfoParser>(R"("room": {"type": {"cardsonsale": [
        {"id": "3card", "price": {"amount": 15, "ctype": 2}}, {"id": "9card"}]}})");
    // The count is not simply the leading digit of the id: 3card gives 3, but 9card gives 0. An
    // offer without a price is still listed.
    EXPECT_THAT(offers.cardsOnSale,
                ElementsAre(Field(&BingoCardOnSale::cardCount, 3), Field(&BingoCardOnSale::cardCount, 0)));
    EXPECT_EQ(std::tuple(offers.cardsOnSale[0].price, offers.cardsOnSale[0].currencyType), std::tuple(15, 2));

    const auto& use = read<PirateUsePowerupParser>(R"("frztime": 6, "powup": {"totalcnt": 2}, "effects": {"cards": [
        {"id": 4, "props": [{"pe": "add1daub", "cp": [1, 2]}]}, {"id": 5, "props": [{"pe": "get1bingopart"}]}]})");
    EXPECT_EQ(use.usedPowerup, Type::Bag) << "the last one read, also without a place";
    EXPECT_EQ(std::tuple(use.freezeSeconds, use.totals.powerupCount), std::tuple(6, 2));
    // Locations are looked up by card id, and cp again gives the column before the row.
    EXPECT_THAT(use.getPowerupLocations(4),
                ElementsAre(AllOf(Field(&BingoCardCell::col, 1), Field(&BingoCardCell::row, 2),
                                  Field(&BingoCardCell::powerupType, Type::OneDaub))));
    // Card 5 did receive a powerup, but without cp there is no cell to report.
    EXPECT_TRUE(use.getPowerupLocations(5).empty());

    // Shared by the two answers below, which both carry the player's totals in the same form.
    const std::string user = R"("user": {"actchip": 70, "gamestat": {"powups": {"totalcnt": 3, "add2daubs": 2}}})";
    // The totals come from user and the loaded powerup from powup, so one answer fills in both.
    const auto& bought = read<EgyptBuyItemInGameParser>(user + R"(, "powup": {"effect": "instbingo"})");
    EXPECT_EQ(std::tuple(bought.totals.coins, bought.totals.powerupCount, bought.loadedPowerup),
              std::tuple(70, 3, Type::InstantBingo));
    const auto& store = read<EgyptStoreParser>(user + R"(, "itemsonsale": [{"id": "p1", "price": {"amount": 700}}])");
    EXPECT_THAT(store.itemsOnSale,
                ElementsAre(AllOf(Field(&BingoItemOnSale::id, "p1"), Field(&BingoItemOnSale::price, 700))));
    EXPECT_EQ(store.owned[2], 2) << "two daubs, the third of the store's counters";

    const auto& daub = read<EgyptDaubParser>(R"("bingo": {"cardid": 4, "getcnt": 2},
        "powup": {"cstat": 2, "fcstat": 3, "effect": "dblpayout"})");
    EXPECT_EQ(std::tuple(daub.cardId, daub.goodBingo, daub.meterLevel, daub.fullMeterLevel, daub.earnedPowerup),
              std::tuple(4, true, 2, 3, Type::DoublePayout));

    // Needs a status other than ok, so it cannot go through read(). The card id stays 0 although
    // the answer names card 4, because a refused answer gives only its error code.
    const auto& refused =
        *parsed<EgyptDaubParser>(R"({"status": "fail", "msg": {"code": 3101}, "bingo": {"cardid": 4}})");
    EXPECT_EQ(std::tuple(refused.refused, refused.errorCode, refused.cardId), std::tuple(true, 3101, 0));
    // Text that is not JSON does not count as a refusal, so a false refused alone does not prove
    // that an answer arrived.
    EXPECT_FALSE(parsed<EgyptDaubParser>("not json")->refused);
}
