#pragma once

#include <json/value.h>

#include <string>
#include <vector>

namespace server {

/// What a member of an answer holds. A list's elements, and an object's members, are described in turn. The game's
/// answers hold the members that the game reads, of the types it reads them as, and nothing more: a member that only
/// this server sends would let the game come to rely on it, and then fail against any other.
struct Shape {
    enum class Kind { Int, Int64, Fraction, Bool, Text, IntOrText, IntOrList, Object, List } kind;
    struct Member;
    std::vector<Member> members = {};
    std::vector<Shape> element = {}; ///< of a list, or of the list form of `IntOrList`
};

struct Shape::Member {
    std::string name;
    Shape shape;
    bool optional = false;
};

using Kind = Shape::Kind;
using Members = std::vector<Shape::Member>;

inline const Shape kInt{Kind::Int};
inline const Shape kInt64{Kind::Int64};
/// A number written with a fraction, even when it is whole.
inline const Shape kFraction{Kind::Fraction};
inline const Shape kBool{Kind::Bool};
inline const Shape kText{Kind::Text};

Shape objectOf(Members members);
Shape listOf(const Shape& element);
Shape::Member optional(std::string name, Shape shape);

/// Every way in which an answer with "status" "ok", its "stamp" and the members given differs from `answer`, each as
/// "where: what".
std::vector<std::string> differences(const Json::Value& answer, Members members);
/// The same for a refusal, which holds "status" "fail" and the text in "msg".
std::vector<std::string> refusalDifferences(const Json::Value& answer);

} // namespace server
