/*
 * Reads a settings file into a Configuration and holds the one in force. The table kSettings
 * drives both passes: readLines looks names up in it and stores the raw values, then complete
 * fills gaps and checks each value by its row. Between the two, load puts in the caller's game
 * server and resolves the certificate path, so that the second pass sees the final values.
 */
#include "engine/Configuration.h"

#include "engine/Files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>

namespace engine {
namespace {

constexpr std::size_t kKeyLength = 32;

bool isRoot(const std::string& value)
{
    // The bare scheme must be ruled out by itself, because it also ends in a slash.
    return value.starts_with("https://") && value.ends_with('/') && value != "https://";
}

bool isGameKey(const std::string& value)
{
    // The character is taken as unsigned because isalnum is undefined for negative values, which
    // bytes above 127 can be as char.
    return value.size() == kKeyLength && std::ranges::all_of(value, [](unsigned char c) { return std::isalnum(c); });
}

bool isTextureKey(const std::string& value)
{
    return value.size() == kKeyLength && std::ranges::all_of(value, [](unsigned char c) { return std::isxdigit(c); });
}

bool isBase64(const std::string& value)
{
    return std::ranges::all_of(value,
                               [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '/' || c == '='; });
}

bool isFile(const std::string& value)
{
    return files::exists(value);
}

enum class IfAbsent { Refuse, UseGameServer, LeaveEmpty };

// One row of the table: the name in the file, the member it fills, what to do when it is empty,
// and the check with the wording for its failure.
struct Setting {
    std::string_view name;
    std::string Configuration::*field;
    IfAbsent ifAbsent;
    bool (*isValid)(const std::string&);
    const char* expected;
};

constexpr const char* kRoot = "an https:// address that ends in /";

// clang-format off
constexpr Setting kSettings[] = {
    {"game_server",   &Configuration::gameServer,   IfAbsent::Refuse,        isRoot,       kRoot},
    {"room_server",   &Configuration::roomServer,   IfAbsent::UseGameServer, isRoot,       kRoot},
    {"circus_server", &Configuration::circusServer, IfAbsent::UseGameServer, isRoot,       kRoot},
    {"pack_server",   &Configuration::packServer,   IfAbsent::UseGameServer, isRoot,       kRoot},
    {"web_site",      &Configuration::webSite,      IfAbsent::UseGameServer, isRoot,       kRoot},
    {"game_key",      &Configuration::gameKey,      IfAbsent::Refuse,        isGameKey,    "32 letters and digits"},
    {"store_key",     &Configuration::storeKey,     IfAbsent::LeaveEmpty,    isBase64,     "one line of Base64"},
    {"texture_key",   &Configuration::textureKey,   IfAbsent::LeaveEmpty,    isTextureKey, "32 hexadecimal digits"},
    {"ca_file",       &Configuration::caFile,       IfAbsent::LeaveEmpty,    isFile,       "an existing file"},
};
// clang-format on

std::string_view trim(std::string_view text)
{
    // Includes the carriage return, which getline leaves at the end of a line from a Windows file.
    constexpr std::string_view kBlanks = " \t\r";
    const std::size_t first = text.find_first_not_of(kBlanks);
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

/// Answers what is wrong with the text, or "".
std::string readLines(const std::string& text, Configuration& configuration)
{
    std::istringstream lines(text);
    int number = 1;
    // Comments and blank lines are counted too, so the number in a message matches the one in an
    // editor.
    for (std::string rawLine; std::getline(lines, rawLine); ++number) {
        const std::string_view line = trim(rawLine);
        if (line.empty() || line.starts_with('#'))
            continue;
        // Splits at the first "=", so a value may hold more of them, as Base64 padding does.
        // Without any, the whole line is taken as the name and the test below refuses it before
        // the value is cut out.
        const std::size_t equals = line.find('=');
        const Setting* setting = std::ranges::find(kSettings, trim(line.substr(0, equals)), &Setting::name);
        if (equals == line.npos || setting == std::end(kSettings))
            return "line " + std::to_string(number) + " is not a known setting of the form name = value";
        // A name that occurs twice keeps its last value.
        configuration.*setting->field = trim(line.substr(equals + 1));
    }
    return "";
}

/// Fills in the defaults and answers what is wrong with the values, or "".
std::string complete(Configuration& configuration)
{
    for (const Setting& setting : kSettings) {
        std::string& value = configuration.*setting.field;
        // Relies on game_server being the first row: it has passed its own check before the other
        // servers copy it.
        if (value.empty() && setting.ifAbsent == IfAbsent::UseGameServer)
            value = configuration.gameServer;
        // An empty value is a fault only where the row refuses it, and it skips isValid, which
        // would turn down an empty root or key.
        if (value.empty() ? setting.ifAbsent == IfAbsent::Refuse : !setting.isValid(value))
            return std::string(setting.name) + " must be " + setting.expected;
    }
    return "";
}

Configuration& current()
{
    static Configuration instance;
    return instance;
}

} // namespace

std::optional<Configuration> Configuration::load(const std::string& path, std::string& error,
                                                 const std::string& gameServer)
{
    std::error_code ignored;
    const std::string file = std::filesystem::absolute(path, ignored);
    const auto text = files::read(file);

    Configuration configuration;
    std::string fault = text ? readLines(*text, configuration) : "cannot be read";
    // Comes before complete, so that servers missing from the file default to this one and it is
    // checked like a value from the file.
    if (!gameServer.empty())
        configuration.gameServer = gameServer;
    // Also before complete, since isFile has to look beside the settings file and not in the
    // working directory.
    if (!configuration.caFile.empty())
        configuration.caFile = files::sibling(file, configuration.caFile);
    if (fault.empty())
        fault = complete(configuration);
    if (fault.empty())
        return configuration;
    error = path + ": " + fault;
    return std::nullopt;
}

const Configuration& configuration()
{
    return current();
}

void setConfiguration(Configuration configuration)
{
    // Assigns into the same object, so references handed out by configuration() see the new
    // values.
    current() = std::move(configuration);
}

} // namespace engine
