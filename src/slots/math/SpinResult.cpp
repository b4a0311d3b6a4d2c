/*
 * Scans a finished spin's window and outcomes afresh for each question and stores no answer.
 */
#include "slots/math/SpinResult.h"

#include <algorithm>

namespace tollvane::slots {

int PayLine::count(SymbolSet symbols) const
{
    int total = 0;
    for (int reel = 0; reel < kReelCount; ++reel)
        total += countOnReel(symbols, reel);
    return total;
}

int PayLine::countOnReel(SymbolSet symbols, int reel) const
{
    int total = 0;
    // Rows from rowCount upwards exist in the array but are not part of the window, so they are
    // left out.
    for (int row = 0; row < rowCount; ++row)
        total += symbols.contains(at(row, reel));
    return total;
}

std::vector<int> PayLine::column(int reel) const
{
    std::vector<int> cells(rowCount);
    for (int row = 0; row < rowCount; ++row)
        cells[row] = at(row, reel);
    return cells;
}

int Outcome::markedCount() const
{
    return static_cast<int>(std::ranges::count(looks, true));
}

bool SpinResult::anyMatched() const
{
    return std::ranges::any_of(outcomes, &Outcome::matched);
}

int seriesLinksOf(const SpinResult& evaluation)
{
    // The 1 is the evaluation itself, so two matched lines out of five give 3.
    return 1 + static_cast<int>(std::ranges::count_if(evaluation.outcomes, &Outcome::matched));
}

void SpinResult::copy(const SpinResult& other)
{
    // The assignment below overwrites the whole object, so both fields are saved first.
    const auto ownStops = stops;
    const bool ownReSpin = reSpin;
    *this = other;
    stops = ownStops;
    reSpin = ownReSpin;
}

} // namespace tollvane::slots
