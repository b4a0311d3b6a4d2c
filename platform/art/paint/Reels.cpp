/*
 * Paints what a slot game shows round its reels: symbols, strips, the frame, and the pages that
 * explain pays, features and lines. Symbols and letters are finished with outline and shadow here,
 * and the pay and feature cards reuse them on a patch of the reel's colour. The cards go into a
 * grid or column, which page() sets under a heading. Sizes that depend on the box are worked out
 * inside sized(), when the picture is painted.
 */
#include "art/paint/Reels.h"

#include "art/paint/Widgets.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace art {
namespace {

constexpr double kFrameWidth = 18;
constexpr Color kLineColors[] = {kYellow, kCyan, kPink, 0x7dff5c, kOrange};

Art tileBehind(const Art& figure, Color color)
{
    const Art light = rays(color.lighter(0.7).alpha(0.5), 12).part(0.5, 0.55, 1.7) +
                      halo(color.lighter(0.6).alpha(0.8)).part(0.5, 0.55, 0.95);
    // The gloss is an ellipse reaching beyond the tile; the clipping below trims it to the rounded
    // shape.
    const Art face = fill({color, color.darker(0.25), color.darker(0.55)}) + light + figure +
                     ellipse().fill({kWhite.alpha(0.3), kWhite.alpha(0.05)}).part(0.3, 1.05, 1.6, 0.6);
    // The rim is added after the clipping, so that it stays whole and covers the cut edge.
    return (face.clippedTo(rounded(13).fill().inset(2)) + rim(kGold, 5, 14)).inset(4).shadow(2.5);
}

Art inWindow(const Art& art, const ReelWindow& window)
{
    return art.box(window.left, window.bottom, window.width, window.height);
}

Art card(const Look& look)
{
    return rounded(12).fill({kBlack.alpha(0.45), kBlack.alpha(0.25)}) + rounded(12).stroke(look.trim.alpha(0.45), 1.5);
}

/// A symbol on a patch of its own reel, where it is sure to stand out.
Art onReel(const Look& look, const Art& symbol)
{
    return (rounded(12).fill({look.reel, look.reel.mixed(look.main, 0.2)}) + symbol.inset(1)).square();
}

Art page(const Look& look, const std::string& heading, const Art& content, const std::string& footnote)
{
    return sized([=](double width, double height) {
        // Without a footnote the content may use its room. In a page 400 high with one, the
        // content runs from 34 to 322, below the rule at 332.
        const double foot = footnote.empty() ? 8 : 34;
        const Art rule = fill(across({look.trim.alpha(0), look.trim, look.trim.alpha(0)}));
        return title(heading, look.letters).at(width / 2, height - 42, width * 0.6, 38) +
               rule.at(width / 2, height - 68, width * 0.8, 2) + content.box(28, foot, width - 56, height - 78 - foot) +
               paragraph(footnote, 16, kCream).box(28, 3, width - 56, 28);
    });
}

Art cardOf(const Look& look, const PayCard& pay)
{
    return card(look) + sized([=](double width, double height) {
               const double side = std::min(height - 14, width * 0.46), left = side + 14;
               const long count = std::ranges::count_if(pay.amounts, [](int amount) { return amount != 0; });
               // Rows share the height but are at most 28 apart. Counting at least 3 keeps one or
               // two rows from spreading out, and avoids dividing by zero when there is no amount.
               const double step = std::min((height - 10) / std::max(count, 3L), 28.0);
               const double letters = std::min(step * 0.72, (width - left) / 5);
               Art all = onReel(look, pay.symbol).at(7 + side / 2, height / 2, side);
               // The lowest row's centre, so that the block sits in the middle: three rows 28
               // apart in a height of 100 lie at 22, 50 and 78.
               double y = (height - (count - 1) * step) / 2;
               // The last amount belongs to a full set of reels. With 5 reels and 4 amounts this
               // starts at 1, and the first amount is for 2 of a kind.
               int ofAKind = tollvane::slots::kReelCount - static_cast<int>(pay.amounts.size());
               for (int amount : pay.amounts) {
                   // Counted before a zero is skipped: an empty amount takes no row, but the ones
                   // after it must keep their right number.
                   ++ofAKind;
                   if (amount == 0)
                       continue;
                   Lettering figures = flat();
                   figures.align = Align::Right;
                   all += text(std::to_string(ofAKind) + "×", flat(kGold))
                              .at(left + letters * 0.8, y, letters * 1.6, letters * 0.8) +
                          text(std::to_string(amount), figures)
                              .box(left + letters * 1.7, y - letters * 0.4, width - left - letters * 1.7 - 10,
                                   letters * 0.8);
                   y += step;
               }
               return all;
           });
}

Art cardOf(const Look& look, const Feature& feature)
{
    return card(look) + sized([=](double width, double height) {
               const double side = std::min(height - 14, 130.0), left = side + 28, body = std::min(height - 44, 110.0);
               // Centres the words and the heading above them as one block: a height of 150 gives
               // a body of 106 and a foot of 8.
               const double foot = (height - body - 28) / 2;
               return onReel(look, feature.symbol).at(12 + side / 2, height / 2, side) +
                      text(feature.heading, {.fill = metal(), .align = Align::Left})
                          .box(left, foot + body, width - left - 12, 24) +
                      paragraph(feature.words, 19, kWhite, Align::Left).box(left, foot - 2, width - left - 12, body);
           });
}

Art lineCard(std::span<const int> line, int rows, int number)
{
    const Color color = kLineColors[number % std::size(kLineColors)];
    const int reels = static_cast<int>(line.size());
    std::vector<Art> cells;
    // Cells go row by row. With 5 reels, cell 7 is reel 2 in row 1 and lights up if `line[2]` is
    // 1. The line is read here, not on painting, so the span need not outlive this call.
    for (int cell = 0; cell < rows * reels; ++cell)
        cells.push_back(rounded(2).fill(line[cell % reels] == cell / reels ? candy(color) : kWhite.alpha(0.14)));
    return rounded(5).fill(kBlack.alpha(0.4)) + sized([=](double width, double height) {
               return grid(reels, cells, 1.5).box(4, 4, width - 8, height - 21) +
                      text(std::to_string(number), flat()).at(width / 2, height - 9, width, 10);
           });
}

} // namespace

