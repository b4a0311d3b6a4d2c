/*
 * Answers a line of JSON with a line of JSON: the request gives a machine, a bet, reel strips and
 * random draws, and the reply gives the outcome of one spin. The request is parsed and checked
 * piece by piece, and the first check that fails throws, which ends up as an error reply. The
 * draws replace the random source before the machine spins, so the request decides what the reels
 * do.
 */
#include "slotsim/Eval.h"

#include "core/Random.h"
#include "slotsim/Machines.h"

#include <json/json.h>

#include <algorithm>
#include <stdexcept>

namespace slotsim {
namespace {

using tollvane::slots::Columns;

/// With this bet the best board of any machine still fits 64 bits many times over.
constexpr std::int64_t kLargestBet = 1'000'000'000'000;

void require(bool holds, const std::string& error)
{
    if (!holds)
        throw std::runtime_error(error);
}

Json::Value parse(const std::string& line)
{
    Json::CharReaderBuilder builder;
    // Strict mode has to be set before the reader is made from these settings. It refuses
    // comments, repeated keys and text after the value, but lets an array through, hence the
    // isObject check.
    Json::CharReaderBuilder::strictMode(&builder.settings_);
    const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    Json::Value request;
    require(reader->parse(line.data(), line.data() + line.size(), &request, nullptr) && request.isObject(),
            "not a JSON object");
    return request;
}

/// The draws come in order, and then the last one again and again. No reel takes a second chance by the cosmetic
/// source.
void queueDraws(const Json::Value& draws)
{
    // An empty list must be refused here, because size() - 1 below would wrap around and index far
    // outside it.
    require(draws.isArray() && !draws.empty() &&
                std::all_of(draws.begin(), draws.end(), std::mem_fn(&Json::Value::isUInt)),
            "\"draws\" must be a non-empty list of unsigned 32-bit numbers");
    // With draws of 7 and 9 the machine gets 7, 9, 9 and so on. The lambda keeps its own copy of
    // the list and its own position, so each request starts from the first draw.
    randomness::replace(
        {.draw = [draws, next = 0u]() mutable { return draws[std::min(next++, draws.size() - 1)].asUInt(); },
         .cosmetic = [] { return 0L; }});
}

const Machine& machineIn(const Json::Value& game)
{
    require(game.isInt() || game.isString(), "\"game\" must be a machine's number or name, as `slotsim list` shows");
    return game.isInt() ? machineOf(game.asInt()) : machineCalled(game.asString());
}

/// The strips with each name as the machine's own strips spell it: a name as `slotsim list` shows it takes the
/// machine's prefix.
Columns spelledOut(const Machine& machine, Columns columns)
{
    const tollvane::slots::Rules& rules = *machine.rules;
    for (auto& strip : columns)
        for (std::string& name : strip) {
            // A name that the machine already knows stays as it is. Otherwise the prefix is tried:
            // with a prefix of "x_", "seven" becomes "x_seven". The check comes before the
            // insertion, so the error quotes the name as it was given.
            if (tollvane::slots::findSymbol(rules, name))
                continue;
            require(tollvane::slots::findSymbol(rules, std::string(rules.prefix) + name).has_value(),
                    std::string(machine.name()) + " has no symbol \"" + name + "\": `slotsim list --game " +
                        std::to_string(machine.gameId) + "` shows its symbols");
            name.insert(0, rules.prefix);
        }
    return columns;
}

std::string spin(const Json::Value& request)
{
    // A missing key reads as null on a const value, so it fails the type check with the same
    // message as a wrong type.
    const Machine& machine = machineIn(request["game"]);
    const Json::Value& bet = request["bet"];
    require(bet.isInt64() && bet.asInt64() >= 0 && bet.asInt64() <= kLargestBet,
            "\"bet\" must be a whole number from 0 to " + std::to_string(kLargestBet));
    const auto columns = spelledOut(machine, readColumns(request["columns"]));
    // Extra strips are let through; only too few are refused.
    require(columns.size() >= machine.columnCount,
            "\"columns\" must hold " + std::to_string(machine.columnCount) + " strips");
    // The draws must be in place before the logic is made and spun, so that the first one listed
    // is the first one taken.
    queueDraws(request["draws"]);

    tollvane::slots::SpinResult result;
    const auto complain = [](const std::string& text) {
        throw std::runtime_error("\"columns\" name a symbol that the machine does not know (" + text + ")");
    };
    machine.createLogic({columns, columns, complain})->spin(bet.asInt64(), result);
    return "{\"totalWin\":" + std::to_string(result.totalWin) + ",\"freeSpins\":" + std::to_string(result.freeSpins) +
           ",\"bonus\":" + std::to_string(result.bonus) + "}";
}

} // namespace

std::string evaluate(const std::string& line)
{
    try {
        return spin(parse(line));
    } catch (const std::exception& error) {
        // The message may hold quotes, as around a symbol's name, so it is escaped; the numbers of
        // a good reply need no such care.
        return "{\"error\":" + Json::valueToQuotedString(error.what()) + "}";
    }
}

} // namespace slotsim
