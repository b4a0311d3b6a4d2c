/*
 * Decides where a slot machine's reels stop and plays it through its buttons, as a player would.
 * `serveBoards` writes the wanted boards into the server's strips and remembers their order, row
 * count and strip length; `land` turns a board into the one number that the server then draws, so
 * it needs `serveBoards` or `open` first. The waiting methods watch the scene until a state is
 * reached. The expectations compare what is on screen with a given board, the machine's last
 * result or the server's coins.
 */
#include "journeys/slots/MachineJourney.h"

#include "engine/BitmapLabel.h"
#include "engine/Log.h"
#include "server/services/Machines.h"
#include "slots/ControlPane.h"
#include "slots/MachineReel.h"

#include <numeric>
#include <random>
#include <regex>

using namespace engine;
using namespace tollvane::slots;

namespace {

/// A multiple of every number that the machines take their rolls modulo.
constexpr std::uint32_t kRollPeriod = 25200;

constexpr int kDialogNumberTag = 777;

// The strips are made of names, not ids. An id that the rules do not list becomes the prefix with
// a question mark.
std::string nameOf(const Rules& rules, int id)
{
    const auto symbol = std::ranges::find(rules.names, id, &SymbolName::id);
    return std::string(rules.prefix) + std::string(symbol == rules.names.end() ? "?" : symbol->name);
}

/// The boards one below the other, repeated to that length.
server::Machines::Strips stripsOf(const Rules& rules, const std::vector<Rows>& boards, std::size_t length)
{
    server::Machines::Strips strips(kReelCount);
    for (std::size_t place = 0; place < length; ++place) {
        // With three rows and six boards, place 10 is row 1 of board 3, and place 18 begins again
        // with board 0. That repetition fills the places added to reach the wanted length.
        const Rows& board = boards[place / rules.rowCount % boards.size()];
        for (int reel = 0; reel < kReelCount; ++reel)
            strips[reel].push_back(nameOf(rules, board.at(place % rules.rowCount)[reel]));
    }
    return strips;
}

// Answers -1 for a field that the request lacks. That is also the default of `Report::freeSpin`,
// so a report written with two numbers matches only a request without free spins.
std::int64_t fieldOf(const std::string& request, const std::string& name)
{
    std::smatch match;
    return std::regex_search(request, match, std::regex(name + "=(-?\\d+)")) ? std::stoll(match[1]) : -1;
}

} // namespace

std::ostream& operator<<(std::ostream& out, const Report& report)
{
    return out << "{bet " << report.totalBet << ", won " << report.creditWon << ", free " << report.freeSpin << "}";
}

// ---- Choosing the outcome --------------------------------------------------------------------------------------

void MachineJourney::open(int gameId, const Rules& rules, std::vector<Rows> boards, std::vector<Rows> freeBoards,
                          Here here)
{
    serveBoards(gameId, rules, std::move(boards), std::move(freeBoards));
    openMachine(gameId, here);
}

void MachineJourney::serveBoards(int gameId, const Rules& rules, std::vector<Rows> boards, std::vector<Rows> freeBoards)
{
    boards_ = std::move(boards);
    // Must follow the line above, since it may copy `boards_`.
    freeBoards_ = freeBoards.empty() ? boards_ : std::move(freeBoards);
    rowCount_ = rules.rowCount;

    // A length that shares no factor with the period lets one number choose the stop and the roll independently.
    stripLength_ = rowCount_ * std::max(boards_.size(), freeBoards_.size());
    // 25200 is made of the factors 2, 3, 5 and 7, so the length may contain none of them. Six
    // boards of three rows give 18, which grows to 19.
    while (std::gcd(stripLength_, kRollPeriod) != 1)
        ++stripLength_;

    server::Machines::Strips strips = stripsOf(rules, boards_, stripLength_);
    if (gameId == kEgypt) // its right window reads five more strips at the same stops
        std::ranges::copy(server::Machines::Strips(strips), std::back_inserter(strips));
    server.service<server::Machines>()->setStrips(gameId, strips, stripsOf(rules, freeBoards_, stripLength_));
    server.recordRequests();
    holdDraw(std::nullopt);
}

void MachineJourney::land(const Rows& board, std::uint32_t roll, Here here)
{
    // A board that is in both lists is taken at its place among the paid ones.
    const std::vector<Rows>& list = std::ranges::count(boards_, board) > 0 ? boards_ : freeBoards_;
    const auto found = std::ranges::find(list, board);
    if (found == list.end())
        giveUp("This board is not among those that the machine was opened with", here);

    std::uint32_t draw = roll;
    // Adding the period leaves the roll unchanged but shifts the stop, and with no common factor
    // every stop is reached in the end. For stop 3, roll 2 and length 19, sixteen steps give
    // 403202, which is 3 modulo 19 and still 2 modulo 10.
    while (draw % stripLength_ != (found - list.begin()) * rowCount_)
        draw += kRollPeriod;
    holdDraw(draw);
}