Art symbol(std::string character)
{
    return symbol(emoji(std::move(character)));
}

Art symbol(const Art& figure)
{
    // The order matters: the bevel shapes the figure alone, the outline goes round the result, and
    // the shadow falls from both.
    return figure.part(0.5, 0.51, 0.8).bevel(2).outlined(kInk, 1.5).shadow(4, 0.5);
}

Art symbol(std::string character, Color tile)
{
    return symbol(emoji(std::move(character)), tile);
}

Art symbol(const Art& figure, Color tile)
{
    return tileBehind(figure.part(0.5, 0.5, 0.8).outlined(tile.darker(0.7), 1.2).shadow(4), tile);
}

Art labelled(std::string character, std::string word, Color tile)
{
    return labelled(emoji(std::move(character)), std::move(word), tile);
}

Art labelled(const Art& figure, std::string word, Color tile)
{
    // The figure sits higher than in a plain tile to make room for the word, which is added last
    // and so lies over the rim as well.
    return tileBehind(figure.part(0.5, 0.58, 0.72).outlined(tile.darker(0.7), 1.2).shadow(4), tile) +
           sized([=](double width, double height) {
               Lettering lettering = embossed();
               lettering.fill = {kWhite, kGold.lighter(0.45), kGold};
               lettering.outline = tile.darker(0.8);
               lettering.outlineWidth = 0.12;
               // Measured by the shorter side, so that a wide tile does not get oversized letters.
               const double tall = std::min(width, height) * 0.3;
               return text(word, lettering).at(width / 2, 5 + tall * 0.55, width * 0.92, tall);
           });
}

Art letter(std::string rank, const char* face)
{
    static const std::map<std::string, Color> kColors = {{"9", kTeal},  {"10", kOrange}, {"J", kBlue},
                                                         {"Q", kGreen}, {"K", kPurple},  {"A", kRed}};
    // A rank that is not in the table gets pink instead of an error.
    const auto known = kColors.find(rank);
    return letter(rank, known == kColors.end() ? kPink : known->second, face);
}

Art letter(std::string rank, Color color, const char* face)
{
    Lettering lettering = embossed(color, face);
    lettering.fill = candy(color.lighter(0.08));
    lettering.outlineWidth = 0.03;
    lettering.rim = kGold;
    return text(std::move(rank), lettering).part(0.5, 0.51, 0.76, 0.7).outlined(kGold.darker(0.7), 1).shadow(4, 0.5);
}

