#pragma once

#include "engine/Geometry.h"

#include <string>

/// What the circus machine's scene, pay table and requests agree on.
namespace circus {

inline constexpr int kGameId = 14;
inline constexpr int kLineCount = 30;
inline constexpr int kReels = 5;
inline constexpr int kRows = 3;
inline constexpr int kMiddleReel = 2;

/// Ids 1 to 10 are the ordinary symbols.
inline constexpr int kLastOrdinary = 10;
inline constexpr int kWild = 11;
inline constexpr int kScatter = 12;

inline constexpr char kCellPicture[] = "circus/circus_item_bg.png";
inline constexpr char kFreeCellPicture[] = "circus/circus_item_bg_free.png";
inline constexpr char kFramePicture[] = "circus/frame.png";
inline constexpr engine::Vec2 kFrameSpot{480, 374};

inline std::string frameOf(int symbol)
{
    return "circus_item_" +
           (symbol == kWild      ? "wild"
            : symbol == kScatter ? "scatter"
                                 : std::to_string(symbol - 1)) +
           ".png";
}

/// Wilds are drawn above ordinary symbols, and scatters above both.
constexpr int depthOf(int symbol)
{
    return std::max(symbol - kLastOrdinary, 0);
}

/// Calls `visit(reel, row)` for every cell, the reels from the left and each from the top.
void forEachCell(auto visit)
{
    for (int reel = 0; reel < kReels; ++reel)
        for (int row = 0; row < kRows; ++row)
            visit(reel, row);
}

} // namespace circus
