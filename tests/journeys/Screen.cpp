/*
 * Answers what is visible by walking the node trees, without looking at any pixels. The running
 * scene is searched first and the overlay after it; nodes that are hidden, shrunk to nothing,
 * transparent or cut off drop out on the way. Matches come in drawing order, from which `find`
 * takes the last, or are sorted for reading when a target asks for a numbered one. The
 * descriptions at the end serve failure messages.
 */
#include "journeys/Screen.h"

#include "engine/BitmapLabel.h"
#include "engine/ClippingNode.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/TextNode.h"

#include <map>

using namespace engine;

namespace screen {
namespace {

constexpr float kRowHeight = 12; // middles that differ by less are read as one row
constexpr float kSmallestScale = 0.01f;

bool isShrunkAway(const Transform& world)
{
    return world.xAxis.length() < kSmallestScale || world.yAxis.length() < kSmallestScale;
}

bool isTransparent(Node& node)
{
    // Applies to pictures and texts only. A plain container of opacity 0 can still be found, and
    // the children of a transparent node are searched in any case.
    return node.opacity() == 0 && (!node.pictureName().empty() || textOf(node));
}

/// Adds the matches at and below `node` in drawing order.
void collect(Node& node, const Transform& parentWorld, Rect clip, const Target& target, std::vector<Sighting>& found)
{
    const Transform world = parentWorld * node.toParentTransform();
    // Returning here drops the whole subtree as well.
    if (!node.isVisible() || isShrunkAway(world))
        return;
    const Rect whole = world.apply(Rect({}, node.size()));
    const Rect bounds = whole.isEmpty() ? whole : whole.intersection(clip);
    // Narrowed only after the node's own bounds are taken: a clipping node cuts its children,
    // while it is itself cut by those above it.
    if (const auto* clipping = dynamic_cast<ClippingNode*>(&node))
        clip = clip.intersection(world.apply(clipping->clip()));

    const std::vector<Node*> children = node.children();
    auto child = children.begin();
    // Children with a negative z order are drawn beneath their parent, so they are collected
    // before it. The split relies on the children being sorted by z order.
    for (; child != children.end() && (*child)->zOrder() < 0; ++child)
        collect(**child, world, clip, target, found);
    // A node without a size has no area that could be cut off, so it is let through with empty
    // bounds; one with a size must have some part inside the clip.
    if ((whole.isEmpty() || !bounds.isEmpty()) && target.matches(node) && !isTransparent(node))
        found.push_back({&node, bounds});
    for (; child != children.end(); ++child)
        collect(**child, world, clip, target, found);
}

std::vector<Sighting> inDrawingOrder(const Target& target)
{
    std::vector<Sighting> found;
    Director& director = Director::get();
    // The overlay comes last because it lies above the scene, so its matches win when the topmost
    // one is wanted.
    for (Node* root : std::initializer_list<Node*>{director.runningScene(), &director.overlay()}) {
        if (root)
            collect(*root, {}, Rect({}, windowSize()), target, found);
    }
    return found;
}

void sortForReading(std::vector<Sighting>& sightings)
{
    const auto height = [](const Sighting& sighting) { return sighting.bounds.center().y; };
    std::ranges::stable_sort(sightings, std::greater(), height);
    for (auto row = sightings.begin(); row != sightings.end();) {
        // A row is measured from its highest member, not from neighbour to neighbour. Middles at
        // 300, 292 and 285 give one row of 300 and 292, and 285 starts the next, being 15 below
        // the first.
        const auto next = std::find_if(
            row, sightings.end(), [&](const Sighting& other) { return height(*row) - height(other) > kRowHeight; });
        // The sort is stable, so matches at the same place keep their drawing order.
        std::ranges::stable_sort(row, next, {}, [](const Sighting& sighting) { return sighting.bounds.center().x; });
        row = next;
    }
}

void describeHiddenMatches(Node& node, const Target& target, std::string& lines)
{
    // Visibility and clipping are ignored here, since the point is to show matches that the normal
    // search left out.
    if (target.matches(node)) {
        const Vec2 place = node.toWorld(node.middle());
        lines += format("\n  there is one at (%.0f, %.0f), %s, opacity %d, %.0f wide", place.x, place.y,
                        node.isVisibleInTree() ? "visible" : "hidden", node.opacity(), node.worldBounds().width);
    }
    for (Node* child : node.children())
        describeHiddenMatches(*child, target, lines);
}

} // namespace

std::optional<std::string> textOf(Node& node)
{
    if (const auto* label = dynamic_cast<TextNode*>(&node))
        return label->text();
    return std::nullopt;
}

std::string pictureOf(const Node& node)
{
    // The letters of a BitmapLabel are nodes with pictures of their own, which would otherwise be
    // reported one by one.
    const std::string path = dynamic_cast<const BitmapLabel*>(node.parent()) ? "" : node.pictureName();
    // Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
    return path.substr(path.rfind('/') + 1);
}

std::vector<Sighting> findAll(const Target& target)
{
    std::vector<Sighting> found = inDrawingOrder(target);
    sortForReading(found);
    return found;
}

std::optional<Sighting> find(const Target& target)
{
    const bool topmost = target.index() == Target::kTopmost;
    const std::vector<Sighting> found = topmost ? inDrawingOrder(target) : findAll(target);
    // With no match, size() - 1 wraps to the largest value, so the bounds check below answers
    // nothing.
    const std::size_t index = topmost ? found.size() - 1 : target.index();
    return index < found.size() ? std::optional(found[index]) : std::nullopt;
}

std::string describe()
{
    std::string layers;
    if (const Scene* scene = Director::get().runningScene()) {
        for (const Node* layer : scene->children())
            layers += " " + nameOfType(typeid(*layer));
    }

    std::string texts;
    std::map<std::string, int> pictureCounts;
    for (const auto& [node, bounds] : findAll({"anything", [](Node&) { return true; }})) {
        // A node with text is listed by that text and not counted among the pictures.
        if (const auto text = textOf(*node); text && !text->empty())
            texts += format(" \"%s\"(%.0f,%.0f)", text->c_str(), bounds.center().x, bounds.center().y);
        else if (const std::string picture = pictureOf(*node); !picture.empty())
            ++pictureCounts[picture];
    }

    std::string pictures;
    // Equal pictures share one entry, such as "star.png(x3)".
    for (const auto& [name, count] : pictureCounts)
        pictures += " " + name + (count > 1 ? format("(x%d)", count) : "");
    return "Scene:" + layers + "\nTexts:" + texts + "\nPictures:" + pictures;
}

std::string explainAbsence(const Target& target)
{
    std::string lines;
    // Only the running scene is searched, not the overlay; without a scene the explanation is
    // empty.
    if (Scene* scene = Director::get().runningScene())
        describeHiddenMatches(*scene, target, lines);
    return lines;
}

} // namespace screen
