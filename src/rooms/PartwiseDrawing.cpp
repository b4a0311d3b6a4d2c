#include "rooms/PartwiseDrawing.h"

#include "engine/Button.h"
#include "engine/ClippingNode.h"
#include "engine/Sprite.h"

#include <algorithm>
#include <limits>

using namespace engine;

namespace {

/// A node in its place: what it covers and how its parts are drawn follow from here.
struct Placed {
    Node* node;
    Transform parentWorld;
};

Rect united(const Rect& a, const Rect& b)
{
    if (a.isEmpty())
        return b;
    if (b.isEmpty())
        return a;
    const float left = std::min(a.x, b.x);
    const float bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.right(), b.right()) - left, std::max(a.top(), b.top()) - bottom};
}

/// Where a node and what it holds may draw, in window coordinates.
Rect coverOf(const Node& node, const Transform& parentWorld)
{
    const Transform world = parentWorld * node.toParentTransform();
    Rect cover = node.size().isEmpty() ? Rect() : world.apply(Rect({}, node.size()));
    for (const Node* child : node.children()) {
        if (child->isVisible())
            cover = united(cover, coverOf(*child, world));
    }
    return cover;
}

bool overlaps(const Rect& a, const Rect& b)
{
    return a.x < b.right() && b.x < a.right() && a.y < b.top() && b.y < a.top();
}

/// Clips, effects and buttons draw their trees their own way, so they are drawn whole. Groups hold plain pictures
/// otherwise.
bool drawsItsOwnWay(Node* node)
{
    return node->effect() || dynamic_cast<ClippingNode*>(node) || dynamic_cast<Button*>(node);
}

bool anyOverlap(std::span<Node* const> groups, const Transform& world)
{
    std::vector<Rect> covers;
    for (Node* group : groups) {
        if (!group->isVisible())
            continue;
        if (drawsItsOwnWay(group))
            return true;
        const Rect cover = coverOf(*group, world);
        if (std::ranges::any_of(covers, [&](const Rect& other) { return overlaps(cover, other); }))
            return true;
        covers.push_back(cover);
    }
    return false;
}

/// A node's drawing in order: its children's, with null where its own picture falls among them.
std::vector<Node*> stepsOf(const Node& node)
{
    std::vector<Node*> steps = node.children();
    const auto inFront = std::ranges::find_if(steps, [](const Node* child) { return child->zOrder() >= 0; });
    steps.insert(inFront, nullptr);
    return steps;
}

/// A node ready to be drawn step by step.
struct Steps {
    Node* node;
    Transform world;
    std::vector<Node*> steps;
};

/// The nodes' own pictures at one step. They lie apart, so their order is free: pictures go first, those of one
/// texture together, and text after them.
void drawPictures(Renderer& renderer, const std::vector<const Steps*>& own)
{
    std::vector<const Texture*> textures;
    const auto rankOf = [&](const Steps* each) {
        const auto* sprite = dynamic_cast<const Sprite*>(each->node);
        if (!sprite)
            return std::numeric_limits<std::ptrdiff_t>::max();
        const auto known = std::ranges::find(textures, sprite->texture());
        if (known != textures.end())
            return known - textures.begin();
        textures.push_back(sprite->texture());
        return std::ssize(textures) - 1;
    };
    std::vector<std::pair<std::ptrdiff_t, const Steps*>> ranked;
    for (const Steps* each : own)
        ranked.emplace_back(rankOf(each), each);
    std::ranges::stable_sort(ranked, {}, &std::pair<std::ptrdiff_t, const Steps*>::first);
    for (const auto& [rank, each] : ranked)
        each->node->draw(renderer, each->world);
}

/// `nodes` lie apart: each is drawn step by step, and at each step all of them, the parts they hold in turn.
void drawStepwise(Renderer& renderer, const std::vector<Placed>& nodes)
{
    std::vector<Steps> all;
    std::size_t mostSteps = 0;
    for (const auto& [node, parentWorld] : nodes) {
        all.push_back({node, parentWorld * node->toParentTransform(), stepsOf(*node)});
        mostSteps = std::max(mostSteps, all.back().steps.size());
    }
    for (std::size_t step = 0; step < mostSteps; ++step) {
        std::vector<const Steps*> own;
        std::vector<Placed> inner;
        for (const Steps& each : all) {
            if (step >= each.steps.size())
                continue;
            Node* part = each.steps[step];
            if (!part)
                own.push_back(&each);
            else if (!part->isVisible())
                continue;
            else if (drawsItsOwnWay(part))
                part->visit(renderer, each.world);
            else
                inner.push_back({part, each.world});
        }
        drawPictures(renderer, own);
        if (!inner.empty())
            drawStepwise(renderer, inner);
    }
}

} // namespace

void drawPartwise(Renderer& renderer, const Transform& world, std::span<Node* const> groups)
{
    if (anyOverlap(groups, world)) {
        for (Node* group : groups)
            group->visit(renderer, world);
        return;
    }
    std::vector<Placed> shown;
    for (Node* group : groups) {
        if (group->isVisible())
            shown.push_back({group, world});
    }
    drawStepwise(renderer, shown);
}

void drawTreeWithPartwise(Node& node, Renderer& renderer, const Transform& world, std::span<Node* const> groups)
{
    bool groupsDrawn = false;
    for (Node* step : stepsOf(node)) {
        if (!step)
            node.draw(renderer, world);
        else if (std::ranges::find(groups, step) == groups.end())
            step->visit(renderer, world);
        else if (!std::exchange(groupsDrawn, true))
            drawPartwise(renderer, world, groups);
    }
}
