/*
 * Binds the shared bingo views to one theme each, so that the calling code need not pass the
 * theme. The aliases are only doors to static factories: what comes back is the shared `View`, so
 * a pirate and a magic top bar have the same type. Egypt has no alias for the card layer.
 */
#pragma once

#include "bingo/BingoBuyCardScene.h"
#include "bingo/BingoCardLayer.h"
#include "bingo/BingoConfirmDialog.h"
#include "bingo/BingoLoadingScene.h"
#include "bingo/BingoNumberPowerupView.h"
#include "bingo/BingoRoundSummaryDialog.h"
#include "bingo/BingoScene.h"
#include "bingo/BingoStoreDialog.h"

/// A shared bingo class bound to one theme, for code that means one room in particular.
template <class View, const BingoTheme& theme>
struct InTheme {
    // The types are deduced from the arguments as written, so a bare braced list does not compile
    // here and needs its type spelled out.
    template <class... Args>
    static View* create(Args... args)
    {
        // The arguments are copies that end with this call, so a view that takes one by reference
        // must not hold on to it.
        return View::create(theme, std::move(args)...);
    }

    // `PirateBingoScene::scene(state, 20, ...)` becomes `BingoScene::scene(kPirateBingo, state,
    // 20, ...)`. A view without a `scene` can still be bound to a theme: the compiler objects only
    // when its alias is asked for one.
    template <class... Args>
    static engine::Scene* scene(Args... args)
    {
        return View::scene(theme, std::move(args)...);
    }
};

// clang-format off
using BingoEgyptLoadingScene        = InTheme<BingoLoadingScene,       kEgyptBingo>;
using EgyptBingoBuyCardScene        = InTheme<BingoBuyCardScene,       kEgyptBingo>;
using BingoEgyptScene               = InTheme<BingoScene,              kEgyptBingo>;
using EgyptBingoRoomTopBar          = InTheme<BingoRoomTopBar,         kEgyptBingo>;
using EgyptBingoNumberPowerupView   = InTheme<BingoNumberPowerupView,  kEgyptBingo>;
using EgyptBingoConfirmDialog       = InTheme<BingoConfirmDialog,      kEgyptBingo>;
using EgyptBingoRoundSummaryDialog  = InTheme<BingoRoundSummaryDialog, kEgyptBingo>;
using EgyptBingoStoreDialog         = InTheme<BingoStoreDialog,        kEgyptBingo>;

using PirateBingoLoadingScene       = InTheme<BingoLoadingScene,       kPirateBingo>;
using PirateBingoBuyCardScene       = InTheme<BingoBuyCardScene,       kPirateBingo>;
using PirateBingoScene              = InTheme<BingoScene,              kPirateBingo>;
using PirateBingoRoomTopBar         = InTheme<BingoRoomTopBar,         kPirateBingo>;
using PirateBingoNumberPowerupView  = InTheme<BingoNumberPowerupView,  kPirateBingo>;
using PirateBingoCardLayer          = InTheme<BingoCardLayer,          kPirateBingo>;
using PirateBingoConfirmDialog      = InTheme<BingoConfirmDialog,      kPirateBingo>;
using PirateBingoRoundSummaryDialog = InTheme<BingoRoundSummaryDialog, kPirateBingo>;
using PirateBingoStoreDialog        = InTheme<BingoStoreDialog,        kPirateBingo>;

using MagicBingoLoadingScene        = InTheme<BingoLoadingScene,       kMagicBingo>;
using MagicBingoBuyCardScene        = InTheme<BingoBuyCardScene,       kMagicBingo>;
using MagicBingoScene               = InTheme<BingoScene,              kMagicBingo>;
using MagicBingoRoomTopBar          = InTheme<BingoRoomTopBar,         kMagicBingo>;
using MagicBingoNumberPowerupView   = InTheme<BingoNumberPowerupView,  kMagicBingo>;
using MagicBingoCardLayer           = InTheme<BingoCardLayer,          kMagicBingo>;
using MagicBingoConfirmDialog       = InTheme<BingoConfirmDialog,      kMagicBingo>;
using MagicBingoRoundSummaryDialog  = InTheme<BingoRoundSummaryDialog, kMagicBingo>;
using MagicBingoStoreDialog         = InTheme<BingoStoreDialog,        kMagicBingo>;
// clang-format on
