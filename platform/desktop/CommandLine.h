#pragma once

#include <filesystem>
#include <string>
#include <variant>

namespace desktop {

/// What the player asked for when starting the launcher.
struct CommandLine {
    int width = 1136;
    int height = 640;
    std::filesystem::path dataFolder;
    std::string server; ///< empty for the local one

    /// Answers the exit code instead when there is nothing to play: after --help, or after reporting a mistake.
    static std::variant<CommandLine, int> parse(int argc, char** argv);
};

} // namespace desktop
