// The personal page, the friends, the messages and the invitations.

#include "art/Theme.h"
#include "art/catalogue/shared/Blackboard.h"

namespace art {
namespace {

// Every page title has this size, whether it is a file or a frame in the sheet, so one can replace
// another in the same place.
constexpr Size kTitle{520, 54};
constexpr Size kTab{178, 50};

Art titleWords(const char* words)
{
    Lettering lettering = embossed(kGold.lighter(0.25));
    // The embossed style brings its own size, so it is replaced here, before the words are drawn.
    lettering.size = 38;
    return text(words, lettering).moved(0, 4);
}

/// Its right end runs under the page, or into it when the tab is chosen.
Art tab(const char* words, const char* icon, bool chosen)
{
    // The chosen tab is pink with a gold edge, and the others are dark purple with a thin pale
    // one.
    const Art body = chosen ? rounded(14).fill({kPink, kPink.darker(0.45)}) + rounded(14).stroke(kGold, 2)
                            : rounded(14).fill({kPurple.darker(0.2), kPurple.darker(0.5)}) +
                                  rounded(14).stroke(kWhite.alpha(0.3), 1.5);
    const Lettering lettering{.fill = chosen ? kWhite : kPurple.lighter(0.75), .size = 20, .align = Align::Left};
    // The body is 200 wide in a picture of 178, so its right 22 points are cut off, and with them
    // the corners of radius 14. The words start at a fixed 48, clear of the icon, and are aligned
    // left so that they line up from tab to tab.
    return body.box(0, 0, 200, kTab.height) + emoji(icon).at(27, 25, 30) + text(words, lettering).box(48, 8, 126, 34);
}

Art textBox()
{
    return rounded(10).fill(kInk.darker(0.4)) + rounded(10).stroke(kPurple.lighter(0.3), 2);
}

void describe(Catalogue& catalogue)
{
    const Folder images = catalogue.folder("ui/images");
    // The slot rooms add frames to a sheet of this name as well, so the names here must not repeat
    // theirs.
    const Sheet parts = images.sheet("vlm_social");

    // The blackboard is 400 high and starts at 8, so it runs past the frame's 384 and its upper
    // edge is cut off.
    parts.frame("tab_view.png", {500, 384}, blackboard().box(32, 8, 464, 400));

    parts.frame("pop_personal.png", kTitle, titleWords("PERSONAL"));
    parts.frame("tab_profile.png", kTab, tab("PROFILE", "🙂", false));
    // The `_gray` picture is the chosen tab, in spite of its name, and the plain name is the tab
    // at rest. The same holds for all the tabs below.
    parts.frame("tab_profile_gray.png", kTab, tab("PROFILE", "🙂", true));
    parts.frame("tab_records.png", kTab, tab("RECORDS", "🏆", false));
    parts.frame("tab_records_gray.png", kTab, tab("RECORDS", "🏆", true));
    parts.frame("name_edit.png", {256, 36}, textBox() + emoji("✏️").at(236, 18, 24));
    parts.frame("like.png", {32, 32}, emoji("👍"));
    parts.frame("btn_square.png", {106, 96}, glossy(kBlue, 16));
    // It has the size, colour and corners of `btn_square.png`, so the two look alike side by side.
    images.picture("like_btn.png", {106, 96}, button(emoji("👍"), kBlue, 16));
    parts.frame("records_title.png", {470, 76},
                rounded(10).fill({kPink, kPink.darker(0.45)}).box(24, 25, 444, 42) + emoji("🎰").at(440, 46, 32));

    // From here the friends' pictures are files of their own, though the same helpers draw them.
    // Moving one between `images` and `parts` changes how it is stored, not how it looks.
    images.picture("pop_friends.png", kTitle, titleWords("FRIENDS"));
    images.picture("tab_friends.png", kTab, tab("FRIENDS", "🤝", false));
    images.picture("tab_friends_gray.png", kTab, tab("FRIENDS", "🤝", true));
    images.picture("tab_search.png", kTab, tab("SEARCH", "🔍", false));
    images.picture("tab_search_gray.png", kTab, tab("SEARCH", "🔍", true));
    images.picture("tab_request.png", kTab, tab("REQUESTS", "📨", false));
    images.picture("tab_request_gray.png", kTab, tab("REQUESTS", "📨", true));
    // The gift sits above the words, centred at 86 against 36, and the line break in the caption
    // keeps both words large enough to read.
    images.picture("invite_friend_btn.png", {150, 124},
                   glossy(kOrange, 18) + emoji("🎁").shadow().at(75, 86, 50) +
                       caption("INVITE\nFRIENDS").at(75, 36, 110, 46));
    images.picture("pop_btn.png", {110, 52}, glossy(kGreen.darker(0.15)).inset(0, 3));
    images.picture("textedit.png", {315, 48}, textBox());

    parts.frame("pop_message.png", kTitle, titleWords("MESSAGES"));
    parts.frame("msg_dot.png", {20, 20}, ball(kGold));

    images.picture("pop_friends_invite_bonus.png", kTitle, titleWords("INVITE BONUS"));
    images.picture("invite_note.png", {600, 220}, blackboard());
    images.picture("pop_select_email.png", kTitle, titleWords("INVITE FRIENDS"));
    images.picture("pop_invite_code.png", kTitle, titleWords("INVITE CODE"));
    images.picture("invite_now.png", {164, 54}, button("INVITE NOW"));
    // Both states come from one helper at one size, so ticking the box does not shift it.
    images.picture("select.png", {42, 42}, checkBox(true));
    images.picture("unselect.png", {42, 42}, checkBox(false));

    parts.frame("pop_reward.png", kTitle, titleWords("REWARD CENTER"));
}

const Theme theme(describe);

} // namespace
} // namespace art
