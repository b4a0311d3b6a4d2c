#pragma once

#include <array>
#include <string>
#include <vector>

/// Sends the player to the store for a product. The running scene survives the trip.
void buyProduct(const std::string& productId);

/// The ladder of five special coin packs, of which the player is offered the first not yet bought. The step on offer is
/// kept in `DataCenter`; the popup and the coin shop's strip both show it.
namespace first_purchase {

inline constexpr const char* kSheet = "ui/images/firstpayment/first_payment.plist";
inline constexpr const char* kSheetTexture = "ui/images/firstpayment/first_payment.pvr";

struct Pack {
    const char* picture;
    const char* price;
    const char* sku; ///< how the server's purchase history names it
    const char* productId;
};

// clang-format off
inline constexpr std::array<Pack, 5> kLadder{{
    {"first_payment_coins_1.png", "$ 2.99",  "$2.99",  "com.harrowmede.vellamora.first001"},
    {"first_payment_coins_2.png", "$ 9.99",  "$9.99",  "com.harrowmede.vellamora.first002"},
    {"first_payment_coins_3.png", "$ 24.99", "$24.99", "com.harrowmede.vellamora.first003"},
    {"first_payment_coins_4.png", "$ 49.99", "$49.99", "com.harrowmede.vellamora.first004"},
    {"first_payment_coins_5.png", "$ 99.99", "$99.99", "com.harrowmede.vellamora.first005"},
}};
// clang-format on

/// Offers the step after those that the player's purchases have climbed in order, or nothing after all five.
void openAfter(const std::vector<std::string>& purchasedSkus);
/// Until the next sign-in.
void close();
/// Null when there is no step on offer.
const Pack* offeredPack();
void buyOfferedPack();

} // namespace first_purchase
