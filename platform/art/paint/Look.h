#pragma once

#include "art/paint/Text.h"

namespace art {

enum class Place {
    Palace,
    Canyon,
    Castle,
    Cave,
    Arctic,
    Forest,
    Sea,
    Space,
    Graveyard,
    Sweets,
    Volcano,
    Stage,
    Meadow,
    Pyramids,
    Casino
};

/// What makes a game recognisable: its name, colours, landscape and mascots. The lobby's tile and the game's own
/// pictures are painted from the same one.
struct Look {
    const char* name;
    const char* face;
    Place place;
    /// The sky from its top to the horizon.
    Color zenith, sky, horizon;
    /// Panels and the body of the reel frame.
    Color main;
    /// The metal of rims, and the letters of the title.
    Color trim, letters;
    /// What the symbols stand on.
    Color reel;
    /// Emoji: the mascot, and what stands on either side of the landscape.
    const char *hero, *left, *right;
};

namespace looks {
// clang-format off
inline constexpr Look
//            name                 face      place             zenith    sky       horizon   main      trim     letters   reel      hero  left  right
kHouse       {"Vellamora",         kScript,  Place::Casino,    0x12052e, 0x4a1285, 0xd6359b, 0x5a1fa8, kGold,   kGold,    kCream,   "🎰", "🎲", "💎"},
kAladdin     {"Aladdin",           kScript,  Place::Palace,    0x150a45, 0x5a1f96, 0xff8a5c, 0x5a1fa8, kGold,   kGold,    0xfff0cf, "🧞", "🐪", "🪔"},
kCowboy      {"Wild\nWest",        kSerif,   Place::Canyon,    0x2f5fb0, 0xf08a4b, 0xffe08a, 0x8a4519, kBronze, kGold,    0xfbe8c0, "🤠", "🌵", "🐎"},
kBlackKnight {"Black\nKnight",     kSerif,   Place::Castle,    0x0d0a1c, 0x4a1230, 0xe8502e, 0x7d1424, kSilver, kSilver,  0xe9e2d6, "⚔️", "🛡️", "🐉"},
kMiner       {"Gold\nMiner",       kBlock,   Place::Cave,      0x1c0e06, 0x6b3510, 0xffb13d, 0x6e3d16, kGold,   kGold,    0x3a2415, "👷🏽‍♂️", "⛏️", "💰"},
kEismeer     {"Frozen\nNorth",     kBlock,   Place::Arctic,    0x061a4a, 0x1668b8, 0xa8f0ff, 0x1569b5, 0xb5e6ff, 0xa5e8ff, 0xe6f7ff, "🦣", "🐧", "🦭"},
kElf         {"Elf\nForest",       kRound,   Place::Forest,    0x04222e, 0x0c6b62, 0xb6f58a, 0x14724a, kGold,   0xc8f560, 0x0f3a38, "🧝🏻‍♀️", "🍄", "🦄"},
kArthur      {"King\nArthur",      kSerif,   Place::Castle,    0x12308a, 0x4f8fe0, 0xffe9b8, 0x1f3f9e, kGold,   kGold,    0xf7eed8, "🤴🏼", "🗡️", "🐎"},
kViking      {"Viking\nVoyage",    kBlock,   Place::Sea,       0x0c1b33, 0x2f6486, 0xffcf96, 0x27506b, kBronze, 0xffb45e, 0xeadfc6, "🧔🏼", "🪓", "⛵"},
kUfo         {"UFO",               kSlanted, Place::Space,     0x03031c, 0x1b1466, 0x18c9b0, 0x252a8a, kSilver, 0x7dff5c, 0x12163f, "👽", "🛸", "🚀"},
kZombie      {"Zombie\nNight",     kBrush,   Place::Graveyard, 0x0d0820, 0x35205c, 0x8fd14a, 0x3f2a63, 0x9fb58a, 0xa6f03c, 0x241c38, "🧟", "🪦", "🎃"},
kRedHat      {"Little\nRed Hat",   kScript,  Place::Forest,    0x2d74c9, 0x86cfd6, 0xfff0a8, 0xb01f2c, kGold,   0xff5a52, 0xfff3dc, "🐺", "🧺", "🏡"},
kCandy       {"Candy\nLand",       kRound,   Place::Sweets,    0x58b4ff, 0xf7a8e6, 0xfff0d0, 0xd92f8c, 0xffd0ea, 0xff7ac2, 0xfff0f7, "🧁", "🍭", "🍦"},
kJurassic    {"Dino\nIsland",      kBlock,   Place::Volcano,   0x1d3a4a, 0xc2572b, 0xffd36b, 0x39621f, kBronze, 0xffa726, 0xf1e6c0, "🦖", "🌴", "🦕"},
kCircus      {"Circus",            kScript,  Place::Stage,     0x14083a, 0x3a1a8c, 0xff9d4d, 0xc4162a, kGold,   kGold,    0xfff4dc, "🤡", "🐘", "🦁"},
kFruit       {"Fruit\nParty",      kRound,   Place::Meadow,    0x1c86ee, 0x6fd0ff, 0xf4ffd0, 0x2c9427, kGold,   kYellow,  0xfffbe6, "🍉", "🍍", "🍓"},
kEgypt       {"Egypt",             kSerif,   Place::Pyramids,  0x123a7a, 0xe08f4a, 0xffe6a0, 0x0f5f7a, kGold,   kGold,    0xf8e4b0, "🐫", "🌴", "🏺"},
kWheelDeal   {"Wheel\nDeal",       kSlanted, Place::Casino,    0x050a33, 0x123a9e, 0x22b8f0, 0x1740a8, kGold,   kGold,    kCream,   "🎡", "💰", "💎"},
kBattle      {"Monster\nBattle",   kSerif,   Place::Volcano,   0x12061c, 0x5c1330, 0xff6a2b, 0x5a1a2a, kBronze, 0xff9a3c, 0x2c1a26, "🐲", "🧙🏼", "⚔️"},
kHorseRacing {"Horse\nRacing",     kSlanted, Place::Meadow,    0x2469d6, 0x7cc4f7, 0xfff3cf, 0x17663a, kGold,   kGold,    kCream,   "🏇🏼", "🏁", "🏆"},
kEgyptBingo  {"Egypt\nBingo",      kSerif,   Place::Pyramids,  0x2a1260, 0xc2486a, 0xffcf70, 0xa3561a, kGold,   kGold,    0xf8e4b0, "🐈‍⬛", "🌴", "🐫"},
kPirateBingo {"Pirate\nBingo",     kBrush,   Place::Sea,       0x1160c4, 0x4cc3ee, 0xfff2c4, 0x74401a, kGold,   kGold,    0xf6e3b8, "🏴‍☠️", "🦜", "🏝️"},
kMagicBingo  {"Magic\nBingo",      kScript,  Place::Castle,    0x0c0636, 0x43209c, 0xf06ad8, 0x5326a8, kGold,   0xffa8f5, 0xf1e4ff, "🧙🏼", "🔮", "🦉"};
// clang-format on
} // namespace looks

} // namespace art