// ---- Playing ---------------------------------------------------------------------------------------------------

SlotMachine& MachineJourney::machine(Here here)
{
    return *waitFor<SlotMachine>(kPatience, here);
}

void MachineJourney::spinTo(const Rows& board, std::uint32_t roll, Here here)
{
    // The draw must be in place before the tap, as the outcome may be drawn at any time after it.
    land(board, roll, here);
    tapSpin(here);
    waitUntilIdle(kLongWait, here);
}

void MachineJourney::waitUntilIdle(float patience, Here here)
{
    const ControlPane* pane = waitFor<ControlPane>(kPatience, here);
    const SlotMachine& game = machine(here);
    // All three conditions are needed: between two spins of an auto run or of a series the machine
    // may be free for a moment without being done. The pane and the machine are looked up once, so
    // both must stay in the scene during the wait.
    waitUntil(
        "the machine is idle",
        [&] { return pane->mode() == ControlPane::Mode::kManual && !game.isInFree() && !game.isBusy(); }, patience,
        here);
}

void MachineJourney::waitUntilReelsTurn(Here here)
{
    waitUntil(
        "the reels turn", [&] { return std::ranges::any_of(findAll<MachineReel>(), &MachineReel::isSpinning); },
        kPatience, here);
}

void MachineJourney::waitUntilReelsRest(Here here)
{
    // Also true before a spin has begun to turn the reels, so wait first for a sign that it has
    // started.
    waitUntil(
        "the reels rest", [&] { return std::ranges::none_of(findAll<MachineReel>(), &MachineReel::isSpinning); },
        kPatience, here);
}

void MachineJourney::startAutoSpin(int count, Here here)
{
    tap("autospin_btn.png", here);
    tap(std::to_string(count), here);
}

std::string MachineJourney::waitForDialog(bool summary, float patience, Here here)
{
    // Entry and summary use the same label tag and differ in the dollar sign. The dialog two
    // levels above must have finished moving and scaling, so that a screenshot or a tap that
    // follows finds it at its final place.
    const Target number("the number on a dialog that is in its place", [summary](Node& node) {
        const auto* label = node.tag() == kDialogNumberTag ? dynamic_cast<BitmapLabel*>(&node) : nullptr;
        const Node* dialog = label ? label->parent()->parent() : nullptr;
        return dialog && label->text().starts_with('$') == summary && dialog->y() == 0 && dialog->scale() == 1;
    });
    return static_cast<BitmapLabel*>(waitFor(number, patience, here))->text();
}

std::string MachineJourney::waitForEntry(Here here)
{
    return waitForDialog(false, 2 * kPatience, here);
}

std::string MachineJourney::waitForSummary(Here here)
{
    return waitForDialog(true, kLongWait, here);
}

std::string MachineJourney::waitForSummary(float patience, Here here)
{
    return waitForDialog(true, patience, here);
}

void MachineJourney::tapEntry(Here here)
{
    waitFor<FreeSpinDialog>(2 * kPatience, here);
    // A tap during the slide could miss the panel, whose place is read only afterwards.
    waitUntil(
        "the dialog is in its place", [&] { return find<FreeSpinDialog>()->y() == 0; }, kPatience, here);
    tap(find<FreeSpinDialog>()->panel(), here);
}

void MachineJourney::waitForFreeSpinsLeft(int count, Here here)
{
    const Target counter("the free-spin counter at " + std::to_string(count), [count](Node& node) {
        const auto* label = dynamic_cast<BitmapLabel*>(&node);
        return label && label->fontFile().ends_with("hot_freespin.fnt") && label->text() == std::to_string(count);
    });
    waitFor(counter, kLongWait, here);
}

void MachineJourney::readPayTable(int pageCount, const std::string& screenshotName, Here here)
{
    tap("pay_table_btn.png", here);
    play(1);
    for (int page = 1; page <= pageCount; ++page) {
        waitFor(format("pt_%02d.png", page), kPatience, here);
        screenshot(screenshotName + "_" + std::to_string(page));
        tap("paytable_right.png", here);
    }
    // The loop has pressed the right arrow on the last page too, so that page must still be
    // showing.
    EXPECT_TRUE(shows(format("pt_%02d.png", pageCount))) << "There is a page after the last";
    tap("paytable_home.png", here);
    waitUntilGone("paytable_bg.png", kPatience, here);
    play(0.1f);
}

