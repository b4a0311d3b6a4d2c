#pragma once

#include "rooms/RoomPaytable.h"

/// A contest room's pay table, whose pages are "pt_0.png" and onwards in the game's folder.
class ContestPaytable : public RoomPaytable {
public:
    ContestPaytable(const std::string& folder, int pageCount);
};
