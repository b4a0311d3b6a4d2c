/*
 * Turns the program's arguments into settings, or into an exit code when there is nothing to play.
 * Defaults are filled in first and CLI11 overwrites them while parsing. Mistakes found by the
 * library and by readSize both arrive as a ParseError, which parse catches in one place.
 */
#include "desktop/CommandLine.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>

namespace desktop {
namespace {

constexpr int kShortestSide = 160;
constexpr int kLongestSide = 8192;

std::filesystem::path defaultDataFolder()
{
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as its specification demands. Without HOME the folder
    // lies below the working directory.
    if (xdg && xdg[0] == '/')
        return std::filesystem::path(xdg) / "vellamora";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/vellamora";
}

void readSize(const std::string& text, CommandLine& into)
{
    char rest = 0;
    const auto fits = [](int side) { return side >= kShortestSide && side <= kLongestSide; };
    // Exactly two fields must match: "1280x" gives 1, and "1280x720p" gives 3 because the last
    // field catches the stray letter. Five digits at most keep the numbers within an int.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &into.width, &into.height, &rest) != 2 || !fits(into.width) ||
        !fits(into.height))
        throw CLI::ValidationError("--size must be a width and a height from " + std::to_string(kShortestSide) +
                                   " to " + std::to_string(kLongestSide) + ", such as 1280x720");
}

} // namespace

std::variant<CommandLine, int> CommandLine::parse(int argc, char** argv)
{
    CommandLine line{.dataFolder = defaultDataFolder()};

    CLI::App app("Plays Vellamora in a window. The mouse is the finger and Escape the back key.", "vellamora");
    app.add_option_function<std::string>(
           "--size", [&](const std::string& text) { readSize(text, line); }, "Size of the window (1136x640)")
        ->type_name("WxH");
    app.add_option("--data", line.dataFolder, "Folder of the saved game (" + line.dataFolder.string() + ")")
        ->type_name("DIR");
    app.add_option("--server", line.server, "Play against this game server, with the keys in DIR/vellamora.conf")
        ->type_name("URL");
    app.failure_message([](const CLI::App*, const CLI::Error& error) {
        return "vellamora: " + std::string(error.what()) + "; --help lists the options\n";
    });

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help is thrown too, with code 0; app.exit prints the text, and every other
        // code becomes 1.
        return app.exit(error) == 0 ? 0 : 1;
    }
    // A server that was given ends in a slash from here on. An empty one stays empty, since that
    // means the local one.
    if (!line.server.empty() && !line.server.ends_with('/'))
        line.server += '/';
    return line;
}

} // namespace desktop
