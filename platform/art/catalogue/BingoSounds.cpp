// The music, effects and spoken calls of the three bingo rooms.

#include "art/catalogue/shared/BingoKit.h"

namespace art::bingo {
namespace {

// Makes one spoken clip for each ball of the room, from 1 up to ballCount(). The game has to ask
// for the same name, which is the theme's call prefix, the column's letter, an underscore and the
// number without leading zeros, as in "b_7" after the prefix.
void describeCalls(const Folder& folder, const Room& room, Voice caller)
{
    constexpr const char* kSpoken[] = {"Bee", "Eye", "En", "Gee", "Oh"};
    for (int number = 1; number <= room.theme.ballCount(); ++number) {
        // Taking 1 off first keeps the last number of a column in its own column: with n numbers
        // to a column, ball n gives 0 and ball n + 1 gives 1. The result indexes both "bingo" and
        // kSpoken, so a room may not have more than five columns of balls.
        const int column = (number - 1) / BingoTheme::kNumbersPerColumn;
        const std::string digits = std::to_string(number);
        folder.sound(std::string(room.theme.sounds.call) + "bingo"[column] + "_" + digits,
                     speech(std::string(kSpoken[column]) + ", " + digits, caller));
    }
}

void describe(Catalogue& catalogue)
{
    for (const Room& room : kRooms) {
        const Folder folder = room.pack(catalogue).folder("sound");
        const BingoTheme::Sounds& names = room.theme.sounds;
        const Voice caller = room.choose(Voice::Woman, Voice::Man, Voice::Woman);
        const auto say = [caller](const char* words) { return speech(words, caller); };

        describeCalls(folder, room, caller);
        folder.sound(names.music, tune(room.choose(Mood::Arabian, Mood::Shanty, Mood::Mystic), 5));
        folder.sound(names.mark, cue(Cue::Pop));
        folder.sound(names.prize, cue(Cue::Coin));
        folder.sound(names.goodBingo, cue(Cue::Fanfare).volume(0.6) + say("Bingo!"));
        folder.sound(names.badBingo, cue(Cue::Lose).volume(0.6) + say("Bad bingo"));
        // Each delay belongs to its own word, not to the sum before it, so the words start at 0,
        // 1, 2 and 3.
        folder.sound(names.threeTwoOne,
                     say("Three") + say("Two").delayed(1) + say("One").delayed(2) + say("Go!").delayed(3));
        folder.sound(names.roundOver, cue(Cue::Gong).volume(0.6) + say("Round over").delayed(0.3));
        folder.sound(names.usePowerup, cue(Cue::Magic));
        folder.sound(names.needCoins, say("You need more coins"));
        folder.sound(names.needGems, say("You need more gems"));
        folder.sound("summary_sound", cue(Cue::Ding));
        // The take goes into the cue as well as the name, so the three files are three variants.
        for (int take = 0; take < 3; ++take)
            folder.sound("powerup_ready_" + std::to_string(take), cue(Cue::Sparkle, take));
        // A room under Rule::Bags passes this test and the next, and so gets both sounds.
        if (room.theme.rule != Rule::Patterns)
            folder.sound("chain", cue(Cue::Tick).repeated(6, 0.04));
        if (room.theme.rule == Rule::Bags)
            folder.sound("fire", cue(Cue::Explosion).lasting(0.9).volume(0.6));
    }
}

const Theme theme(describe);

} // namespace
} // namespace art::bingo
