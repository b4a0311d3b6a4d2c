/*
 * Buys from the store as one player and checks what each receipt pays, to whom and how often. A
 * test takes a product from the price list, fetches a receipt for it, and hands that back in a
 * signed request; the answer or the server's own player record then shows the gain.
 */
#include "server/ServerTest.h"
#include "server/base/Crypto.h"

namespace server {
namespace {

class Purchases : public ServerTest {
protected:
    Json::Value receiptFor(const std::string& product)
    {
        return get("store/purchase/playerId/" + ann.id + "/product/" + product);
    }

    Json::Value verify(const Session& buyer, const Json::Value& receipt)
    {
        return getSigned("pay/verifyGooglePay", "playerId=" + buyer.id + "&data=" + receipt["data"].asString() +
                                                    "&signature=" + receipt["signature"].asString());
    }

    Json::Value rows(const std::string& suffix = "")
    {
        // The suffix follows the key and is not signed, so it can pick another list without
        // changing the key.
        return get("pay/getGooglePaylist?playerId=" + ann.id + "&key=" + keyFor(",playerId=" + ann.id) +
                   "&token=" + ann.token + suffix)["pays"];
    }

    const Session ann = signIn("ann");
};

TEST_F(Purchases, EveryRowPaysWhatItShows)
{
    for (const bool gems : {false, true}) {
        const Json::Value list = rows(gems ? "&type=gem" : "");
        ASSERT_EQ(list.size(), 5u);
        for (const Json::Value& row : list) {
            // A copy, not a reference, since the purchase changes the player.
            const Player before = *server->player();
            const Json::Value paid = verify(ann, receiptFor(row["id"].asString()));
            // The bonus is in the currency of the list, so a gem row must leave the coins alone,
            // and the other way round.
            const std::int64_t gain = row[gems ? "gem" : "coin"].asInt64() + row["bonus"].asInt64();
            EXPECT_EQ(paid["newCredits"].asInt64(), before.coins + (gems ? 0 : gain));
            EXPECT_EQ(paid["newGems"].asInt64(), before.gems + (gems ? gain : 0));
            EXPECT_EQ(paid["newTickets"].asInt(), before.tickets + row["ticket"].asInt());
        }
    }
}

TEST_F(Purchases, OfferStepsPayThreeTimesTheirRowAndEnterTheHistory)
{
    const Json::Value list = rows();
    for (int step = 0; step < 5; ++step) {
        // The steps run against the list: step 0 buys "first001" and is measured by row 4, step 4
        // buys "first005" and is measured by row 0.
        const Json::Value& row = list[4 - step];
        const Money before = server->coins();
        verify(ann, receiptFor("com.harrowmede.vellamora.first00" + std::to_string(step + 1)));
        EXPECT_EQ(server->coins() - before, 3 * (row["coin"].asInt64() + row["bonus"].asInt64()));

        // The new sign-in also replaces ann's token in the fixture, so the next verify sends the
        // latest one.
        const Json::Value history = signIn("ann").answer["pays"];
        EXPECT_EQ(history.size(), step + 1u);
        EXPECT_EQ(history[step]["sku"], row["cost"]);
    }
}

TEST_F(Purchases, ReceiptPaysOnceAndOnlyItsBuyer)
{
    const std::string product = rows()[0]["id"].asString();
    const Json::Value receipt = receiptFor(product);
    Json::Value forged = receipt;
    // The signature of another receipt for the same product must not fit this one.
    forged["signature"] = receiptFor(product)["signature"];

    // Neither refusal may use up the receipt, because ann's own check still has to be paid
    // afterwards.
    EXPECT_THAT(verify(ann, forged), IsRefused());
    EXPECT_THAT(verify(signIn("bob"), receipt), IsRefused());
    const Json::Value paid = verify(ann, receipt);
    EXPECT_THAT(paid, IsOk());
    // That the receipt was paid must be remembered in the folder, not just in memory.
    restart();
    // A check sent again, its first answer lost, pays nothing twice but tells the totals.
    server->player()->coins -= 5;
    const Json::Value again = verify(ann, receipt);
    EXPECT_THAT(again, IsOk());
    // The 5 coins taken away show that the repeat reports the present totals instead of echoing
    // the first answer.
    EXPECT_EQ(again["newCredits"].asInt64(), paid["newCredits"].asInt64() - 5);
    EXPECT_EQ(again["newTickets"], paid["newTickets"]);
    EXPECT_EQ(server->coins(), paid["newCredits"].asInt64() - 5);
    EXPECT_THAT(verify(signIn("bob"), receipt), IsRefused());
    EXPECT_THAT(receiptFor("gold.bar"), IsRefused());
}

TEST_F(Purchases, OtherStoresVerifyTheSameReceipts)
{
    // Fetches a new receipt at each call, since one already paid could not show that the next
    // store pays.
    const auto data = [&] { return receiptFor(rows()[0]["id"].asString())["data"].asString(); };
    EXPECT_THAT(getSigned("pay/verifyAmazonPay2", "playerId=" + ann.id + "&userId=u&data=" + data()), IsOk());
    EXPECT_THAT(getSigned("pay/verifyIosPay", "playerId=" + ann.id + "&data=" + toBase64(data())), IsOk());
    EXPECT_EQ(getSigned("pay/verifyIosPay", "playerId=" + ann.id + "&data=a+b=")["msg"], "invalid receipt");
}

} // namespace
} // namespace server
