/*
 * Compares a JSON answer with a description of its members and lists the differences as text, so
 * that a test can show them together. compare() walks the value and the shape side by side and
 * lets holds() judge the type at each step. Both public checks pass through
 * differencesWithStatus(), which adds the members common to the answers.
 */
#include "server/AnswerShapes.h"

#include <algorithm>

namespace server {
namespace {

bool holds(const Json::Value& value, const Shape& shape)
{
    switch (shape.kind) {
    case Kind::Int: return value.isInt();
    case Kind::Int64: return value.isInt64();
    // The stored type is compared because isDouble() also accepts integers: 1.0 passes here and 1
    // doesn't.
    case Kind::Fraction: return value.type() == Json::realValue;
    case Kind::Bool: return value.isBool();
    case Kind::Text: return value.isString();
    case Kind::IntOrText: return value.isInt() || value.isString();
    case Kind::IntOrList: return value.isInt() || value.isArray();
    case Kind::Object: return value.isObject();
    case Kind::List: return value.isArray();
    }
    return false;
}

void compare(const Json::Value& value, const Shape& shape, const std::string& where, std::vector<std::string>& found)
{
    if (!holds(value, shape)) {
        found.push_back(where + ": " + value.toStyledString());
        // A value of the wrong type is reported once, without going into its parts.
        return;
    }
    // A list without an element shape has its contents unchecked, and an empty list passes.
    if (value.isArray() && !shape.element.empty()) {
        for (const Json::Value& element : value)
            compare(element, shape.element.front(), where + "[]", found);
    }
    if (!value.isObject())
        return;
    // The names are checked in both directions: first those the shape doesn't know, then those it
    // requires.
    for (const std::string& name : value.getMemberNames()) {
        if (std::ranges::none_of(shape.members, [&](const auto& member) { return member.name == name; }))
            found.push_back(where + "." + name + ": not the game's");
    }
    for (const Shape::Member& member : shape.members) {
        if (value.isMember(member.name))
            compare(value[member.name], member.shape, where + "." + member.name, found);
        else if (!member.optional)
            found.push_back(where + "." + member.name + ": missing");
    }
}

std::vector<std::string> differencesWithStatus(const Json::Value& answer, Members members, const char* status)
{
    members.push_back({"status", kText});
    // Every answer is numbered in the order served, so that the game can tell older totals from newer.
    members.push_back(optional("stamp", kInt64));
    std::vector<std::string> found;
    compare(answer, objectOf(std::move(members)), "", found);
    // compare() has only checked that the status is text; its value is checked here.
    if (answer["status"] != status)
        found.push_back("status: " + answer["status"].asString());
    return found;
}

} // namespace

Shape objectOf(Members members)
{
    return {Kind::Object, std::move(members)};
}

Shape listOf(const Shape& element)
{
    return {Kind::List, {}, {element}};
}

Shape::Member optional(std::string name, Shape shape)
{
    return {std::move(name), std::move(shape), true};
}

std::vector<std::string> differences(const Json::Value& answer, Members members)
{
    return differencesWithStatus(answer, std::move(members), "ok");
}

std::vector<std::string> refusalDifferences(const Json::Value& answer)
{
    return differencesWithStatus(answer, {{"msg", kText}}, "fail");
}

} // namespace server
