#pragma once

#include "server/base/Service.h"

namespace server {

/// The coin and gem shop, and the pretend store behind it. The store charges nothing and signs a receipt for whoever
/// asks; the shop pays out once for each receipt that the store has signed for that player, and answers the same
/// receipt again with the player's totals.
class Shop : public Service {
public:
    explicit Shop(Casino& casino);

    struct Receipt {
        std::string data;      ///< Base64 of the order
        std::string signature; ///< Base64 of RSA over the SHA-256 of the data
    };

    /// The store's part of a purchase. Refuses an unknown player or product.
    Receipt sell(PlayerId buyer, const std::string& product);

    /// Without the purchase history in its sign-in, a game makes no first-purchase offer.
    void withdrawOffer() { offerOpen_ = false; }
    bool offerOpen() const { return offerOpen_; }
    /// The first-purchase packs that the player has bought, oldest first, each as {"sku": price}.
    Json::Value offerPurchasesOf(const Player& player);

private:
    Answer list(const Request& request);
    Answer buy(const Request& request);
    Answer verifyGoogle(const Request& request);
    Answer verifyAmazon(const Request& request);
    Answer verifyIos(const Request& request);

    Json::Value redeem(Player& player, const std::string& receipt);

    bool offerOpen_ = true;
};

} // namespace server
