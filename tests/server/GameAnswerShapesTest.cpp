// The game's answers hold the members that the game reads, of the types it reads them as, and nothing more: a member
// that only this server sends would let the game come to rely on it, and then fail against any other.

#include "server/AnswerShapes.h"
#include "server/ServerTest.h"
#include "server/base/Crypto.h"
#include "server/circus/Circus.h"
#include "server/circus/CircusRules.h"

namespace server {
namespace {

// ---- What the game reads of each answer ----------------------------------------------------------------------------

/// The player's totals, which sign-in, player info and spins all carry, followed by `more`.
Members withTotals(const Members& more)
{
    // A shape made here requires all six totals, because none of them is wrapped in optional.
    Members members = {
        {"credits", kInt64},    {"gems", kInt64},         {"level", kInt},
        {"experience", kInt64}, {"level_max_xp", kInt64}, {"total_lifetime_spins", kInt},
    };
    members.insert(members.end(), more.begin(), more.end());
    return members;
}

// A member wrapped in optional may be missing, but if it is there it must have the given shape;
// the others are required. The same list serves both sign-in and player/retrive, so a member added
// to one answer must be added to the other as well.
const Members kPlayerRecord = withTotals({
    {"playerId", {Kind::IntOrText}},
    {"name", kText},
    {"avatar", kText},
    {"token", kText},
    {"like", kInt},
    {"tickets", kInt},
    {"invite_code", kText},
    {"invite_verified", kInt},
    optional("app", objectOf({{"ver_available", kInt}, {"ver_must_last", kInt}, optional("update_url", kText)})),
    optional("tour_api", kText),
    optional("config", objectOf({{"tapjoy_probability", kInt},
                                 {"appflood_probability", kInt},
                                 {"show_tapjoy", kInt},
                                 {"show_fayber", kInt},
                                 {"fyber_p", kInt},
                                 {"invite_bonus", kInt},
                                 {"show_applovin", kInt},
                                 {"applovin_probability", kInt},
                                 {"applovin_spin", kInt}})),
    optional("pays", listOf(objectOf({{"sku", kText}}))),
});

// This must stay above kMachineState, which copies it: the constants of one source file are
// initialised from top to bottom. The max member is accepted either as a number or as a list of
// numbers.
const Shape kFeatureGame = objectOf({{"type", kText},
                                     {"count", kInt},
                                     {"stage", kInt},
                                     {"max", {Kind::IntOrList, {}, {kInt}}},
                                     {"credits_to_award", kInt},
                                     {"bonus", kInt},
                                     {"bonus_s", kText},
                                     {"left_time", kInt},
                                     {"credits_to_award_s", kText}});

// Player info is checked against exactly this list, while spins are checked against the longer one
// from spinAnswer.
const Members kMachineState = withTotals({
    {"leveled_up", kBool},
    {"default_denomination", kInt},
    {"denominations", listOf(kInt)},
    {"games", listOf(kFeatureGame)},
});

// Extends a copy of kMachineState, so a change to the machine state reaches the spin answers too.
// The two added members are allowed in spins only; a player info answer that carried either would
// be reported as a difference.
Members spinAnswer()
{
    Members members = kMachineState;
    members.push_back(optional("leveled_up_bonus", kInt));
    members.push_back(optional("unlock_slot", kBool));
    return members;
}

// The first six members are required of every lobby entry. The rest differ from game to game, so a
// test that counts on one of them has to ask for it separately, as the lobby test does for
// game_url.
const Shape kLobbyEntry = objectOf({{"id", kInt},
                                    {"name", kText},
                                    {"img", kText},
                                    {"level_restriction", kInt},
                                    {"player_owned", kInt},
                                    optional("tour", kInt),
                                    optional("satellite", kInt),
                                    optional("zip_url", kText),
                                    optional("zip_version", kInt),
                                    optional("game_url", kText),
                                    optional("video", kText)});

// One list covers the answers of all three payment checks, and newGems may be absent from any of
// them.
const Members kPurchaseTotals = {{"newCredits", kInt64}, {"newTickets", kInt64}, optional("newGems", kInt64)};

// The amount parameter is the name of a member, not a value: "coin" gives the row of the coin shop
// and "gem" that of the gem shop. The other four members are the same in both.
Shape shopRow(const char* amount)
{
    return objectOf({{"id", kText}, {amount, kInt}, {"bonus", kInt}, {"ticket", kInt}, {"cost", kText}});
}

const Shape kStrips = listOf(listOf(kText));

// Games without free spin strips or a special pool still match, since just normal_columns is
// required.
const Members kReelConfiguration = {
    {"normal_columns", kStrips},
    optional("free_spin_columns", kStrips),
    optional("special", objectOf({{"eggs_in_pool", listOf(kText)}, {"egg_probability", kInt}})),
};

// Columns of integers, used for symbols and for marks alike. Neither the number of reels nor the
// range of values is checked here; the circus tests compare the boards themselves.
const Shape kBoard = listOf(listOf(kInt));

// Describes one board with its wins. The same shape is used for the entries of data and of
// history, so a member added to one kind must appear in the other as well, or be made optional.
const Shape kCircusResult = objectOf({
    {"win", kInt},
    {"total_win", kInt},
    {"matrix", kBoard},
    {"combinations",
     listOf(objectOf({{"winLine", listOf(kInt)}, {"lineChoose", listOf(kInt)}, {"win", kInt}, {"element", kInt}}))},
    {"choose", kBoard},
    {"scatter_matrix", kBoard},
    {"scatter_choose", kBoard},
    {"is_win_scatter", kBool},
    {"wild_matrix", kBoard},
    {"special", kBoard},
    {"free_count", kInt},
});

const Members kCircusReply = {
    {"result", objectOf({
                   {"data", listOf(kCircusResult)},
                   optional("history", listOf(kCircusResult)),
                   {"account", objectOf({{"credits", kInt64},
                                         {"exp", kInt64},
                                         {"is_level_up", kBool},
                                         {"level", kInt},
                                         {"level_up_bonus", kInt}})},
                   {"win_free", kBool},
                   {"win_more_free", kBool},
                   optional("win_type", objectOf({optional("BIG_WIN", kInt64), optional("SUPER_WIN", kInt64),
                                                  optional("MEGA_WIN", kInt64)})),
               })},
};

using GameAnswers = ServerTest;

TEST_F(GameAnswers, SignInTellsThePlayerRecordAndNothingElse)
{
    const Session ann = signIn("ann");
    EXPECT_THAT(differences(ann.answer, kPlayerRecord), testing::IsEmpty());
    // The shape lists pays as optional, so the check above would pass without it; its presence has
    // to be asserted on its own.
    EXPECT_TRUE(ann.answer.isMember("pays"));
    EXPECT_THAT(differences(getSigned("player/retrive", "playerId=" + ann.id + "&uid=ann"), kPlayerRecord),
                testing::IsEmpty());

    // The id is Ann's but the uid is Bob's, and such a mismatch must be answered as an unknown
    // player, with nothing of the record in it.
    const Json::Value refused = getSigned("player/retrive", "playerId=" + ann.id + "&uid=bob");
    EXPECT_EQ(unstamped(refused), object({{"status", "fail"}, {"msg", "user not found"}}));
}

TEST_F(GameAnswers, LobbyAnswersHoldTheGameListAndTheBonus)
{
    const Session ann = signIn();
    const std::string player = "playerId=" + ann.id;
    const Json::Value list = getSigned("player/getlobbygameslist", player);
    EXPECT_THAT(differences(list, {{"games", listOf(kLobbyEntry)}}), testing::IsEmpty());
    // An optional member can go missing without a difference being reported, so this entry is
    // asked for by its position in the list.
    EXPECT_TRUE(list["games"][13].isMember("game_url"));

    const Members time = {{"server_time", {Kind::IntOrText}},
                          {"seconds", kInt},
                          {"credits_to_award", kInt},
                          {"bonus_level", kInt},
                          {"msg_count", kInt}};
    const Members collection = {{"server_time", {Kind::IntOrText}}, {"secondsLeft", kInt},  {"credits_to_award", kInt},
                                {"tickets_to_award", kInt},         {"newCredits", kInt64}, {"newTickets", kInt}};
    EXPECT_THAT(differences(getSigned("player/gettimeuntilbonus", player), time), testing::IsEmpty());
    EXPECT_THAT(differences(getSigned("player/collectbonus", player), collection), testing::IsEmpty());

    // The scripts make this request for the lobby, and they alone read the two counts.
    const Shape alert = objectOf({{"type", kText},
                                  optional("title", kText),
                                  optional("text", kText),
                                  optional("duration", kInt),
                                  optional("image", kText),
                                  optional("url", kText)});
    const Members alerts = {
        optional("poll", kInt), {"data", listOf(alert)}, {"msg_count", kInt}, {"friend_request_count", kInt}};
    // Several polls are made because one answer need not show everything: poll is optional, and so
    // is most of what an alert holds.
    for (int poll = 0; poll < 3; ++poll)
        EXPECT_THAT(differences(getAs(ann, "alerts/list"), alerts), testing::IsEmpty());

    // The scripts also ask for the kinds of room, and read all that the answer holds.
    const Shape room = objectOf({{"name", kText},
                                 {"root", kText},
                                 {"open", kBool},
                                 {"king", objectOf({{"id", kText}, {"nick", kText}, {"avatar", kText}})},
                                 {"zip_url", kText},
                                 {"zip_version", kInt}});
    EXPECT_THAT(differences(getAs(ann, "social/games"), {{"slots", listOf(room)}, {"bingos", listOf(room)}}),
                testing::IsEmpty());
}

TEST_F(GameAnswers, MachineAnswersHoldTheWalletTheBetsAndTheCollection)
{
    const Session ann = signIn();
    for (const int game : {1, 2, 5, 14}) {
        EXPECT_THAT(
            differences(getSigned("player/playerinfo", "playerId=" + ann.id + "&gameId=" + std::to_string(game)),
                        kMachineState),
            testing::IsEmpty())
            << game;
    }
    // This spin is made with a large amount to force a level gain. Without one, the answer would
    // not show the level-up case, so the next line stops the test if it did not happen.
    const Json::Value levelUp = spin(ann, 1, 1000 * kCoin, 0, 0);
    ASSERT_TRUE(levelUp["leveled_up"].asBool());
    // A braced list is evaluated from left to right, so the two new spins are made in the order
    // written, with the stored level-up answer between them.
    for (const Json::Value& answer : {spin(ann, 2, 300, 1000, 1), levelUp, spin(ann, 4, 300, 0)})
        EXPECT_THAT(differences(answer, spinAnswer()), testing::IsEmpty()) << toText(answer);

    // Several games are asked for because the optional strips and the special pool need not occur
    // in each of them.
    for (const int game : {1, 2, 3, 4, 13, 16}) {
        const Json::Value strips =
            getSigned("SlotsConfigure/getConfigure", "playerId=" + ann.id + "&gameId=" + std::to_string(game));
        EXPECT_THAT(differences(strips, kReelConfiguration), testing::IsEmpty()) << game;
    }
}

TEST_F(GameAnswers, ShopAnswersHoldItsRowsAndTheNewTotals)
{
    const Session ann = signIn();
    // The key is computed over the player id alone, so the same request can be extended with a
    // type below and keep its key.
    const std::string list =
        "pay/getGooglePaylist?playerId=" + ann.id + "&key=" + keyFor(",playerId=" + ann.id) + "&token=" + ann.token;
    EXPECT_THAT(differences(get(list), {{"pays", listOf(shopRow("coin"))}}), testing::IsEmpty());
    EXPECT_THAT(differences(get(list + "&type=gem"), {{"pays", listOf(shopRow("gem"))}}), testing::IsEmpty());

    // Each call makes a new purchase request, so the three payment checks below do not share a
    // receipt.
    const auto receipt = [&] {
        return get("store/purchase/playerId/" + ann.id + "/product/com.harrowmede.vellamora.coins001");
    };
    // Kept in a variable because the data and the signature must come from the same receipt; two
    // calls could give a pair that does not match.
    const Json::Value google = receipt();
    const std::string signature = google["signature"].asString();
    // Each store gets the receipt in its own form: Google with a separate signature, Amazon with a
    // user id, and iOS with the data in Base64.
    for (const Json::Value& answer :
         {getSigned("pay/verifyGooglePay",
                    "playerId=" + ann.id + "&data=" + google["data"].asString() + "&signature=" + signature),
          getSigned("pay/verifyAmazonPay2", "playerId=" + ann.id + "&userId=u&data=" + receipt()["data"].asString()),
          getSigned("pay/verifyIosPay", "playerId=" + ann.id + "&data=" + toBase64(receipt()["data"].asString()))})
        EXPECT_THAT(differences(answer, kPurchaseTotals), testing::IsEmpty()) << toText(answer);
}

TEST_F(GameAnswers, CircusRepliesHoldTheBoardsAndTheAccount)
{
    const Session ann = signIn();
    const auto ask = [&](const std::string& call, const Board& board = {}) {
        // Without a board, as in the history requests, nextBoards is left alone.
        if (!board.empty())
            server->service<Circus>()->nextBoards = {board};
        return get("circus/app/circus." + call + "?bet=10&uid=" + ann.id + "&token=" + ann.token);
    };
    const Board threeScatters = {{12, 1, 2}, {3, 4, 5}, {6, 12, 7}, {8, 9, 10}, {1, 2, 12}};
    const Board wildInTheMiddle = {{1, 2, 3}, {4, 5, 6}, {7, 8, 11}, {10, 1, 2}, {3, 4, 5}};
    // With a 5 in every cell, each line wins, which makes the win large enough for win_type to
    // appear.
    const Board allFives(5, {5, 5, 5});

    // The list is evaluated from left to right, and the checks below rely on that order: index 1
    // is the target spin and index 2 the big win. The scatters come after both, so those two are
    // still paid spins outside any series.
    std::vector<Json::Value> replies = {ask("vlmgethistory"), ask("vlmspin", wildInTheMiddle), ask("vlmspin", allFives),
                                        ask("vlmspin", threeScatters), ask("vlmgethistory")};
    // Plays the series to its end. The last of these replies is the one that must carry history,
    // which is why it is looked up with back().
    for (int left = circus::kFreeSpinsAwarded; left > 0; --left)
        replies.push_back(ask("vlmspin", allFives));
    // These three checks make sure that the replies really include a second board, a win type and
    // a history. Two of those are optional in the shape, so the loop below would not notice their
    // absence.
    EXPECT_EQ(replies[1]["result"]["data"].size(), 2u);
    EXPECT_TRUE(replies[2]["result"].isMember("win_type"));
    EXPECT_TRUE(replies.back()["result"].isMember("history"));
    for (const Json::Value& reply : replies)
        EXPECT_THAT(differences(reply, kCircusReply), testing::IsEmpty()) << toText(reply);
}

} // namespace
} // namespace server
