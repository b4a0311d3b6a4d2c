/*
 * Builds the tests by which journeys pick out nodes, each paired with a description for messages.
 * A target made from a string looks for a picture or a label, depending on how the string ends.
 * Restricting one to a container wraps its test in another that climbs the parents, and may search
 * the screen for the container.
 */
#include "journeys/Target.h"

#include "engine/Node.h"
#include "journeys/Screen.h"

#include <cxxabi.h>

using engine::Node;

namespace {

bool isPictureName(const std::string& name)
{
    return name.ends_with(".png") || name.ends_with(".jpg") || name.ends_with(".pvr") || name.ends_with(".plist");
}

Target picture(const std::string& name)
{
    // The added slash makes the match begin at a whole file name: "spin.png" fits "ui/spin.png"
    // but not "ui/big_spin.png". A bare frame name is caught by the equality.
    return {"the picture " + name, [name, ending = "/" + name](Node& node) {
                const std::string shown = node.pictureName();
                return shown == name || shown.ends_with(ending);
            }};
}

Target label(const std::string& text)
{
    // textOf answers nothing for a node that is no label, and that equals no string, not even an
    // empty one.
    return {"the text \"" + text + "\"", [text](Node& node) { return screen::textOf(node) == text; }};
}

} // namespace

Target::Target(const std::string& name) : Target(isPictureName(name) ? picture(name) : label(name)) {}

Target::Target(const Node* node)
    : Target(node ? "a given " + nameOfType(typeid(*node)) : "a null node",
             [node](Node& other) { return &other == node; })
{}

Target Target::nth(int index) const
{
    Target picked("match " + std::to_string(index) + " of " + description_, test_);
    picked.index_ = index;
    return picked;
}

Target Target::in(const Target& container) const
{
    Target confined(description_ + " in " + container.description(), [test = test_, container](Node& node) {
        if (!test(node))
            return false;
        // Without an index, any matching ancestor will do. With one, the container must be the
        // very node that the search picks, and it must show. The node's own test runs first, which
        // spares this search for most nodes.
        const auto picked = container.index() == kTopmost ? std::nullopt : screen::find(container);
        for (Node* above = &node; above; above = above->parent()) {
            if (container.index() == kTopmost ? container.matches(*above) : picked && picked->node == above)
                return true;
        }
        return false;
    });
    // The index carries over, so nth(2) before in() means the third match within the container.
    confined.index_ = index_;
    return confined;
}

Target textWith(const std::string& part)
{
    return {"a text with \"" + part + "\"", [part](Node& node) {
                const auto text = screen::textOf(node);
                // An empty part is found in every text, so textWith("") matches all labels.
                return text && text->find(part) != std::string::npos;
            }};
}

Target tagged(int tag)
{
    return {"a node tagged " + std::to_string(tag), [tag](Node& node) { return node.tag() == tag; }};
}

std::string nameOfType(const std::type_info& type)
{
    // The demangled name is allocated with malloc, hence std::free; when demangling fails the raw
    // name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    return name ? name.get() : type.name();
}
