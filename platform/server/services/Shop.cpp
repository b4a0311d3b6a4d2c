/*
 * Sells the products of the price list and pays out their receipts. `sell` stores an unpaid order
 * and signs its Base64 text; the game brings that text back through one of three verify requests,
 * which all end in `redeem`. There the order is marked as paid and its contents are added to the
 * player. The orders table ties a receipt to one player and one product, and also yields the list
 * of first-purchase packs bought.
 */
#include "server/services/Shop.h"

#include "server/base/Crypto.h"
#include "server/services/PriceList.h"

#include <algorithm>

namespace server {
namespace {

const std::string kProductPrefix = "com.harrowmede.vellamora.";

struct Product {
    Money coins = 0;
    std::int64_t gems = 0;
    int tickets = 0;
    const char* offerPrice = nullptr; ///< set for the first-purchase packs
};

// Stored orders keep the id alone and are looked up here again when they are paid or listed. A
// product that has been sold must therefore stay in the price list under the same id.
std::optional<Product> productWithId(const std::string& id)
{
    // Counts down as the rows go by: with six coin rows, the first one's pack is `first006` and
    // the last one's `first001`. Adding or moving a row therefore gives existing pack ids to other
    // rows.
    int offerStep = std::size(kCoinRows);
    for (const ShopRow& row : kCoinRows) {
        if (id == kProductPrefix + row.product)
            return Product{row.amount + row.bonus, 0, row.tickets};
        if (id == kProductPrefix + "first00" + std::to_string(offerStep--))
            return Product{offerCoins(row), 0, row.tickets, row.price};
    }
    for (const ShopRow& row : kGemRows) {
        if (id == kProductPrefix + row.product)
            return Product{0, row.amount + row.bonus, row.tickets};
    }
    return std::nullopt;
}

} // namespace

Shop::Shop(Casino& casino) : Service(casino, "shop")
{
    casino.database.run("CREATE TABLE IF NOT EXISTS orders (receipt UNIQUE, player, product, paid)");
    route("pay/getGooglePaylist", &Shop::list);
    route("store/purchase", &Shop::buy);
    route("pay/verifyGooglePay", &Shop::verifyGoogle);
    route("pay/verifyAmazonPay2", &Shop::verifyAmazon);
    route("pay/verifyIosPay", &Shop::verifyIos);
}

Answer Shop::list(const Request& request)
{
    signer(request);
    // Without a type, or with one other than "gem", the coin rows are listed.
    const bool gems = request.has("type") && request.text("type") == "gem";
    return object({{"pays", arrayOf(gems ? kGemRows : kCoinRows, [gems](const ShopRow& row) {
                        return object({{"id", kProductPrefix + row.product},
                                       {gems ? "gem" : "coin", row.amount},
                                       {"bonus", row.bonus},
                                       {"ticket", row.tickets},
                                       {"cost", row.price}});
                    })}});
}

Answer Shop::buy(const Request& request)
{
    const Receipt receipt = sell(request.playerId("playerId"), request.word("product"));
    return object({{"data", receipt.data}, {"signature", receipt.signature}});
}

Shop::Receipt Shop::sell(PlayerId buyer, const std::string& product)
{
    // Called for its refusal of an unknown player; the result is not needed.
    casino.players.get(buyer);
    if (!productWithId(product))
        throw Refusal("no such product");
    // The fresh order id makes the receipt differ even when a player buys the same product twice,
    // so the table's UNIQUE column holds and each purchase can be redeemed by itself.
    const std::string data = toBase64(toText(object({{"orderId", makeSecret()}, {"productId", product}})));
    casino.database.run("INSERT INTO orders VALUES (?, ?, ?, 0)", {data, buyer, product});
    // The signature covers the Base64 text, not the JSON inside it, and `verifyGoogle` has to sign
    // that same text.
    return {data, sign(casino.keys.storeKey, data)};
}

Answer Shop::verifyGoogle(const Request& request)
{
    Player& player = signer(request, {"data", "signature"});
    // Checks by signing again and comparing, which relies on `sign` giving the same result for the
    // same data.
    if (!sameSecret(request.text("signature"), sign(casino.keys.storeKey, request.text("data"))))
        throw Refusal("invalid receipt");
    return redeem(player, request.text("data"));
}

Answer Shop::verifyAmazon(const Request& request)
{
    return redeem(signer(request, {"userId", "data"}), request.text("data"));
}

Answer Shop::verifyIos(const Request& request)
{
    // This request wraps the receipt in Base64 once more; one layer comes off to get the text that
    // `sell` stored.
    return redeem(signer(request, {"data"}), fromBase64(request.text("data")));
}

Json::Value Shop::redeem(Player& player, const std::string& receipt)
{
    // Finds and marks the order in one statement, so a receipt returns a row here once at most.
    // The player is part of the condition: somebody else's receipt matches neither this query nor
    // the one below.
    const auto orders = casino.database.run(
        "UPDATE orders SET paid = 1 WHERE receipt = ? AND player = ? AND NOT paid RETURNING product",
        {receipt, player.id});
    if (orders.empty()) {
        // A receipt already paid to this player comes again when the answer to its check was lost or came too late for
        // the game, which then learns from the totals what it holds; it pays nothing twice.
        if (casino.database.run("SELECT 1 FROM orders WHERE receipt = ? AND player = ? AND paid", {receipt, player.id})
                .empty())
            throw Refusal("invalid receipt");
    } else {
        // `value()` throws if the stored id is no longer in the price list.
        const Product product = productWithId(orders.front().text(0)).value();
        player.coins += product.coins;
        player.gems += product.gems;
        player.tickets += product.tickets;
    }
    return object({{"newCredits", player.coins}, {"newGems", player.gems}, {"newTickets", player.tickets}});
}

Json::Value Shop::offerPurchasesOf(const Player& player)
{
    Json::Value purchases(Json::arrayValue);
    for (const Database::Row& order :
         casino.database.run("SELECT product FROM orders WHERE player = ? AND paid ORDER BY rowid", {player.id})) {
        // Ordinary products have a null offer price and are passed over.
        if (const char* price = productWithId(order.text(0)).value().offerPrice)
            purchases.append(object({{"sku", price}}));
    }
    return purchases;
}

} // namespace server
