#include "journeys/monkey/Garbling.h"

#include "journeys/monkey/Chance.h"

#include <json/json.h>

#include <algorithm>
#include <limits>
#include <map>
#include <ranges>
#include <span>
#include <sstream>

namespace {

constexpr int kMostFlaws = 6;
/// Of the flaws, those that go to a value which the answers name.
constexpr int kPointedPercent = 50;
/// Of the machines' strips, those that are spoilt so that every paid spin starts a long series.
constexpr int kSeriesPercent = 50;

using Int32 = std::numeric_limits<std::int32_t>;
using Int64 = std::numeric_limits<std::int64_t>;
using UInt64 = std::numeric_limits<std::uint64_t>;

// clang-format off
const Json::Value kOddNumbers[] = {
    0, -1, 1, 2, 7, 16, 76, 1000, -1000, 0.5, 1'000'000'000, Int32::max(), Int32::min(),
    Int64::max(), Int64::min(), 9'000'000'000'000'000, 4'000'000'000, 1e30, -1e300,
};
const Json::Value kOddTexts[] = {
    "", "0", "-1", "2147483647", "99999999999999999999", "%s%n%d", "../..", "a,b|c;d", "\xff\xfe", "\xF0\x9F\x8E\xB0\n",
    std::string(3000, 'W'),
};
const Json::Value kOddTypes[] = {
    Json::nullValue, Json::arrayValue, Json::objectValue, true, "text", 3,
};
// clang-format on

/// Every value below the root, under the member names that lead to it. All elements of an array share one path, so
/// that a long list does not draw all the flaws to itself.
using Places = std::map<std::string, std::vector<Json::Value*>>;

void collect(Json::Value& container, const std::string& path, Places& places)
{
    for (auto member = container.begin(); member != container.end(); ++member) {
        const std::string here = path + (container.isArray() ? "[]" : "." + member.name());
        places[here].push_back(&*member);
        collect(*member, here, places);
    }
}

Json::Value resized(Json::Value array, Chance& chance)
{
    const Json::ArrayIndex size = array.size();
    if (chance.percent(70))
        array.resize(chance.below(size));
    else
        for (Json::ArrayIndex copied = 0; copied < 3 * size; ++copied)
            array.append(Json::Value(array[copied]));
    return array;
}

Json::Value spoilt(Json::Value value, Chance& chance)
{
    if (chance.percent(20))
        return chance.oneOf(kOddTypes);
    if (value.isObject() && !value.empty()) {
        value.removeMember(chance.oneOf(value.getMemberNames()));
        return value;
    }
    if (value.isArray() && !value.empty())
        return resized(std::move(value), chance);
    return value.isString() ? chance.oneOf(kOddTexts) : chance.oneOf(kOddNumbers);
}

std::string textOf(const Json::Value& value)
{
    Json::StreamWriterBuilder writer;
    writer["indentation"] = "";
    writer["emitUTF8"] = true;
    return Json::writeString(writer, value);
}

/// What a member holds, by the name the answers give it. A faulty server spoils these in ways that a value picked at
/// random seldom shows: an id that agrees with another in its lower 32 bits, a strip of names that are all known, a
/// ball called twice, a seat beyond the table.
enum class Meaning { Strips, Offers, Card, Id, Count, Money, Ball };

// clang-format off
const std::map<std::string, Meaning, std::less<>> kMeanings = {
    {"normal_columns", Meaning::Strips}, {"free_spin_columns", Meaning::Strips}, {"eggs_in_pool", Meaning::Strips},
    {"paylines", Meaning::Strips}, {"matrix", Meaning::Strips},

    {"pays", Meaning::Offers}, {"cardsonsale", Meaning::Offers}, {"itemsonsale", Meaning::Offers},
    {"betrange", Meaning::Offers}, {"horsebetrange", Meaning::Offers}, {"fightbetrange", Meaning::Offers},
    {"denominations", Meaning::Offers}, {"types", Meaning::Offers}, {"users", Meaning::Offers},

    {"data", Meaning::Card}, {"cp", Meaning::Card},

    {"uid", Meaning::Id}, {"u", Meaning::Id}, {"rid", Meaning::Id}, {"id", Meaning::Id}, {"playerId", Meaning::Id},
    {"userId", Meaning::Id}, {"fromUserId", Meaning::Id}, {"toUsers", Meaning::Id}, {"cardid", Meaning::Id},
    {"eid", Meaning::Id}, {"cid", Meaning::Id}, {"endid", Meaning::Id}, {"openid", Meaning::Id},
    {"lastspinid", Meaning::Id}, {"lastchatid", Meaning::Id}, {"lastwheelid", Meaning::Id},
    {"lastwheelunlockid", Meaning::Id}, {"hid", Meaning::Id}, {"teamid", Meaning::Id}, {"winteamid", Meaning::Id},
    {"gamegroupid", Meaning::Id},

    {"sid", Meaning::Count}, {"draw", Meaning::Count}, {"cdi", Meaning::Count}, {"isw", Meaning::Count}, {"betlvl", Meaning::Count}, {"wm", Meaning::Count}, {"wtype", Meaning::Count},
    {"stype", Meaning::Count}, {"bnstimes", Meaning::Count}, {"lastwheel", Meaning::Count},
    {"scatterNumber", Meaning::Count}, {"hp", Meaning::Count}, {"hpd", Meaning::Count}, {"distance", Meaning::Count},
    {"speeduplvl", Meaning::Count}, {"attackscore", Meaning::Count}, {"defendscore", Meaning::Count},
    {"lineChoose", Meaning::Count}, {"offset", Meaning::Count}, {"statffreq", Meaning::Count},
    {"utimeout", Meaning::Count}, {"lvl", Meaning::Count}, {"level", Meaning::Count}, {"getcnt", Meaning::Count},
    {"totalbingocnt", Meaning::Count}, {"totalusercnt", Meaning::Count}, {"totalcardcnt", Meaning::Count},
    {"btype", Meaning::Count}, {"bingocntdowntime", Meaning::Count}, {"bingoplace", Meaning::Count},
    {"cstat", Meaning::Count}, {"fcstat", Meaning::Count}, {"frztime", Meaning::Count}, {"totalcnt", Meaning::Count},
    {"powuptotalcnt", Meaning::Count}, {"ctype", Meaning::Count}, {"type", Meaning::Count},
    {"count", Meaning::Count}, {"stage", Meaning::Count}, {"max", Meaning::Count}, {"secondsLeft", Meaning::Count},
    {"seconds", Meaning::Count}, {"egg_probability", Meaning::Count}, {"addchips", Meaning::Count},
    {"add1daub", Meaning::Count}, {"add1gem", Meaning::Count}, {"dblpayout", Meaning::Count},
    {"add2daubs", Meaning::Count}, {"instbingo", Meaning::Count},

    {"actchip", Meaning::Money}, {"actgems", Meaning::Money}, {"jackpotchip", Meaning::Money},
    {"bnschip", Meaning::Money}, {"winchip", Meaning::Money}, {"lvlupbns", Meaning::Money},
    {"bnsbankchip", Meaning::Money}, {"minbetchip", Meaning::Money}, {"maxbetchip", Meaning::Money},
    {"totalWin", Meaning::Money}, {"win", Meaning::Money}, {"amount", Meaning::Money}, {"price", Meaning::Money},
    {"val", Meaning::Money}, {"exp", Meaning::Money}, {"explvlup", Meaning::Money}, {"credits", Meaning::Money},
    {"gems", Meaning::Money}, {"coin", Meaning::Money}, {"gem", Meaning::Money}, {"bonus", Meaning::Money},
    {"ticket", Meaning::Money}, {"credits_to_award", Meaning::Money}, {"default_denomination", Meaning::Money},
    {"newCredits", Meaning::Money}, {"experience", Meaning::Money}, {"level_max_xp", Meaning::Money},

    {"num", Meaning::Ball}, {"oknums", Meaning::Ball},
};
// clang-format on

/// The number a value stands for, also when the server wrote it as text.
std::int64_t numberIn(const Json::Value& value)
{
    if (value.isInt64())
        return value.asInt64();
    if (value.isNumeric())
        return static_cast<std::int64_t>(std::clamp(value.asDouble(), -9e18, 9e18));
    if (value.isString())
        return std::strtoll(value.asCString(), nullptr, 10);
    return 0;
}

/// An id as a careless server reckons it: over 64 unsigned bits, wrapping around. A text is read as its digits.
std::uint64_t idIn(const Json::Value& value)
{
    if (value.isUInt64())
        return value.asUInt64();
    if (value.isString())
        return std::strtoull(value.asCString(), nullptr, 10);
    return static_cast<std::uint64_t>(numberIn(value));
}

/// In the form of the value that it replaces, or now and then in the other form.
Json::Value sameForm(const Json::Value& value, const Json::Value& number, Chance& chance)
{
    const bool asText = value.isString() != chance.percent(15);
    return asText ? Json::Value(number.asString()) : number;
}

Json::Value sameForm(const Json::Value& value, std::int64_t number, Chance& chance)
{
    return sameForm(value, Json::Value(Json::Int64(number)), chance);
}

Json::Value spoiltNumber(const Json::Value& value, Meaning meaning, Chance& chance)
{
    // Reckoned as a careless server would, wrapping around at 64 bits.
    const std::uint64_t v = numberIn(value);
    const std::uint64_t word = std::uint64_t{1} << 32;
    const auto wrapped = [](std::uint64_t number) { return static_cast<std::int64_t>(number); };
    switch (meaning) {
    case Meaning::Id: {
        // Ids reach the top of 64 unsigned bits. The first of these passes for the value in a reader that keeps 32
        // bits, and the last two for each other in one that stops at the largest signed number.
        const std::uint64_t id = idIn(value);
        const Json::Value ids[] = {Json::UInt64(id + word),
                                   Json::UInt64(id - word),
                                   Json::UInt64(id + (word << 21)),
                                   Json::UInt64(0 - id),
                                   Json::UInt64(id + 1),
                                   UInt64::max(),
                                   Int32::max(),
                                   Int64::min(),
                                   Int64::max(),
                                   Json::UInt64(Int64::max()) + 1};
        return sameForm(value, chance.oneOf(ids), chance);
    }
    case Meaning::Count: {
        const std::int64_t counts[] = {wrapped(v + 1),      wrapped(v - 1),        wrapped(0 - v), -1,          0,
                                       wrapped(10 * v + 7), wrapped(v + word / 2), Int32::max(),   Int32::min()};
        return sameForm(value, chance.oneOf(counts), chance);
    }
    case Meaning::Money: {
        const std::int64_t sums[] = {wrapped(0 - v),    wrapped(v * 1'000'000),
                                     wrapped(v + word), Int64::max() / 100,
                                     Int64::max(),      1,
                                     wrapped(v) / 3,    -1};
        return sameForm(value, chance.oneOf(sums), chance);
    }
    default: {
        const std::int64_t balls[] = {0, -1, 76, 91, wrapped(v + 75), wrapped(0 - v), 256, wrapped(v + word)};
        return sameForm(value, chance.oneOf(balls), chance);
    }
    }
}

/// The texts and numbers anywhere in the value, such as the symbol names of all strips.
void gatherSymbols(const Json::Value& value, std::vector<Json::Value>& symbols)
{
    if (value.isString() || value.isNumeric())
        symbols.push_back(value);
    for (const Json::Value& member : value)
        gatherSymbols(member, symbols);
}

/// Strips of names that are all known to the game, but put together as no sound machine would: of one name alone,
/// rearranged, empty, one short or one too many; or with one name in nearly every window, so that whatever it starts
/// (a pick bonus, re-spins, held reels, more free spins) comes with every spin, or once on each strip, so that a
/// series is renewed now and then and runs long.
Json::Value spoiltStrips(Json::Value strips, Chance& chance)
{
    std::vector<Json::Value> names;
    gatherSymbols(strips, names);
    if (!strips.isArray() || strips.empty() || names.empty())
        return chance.oneOf(kOddTypes);
    Json::Value& strip = strips[chance.below(strips.size())];
    const Json::Value one = chance.oneOf(names);
    switch (chance.below(8)) {
    case 6:
        for (Json::Value& each : strips)
            for (Json::ArrayIndex cell = 0; each.isArray() && cell < each.size(); cell += 1 + chance.below(3))
                each[cell] = one;
        break;
    case 7:
        for (Json::Value& each : strips)
            if (each.isArray() && !each.empty())
                each[chance.below(each.size())] = one;
        break;
    case 0:
        for (Json::Value& each : strips)
            for (Json::Value& name : each)
                name = one;
        break;
    case 1:
        for (Json::Value& name : strip)
            name = one;
        break;
    case 2:
        for (Json::Value& name : strip)
            name = chance.oneOf(names);
        break;
    case 3: strip = Json::arrayValue; break;
    case 4: strips.resize(strips.size() - 1); break;
    default: strips.append(Json::Value(strip)); break;
    }
    return strips;
}

/// How often each name stands on the strips, the rarest first.
std::vector<std::pair<int, Json::Value>> namesByCount(const Json::Value& strips)
{
    std::vector<Json::Value> names;
    gatherSymbols(strips, names);
    std::map<std::string, std::pair<int, Json::Value>> counts;
    for (const Json::Value& name : names) {
        auto& [count, value] = counts[textOf(name)];
        ++count;
        value = name;
    }
    std::vector<std::pair<int, Json::Value>> byCount;
    for (const auto& [text, counted] : counts)
        byCount.push_back(counted);
    std::ranges::stable_sort(byCount, {}, &std::pair<int, Json::Value>::first);
    return byCount;
}

/// Writes the names over the cells from `first` on, one after the other, on the first `strips` strips or on all when
/// there are fewer, every `step` cells.
void writeEvery(Json::Value& columns, std::span<const Json::Value> names, Json::ArrayIndex first, Json::ArrayIndex step,
                Json::ArrayIndex strips)
{
    for (Json::ArrayIndex strip = 0; strip < std::min(strips, columns.size()); ++strip) {
        Json::Value& cells = columns[strip];
        for (Json::ArrayIndex cell = first; cells.isArray() && cell < cells.size(); cell += step)
            for (Json::ArrayIndex name = 0; name < names.size() && cell + name < cells.size(); ++name)
                cells[cell + name] = names[name];
    }
}

/// The three rarest names of the strips, among which mostly stands what starts or renews a machine's feature: a
/// scatter, a bonus, a wild.
std::vector<Json::Value> rarestOf(const Json::Value& strips)
{
    std::vector<Json::Value> rarest;
    for (const auto& [count, name] : namesByCount(strips) | std::views::take(3))
        rarest.push_back(name);
    return rarest;
}

/// Strips on which every paid spin starts a series that goes on long. The base strips' three rarest names stand
/// together in every window of the first three, and the free-spin strips take one of the forms that keep a series
/// going: their own three rarest names in every window of the first three, so that every free spin renews the series,
/// or in every other one, so that it is renewed now and then; and beside them, now and then, the commonest name in
/// nearly every window of the other strips, so that every free spin wins on every line or cascades.
std::string spoilSeries(Json::Value& root, Chance& chance)
{
    Json::Value& normal = root["normal_columns"];
    Json::Value& free = root["free_spin_columns"];
    const std::vector<Json::Value> starters = rarestOf(normal);
    const std::vector<Json::Value> renewers = rarestOf(free);
    const auto freeNames = namesByCount(free);
    if (starters.empty() || renewers.empty())
        return "";
    constexpr Json::ArrayIndex kWindow = 3;
    constexpr Json::ArrayIndex kTriggerStrips = 3;
    writeEvery(normal, starters, 0, kWindow, kTriggerStrips);
    const bool often = chance.percent(50);
    std::string account = " series~" + textOf(starters.front()) + "," + textOf(renewers.front());
    if (chance.percent(50) && free.isArray()) {
        const Json::Value& commonest = freeNames.back().second;
        for (Json::ArrayIndex strip = kTriggerStrips; strip < free.size(); ++strip)
            for (Json::ArrayIndex cell = 0; free[strip].isArray() && cell < free[strip].size(); cell += 2)
                free[strip][cell] = commonest;
        account += " with " + textOf(commonest);
    }
    writeEvery(free, renewers, 0, often ? kWindow : 2 * kWindow, kTriggerStrips);
    return account + (often ? " renewing often" : " renewing now and then");
}

/// Lists of offers, bets or seats that repeat one entry, lose all, or give one entry a number out of the way.
Json::Value spoiltOffers(Json::Value offers, Chance& chance)
{
    if (!offers.isArray() || offers.empty())
        return chance.oneOf(kOddTypes);
    const Json::Value one = offers[chance.below(offers.size())];
    switch (chance.below(4)) {
    case 0:
        for (Json::Value& each : offers)
            each = one;
        break;
    case 1: offers = Json::arrayValue; break;
    case 2:
        for (int copies = 0; copies < 40; ++copies)
            offers.append(one);
        break;
    default: {
        Json::Value& entry = offers[chance.below(offers.size())];
        entry =
            entry.isObject() || entry.isArray() ? spoilt(entry, chance) : spoiltNumber(entry, Meaning::Money, chance);
    }
    }
    return offers;
}

/// A bingo card, or a place on one, with numbers repeated or off the card.
Json::Value spoiltCard(Json::Value card, Chance& chance)
{
    // The places of numbers: an entry itself, or each member of an entry that holds more. Never both, since a number
    // written over an entry would free the members that are still to be written.
    std::vector<Json::Value*> numbers;
    for (Json::Value& entry : card) {
        if (!entry.isArray() && !entry.isObject())
            numbers.push_back(&entry);
        for (Json::Value& number : entry)
            numbers.push_back(&number);
    }
    if (numbers.empty())
        return chance.oneOf(kOddTypes);
    switch (chance.below(3)) {
    case 0: {
        const Json::Value repeated = *chance.oneOf(numbers);
        for (Json::Value* number : numbers)
            if (chance.percent(50))
                *number = repeated;
        break;
    }
    case 1: *chance.oneOf(numbers) = spoiltNumber(*chance.oneOf(numbers), Meaning::Ball, chance); break;
    default: {
        Json::Value& number = *chance.oneOf(numbers);
        number = spoiltNumber(number, Meaning::Count, chance);
    }
    }
    return card;
}

Json::Value spoiltAsMeant(const Json::Value& value, Meaning meaning, Chance& chance)
{
    switch (meaning) {
    case Meaning::Strips: return spoiltStrips(value, chance);
    case Meaning::Offers: return spoiltOffers(value, chance);
    case Meaning::Card: return spoiltCard(value, chance);
    default:
        if (value.isArray() && !value.empty()) {
            Json::Value list = value;
            Json::Value& element = list[chance.below(list.size())];
            element = spoiltAsMeant(element, meaning, chance);
            return list;
        }
        return value.isObject() ? spoilt(value, chance) : spoiltNumber(value, meaning, chance);
    }
}

/// The member name at the end of a path, such as "uid" of ".room.users[].uid".
std::string_view lastNameOf(std::string_view path)
{
    while (path.ends_with("[]"))
        path.remove_suffix(2);
    return path.substr(path.rfind('.') + 1);
}

/// Spoils a value that the answers name, as its meaning suggests, and says how; says nothing when there is none.
std::string addPointedFlaw(const Places& places, Chance& chance)
{
    std::vector<std::pair<const std::string*, Meaning>> named;
    for (const auto& [path, values] : places) {
        if (const auto meaning = kMeanings.find(lastNameOf(path));
            meaning != kMeanings.end() && path.ends_with(meaning->first))
            named.push_back({&path, meaning->second});
    }
    if (named.empty())
        return "";
    const auto [path, meaning] = chance.oneOf(named);
    const std::vector<Json::Value*>& values = places.at(*path);
    Json::Value* chosen = chance.oneOf(values);
    *chosen = spoiltAsMeant(*chosen, meaning, chance);
    // Several entries that share a path may suffer the same, such as two seats with one id.
    const bool several = values.size() > 1 && chance.percent(30);
    if (several)
        for (Json::Value* value : values)
            if (chance.percent(50))
                *value = Json::Value(*chosen);
    return " " + *path + (several ? "(some)~" : "~") + textOf(*chosen).substr(0, 40);
}

/// Spoils one value, or all that share its path, and says how.
std::string addFlaw(Json::Value& root, Chance& chance)
{
    Places places{{"", {&root}}};
    collect(root, "", places);
    if (chance.percent(kPointedPercent)) {
        if (std::string flaw = addPointedFlaw(places, chance); !flaw.empty())
            return flaw;
    }
    const auto& [path, values] = *std::next(places.begin(), chance.below(places.size()));

    Json::Value* chosen = chance.oneOf(values);
    *chosen = spoilt(*chosen, chance);
    const bool everywhere = values.size() > 1 && chance.percent(50);
    if (everywhere)
        for (Json::Value* value : values)
            *value = Json::Value(*chosen);
    return " " + path + (everywhere ? "(all)=" : "=") + textOf(*chosen).substr(0, 40);
}

} // namespace

Garbled garble(const std::string& body, Chance& chance)
{
    Json::Value root;
    std::istringstream text(body);
    if (!body.starts_with('{') || !Json::parseFromStream(Json::CharReaderBuilder(), text, &root, nullptr))
        return {body.substr(0, chance.below(body.size() + 1)), " cut off"};

    // A machine's strips, now and then spoilt as a whole so that its series run long.
    if (root.isObject() && root.isMember("normal_columns") && root.isMember("free_spin_columns") &&
        chance.percent(kSeriesPercent)) {
        if (std::string account = spoilSeries(root, chance); !account.empty())
            return {textOf(root), account};
    }
    std::string account;
    for (int flaws = 1 + chance.below(kMostFlaws); flaws > 0; --flaws)
        account += addFlaw(root, chance);
    return {textOf(root), account};
}
