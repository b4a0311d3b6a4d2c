/*
 * Fits the fixed room area into windows of other widths and holds small helpers that rooms and
 * their dialogs share.
 */
#include "rooms/RoomLayout.h"

#include "core/Util.h"
#include "engine/Actions.h"

using namespace engine;

float sideMargin()
{
    // A window 1136 wide gives 88; one narrower than the area gives a negative margin.
    return (windowSize().width - kRoomArea.width) / 2;
}

Scene* centredScene(Node* layer)
{
    auto* area = Node::create(kRoomArea);
    area->setAnchor(anchors::kCenter);
    area->setPosition(windowCenter());
    area->add(layer);
    return Scene::create(area);
}

ColorLayer* createVeil(int opacity)
{
    auto* veil = ColorLayer::create(colors::kBlack.withAlpha(opacity));
    // The parent starts one margin inside the window, so the veil steps back by as much.
    veil->setX(-sideMargin());
    return veil;
}

void popUp(Node* dialog)
{
    dialog->setScale(0);
    dialog->run(sequence(scaleTo(0.15f, 1.1f), scaleTo(0.1f, 1)));
}

std::string wrapRoomText(const std::string& text)
{
    return Util::splitInLines(text, 40, " \t\r,.!?");
}

float levelProgress(std::int64_t experience, std::int64_t limit)
{
    // Dividing as floats keeps the fraction, 50 of 200 being 0.25; experience beyond the limit
    // gives more than 1.
    return limit > 0 ? static_cast<float>(experience) / static_cast<float>(limit) : 0;
}