Art reelStrip(Color color)
{
    const Color shade = color.darker(0.42).mixed(kInk, 0.2);
    // Dark at both ends and even from 0.3 to 0.7, so the strip looks like a drum curving away; the
    // second layer shades its sides.
    return rounded(6).fill({Paint::Flow::Down,
                            {{0, shade},
                             {0.1, color.mixed(shade, 0.35)},
                             {0.3, color},
                             {0.7, color},
                             {0.9, color.mixed(shade, 0.35)},
                             {1, shade}}}) +
           rounded(6).fill(
               across({shade.alpha(0.3), shade.alpha(0), shade.alpha(0), shade.alpha(0), shade.alpha(0.3)}));
}

Art reelFrame(const Look& look, ReelWindow window)
{
    const Art strips = row(std::vector(window.reels, reelStrip(look.reel).inset(2, 0)));
    // Reaches 16 beyond the window, 2 less than the border, so its edge stays hidden beneath the
    // band.
    const Art back = rounded(22).fill(look.main.darker(0.65)).inset(2 - kFrameWidth).shadow(12);
    return inWindow(back + strips, window) + reelBorder(look, window);
}

Art reelBorder(const Look& look, ReelWindow window)
{
    const Art band = rounded(16).stroke(candy(look.main), 12).inset(3) + rim(look.trim, 8, 24) +
                     rim(look.trim, 4, 10).inset(kFrameWidth - 4);
    const Art jewel =
        circle().fill(metal(look.trim)).bevel(2).shadow(2) + ball(look.horizon.mixed(look.main, 0.3)).scaled(0.7);
    Art jewels;
    // Positions count from the corner of the frame, not of the window, since the jewels share the
    // band's box, which is larger by kFrameWidth on every side.
    for (double x : {11.0, window.width + 2 * kFrameWidth - 11})
        for (double y : {11.0, window.height + 2 * kFrameWidth - 11})
            jewels += jewel.at(x, y, 22);
    Art dividers;
    // Starts at 1 because dividers stand only between reels: a width of 500 with 5 reels puts them
    // at 100, 200, 300 and 400.
    for (int i = 1; i < window.reels; ++i)
        dividers += fill(metal(look.trim)).at(i * window.width / window.reels, window.height / 2, 2, window.height);
    return inWindow(dividers + (band + jewels).inset(-kFrameWidth), window);
}

Art symbolWithId(const std::vector<ReelSymbol>& symbols, int id)
{
    // If an id occurs twice, the first entry wins.
    const auto found = std::ranges::find(symbols, id, &ReelSymbol::id);
    if (found != symbols.end())
        return found->art;
    // Failing only when painted gives the error the line of the picture.
    return Art([=](cairo_t*, const Box&) { throw std::runtime_error("no symbol has the id " + std::to_string(id)); });
}

Art payPage(const Look& look, std::vector<PayCard> pays, std::string footnote)
{
    std::vector<Art> cards;
    for (const PayCard& pay : pays)
        cards.push_back(cardOf(look, pay));
    // Up to 4 cards take 2 columns, up to 9 take 3, and more take 4.
    const int columns = cards.size() <= 4 ? 2 : cards.size() <= 9 ? 3 : 4;
    return page(look, "PAY TABLE", grid(columns, cards, 8), footnote);
}

Art payPage(const Look& look, std::span<const tollvane::slots::Pays> pays, const std::vector<ReelSymbol>& symbols)
{
    std::vector<PayCard> cards;
    for (const auto& pay : pays)
        cards.push_back({symbolWithId(symbols, pay.symbols.first()), {pay.values.begin(), pay.values.end()}});
    // Highest pay for a full set first; the stable sort keeps equal pays in the order of the
    // table. Reading back() requires at least one value in every entry.
    std::ranges::stable_sort(cards, std::greater{}, [](const PayCard& card) { return card.amounts.back(); });
    return payPage(look, std::move(cards));
}

Art featuresPage(const Look& look, std::vector<Feature> features, std::string heading)
{
    std::vector<Art> cards;
    for (const Feature& feature : features)
        cards.push_back(cardOf(look, feature));
    return page(look, heading, column(cards, 8), "");
}

Art linesPage(const Look& look, std::span<const tollvane::slots::LineData> lines, int rows, int firstNumber)
{
    std::vector<Art> cards;
    for (const auto& line : lines)
        cards.push_back(lineCard(line.rows, rows, firstNumber++));
    // More lines mean narrower cards: 25 make 5 rows of 5, 40 make 5 rows of 8, and 60 make 6 rows
    // of 10.
    const int columns = lines.size() <= 25 ? 5 : lines.size() <= 40 ? 8 : lines.size() <= 60 ? 10 : 15;
    return page(look, "PAY LINES", grid(columns, cards, 6), "");
}

} // namespace art
