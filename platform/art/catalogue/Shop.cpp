// The coin and gem shops, and the first-purchase offer.

#include "art/Theme.h"
#include "server/services/PriceList.h"

namespace art {
namespace {

using looks::kHouse;

// One offer picture for each row of the server's price list, so a new row brings its picture with
// it.
constexpr int kOfferSteps = std::size(server::kCoinRows);

Art shop(const char* goods)
{
    // The columns differ just in their words and their middle, so the coin shop and the gem shop
    // line up exactly.
    const auto heading = [](const char* words, double x) {
        return text(words, {.fill = metal(), .size = 20}).at(x, 357, 130, 30);
    };
    return panel() + heading(goods, 128) + heading("BONUS", 281) + heading("TOTAL", 444) + heading("PRICE", 593);
}

Art offerDialog()
{
    // The ribbon is centred at y = 522 and is 112 high, so it reaches from 466 to 578. It hangs
    // over the marquee's top at 540 and still fits the 580 points of the frame.
    return marquee(kHouse).box(10, 0, 870, 540) + ribbon("SPECIAL OFFER").at(445, 522, 640, 112) +
           title("TRIPLE COINS", kCyan.lighter(0.2)).at(445, 424, 560, 66) +
           caption("for the usual price!").at(445, 370, 400, 32) + well().at(445, 170, 260, 64) +
           badge("3X").turned(-14).at(140, 130, 150) + symbol("🎁").turned(10).at(755, 125, 160);
}

Art offeredCoins(int step)
{
    // Steps run through the price list backwards: with six rows, step 0 reads row 5 and step 5
    // reads row 0. `step` must stay below `kOfferSteps`, or the index turns negative. The amount
    // comes from the server's own functions, so the picture shows what they work out.
    const std::string amount = server::coinsText(server::offerCoins(server::kCoinRows[kOfferSteps - 1 - step]));
    // The pile grows by one with each step, from 5 at the first.
    return coinPile(5 + step).part(0.2, 0.62, 0.32, 1.2) + title(amount).part(0.64, 0.66, 0.58, 0.62) +
           caption("COINS").part(0.64, 0.22, 0.4, 0.26);
}

Art offerStrip()
{
    // The parts are placed within the strip, and the box then moves them all 20 to the right: the
    // title at 64 ends up at 84 in the picture.
    return (panel(kRed, kGold, 14).inset(-1) + title("OFFER").at(64, 31, 96, 30) + badge("3X", kPurple).at(440, 31, 58))
        .box(20, 0, 640, 61);
}

void describe(Catalogue& catalogue)
{
    const Folder popup = catalogue.folder("ui/images/popup");
    popup.picture("pop_pay.png", {692, 470}, shop("COINS"));
    popup.picture("pop_gems.png", {692, 470}, shop("GEMS"));
    // The coin and the gem keep to a square of 42 at the bottom, which leaves 4 points empty above
    // them.
    popup.picture("pay_coin.png", {42, 46}, coin().box(0, 0, 42, 42));
    popup.picture("pay_gem.png", {42, 46}, gem().box(0, 0, 42, 42));
    popup.picture("min_btn.png", {128, 48}, glossy(kGreen.darker(0.15)));

    const Sheet offer = catalogue.folder("ui/images/firstpayment").sheet("first_payment", ".pvr");
    offer.frame("first_payment_dialog.png", {890, 580}, offerDialog());
    offer.frame("first_payment_btn.png", {290, 84}, button("BUY NOW"));
    offer.frame("first_payment_content_bg.png", {660, 70}, offerStrip());
    offer.frame("first_payment_content_btn.png", {132, 52}, glossy(kGreen.darker(0.15)).box(0, 4, 132, 48));
    // The shop shows the first two steps larger than the rest, and 10 points above the middle of its strip.
    for (int step = 0; step < kOfferSteps; ++step) {
        const Size size = step < 2 ? Size{560, 170} : Size{700, 200};
        // File names count from 1 while steps count from 0, so `first_payment_coins_1.png` shows
        // the last row of the price list.
        offer.frame("first_payment_coins_" + std::to_string(step + 1) + ".png", size,
                    offeredCoins(step).part(0.5, 0.37, 1, 0.7));
    }
}

const Theme theme(describe);

} // namespace
} // namespace art