void MachineJourney::playImpatiently(float seconds, Here here)
{
    const float left = windowCenter().x - 480;
    const Vec2 spin{left + 875, 70}, levelUpOk{left + 480, 71}, dialog{left + 480, 366};
    const Vec2 targets[] = {spin, spin, spin, {left + 840, 18}, {left + 370, 30}, {left + 490, 30}, levelUpOk, dialog};
    // The fixed seed gives the same sequence of choices on every run.
    std::minstd_rand dice(1);

    server.player()->coins += 1'000'000'000;
    for (const double end = now() + seconds; now() < end;) {
        // During a series the first board is chosen at least seven times in eight. As it wins no
        // feature, the series can run out instead of being prolonged again and again.
        land(boards_[machine(here).isInFree() && dice() % 8 != 0 ? 0 : dice() % boards_.size()], 0, here);
        if (dice() % 40 == 0)
            server.delayNextAnswer("player/spin", std::chrono::seconds(dice() % 9));
        if (dice() % 100 == 0)
            bringLevelUpNear();
        tapAt(targets[dice() % std::size(targets)]);
        // Between 0 and 59 sixtieths of a second, so that taps fall at any point of an animation.
        play(dice() % 60 / 60.0f);
    }

    land(boards_[0], 0, here);
    for (const double end = now() + kLongWait; machine(here).isBusy() || !shows("spin_btn.png") || shows("1000");) {
        if (now() > end)
            giveUp("The machine does not come to rest", here);
        // The stop button comes first, to end an auto run; then a level-up is confirmed, and
        // otherwise the tap goes to where a dialog would be.
        tapAt(shows("stop_btn.png") ? centreOf("stop_btn.png") : shows("leveup_ok.png") ? levelUpOk : dialog);
        play(1);
    }
    // The popup can remain over a machine that already counts as at rest.
    if (shows("leveup_ok.png"))
        tap("leveup_ok.png", here);
    play(1.5f);
    expectCoinsSettled(here);
}

void MachineJourney::TearDown()
{
    const auto* pane = find<ControlPane>();
    const auto* game = find<SlotMachine>();
    // The result is compared only when there is one and the machine stands still; a journey that
    // failed already gets no second complaint. The pointers are tested before they are used.
    if (checksRest && !HasFailure() && !hasEnded() && pane && game && !game->getLastRsult()->outcomes.empty() &&
        pane->mode() == ControlPane::Mode::kManual && !game->isInFree() && !game->isBusy()) {
        expectBoardIsResult();
        if (coinsFollowTheServer)
            expectCoinsSettled();
    }
    // Comes last, because the checks above need the scene.
    Journey::TearDown();
}

void MachineJourney::backToLobby(Here here)
{
    tap("to_lobby_btn.png", here);
    waitForLobby(here);
    EXPECT_EQ(shownCoins(here), server.coins());
}

// ---- Looking ---------------------------------------------------------------------------------------------------

std::int64_t MachineJourney::paneAmount(int index)
{
    const Target isCounter("a counter", [](Node& node) {
        const auto* label = dynamic_cast<BitmapLabel*>(&node);
        return label && label->fontFile().ends_with("hot_font.fnt");
    });
    std::vector<Node*> counters = findAll(isCounter.in(ofType<ControlPane>()));
    // The order on screen gives the index its meaning: coins, bet and win from left to right.
    std::ranges::sort(counters, {}, &Node::x);
    std::string digits = static_cast<BitmapLabel*>(counters.at(index))->text();
    // Dropping both separators turns 1,234.50 into 123450 hundredths, which relies on two decimals
    // being shown.
    std::erase_if(digits, [](char letter) { return letter == ',' || letter == '.'; });
    return std::stoll(digits);
}

std::vector<Report> MachineJourney::reports()
{
    std::vector<Report> all;
    for (const std::string& request : server.requests("player/spin"))
        all.push_back({fieldOf(request, "totalBet"), fieldOf(request, "creditWon"),
                       static_cast<int>(fieldOf(request, "freeSpin"))});
    return all;
}

void MachineJourney::expectBoard(const Rows& board, Here here)
{
    const testing::ScopedTrace trace(here.file_name(), here.line(), "the board on screen");
    const std::vector<ReelView*> reels = findAll<ReelView>();
    EXPECT_GE(std::ssize(reels), kReelCount);
    // There may be more views than reels; each is compared by its column, so a second window must
    // show the same board.
    for (const ReelView* reel : reels) {
        for (int row = reel->geometry.firstRow; reel->showsRow(row); ++row) {
            const ReelItem* item = reel->getItem(row);
            SCOPED_TRACE(format("row %d of reel %d", row, reel->reelNo));
            EXPECT_EQ(item->pictureName(), machine(here).symbolFrame(board.at(row)[reel->column]));
            // The right picture is not enough: it must also lie within one unit of its resting
            // place.
            EXPECT_LT(item->worldPosition().distanceTo(reel->getItemPosition(row)), 1);
        }
    }
}

void MachineJourney::expectBoardIsResult(Here here)
{
    const PayLine& window = machine(here).getLastRsult()->window;
    // Only the first `rowCount` rows of the result belong to the window.
    expectBoard({window.ids.begin(), window.ids.begin() + window.rowCount}, here);
}

void MachineJourney::expectCoinsSettled(Here here)
{
    const testing::ScopedTrace trace(here.file_name(), here.line(), "the coins on screen");
    // Gives the counter time to finish running up or down to its new amount.
    play(1.1f);
    EXPECT_EQ(paneCoins(), server.coins());
}
