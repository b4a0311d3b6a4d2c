#pragma once

#include <functional>
#include <string>

namespace engine {
class Node;
}

/// Something that a player can look for on the screen. A name that ends in ".png", ".jpg" or ".pvr" stands for a
/// picture, by its frame name or the end of its path, and one in ".plist" for a particle effect; any other string
/// stands for a label with exactly that text.
class Target {
public:
    using Test = std::function<bool(engine::Node&)>;

    Target(const char* name) : Target(std::string(name)) {}
    Target(const std::string& name);
    /// This very node.
    Target(const engine::Node* node);
    Target(std::string description, Test test) : description_(std::move(description)), test_(std::move(test)) {}

    /// Picks among several matches in reading order (top to bottom, then left to right), from 0. Without it, the match
    /// that is drawn last is meant.
    Target nth(int index) const;
    /// Only matches that are, or lie below, a node which `container` matches.
    Target in(const Target& container) const;

    bool matches(engine::Node& node) const { return test_(node); }
    int index() const { return index_; }
    const std::string& description() const { return description_; }

    static constexpr int kTopmost = -1;

private:
    std::string description_;
    Test test_;
    int index_ = kTopmost;
};

/// A label whose text contains `part`.
Target textWith(const std::string& part);

/// A node with this tag.
Target tagged(int tag);

std::string nameOfType(const std::type_info& type);

/// A node of class `T`, or of one derived from it.
template <class T>
Target ofType()
{
    return {"a " + nameOfType(typeid(T)), [](engine::Node& node) { return dynamic_cast<T*>(&node) != nullptr; }};
}
