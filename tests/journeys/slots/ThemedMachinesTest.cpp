// A visit to each of six themed machines, from its download back to the lobby.

#include "journeys/slots/ThemedBoards.h"

#include "slots/Arthur/Rules.h"
#include "slots/ControlPane.h"
#include "slots/Eismeer/Rules.h"
#include "slots/Elf/Rules.h"
#include "slots/FRUIT/Rules.h"
#include "slots/UFO/Rules.h"
#include "slots/Viking/Rules.h"

using namespace tollvane::slots;
using namespace boards;
using testing::ElementsAre;

namespace {

/// Three of a symbol at the left of the losing board's top row, and what they pay in bets per line.
struct Three {
    int id;
    // Counted in bets per line: Eismeer's 10 at a bet of 100 must show as a win of 1000. The id
    // builds the board and this number checks it, so the two have to change together.
    std::int64_t pays;
};

// The tests below are written once and take whatever differs between machines from a row of this
// kind. Only the losing board is listed, because the winning and the award board are made from it
// by replacing the start of its top row. `rules` and `loss` point to tables that must outlive the
// tests.
struct Visit {
    std::string pack;
    int gameId;
    const Rules* rules;
    const char* spinEvent;
    int pageCount;
    const Rows* loss;
    Three win;
    Three award;
    int freeSpins;
    // Applies to everything the free spins win, including the award that is won again on the first
    // of them.
    int freeSpinFactor;
    /// What shows of the machine's own way with an award: before its entry dialog, or once that has been tapped.
    const char* feature;
    bool featureFollowsEntry;
};

// clang-format off
const Visit kVisits[] = {
    {"eismeer", kEismeer, &Eismeer::kRules, "SLOTS_ICEAGE_SPIN", 3, &kEismeerLoss, {Eismeer::kCrane, 10}, {Eismeer::kBonus, 2 * 30},   8, 1,
     "letter_scatter.png", false},
    {"elf",     kElf,     &Elf::kRules,     "SLOTS_SPRITE_SPIN", 3, &kElfLoss,     {Elf::kLeopard, 20},   {Elf::kCrown, 5 * 30},      20, 3,
     "elf_scatter_word.png", false},
    {"arthur",  kArthur,  &Arthur::kRules,  "SLOTS_ARTHUR_SPIN", 4, &kArthurLoss,  {Arthur::kPlum, 20},   {Arthur::kCaesarBottom, 250}, 10, 1,
     "arthur_item_11_2_light.png", false},
    {"viking",  kViking,  &Viking::kRules,  "SLOTS_VIKING_SPIN", 4, &kVikingLoss,  {Viking::kTiger, 60},  {Viking::kBonus, 0},        10, 1,
     "dark_clouds_left.png", true},
    {"ufo",     kUfo,     &UFO::kRules,     "SLOTS_UFO_SPIN",    3, &kUfoLoss,     {9, 100},              {UFO::kScatter, 0},          5, 1,
     "tv_5.png", true},
    {"fruit",   kFruit,   &FRUIT::kRules,   "SLOTS_SPRITE_SPIN", 4, &kFruitLoss,   {7, 30},               {FRUIT::kScatter, 0},       10, 3,
     "glow_01.png", false},
};
// clang-format on

void PrintTo(const Visit& visit, std::ostream* out)
{
    *out << visit.pack;
}

// In hundredths, so that one bet per line is a whole dollar: Eismeer's series of 70 bets is
// reported as 7000 and summed up as "$70".
constexpr std::int64_t kBet = 100;
/// The roll by which FRUIT copies the fourth reel onto the fifth, which changes none of its boards.
constexpr int kRoll = 3;

class ThemedMachines : public MachineJourney, public testing::WithParamInterface<Visit> {
protected:
    void download()
    {
        startInLobby();
        const std::string tile = "item_" + visit.pack + ".png";
        // The tile may lie some pages into the lobby. The count of turns keeps a tile that never
        // appears from dragging for ever.
        for (int turns = 0; !shows(tile) && turns < kEgypt; ++turns) {
            dragFrom(engine::windowCenter(), {-0.4f * engine::windowSize().width, 0});
            play(0.5f);
        }
        tap(tile);
        tap("OK");
        machine();
    }

