/*
 * Draws what slot machine themes have in common: the sliding dialog, the pay table, captions,
 * highlights and backgrounds, coloured by the theme's Look. Some functions return Art for a theme
 * to place itself, others write files or frames under fixed names. The pay table is the involved
 * part: it first shares out a given number of pages among pays, features and lines, then cuts each
 * list evenly over its pages.
 */
#include "art/catalogue/shared/MachineKit.h"

namespace art {

namespace {

/// Piece `index` of a list that is cut into `count` pieces as equal as they come.
template <class T>
std::span<const T> piece(std::span<const T> all, int index, int count)
{
    // Both bounds round up, and one piece's end is the next one's begin, so nothing is lost or
    // shown twice. Seven items in three pieces split at 3 and 5, into 3, 2 and 2. With fewer items
    // than pieces some come out empty.
    const std::size_t begin = (all.size() * index + count - 1) / count;
    const std::size_t end = (all.size() * (index + 1) + count - 1) / count;
    return all.subspan(begin, end - begin);
}

} // namespace

Art slidingPanel(const Look& look)
{
    // Positions are in the units of kSlidingPanel, and the props mirror each other: 78 from the
    // left and 720 - 642 = 78 from the right.
    return marquee(look).box(30, 30, 660, 390) + emoji(look.left).shadow().at(78, 92, 140) +
           emoji(look.right).shadow().at(642, 92, 140) + logo(look, true).at(360, 428, 440, 100);
}

void addPayTable(const Folder& folder, const Look& look, const tollvane::slots::Rules& rules,
                 const std::vector<ReelSymbol>& symbols, const std::vector<Feature>& features, int pageCount)
{
    constexpr int kFeaturesToAPage = 2;
    constexpr int kLinesToAPage = 30;
    const auto pagesFor = [](std::size_t items, int toAPage) {
        return static_cast<int>(items + toAPage - 1) / toAPage;
    };

    // Each kind gets at least one page, even with an empty list. The upper bounds hold back a page
    // for each kind still to come, so pageCount must be at least 3, or clamp's limits would cross.
    // Six pages with 3 features and 50 lines become 2 for features, 2 for lines and 2 for pays.
    const int featurePages = std::clamp(pagesFor(features.size(), kFeaturesToAPage), 1, pageCount - 2);
    const int linePages = std::clamp(pagesFor(rules.lines.size(), kLinesToAPage), 1, pageCount - 1 - featurePages);
    const int payPages = pageCount - featurePages - linePages;

    // Counts on through the three loops below, so their order is the order of the pages.
    int number = 0;
    const auto addPage = [&](const Art& page) {
        folder.picture("pt_0" + std::to_string(++number) + ".png", kPayPage, page);
    };
    for (int page = 0; page < payPages; ++page)
        addPage(payPage(look, piece(rules.pays, page, payPages), symbols));
    for (int page = 0; page < featurePages; ++page) {
        const auto some = piece(std::span(features), page, featurePages);
        addPage(featuresPage(look, {some.begin(), some.end()}));
    }
    for (int page = 0; page < linePages; ++page) {
        const auto some = piece(rules.lines, page, linePages);
        // The piece still points into rules.lines, so the distance from its start gives the number
        // of its first line: with 50 lines on two pages, the second starts at 26.
        addPage(linesPage(look, some, rules.rowCount, static_cast<int>(some.data() - rules.lines.data()) + 1));
    }
}

Art freeSpinsAwarded(const Look& look, bool twoLines)
{
    return title(twoLines ? "FREE SPINS\nAWARDED" : "FREE SPINS AWARDED", look.letters);
}

Art creditsWon(const Look& look)
{
    return title("CREDITS WON", look.letters);
}

Art tapToStart()
{
    return button("TAP TO START");
}

void addDialogCaptions(const Sheet& sheet, const Look& look)
{
    sheet.frame("freespin_awards.png", {500, 64}, freeSpinsAwarded(look));
    sheet.frame("click_start_bonus.png", {290, 52}, tapToStart());
    sheet.frame("creditswon.png", {420, 68}, creditsWon(look));
}

void addHighlight(const Sheet& sheet, Size cell, const std::string& name)
{
    // The white stroke of 5 lies on an ink one of 9, which leaves an ink edge on both sides of it.
    sheet.frame(name, cell, neon() + (rounded(16).stroke(kInk, 9) + rounded(14).stroke(kWhite, 5).inset(2)).inset(2));
}

Art glassFrame(const Look& look, ReelWindow window, double opacity)
{
    // Only the strips and their ground are made translucent; the border is added afterwards and
    // keeps its full opacity.
    const Art strips = fill(look.main.darker(0.65)) + row(std::vector(window.reels, reelStrip(look.reel).inset(2, 0)));
    return strips.opacity(opacity).box(window.left, window.bottom, window.width, window.height) +
           reelBorder(look, window);
}

Art winningLabel(const std::string& word, Color color)
{
    return button(word, color, 12).part(0.5, 0.2, 0.98, 0.34);
}

void addThemedScreens(const Folder& pack, const Look& look)
{
    pack.picture("bg.png", kScreen, backdrop(look));
    pack.picture("bg_free_spin.png", kScreen, backdrop(atNight(look)));
    pack.picture("pop_dlg.png", kSlidingPanel, slidingPanel(look));
}

void addThemedBasics(const Folder& pack, const Sheet& sheet, const Look& look)
{
    addThemedScreens(pack, look);
    pack.particles("scatter_particle", sparkTrail());
    addDialogCaptions(sheet, look);
}

} // namespace art
