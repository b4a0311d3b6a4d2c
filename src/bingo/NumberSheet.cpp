/*
 * Paints many numbers into one texture and draws each as a quad cut out of it. addNumber stores a
 * layout in entries_ and returns a node that knows only its index there. When such a node is drawn
 * it first has the sheet paint itself, which does nothing unless the resolution has changed or a
 * number has been added, and then reads its own rectangles.
 */
#include "bingo/NumberSheet.h"

#include "engine/Renderer.h"
#include "engine/TextLayout.h"
#include "engine/Texture.h"

#include <cmath>

using namespace engine;

/// One number of the sheet, drawn from the sheet's texture.
class NumberSheet::Number : public Node {
public:
    // An index stays right when entries_ grows and moves its elements; a pointer to the entry
    // would not.
    Number(std::size_t entry, Size size) : entry_(entry)
    {
        setSize(size);
        setAnchor(anchors::kCenter);
    }

    void draw(Renderer& renderer, const Transform& world) override
    {
        // The cast is unchecked, so a number must stay a direct child of the sheet that made it.
        auto& sheet = static_cast<NumberSheet&>(*parent());
        const float resolution = renderer.pixelsPerPoint() > 0 ? renderer.pixelsPerPoint() : 1;
        sheet.paint(resolution);
        const Entry& entry = sheet.entries_[entry_];
        renderer.drawQuad({.texture = sheet.texture_}, snappedToPixels(world, entry.painted.origin(), resolution),
                          entry.painted, entry.uv, vertexColor());
    }

private:
    std::size_t entry_;
};

NumberSheet::NumberSheet(ui::TextStyle style) : style_(style) {}

NumberSheet::~NumberSheet() = default;

Node* NumberSheet::addNumber(int number, Vec2 position)
{
    auto layout = std::make_shared<TextLayout>(std::to_string(number), style_.font, style_.size, Size(), Align::Center);
    const Size size = layout->size();
    entries_.push_back({.layout = std::move(layout)});
    // Forces a new painting at the next draw. Zero can't match there, because draw replaces a
    // resolution that isn't positive by 1.
    paintedResolution_ = 0;
    Node* node = add(make<Number>(entries_.size() - 1, size));
    node->setPosition(position);
    node->setColor(style_.color);
    return node;
}

/// The numbers lie in a grid of equal cells, a pixel apart.
void NumberSheet::paint(float pixelsPerPoint)
{
    if (pixelsPerPoint == paintedResolution_)
        return;
    paintedResolution_ = pixelsPerPoint;

    Size cell;
    for (Entry& entry : entries_) {
        entry.pixels = entry.layout->inkPixels(pixelsPerPoint);
        // The cell takes the greatest width and the greatest height found, each with its spare
        // pixel, so every number fits whichever cell it gets.
        cell = {std::max(cell.width, entry.pixels.width + 1), std::max(cell.height, entry.pixels.height + 1)};
    }
    const auto count = static_cast<int>(entries_.size());
    // A nearly square grid: 10 numbers give 4 columns and (10 + 3) / 4 = 3 rows. Painting starts
    // from a number's draw, so there is at least one entry and columns is never zero.
    const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    const Size sheet(columns * cell.width, (count + columns - 1) / columns * cell.height);
    for (int i = 0; i < count; ++i) {
        Entry& entry = entries_[i];
        const Rect& pixels = entry.pixels;
        entry.corner = {i % columns * cell.width, i / columns * cell.height};
        entry.uv = {entry.corner.x / sheet.width, entry.corner.y / sheet.height, pixels.width / sheet.width,
                    pixels.height / sheet.height};
        // Labels hang their pixels from the top of the text's lines.
        const float top = entry.layout->size().height;
        // Ink is measured in pixels down from the top, the node in points up from its foot. With a
        // layout 14 points high, 2 pixels to the point and ink 16 pixels high starting at 4, the
        // foot of the quad is at -(4 + 16) / 2 + 14 = 4.
        entry.painted = {Vec2(pixels.x, -(pixels.y + pixels.height)) * (1 / pixelsPerPoint) + Vec2(0, top),
                         pixels.size() * (1 / pixelsPerPoint)};
    }

    // The texture's size is given in points but its image in pixels. The painter holds its own
    // copy of the entries, which share the layouts, so it doesn't rely on the sheet when it is
    // called.
    texture_ = Texture::create(sheet * (1 / pixelsPerPoint), [entries = entries_, sheet, pixelsPerPoint] {
        Image image{.width = static_cast<int>(sheet.width), .height = static_cast<int>(sheet.height)};
        image.pixels.assign(static_cast<std::size_t>(image.width) * image.height, colors::kClear);
        for (const Entry& entry : entries) {
            const Image glyphs = entry.layout->paint(entry.pixels, pixelsPerPoint);
            for (int row = 0; row < glyphs.height; ++row) {
                const auto y = static_cast<std::size_t>(entry.corner.y) + row;
                // Copied row by row, since a row of the sheet is longer than a row of one number.
                std::copy_n(&glyphs.pixels[static_cast<std::size_t>(row) * glyphs.width], glyphs.width,
                            &image.pixels[y * image.width + static_cast<std::size_t>(entry.corner.x)]);
            }
        }
        return image;
    });
}
