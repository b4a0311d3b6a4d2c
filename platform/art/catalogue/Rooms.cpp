// What the three slot rooms share: the room chooser, the control panel, the seats, chat and emoji.

#include "art/Theme.h"

namespace art {
namespace {

const Look& kLook = looks::kHouse;

/// Wide enough for the widest window. Its parts are placed as in the room, whose left edge is at `kPanelMargin`.
constexpr Size kPanel{1422, 116};
// Works out at 231, so that the room's 960 points lie in the middle of the picture.
constexpr double kPanelMargin = (kPanel.width - 960) / 2;

Art controlPanel()
{
    const auto heading = [](const char* words) { return caption(words, metal()); };
    // These places are in the room's coordinates. The shift below turns them into the picture's:
    // the word BET at 432 ends up at 663.
    const Art parts = well(14).at(79.5, 54.5, 113, 109) + well().at(262, 77, 232, 42) + coin().at(168, 77, 40) +
                      well().at(282, 28, 188, 30) + goldStar().at(161, 27, 52) + well(14).at(488, 77, 188, 42) +
                      heading("BET").at(432, 77, 48, 20) + well(14).at(690, 77, 186, 42) +
                      heading("WIN").at(631, 77, 48, 20);
    // The strip starts 6 points below the picture, which hides its lower edge, and covers the full
    // width, while just the controls are shifted.
    return strip(kLook.main).box(0, -6, kPanel.width, 114) + parts.moved(kPanelMargin, 0);
}

void describePanel(const Folder& images)
{
    images.picture("bottom_panel_multi.png", kPanel, controlPanel());
    images.picture("img_prg.png", {178, 20}, bar());
    images.picture("img_tips.png", {560, 64}, panel(kRed.darker(0.25), kGold, 18).inset(0, 3).moved(0, 3));

    const Sheet sheet = images.sheet("bottom_bar");
    // Both states come from one drawing, so a button and its `_disable` twin have the same size
    // and outline and can be exchanged without a jump.
    const auto addFrames = [&](const std::string& name, Size size, const Art& art) {
        sheet.frame(name + ".png", size, art);
        sheet.frame(name + "_disable.png", size, art.disabled());
    };
    addFrames("spin_btn", {156, 92}, button("SPIN", kGreen, 26));
    addFrames("add_bet_btn_multi", {92, 46}, button("BET +", kBlue, 14));
    addFrames("reduce_bet_btn_multi", {92, 46}, button("BET −", kBlue, 14));
    addFrames("pay_table_btn_multi", {186, 46}, button("PAY TABLE", kPurple, 14));
}

void describeSeats(const Folder& images)
{
    constexpr Size kCard{142, 128};
    const Color body = kLook.main.darker(0.45);
    // The dark bar for the name reaches to x = 129 on a card 126 wide; clipping it to the card's
    // shape trims it there. The rim goes on last and covers the cut edges.
    const Art card = rounded(12).fill({body.lighter(0.15), body.darker(0.4)}) +
                     fill(kInk.alpha(0.55)).box(3, 3, 126, 32).clippedTo(rounded(12).fill()) + rim(kGold, 2.5, 12);
    images.picture("img_user_bg.png", kCard, card.box(8, 1, 126, 127));

    const Art figure = circle().fill().at(70, 80, 38) + rounded(20).fill().at(70, 42, 68, 32);
    const Art emptySeat = rounded(12).fill(kInk.alpha(0.45)) + rounded(12).stroke(kWhite.alpha(0.3), 2);
    // The empty seat has the same box as the card above, so the one can take the other's place.
    // The figure is added after that box, so its own places count from the picture's corner.
    images.picture("img_avatar_ph.png", kCard, emptySeat.box(8, 1, 126, 127) + figure.opacity(0.25));
    images.picture("img_default_gift.png", {44, 44}, emoji("🎁").inset(3).shadow(2));
}

void describeTalk(const Folder& images)
{
    const Art tail = polygon({{0, 0}, {0.45, 1}, {1, 0.55}}).fill().box(1, 1, 19, 18);
    // Tail and body are joined before the outline is drawn, so no line runs between them.
    const Art bubble = (rounded(10).fill().box(8, 8, 46, 32) + tail).outlined(kInk, 1);
    images.picture("img_bubble1.png", {55, 41}, bubble);
    images.picture("img_bubble3.png", {55, 41}, bubble.flipped());

    const Art chat = button(emoji("💬"), kBlue, 18).inset(5);
    const Art faces = button(emoji("😀"), kPurple, 18).inset(5);
    // Each button is stored under two names with the same drawing, for example `chat_btn.png` and
    // `chat_btn1.png`, so both names show the same face.
    for (const std::string ending : {".png", "1.png"}) {
        images.picture("chat_btn" + ending, {78, 68}, chat);
        images.picture("emoji" + ending, {78, 68}, faces);
    }

    // The social pages describe frames for a sheet of this name too, so a new frame name must
    // differ from theirs as well.
    const Sheet sheet = images.sheet("vlm_social");
    sheet.frame("img_edit_box.png", {90, 73}, well(16).inset(2, 5));
    sheet.frame("btn_chat_ok.png", {200, 66}, button("SEND").inset(8, 2));
    sheet.frame("img_emoji_bg.png", {356, 190}, panel(kLook.main.darker(0.2)).moved(0, 4).inset(0, 4));
}

void describeEmoji(const Folder& folder)
{
    const auto face = [](const char* character) { return emoji(character).inset(9).shadow(2); };
    // The first number is the last frame, counted from 0, so 9 means ten pictures. The position in
    // the list is the emoji's id.
    const std::pair<int, Animation> faces[] = {
        {9, hopping(face("😀"))},     {7, rocking(face("😂"), 14)},  {9, pulsing(face("😍"), kPink)},
        {15, glinting(face("😎"))},   {14, rocking(face("😭"), 6)},  {7, pulsing(face("😡"), kRed)},
        {18, hopping(face("🤑"))}, {11, rocking(face("👍"), 18)},
    };
    for (int id = 0; id < std::ssize(faces); ++id) {
        const auto& [lastFrame, animation] = faces[id];
        const std::string number = std::to_string(id);
        folder.folder(number).pictures("emoji" + number + "_%d@2x.png", 0, lastFrame, {80, 80}, animation);
    }
}

void describeChooser(const Folder& images)
{
    // Label and well share one y, so a stake moves as a whole.
    const auto stake = [](const char* words, double y) {
        return caption(words, metal()).at(225, y, 150, 28) + well(14).at(425, y, 200, 50);
    };
    // The panel leaves at least 24 points free on every side, which gives its wide shadow room to
    // fade out.
    images.picture("select_room_bg.png", {680, 440},
                   panel(kLook).box(40, 24, 600, 392).shadow(14) + title("CHOOSE YOUR STAKES").at(340, 369, 420, 44) +
                       stake("MIN BET", 307) + stake("MAX BET", 242) + well().at(340, 167, 376, 30) +
                       coin().at(104, 167, 38) + coinPile(5).at(578, 170, 68));
    images.picture("select_room_line.png", {360, 16}, bar(kGold));
    // The rim's radius of 26 is half the picture's 52 points, which makes it a circle round the
    // ball.
    images.picture("select_room_thumb.png", {52, 52}, (ball(kRed) + rim(kGold, 4, 26)).inset(3).shadow(2));
    images.picture("select_room_ok_btn.png", {200, 64}, button("OK"));
    images.picture("select_room_close.png", {54, 54}, closeButton());
}

void describe(Catalogue& catalogue)
{
    const Folder images = catalogue.folder("ui/images");
    describeChooser(images);
    describePanel(images);
    describeSeats(images);
    describeTalk(images);
    // The animated emoji go into a folder of their own, beside the `emoji.png` button that
    // `describeTalk()` puts into `images`.
    describeEmoji(images.folder("emoji"));
}

const Theme theme(describe);

} // namespace
} // namespace art
