// The backdrops, top bars, card shops and dialogs of the three bingo rooms.

#include "art/catalogue/shared/BingoKit.h"

namespace art::bingo {
namespace {

using server::bingo::Pack;
using server::bingo::Pattern;

/// The game centres its backdrop and its top bar without stretching them.
constexpr int kWidest = 1424;

// Prices are held in a smaller unit, kCoin of which make one coin, so a price of 3 * kCoin reads
// as 3.
std::string wholeCoins(server::Money price)
{
    return std::to_string(price / server::kCoin);
}

Art heading(const Room& room, const char* words)
{
    return title(words, room.look.letters, room.look.face);
}

// ---- The top bar -------------------------------------------------------------------------------------------------

Art patternCard(const Room& room, Pattern pattern)
{
    std::vector<Art> cells;
    for (int row = 0; row < room.theme.gridSize; ++row) {
        // Patterns are stored column by column with a fixed stride of 5, whatever the room's grid:
        // column 2, row 3 is entry 13. A grid of 3 therefore reads only the first three entries of
        // the first three columns, and gridSize must not exceed 5. The cells themselves are
        // collected row by row.
        for (int col = 0; col < room.theme.gridSize; ++col)
            cells.push_back(pattern[5 * col + row] ? fill(candy(room.accent.darker(0.1))) : fill(0xfbe9bb));
    }
    // Drawing waits until the side is known, and every border is a fraction of it, so the same
    // card serves as an 18 unit icon and a 170 unit picture. The lambda captures by value because
    // it is used after this function's locals are gone.
    return sized([=](double side, double) {
        return rounded(side / 14).fill(kBrown.darker(0.3)) +
               grid(room.theme.gridSize, cells, side / 50).inset(side / 13) + rim(kGold, side / 20, side / 12);
    });
}

Art header(const Room& room, int height)
{
    const BingoTheme::TopBar& bar = room.theme.topBar;
    const BingoTheme::Ticker& ticker = room.theme.ticker;
    // The height at which the main band ends and the frieze below it begins, kept a little under
    // the ticker's boxes so that they lie wholly on the main band.
    const double foot = ticker.y - ticker.boxSize / 2 - room.choose(9, 7, 13);
    // Centres a well 40 high on the coin figure's line; the room to the right of the icon is left
    // for the amount.
    const auto purse = [&](const Art& icon, double left) {
        return (well() + icon.at(20, 20, 28)).box(left, bar.coins.y - 20, 166, 40);
    };
    Art winners = well(8).box(ticker.window.x - 3, foot + 4, 200, ticker.boxSize + room.choose(10, 8, 14));
    for (int slot = 0; slot < 3; ++slot) {
        // The theme gives the avatar's place inside its box, whereas the trophies are placed from
        // the box's centre; this is the difference between the two.
        const engine::Vec2 shift = ticker.avatar - engine::Size(ticker.boxSize, ticker.boxSize).center();
        winners += emoji("🏆")
                       .filled(kWhite.alpha(0.14))
                       .at(ticker.endX + ticker.step * slot + shift.x, ticker.y + shift.y, 34);
    }
    // It reaches down to where the game cuts off the cards that are swiped away.
    const Art frieze = strip(room.accent) + row(std::vector(72, sparkle(kGold).square())).inset(0, 3);
    // This, the purses and the winners' well use coordinates of a bar 960 wide, which the last
    // line below centres in the picture: (1424 - 960) / 2 = 232 from the left.
    const Art plaque = well(16).at(476, height / 2.0 + bar.titleLift + 2, 226, 84);
    // The frieze runs from height - 100 up to foot + 3, and the main strip, drawn later, covers
    // those last 3 so that no seam shows. In a header 120 high the lowest 20 stay empty. The main
    // strip also runs 3 past the top edge.
    return frieze.box(0, height - 100, kWidest, foot - height + 103) +
           strip(room.look.main).box(0, foot, kWidest, height - foot + 3) +
           (purse(coin(), 8) + purse(gem(), 182) + plaque + winners).box((kWidest - 960) / 2, 0, 960, height);
}

void describeTopBar(const Folder& pack, const Room& room)
{
    const int height = room.choose(100, 104, 120);
    pack.picture(room.named("bingo_*_header_bg.png"), {kWidest, height}, header(room, height));
    pack.picture(room.named("*_bingo_rank_bg.png"), {56, 56}, ball(kRed.darker(0.2)) + rim(kGold, 5, kPill));

    const Sheet sheet = pack.sheet(room.named("*_bingo_top_bar"));
    const int home = room.choose(34, 48, 48);
    const int avatar = static_cast<int>(room.theme.ticker.avatarSize);
    sheet.frame(room.named("bingo_*_title.png"), {210, 66}, logo(room.look, true));
    sheet.frame(room.named("bingo_*_numtitle.png"), {150, 60},
                caption("BINGOS LEFT").at(86, 39, 124, 20) + emoji("👤").filled(kCream).at(13, 10, 18) +
                    patternCard(room, server::bingo::kPatterns[10]).at(82, 10, 18));
    sheet.frame(room.named("bingo_*_homeback_btn.png"), {home, 48}, button(emoji("🏠").scaled(1.25), kBlue, 12));
    sheet.frame(room.named("bingo_*_shop_btn.png"), {38, 38}, button(plusSign(), kGreen));
    sheet.frame(room.named("bingo_*_avatar_default.png"), {avatar, avatar},
                fill(candy(room.look.sky)) + emoji("👤").filled(kCream).part(0.5, 0.42, 0.84));
    // It has the avatar's size and an open middle, so a face still shows when the mark is laid
    // over it.
    sheet.frame(room.named("bingo_*_winner_mark.png"), {avatar, avatar},
                rim(kGold, 4, 4) + caption("YOU", kYellow).part(0.5, 0.22, 0.74, 0.3));
    // Only the room played with patterns needs a picture of each one; the others get a button for
    // their introduction and stop here.
    if (room.theme.rule != Rule::Patterns) {
        sheet.frame(room.named("*_intro_btn.png"), {54, 54}, button("?", room.accent));
        return;
    }
    // File names count from 1 while the array counts from 0, so kPatterns[0] becomes
    // bingo_egypt_path_1.png.
    for (int i = 0; i < std::ssize(server::bingo::kPatterns); ++i) {
        sheet.frame("bingo_egypt_path_" + std::to_string(i + 1) + ".png", {170, 170},
                    patternCard(room, server::bingo::kPatterns[i]));
    }
}

// ---- The card shop and the room ----------------------------------------------------------------------------------

Art tropicalSea(const Look& look)
{
    // Painted from back to front. The boat and the island have absolute positions meant for the
    // 1424 by 640 backdrop, while the rest scales with the picture. The water ends at 0.4 * 640 =
    // 256, and the boat reaches down to 300 - 65 = 235, so it sits in the sea instead of floating
    // above it.
    return fill({look.zenith, look.sky, look.horizon, look.horizon}) + sun().part(0.7, 0.56, 0.3) +
           cloud().part(0.24, 0.72, 0.16, 0.12) + cloud().part(0.78, 0.62, 0.13, 0.1) +
           water(0x35c4d8, 0x0a4f9e).part(0.5, 0.2, 1, 0.4) + emoji("⛵").at(1080, 300, 130) +
           emoji("🏝️").at(330, 300, 190) + hills({0xffe6a8, 0xd9a85c}, 4).part(0.5, 0.09, 1, 0.18) + vignette(0.3);
}

/// With its two props where the narrowest window still shows them.
Art scenery(const Room& room)
{
    const bool isAtSea = room.theme.rule == Rule::Bags;
    // A figure 140 high centred at 105 has its foot at 35, inside the dark halo that serves as its
    // shadow. The two positions used below, 330 and 1094, add up to kWidest and so mirror each
    // other.
    const auto prop = [](const char* character, double x) {
        return halo(kBlack.alpha(0.5)).at(x, 42, 190, 40) + emoji(character).at(x, 105, 140);
    };
    return (isAtSea ? tropicalSea(room.look) : landscape(room.look)) + prop(room.look.left, 330) +
           prop(isAtSea ? "💰" : room.look.right, 1094);
}

// Laid out for a space of 204 by 176, the box that describeOffers() gives it; a change to either
// has to be made in both.
Art offer(const Room& room, int count)
{
    const Art card = patternCard(room, server::bingo::kPatterns[10]).shadow(3);
    Art fan;
    for (int i = 0; i < count; ++i) {
        // Counts from the middle of the fan: four cards get -1.5, -0.5, 0.5 and 1.5, hence centres
        // at 57, 87, 117 and 147, with the outer ones tilted more and set slightly lower. A single
        // card gets 0 and stands upright.
        const double spread = i - (count - 1) / 2.0;
        fan += card.turned(spread * 12).at(102 + spread * 30, 130 - std::abs(spread) * 3, 58);
    }
    return panel(room.look.main.lighter(0.12), kGold, 18) + fan +
           caption(std::to_string(count) + (count == 1 ? " CARD" : " CARDS")).at(102, 76, 150, 26) +
           glossy(kGreen.darker(0.25)).at(102, 38, 124, 40) + gem().at(72, 38, 28);
}

void describeOffers(const Folder& pack, const Room& room)
{
    // Each price lies 10 to the right of its picture's middle and 50 below it.
    for (int count = 1; count <= server::bingo::kMostCards; ++count) {
        // Rooms with another rule need an entry in offerPrices for every count up to kMostCards,
        // since the count less one is the index.
        const auto price =
            room.theme.rule == Rule::Patterns ? engine::Vec2(112, 38) : room.theme.offerPrices[count - 1];
        // Works back from the price to the picture's middle and doubles it. For (112, 38) the
        // middle is (102, 88) and the size 204 by 176, just what offer() is drawn for; other
        // prices change the margin around the offer, not its layout.
        const Size size{2 * static_cast<int>(price.x - 10), 2 * static_cast<int>(price.y + 50)};
        pack.picture(room.named("bingo_*_cards_" + std::to_string(count) + ".png"), size,
                     offer(room, count).at(size.width / 2, size.height / 2, 204, 176).scaled(0.95));
    }
}

// Coordinates are absolute and fit the 156 by 98 button picture in describeRoom(): the number of
// power-ups above, the price in coins below.
Art roundPack(const Room& room, const Pack& pack)
{
    return glossy(room.accent, 16) + title("x" + std::to_string(pack.powerups)).at(104, 66, 56, 36) +
           ball(kPurple, "?").at(50, 66, 42) + coin().at(46, 27, 26) +
           caption(wholeCoins(pack.price)).at(98, 27, 70, 24);
}

void describeRoom(const Folder& pack, const Room& room)
{
    const Art dark = rounded(24).fill(room.look.main.darker(0.85).alpha(0.86)).inset(2) + rim(kGold, 5, 26);
    pack.picture(room.named("bingo_*_bg.png"), {kWidest, 640}, scenery(room));
    // This name and several below carry no room in them, so the rooms' versions are kept apart
    // only by the folder they are put in.
    pack.picture("bingo_egypt_black_bg.png", {560, 510}, dark);
    pack.picture("bingo_select_cards_txt.png", {420, 58}, heading(room, "Select Cards"));
    pack.picture(room.named("bingo_*_store_btn.png"), {120, 112},
                 halo(kYellow.alpha(0.7)) + tokenOf(Powerup::InstantBingo).at(38, 72, 52) +
                     tokenOf(Powerup::DoublePayout).at(82, 72, 52) + tokenOf(Powerup::Chips).at(60, 62, 54) +
                     button("STORE", room.accent).at(60, 24, 116, 44));
    pack.picture(room.named("*_bingo_loading_bg.png"), {240, 80}, well(20));
    pack.picture(room.named("*_bingo_loading_circle.png"), {48, 48},
                 around(circle().fill(kGold), 8, 9) + ball(kCyan).at(24, 42, 12));
    pack.picture("count_down_timer.png", {96, 96}, emoji("⏰"));
    pack.font("font/bingo_count_down_font", 76, embossed(room.look.letters));
    // BingoCards.cpp uses the same sheet name, so a frame added here must not take a name used
    // there.
    pack.sheet(room.named("*_bingo"))
        .frame(room.named("*_round_over.png"), {640, 150}, ribbon("ROUND OVER", room.accent));

    // The panel is 170 high in a picture of 148, so its upper 22 fall outside and the rounded
    // corners show only at the bottom.
    pack.picture(room.named("*_bingo_buy_prop_bg.png"), {606, 148},
                 panel(room.look).box(0, 0, 606, 170) + title("MORE\nPOWER-\nUPS").at(92, 76, 130, 96));
    // The theme chooses this file name, and describeStore() compares against it before adding a
    // close button of its own.
    pack.picture(room.theme.buyPanelClose, {50, 50}, closeButton());
    // These names count from 0, unlike the card offers and the patterns.
    for (int i = 0; i < std::ssize(server::bingo::kRoundPacks); ++i) {
        pack.picture(room.named("*_bingo_buy_prop_btn_" + std::to_string(i) + ".png"), {156, 98},
                     roundPack(room, server::bingo::kRoundPacks[i]));
    }
}

// ---- Dialogs -----------------------------------------------------------------------------------------------------

void describeQuestion(const Folder& pack, const Room& room)
{
    // Looks only at the first character, so questionTitle may be empty but must not be null. A
    // room with a title of its own leaves out the logo, which would otherwise take the top of the
    // dialog.
    const bool hasTitle = *room.theme.questionTitle != '\0';
    pack.picture(room.named("*_bingo_dialog_bg.png"), {620, 400},
                 panel(room.look) + parchment().at(310, 212, 560, 196) +
                     (hasTitle ? Art() : logo(room.look, true).at(310, 348, 320, 64)));
    pack.picture(room.named("*_bingo_dialog_btn.png"), {200, 64}, glossy(room.accent.darker(0.1)));
}

void describeSummary(const Folder& pack, const Room& room)
{
    const auto [firstX, y] = room.theme.summary.firstFigure;
    // Four figures 128 apart have their middle 1.5 * 128 = 192 to the right of the first. Taking
    // off okShift gives the dialog's middle, and doubling that gives its width: firstX 100 with no
    // shift makes 584.
    const int width = 2 * static_cast<int>(firstX + 192 - room.theme.summary.okShift);
    // The order here is the order from left to right on the dialog, so it has to agree with the
    // figures the game writes into the boxes.
    const std::pair<const char*, Art> figures[] = {
        {"XP", goldStar(kGreen.lighter(0.2))}, {"BINGOS", ball(kRed, "B")}, {"GEMS", gem()}, {"COINS", coinPile()}};
    Art art = panel(room.look) + heading(room, "Round Summary").at(width / 2, 364, 420, 62);
    // x is declared beside the range and moved on by hand at the end of the body; leaving that
    // step out would pile all four figures on the first.
    for (double x = firstX; const auto& [name, icon] : figures) {
        art += halo(room.look.horizon.alpha(0.5)).at(x, y + 106, 128) + icon.at(x, y + 106, 84) +
               caption(name).at(x, y + 42, 104, 22) +
               (room.theme.rule == Rule::Patterns ? parchment() : well(14)).at(x, y, 114, 44);
        x += 128;
    }
    pack.picture(room.named("bingo_*_summarydlg_bg.png"), {width, 420}, art);
}

Art storePack(const Pack& pack)
{
    std::vector<Art> kinds;
    // Relies on the owned kinds being the first values of Powerup, numbered from 0 without gaps.
    for (int kind = 0; kind < server::bingo::kOwnedKinds; ++kind)
        kinds.push_back(tokenOf(static_cast<Powerup>(kind)));
    // The caption divides the pack evenly among the owned kinds and drops any remainder, so a
    // pack's total should be a multiple of kOwnedKinds: 12 power-ups over 6 kinds would read 2 OF
    // EACH.
    return well(16) + halo(kGold.alpha(0.45)).at(81, 150, 150) + grid(3, kinds, 1).at(81, 150, 140, 92) +
           caption(std::to_string(pack.powerups / server::bingo::kOwnedKinds) + " OF EACH").at(81, 82, 140, 22);
}

void describeStore(const Folder& pack, const Room& room)
{
    const BingoTheme::Store& places = room.theme.store;
    // The width is twice the middle of a row of four buttons 176 apart, as 1.5 * 176 = 264;
    // another number of packs would no longer be centred. The top edge lies 38 above the centre of
    // the close button.
    const Size size{2 * static_cast<int>(places.firstButton.x + 264) + room.choose(8, 0, 0),
                    static_cast<int>(places.close.y) + 38};
    // The upper edge of the packs: each box below starts 36 under its button's centre and is 208
    // high, and 208 - 36 = 172. The heading is centred in what remains above.
    const double shelfTop = places.firstButton.y + 172;

    Art art = panel(room.look) +
              heading(room, "Power-up Store").at(size.width / 2, (shelfTop + size.height) / 2 - 4, 440, 60) +
              parchment().at(size.width / 2, places.firstCount.y + 4, 740, 60) +
              caption("YOU OWN", kCream).at(size.width / 2, places.firstCount.y + 50, 120, 18);
    for (int i = 0; i < std::ssize(server::bingo::kStorePacks); ++i) {
        // Taking off 81, half the width of 162, centres each pack on its button.
        art += storePack(server::bingo::kStorePacks[i])
                   .box(places.firstButton.x + 176 * i - 81, places.firstButton.y - 36, 162, 208);
    }
    // Each token stands 50 to the left of its count, which leaves the count's own place free for
    // the number.
    for (int kind = 0; kind < server::bingo::kOwnedKinds; ++kind)
        art +=
            tokenOf(static_cast<Powerup>(kind)).at(places.firstCount.x + 120 * kind - 50, places.firstCount.y + 2, 44);
    pack.picture(room.named("bingo_*_storedlg_bg.png"), size, art);
    pack.picture(room.named("bingo_*_storedlg_btn.png"), {146, 52}, glossy(kGreen.darker(0.2)) + coin().at(28, 26, 30));
    // Where both names agree, describeRoom() has already put a close button under that name in
    // this folder, and a second picture would clash with it.
    if (room.named("*_bingo_buy_prop_close.png") != room.theme.buyPanelClose)
        pack.picture(room.named("*_bingo_buy_prop_close.png"), {56, 56}, closeButton());
}

void describeHelp(const Folder& pack, const Room& room)
{
    const std::string board = room.named("bingo_*_pathboard_bg.png");
    pack.picture(room.named("bingo_*_ok_btn.png"), {room.choose(168, 144, 144), 56}, button("OK", room.accent));
    // The patterns room shows all its patterns, seven to a row, and returns early; everything
    // after this is for the rooms that explain themselves in two steps.
    if (room.theme.rule == Rule::Patterns) {
        std::vector<Art> cards;
        for (const Pattern pattern : server::bingo::kPatterns)
            cards.push_back(patternCard(room, pattern).square());
        pack.picture(board, {760, 400},
                     panel(room.look) + heading(room, "Winning Patterns").at(380, 348, 460, 54) +
                         grid(7, cards, 10).at(380, 210, 690, 190));
        return;
    }

    // The game plays its demonstration on a card in the middle.
    const bool hasBags = room.theme.rule == Rule::Bags;
    const int height = hasBags ? 450 : 540;
    const double y = hasBags ? 255 : 275;
    // Fills a space of 160 by 200, with the icon in the upper part and the words below it.
    const auto step = [](const Art& icon, const char* words) {
        return icon.at(80, 160, 70) + paragraph(words, 21).at(80, 60, 160, 116);
    };
    const Art first =
        step(ball(kBlue, "7"), hasBags ? "Tap a called number to fire at it" : "Tap each number as it is called");
    const Art second = hasBags ? step(iconOf(Powerup::Bag), "Find six bags of gold for a Bingo")
                               : step(blot(room.accent), "Cover all nine and press BINGO");
    // The steps cover 32 to 192 and 420 to 580 of a width of 612, which leaves 228 in the middle
    // for the demonstration card.
    pack.picture(board, {612, height},
                 panel(room.look) + heading(room, "How to Play").at(306, height - (hasBags ? 46 : 76), 340, 54) +
                     first.at(112, y, 160, 200) + second.at(500, y, 160, 200));
    pack.sheet(room.named("*_bingo"))
        .frame(room.named("*_intro_finger.png"), {190, 210}, emoji("👆").turned(-20).inset(12).shadow(4));
}

void describe(Catalogue& catalogue)
{
    for (const Room& room : kRooms) {
        const Folder pack = room.pack(catalogue);
        // The parts can stand in one list because they share a signature; a new one must take the
        // same two parameters and be added here to be drawn.
        for (const auto part : {describeTopBar, describeOffers, describeRoom, describeQuestion, describeSummary,
                                describeStore, describeHelp})
            part(pack, room);
    }
}

// BingoCards.cpp has a theme and a describe() too; the unnamed namespaces keep the two pairs from
// colliding at link time.
const Theme theme(describe);

} // namespace
} // namespace art::bingo
