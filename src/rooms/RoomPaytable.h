#pragma once

#include "engine/Layer.h"

/// A room's pay table: picture pages on a modal panel, with buttons to turn them and to go back. The room adds it and
/// calls `show`; it removes itself.
class RoomPaytable : public engine::Layer {
public:
    struct Page {
        std::string picture; ///< in the downloaded packs
        engine::Vec2 position;
    };

    /// `anchor` is the point of each picture that goes to its position.
    explicit RoomPaytable(std::vector<Page> pages, engine::Vec2 anchor = engine::anchors::kCenter);

    void show();
    void dismiss();

    void menuPrev() { _show(pageIndex - 1); }
    void menuNext() { _show(pageIndex + 1); }
    void menuBack() { dismiss(); }

private:
    /// A number that names no page changes nothing.
    void _show(int page);

    std::vector<Page> pages;
    engine::Vec2 pageAnchor_;
    int pageIndex = 0;
};
