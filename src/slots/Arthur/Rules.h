#pragma once

#include "slots/math/PayLines.h"

/// Four rows and fifty lines, with two figures three cells tall. Their parts are wild in the base game only, and a run
/// of them wins free spins. The symbol named "WILD" neither pays nor stands in.
namespace tollvane::slots::Arthur {

enum SymbolId {
    kCaesarTop = 0,
    kCaesarMiddle,
    kCaesarBottom,
    kCleopatraTop,
    kCleopatraMiddle,
    kCleopatraBottom,
    kColosseum,
    kPyramids,
    kTemple,
    kSphinx,
    kOliveBranches,
    kHeaddress,
    kSwordAndShield,
    kWhipAndCane,
    kGrapes,
    kPlum,
    kWild,
    kCount
};

inline constexpr SymbolSet kCaesar{kCaesarTop, kCaesarMiddle, kCaesarBottom};
inline constexpr SymbolSet kCleopatra{kCleopatraTop, kCleopatraMiddle, kCleopatraBottom};
inline constexpr SymbolSet kFigures{kCaesarTop,    kCaesarMiddle,    kCaesarBottom,
                                    kCleopatraTop, kCleopatraMiddle, kCleopatraBottom};

/// What a line full of figures adds, in bets per line.
inline constexpr int kFullLineOfOneFigure = 500;
inline constexpr int kFullLineOfBothFigures = 250;

// clang-format off
inline constexpr SymbolName kNames[] = {
    {"CAESAR_TOP", kCaesarTop, SymbolType::kWild, FreeTwin::kNotWild},
    {"CAESAR_MIDDLE", kCaesarMiddle, SymbolType::kWild, FreeTwin::kNotWild},
    {"CAESAR_BOTTOM", kCaesarBottom, SymbolType::kWild, FreeTwin::kNotWild},
    {"CLEOPATRA_TOP", kCleopatraTop, SymbolType::kWild, FreeTwin::kNotWild},
    {"CLEOPATRA_MIDDLE", kCleopatraMiddle, SymbolType::kWild, FreeTwin::kNotWild},
    {"CLEOPATRA_BOTTOM", kCleopatraBottom, SymbolType::kWild, FreeTwin::kNotWild},
    {"COLOSSEUM", kColosseum}, {"PYRAMIDS", kPyramids}, {"TEMPLE", kTemple}, {"SPHINX", kSphinx},
    {"OLIVE_BRANCHES", kOliveBranches}, {"HEADDRESS", kHeaddress}, {"SWORD_AND_SHIELD", kSwordAndShield},
    {"WHIP_AND_CANE", kWhipAndCane}, {"GRAPES", kGrapes}, {"PLUM", kPlum}, {"WILD", kWild}, {"COUNT", kCount},
};

inline constexpr Pays kPays[] = {
    //                 2   3   4    5
    {kColosseum,      {0, 15, 50, 150}},
    {kPyramids,       {0, 15, 50, 125}},
    {kTemple,         {0, 15, 50, 100}},
    {kSphinx,         {0, 10, 25, 100}},
    {kOliveBranches,  {0, 10, 25, 100}},
    {kHeaddress,      {0,  5, 15, 100}},
    {kSwordAndShield, {0,  5, 15, 100}},
    {kWhipAndCane,    {0,  5, 15, 100}},
    {kGrapes,         {0,  5, 15, 100}},
    {kPlum,           {0,  5, 15, 100}},
};

/// In free spins.
inline constexpr Pays kLineBonuses[] = {
    //          2   3   4   5
    {kFigures, {5, 10, 20, 50}, SymbolType::kScatter},
};
// clang-format on

inline constexpr Rules kRules{
    .rowCount = 4,
    .lines = kFiftyLines,
    .linesBet = 50,
    .prefix = "ROME_AND_EGYPT_SYMBOL_",
    .freePrefix = "ROME_AND_EGYPT_SYMBOL_FREE_SPIN_",
    .names = kNames,
    .fallbackId = kColosseum,
    .pays = kPays,
    .lineBonuses = kLineBonuses,
    .chains = {.seriesLinks = {1000}},
};

} // namespace tollvane::slots::Arthur
