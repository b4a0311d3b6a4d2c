/*
 * Gives the shared room paytable its six pictures, each with the point that belongs to it; paging
 * and display are left to the base class, and the order of the list is the order in which the
 * pages are passed on.
 */
#pragma once

#include "rooms/RoomPaytable.h"

/// The six pages that explain the wheel deal.
class PaytableLayer : public RoomPaytable {
public:
    static PaytableLayer* create() { return engine::make<PaytableLayer>(); }

    // clang-format off
    PaytableLayer()
        : RoomPaytable({{"wheel/ui/img_paytable_linepays.png", {480.5, 416.5}},
                        {"wheel/ui/img_paytable_special.png",  {480.5, 460.5}},
                        {"wheel/ui/img_paytable_bonus1.png",   {499,   426}},
                        {"wheel/ui/img_paytable_bonus2.png",   {487,   415.5}},
                        {"wheel/ui/img_paytable_bonus3.png",   {487,   470.5}},
                        {"wheel/ui/img_paytable_winlines.png", {480.5, 436.5}}})
    {}
    // clang-format on
};
