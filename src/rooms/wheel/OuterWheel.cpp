/*
 * Builds the numbered ring as one sprite, so that turning it turns every cell. The draw first
 * becomes a list of cells with their kinds, and each cell then gets a label, turned to face along
 * its radius. Cells that hold the largest value also get a highlight beneath the label.
 */
#include "rooms/wheel/OuterWheel.h"

#include "engine/BitmapLabel.h"
#include "engine/Sprite.h"
#include "rooms/wheel/WheelAssets.h"
#include "ui/Layout.h"

using namespace engine;
using wheel_assets::machineFile;

namespace {
constexpr Color kTextColors[] = {{0, 0, 0}, {187, 164, 120}, {255, 255, 255}}; ///< by `BGColorType`
constexpr float kCellsFromRim = 84;
} // namespace

std::vector<roll_unit> cellsOf(const std::vector<int>& draw)
{
    // For an empty draw this is the end iterator, but then the loop below never runs and never
    // reads it.
    const auto largest = std::ranges::max_element(draw);
    std::vector<roll_unit> cells;
    for (int index = 0; index < kWheelCellCount && index < std::ssize(draw); ++index) {
        const BGColorType plain = index % 2 == 0 ? BGColorType::Even : BGColorType::Odd;
        // Equal largest values are all marked: in {5, 9, 9} both cells 1 and 2 are.
        cells.push_back({draw[index], index, draw[index] == *largest ? BGColorType::Largest : plain});
    }
    return cells;
}

std::string font_unit(int value)
{
    if (value < 100)
        return std::to_string(value);
    // Each digit after the first brings its own line break, so 250 becomes 2, 5 and 0 on three
    // lines.
    std::string column;
    for (const char digit : std::to_string(value))
        column += column.empty() ? std::string{digit} : std::string{'\n', digit};
    return column;
}

Sprite* getOutCicle(const std::vector<int>& draw)
{
    auto* wheel = Sprite::fromFile(machineFile("img_o0.png"));
    auto* cells = wheel->add(Node::create());
    ui::addPicture(wheel, machineFile("img_o1.png"), wheel->middle());

    const float radius = wheel->width() / 2 - kCellsFromRim;
    for (const roll_unit& cell : cellsOf(draw)) {
        const float turn = static_cast<float>(cell.index) * kDegreesPerCell;
        // Cell 0 has turn 0 and lies straight below the middle; cell 8 has turn 90 and lies to its
        // left.
        const Vec2 place = wheel->middle() - Vec2(std::sin(toRadians(turn)), std::cos(toRadians(turn))) * radius;
        if (cell.kind == BGColorType::Largest)
            ui::addPicture(cells, machineFile("img_o4.png"), place)->setRotation(turn);

        auto* value = ui::addBitmapLabel(cells, font_unit(cell.value), machineFile("roll.fnt"), place, 1);
        value->setRotation(turn);
        value->setColor(kTextColors[static_cast<int>(cell.kind)]);
        value->setScale(0.5f);
    }
    return wheel;
}
