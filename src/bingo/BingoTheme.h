#pragma once

#include "engine/Geometry.h"

#include <array>
#include <string>

/// All that sets one bingo room apart from the other two: its rule, its sounds and where things lie on its pictures.
/// Every bingo view is built from one of the three tables below, and artgen paints the pictures to the same figures.
struct BingoTheme {
    using Vec2 = engine::Vec2;
    using Color = engine::Color;

    /// What wins a card.
    enum class Rule {
        Patterns, ///< a row, a column, a diagonal or the four corners
        Bags,     ///< six of the bags that are buried under its numbers
        Coverall, ///< every number
    };

    /// Names in the pack's "sound" folder. `call` is followed by a ball's letter, "_" and its number.
    struct Sounds {
        const char *music, *call, *mark, *prize, *goodBingo, *badBingo;
        const char *threeTwoOne, *roundOver, *usePowerup, *needCoins, *needGems;
    };

    struct Card {
        Vec2 firstCell, cellStep;
        Vec2 reach; ///< how far from a cell's centre a touch still hits it
        const char* highlight;
        const char* freeDaub;
        int highlightZ, numberZ, flightZ;
        float buttonDrop; ///< of the BINGO button below the card's centre
    };

    struct Tower {
        float meterY;
        const char* meterParticles;
        Vec2 countOffset; ///< of the power-up count, from the middle of the tower's foot
        Color countColor;
        float ballFontSize;
        Vec2 ballLabelOffset; ///< from the middle of the ball's foot
        float boardClosedY, boardOpenLift;
        Vec2 arrowOffset; ///< from the middle of the board's foot
        Vec2 firstNumber;
        float numberStep;
    };

    struct TopBar {
        float titleLift;
        Vec2 coins, gems, home;
        float shopY;
        Vec2 lines;
    };

    struct Ticker {
        engine::Rect window;
        float boxSize, step, startX, endX, y;
        float avatarSize;
        Vec2 avatar, badge;
        float badgeScale, placeFontSize;
    };

    struct Summary {
        float okShift;
        Vec2 firstFigure;
        Color figureColor;
    };

    struct Store {
        Vec2 close, firstButton, firstCount;
    };

    static constexpr int kNumbersPerColumn = 15;

    int ballCount() const { return gridSize * kNumbersPerColumn; }
    Vec2 cellCentre(int row, int col) const
    {
        return card.firstCell + Vec2(card.cellStep.x * col, card.cellStep.y * row);
    }

    /// The name with the theme's word in place of its "*": "bingo_*_title.png" is "bingo_pirate_title.png".
    std::string named(std::string pattern) const
    {
        const auto star = pattern.find('*');
        return star == std::string::npos ? pattern : pattern.replace(star, 1, word);
    }
    /// The path of such a name in the theme's downloaded pack.
    std::string file(const std::string& pattern) const;
    void loadSheet(const std::string& pattern = "*_bingo") const;
    void play(const std::string& sound) const;

    const char* word;
    Rule rule;
    int gridSize;
    const char* questionTitle;
    const char* buyPanelClose;
    Sounds sounds;
    Card card;
    Tower tower;
    TopBar topBar;
    Ticker ticker;
    /// On each offer of the card shop. Egypt has none: its prices lie by the middle of their pictures.
    std::array<Vec2, 4> offerPrices;
    Summary summary;
    Store store;
};

/// The dark brown of whatever is written on paper.
inline constexpr engine::Color kBingoInk{83, 47, 16};

// clang-format off
inline constexpr BingoTheme kEgyptBingo{
    .word = "egypt", .rule = BingoTheme::Rule::Patterns, .gridSize = 5,
    .questionTitle = "WARNING", .buyPanelClose = "egypt_bingo_buy_prop_close.png",
    .sounds  = {.music = "egypt_bingo_background", .call = "egypt_bingo_", .mark = "egypt_daub_click",
                .prize = "egypt_bingo_win_coin_or_gem", .goodBingo = "egypt_good_bingo", .badBingo = "egypt_bad_bingo",
                .threeTwoOne = "egypt_bingo_321_go", .roundOver = "egypt_bingo_round_over",
                .usePowerup = "egypt_use_powerup", .needCoins = "egypt_bingo_need_coins",
                .needGems = "egypt_bingo_need_gems"},
    .card    = {.firstCell = {48, 392}, .cellStep = {66, -70}, .reach = {32, 34}, .highlight = "select_ball.png",
                .freeDaub = "prop_daub.png", .highlightZ = 1, .numberZ = 2, .flightZ = 0, .buttonDrop = 204},
    .tower   = {.meterY = 426, .meterParticles = "egypt_ball_particle.plist", .countOffset = {-2, 367},
                .countColor = kBingoInk, .ballFontSize = 30, .ballLabelOffset = {-2, 20}, .boardClosedY = 58,
                .boardOpenLift = 10, .arrowOffset = {3, 245}, .firstNumber = {35, 200}, .numberStep = 20},
    .topBar  = {.titleLift = 0, .coins = {85, 50}, .gems = {260, 50}, .home = {943, 52}, .shopY = 52,
                .lines = {872, 53}},
    .ticker  = {.window = {620, 0, 194, 100}, .boxSize = 62, .step = 64, .startX = 852, .endX = 652, .y = 52,
                .avatarSize = 60, .avatar = {31, 31}, .badge = {14, 50}, .badgeScale = 0.5f, .placeFontSize = 18},
    .offerPrices = {},
    .summary = {.okShift = 0, .firstFigure = {94, 150}, .figureColor = kBingoInk},
    .store   = {.close = {786, 430}, .firstButton = {140, 160}, .firstCount = {128, 52}},
};

