/*
 * A fixed table of 24 made-up players, built at compile time, each with a name to show, an avatar
 * and the emoji that the avatar is painted from.
 */
#pragma once

namespace server {

/// One of the fixed cast. artgen paints "pictures/avatar_<avatar>.png" from its emoji.
struct ComputerPlayer {
    const char* name;
    // Part of a file name, so it must be unique in the table: "fox" belongs to
    // "pictures/avatar_fox.png", and a second "fox" would share that picture.
    const char* avatar;
    const char* emoji;
};

// clang-format off
constexpr ComputerPlayer kComputerPlayers[] = {
    {"Foxy Fiona", "fox",     "🦊"}, {"Panda Pete",   "panda",   "🐼"}, {"Leo",       "lion",    "🦁"},
    {"Tiger Lily", "tiger",   "🐯"}, {"Koala Kim",    "koala",   "🐨"}, {"Hopper",    "frog",    "🐸"},
    {"Night Owl",  "owl",     "🦉"}, {"Uma",          "unicorn", "🦄"}, {"Big Bruno", "bear",    "🐻"},
    {"Lucky Cat",  "cat",     "🐱"}, {"Rusty",        "dog",     "🐶"}, {"Bunny Bea", "rabbit",  "🐰"},
    {"Mojo",       "monkey",  "🐵"}, {"Penny",        "penguin", "🐧"}, {"Lone Wolf", "wolf",    "🐺"},
    {"Piggy Bank", "pig",     "🐷"}, {"Ember",        "dragon",  "🐲"}, {"Otto",      "octopus", "🐙"},
    {"Bandit",     "raccoon", "🦝"}, {"Nibbles",      "hamster", "🐹"}, {"Daisy",     "cow",     "🐮"},
    {"Zorp",       "alien",   "👽"}, {"Captain Bolt", "robot",   "🤖"}, {"Boo",       "ghost",   "👻"},
};
// clang-format on

} // namespace server
