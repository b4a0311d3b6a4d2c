/*
 * Lists the page pictures with their positions for the general pay table to show.
 */
#include "rooms/contest/ContestPaytable.h"

namespace {

std::vector<RoomPaytable::Page> pagesIn(const std::string& folder, int count)
{
    std::vector<RoomPaytable::Page> pages;
    for (int page = 0; page < count; ++page) {
        // Pages 2, 3 and 4 have an x of their own.
        const float x = page == 2 ? 499 : page == 3 || page == 4 ? 487 : 480.5f;
        pages.push_back({folder + "pt_" + std::to_string(page) + ".png", {x, 602}});
    }
    return pages;
}

} // namespace

ContestPaytable::ContestPaytable(const std::string& folder, int pageCount)
    : RoomPaytable(pagesIn(folder, pageCount), engine::anchors::kTop)
{}