inline constexpr BingoTheme kPirateBingo{
    .word = "pirate", .rule = BingoTheme::Rule::Bags, .gridSize = 5,
    .questionTitle = "", .buyPanelClose = "pirate_bingo_ingame_buy_prop_close.png",
    .sounds  = {.music = "bingo_background", .call = "bingo_", .mark = "daub_click",
                .prize = "bingo_win_coin_or_gem", .goodBingo = "good_bingo", .badBingo = "bad_bingo",
                .threeTwoOne = "bingo_321_go", .roundOver = "bingo_round_over", .usePowerup = "use_powerup",
                .needCoins = "bingo_need_coins", .needGems = "bingo_need_gems"},
    .card    = {.firstCell = {58, 382}, .cellStep = {64, -67}, .reach = {31, 32}, .highlight = "pirate_aim.png",
                .freeDaub = "pirate_aim.png", .highlightZ = 2, .numberZ = 1, .flightZ = 3, .buttonDrop = 0},
    .tower   = {.meterY = 451, .meterParticles = "pirate_ball_particle.plist", .countOffset = {0, 367},
                .countColor = engine::colors::kWhite, .ballFontSize = 26, .ballLabelOffset = {0, 24}, .boardClosedY = 0,
                .boardOpenLift = 20, .arrowOffset = {0, 235}, .firstNumber = {35, 188}, .numberStep = 20},
    .topBar  = {.titleLift = 0, .coins = {94, 64}, .gems = {268, 64}, .home = {934, 64}, .shopY = 66,
                .lines = {856, 63}},
    .ticker  = {.window = {604, 0, 194, 100}, .boxSize = 62, .step = 64, .startX = 838, .endX = 638, .y = 64,
                .avatarSize = 60, .avatar = {31, 31}, .badge = {14, 50}, .badgeScale = 0.5f, .placeFontSize = 18},
    .offerPrices = {{{108, 36}, {116, 50}, {121, 56}, {125, 62}}},
    .summary = {.okShift = 4, .firstFigure = {118, 156}, .figureColor = engine::colors::kWhite},
    .store   = {.close = {770, 402}, .firstButton = {150, 170}, .firstCount = {136, 52}},
};

inline constexpr BingoTheme kMagicBingo{
    .word = "magic", .rule = BingoTheme::Rule::Coverall, .gridSize = 3,
    .questionTitle = "", .buyPanelClose = "magic_bingo_ingame_buy_prop_close.png",
    .sounds  = {.music = "bingo_background", .call = "bingo_", .mark = "daub_click",
                .prize = "magic_bingo_win_coin_or_gem", .goodBingo = "good_bingo", .badBingo = "bad_bingo",
                .threeTwoOne = "bingo_321_go", .roundOver = "bingo_round_over", .usePowerup = "use_powerup",
                .needCoins = "bingo_need_coins", .needGems = "bingo_need_gems"},
    .card    = {.firstCell = {80, 332}, .cellStep = {104, -100}, .reach = {51, 49}, .highlight = "magic_select_ball.png",
                .freeDaub = "prop_daub.png", .highlightZ = 0, .numberZ = 1, .flightZ = 3, .buttonDrop = 192},
    .tower   = {.meterY = 451, .meterParticles = "pirate_ball_particle.plist", .countOffset = {0, 367},
                .countColor = engine::colors::kWhite, .ballFontSize = 26, .ballLabelOffset = {0, 36}, .boardClosedY = 66,
                .boardOpenLift = 20, .arrowOffset = {0, 235}, .firstNumber = {54, 186}, .numberStep = 33},
    .topBar  = {.titleLift = 10, .coins = {90, 80}, .gems = {264, 80}, .home = {934, 74}, .shopY = 76,
                .lines = {854, 76}},
    .ticker  = {.window = {616, 0, 194, 120}, .boxSize = 50, .step = 50, .startX = 730, .endX = 640, .y = 80,
                .avatarSize = 50, .avatar = {20, 20}, .badge = {8, 40}, .badgeScale = 0.4f, .placeFontSize = 16},
    .offerPrices = {{{106, 40}, {114, 50}, {121, 58}, {125, 64}}},
    .summary = {.okShift = 4, .firstFigure = {104, 164}, .figureColor = engine::colors::kWhite},
    .store   = {.close = {810, 452}, .firstButton = {162, 180}, .firstCount = {148, 72}},
};
// clang-format on