    // The order of these members matters: they are initialised as declared, so `visit` must come
    // before the boards that read it, and `loss` before the two made from it.
    const Visit& visit = GetParam();
    const Rows loss = *visit.loss;
    const Rows win = withTopRow(loss, {visit.win.id, visit.win.id, visit.win.id});
    const Rows award = withTopRow(loss, {visit.award.id, visit.award.id, visit.award.id});
};

TEST_P(ThemedMachines, AreDownloadedAndPayASpinAndARetriggeredSeries)
{
    serveBoards(visit.gameId, *visit.rules, {loss, win, award});
    download();
    readPayTable(visit.pageCount, visit.pack + "_pay_table");

    spinTo(win, kRoll);
    expectBoard(win);
    expectCoinsSettled();
    EXPECT_EQ(shownWin(), visit.win.pays * kBet);
    EXPECT_EQ(java.calls("umenOnEvent").back(), visit.spinEvent);
    screenshot(visit.pack + "_win");

    // A landed board stays in force until the next `land`, so this one also meets the first free
    // spin and wins the series' second lot of spins.
    land(award, kRoll);
    tapSpin();
    if (!visit.featureFollowsEntry)
        waitFor(visit.feature);
    EXPECT_EQ(waitForEntry(), std::to_string(visit.freeSpins));
    screenshot(visit.pack + "_entry");
    tapEntry();
    if (visit.featureFollowsEntry)
        waitFor(visit.feature);

    // The first free spin wins as many again, the second wins a line, and the rest lose.
    waitForFreeSpinsLeft(visit.freeSpins - 1);
    // With Eismeer's 8 spins the count goes 7, then 15 as the award adds 8, then 14. The winning
    // board is landed between the last two, so that the second free spin alone takes it.
    waitForFreeSpinsLeft(2 * visit.freeSpins - 1);
    land(win, kRoll);
    waitForFreeSpinsLeft(2 * visit.freeSpins - 2);
    // The loss may take over only when the second free spin has come to rest on its win.
    waitUntilReelsRest();
    land(loss, kRoll);
    play(1);
    screenshot(visit.pack + "_free_win");

    // Elf gives (150 + 20) * 3 = 510, which the summary shows as "$510" and the report holds as
    // 51000. An award that pays nothing itself leaves the line win alone: 30 * 3 = 90 for FRUIT.
    const std::int64_t series = (visit.award.pays + visit.win.pays) * visit.freeSpinFactor;
    const std::string whole = "$" + std::to_string(series);
    EXPECT_THAT(waitForSummary(), testing::AnyOf(whole, whole + ".00"));
    screenshot(visit.pack + "_summary");
    // Forgets the landings of the series, so that the count below covers only the return to the
    // base board.
    sounds().clear();
    waitUntilIdle();
    EXPECT_EQ(timesPlayed("special_stop"), 0) << "The base board comes back without landing again";
    expectBoard(award);
    play(0.5f);
    screenshot(visit.pack + "_award");

    spinTo(loss, kRoll);
    expectBoard(loss);
    const std::int64_t stake = visit.rules->linesBet * kBet;
    // The whole series is one report with no stake, however many spins it had. The award of the
    // spin that started it stays in that spin's own report.
    EXPECT_THAT(reports(), ElementsAre(Report{stake, visit.win.pays * kBet}, Report{stake, visit.award.pays * kBet},
                                       Report{0, series * kBet}, Report{stake, 0}));
    expectCoinsSettled();
    backToLobby();
}

TEST_P(ThemedMachines, CannotBeLockedByAnImpatientPlayer)
{
    open(visit.gameId, *visit.rules, {loss, win, award});
    playImpatiently(900);
    // Shows that the random play got through more than one series, since a run without any would
    // prove little.
    EXPECT_GT(timesPlayed("summary"), 1);
    backToLobby();
}

TEST_P(ThemedMachines, KeepTheirReelsWholeAndCentredInOtherWindows)
{
    for (const engine::Size size : {engine::Size{1280, 720}, engine::Size{2400, 1080}}) {
        setWindowSize(static_cast<int>(size.width), static_cast<int>(size.height));
        // The game starts anew after the size has changed, so its lobby and machine are laid out
        // for this window from the beginning.
        restart();
        open(visit.gameId, *visit.rules, {loss, win});
        spinTo(win, kRoll);

        const engine::Rect window({}, engine::windowSize());
        const float paneTop = findAll<ControlPane>().front()->worldBounds().top();
        std::vector<ReelView*> inView;
        // The tree can also hold reels that are hidden, and those must not be measured.
        for (ReelView* reel : findAll<ReelView>()) {
            if (reel->isVisibleInTree())
                inView.push_back(reel);
        }
        ASSERT_THAT(inView, testing::SizeIs(kReelCount));
        for (const ReelView* reel : inView) {
            const engine::Rect bounds = reel->worldBounds();
            // The intersection equals the reel's own bounds only if no part of the reel lies
            // outside the window.
            EXPECT_EQ(window.intersection(bounds), bounds) << reel->column;
            EXPECT_GT(bounds.y, paneTop - 10) << reel->column;
        }
        // Columns count from 0, so 2 is the middle one of five.
        const ReelView* middle = *std::ranges::find(inView, 2, &ReelView::column);
        EXPECT_NEAR(middle->worldBounds().center().x, engine::windowCenter().x, 5);
        screenshot(visit.pack + "_window");
    }
}

// The pack doubles as the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(, ThemedMachines, testing::ValuesIn(kVisits),
                         [](const auto& test) { return test.param.pack; });

} // namespace
