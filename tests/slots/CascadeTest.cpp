/*
 * Checks two calculations by their results: how far symbols drop for every set of removed rows,
 * and where points of a flat grid lie at both ends of the curl.
 */
#include "slots/DroppingReel.h"
#include "slots/RedHat/Blow3D.h"

#include <gtest/gtest.h>

using namespace tollvane::slots;

TEST(DroppingReel, SurvivorsFallIntoTheGapsAndNewSymbolsFromHigherUp)
{
    // Each fall belongs to the row landed on, row 0 being the top: with {1, 0, 1} the middle
    // survivor drops 1 into row 2, and new symbols drop 2 and 3 into rows 1 and 0.
    const std::pair<DroppingReel::PerRow<bool>, DroppingReel::PerRow<int>> cases[] = {
        {{0, 0, 0}, {0, 0, 0}}, {{0, 0, 1}, {1, 1, 1}}, {{0, 1, 0}, {1, 1, 0}}, {{0, 1, 1}, {4, 4, 2}},
        {{1, 0, 0}, {1, 0, 0}}, {{1, 0, 1}, {3, 2, 1}}, {{1, 1, 0}, {4, 2, 0}}, {{1, 1, 1}, {9, 6, 3}},
    };
    for (const auto& [removed, falls] : cases)
        EXPECT_EQ(DroppingReel::fallsAfter(removed), falls);
}

TEST(Blow3D, BeginsFlatAndEndsRolledUpAtTheLeftEdge)
{
    for (const engine::GridVertex flat : {engine::GridVertex{0, 0}, {480, 320}, {960, 640}}) {
        const engine::GridVertex first = RedHat::Blow3D::curl(flat, 0);
        EXPECT_NEAR(first.x, flat.x, 0.01);
        EXPECT_NEAR(first.y, flat.y, 0.01);

        const engine::GridVertex last = RedHat::Blow3D::curl(flat, 1);
        EXPECT_EQ(last.x, 0);
        EXPECT_TRUE(std::isfinite(last.y));
        EXPECT_EQ(last.z, 0.5f);
    }
}
