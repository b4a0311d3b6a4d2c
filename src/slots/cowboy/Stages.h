#pragma once

#include <iterator>

namespace tollvane::slots::cowboy {

/// A stage of the emblem collection: the animal that its bonus is named after.
struct Stage {
    const char* animal;
    const char* picture;
};

inline constexpr Stage kStages[] = {
    {"Bull", "cowboy/sheep.png"},
    {"Aurochs", "cowboy/cow.png"},
    {"Deer", "cowboy/deer.png"},
};

/// A number that names no stage stands for the first.
constexpr const Stage& stageNumbered(int number)
{
    return kStages[number > 0 && number < std::ssize(kStages) ? number : 0];
}

/// The emblems that complete a stage; 0 when the server has named no such target.
int targetOfStage(int number);

} // namespace tollvane::slots::cowboy
