#pragma once

#include "slots/FreeSpinDialog.h"
#include "slots/ReelView.h"
#include "slots/SlotLine.h"

#include <map>

namespace tollvane::slots {

/// The sparks that run round a reel while it keeps the player in suspense.
struct TraceStyle {
    std::string particles;
    engine::Color color;
    float width = 0; ///< of their path; its height is the reel's
    int emitters = 2;
    float duration = 0; ///< of the emission; 0 for what the file says
};

/// How long each winning line shows, in seconds.
struct LinePace {
    float normal = 2.0f;
    float turbo = 0.5f;
    bool turboNeedsAutoSpin = true;
};

/// Everything about a machine's scene that can be said as data. Files are named as in Assets.h.
struct MachineSetup {
    int gameId = 0;
    std::string spinEvent;
    std::string autoSpinEvent = spinEvent;

    std::vector<std::string> sheets; ///< without endings; "ui/images/common" and the bottom bar are always loaded
    std::string packSheetEnding = ".png";
    std::map<int, std::string> symbolFrames;
    std::string paytableFolder; ///< which holds "pt_01.png" and so on
    int paytablePageCount = 0;

    ReelGeometry reel;
    LineGeometry lineGrid;
    std::string highlight = "item_hl.png"; ///< the frame round a winning cell, which takes the line's colour
    engine::Vec2 highlightScale{1, 1};
    LinePace linePace;
    TraceStyle trace;

    DialogLayout entryDialog;
    DialogLayout summaryDialog;
    /// How long the presentation queue waits after each of these.
    float bigWinDelay = 5.0f;
    float summaryDelay = 5.0f;
};

/// The frames that a printf pattern names for the ids `first` to `last`, together with `others`.
std::map<int, std::string> numberedFrames(const char* pattern, int first, int last,
                                          std::map<int, std::string> others = {});

} // namespace tollvane::slots
