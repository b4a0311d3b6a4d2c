/*
 * Builds a panel with three buttons and turns pages by swapping a single picture on top of it. The
 * layer starts at scale 0 and stays invisible until `show`; `dismiss` shrinks it and takes it from
 * its parent.
 */
#include "rooms/RoomPaytable.h"

#include "core/Util.h"
#include "engine/Actions.h"
#include "engine/Menu.h"
#include "engine/Sprite.h"
#include "resources/ResManager.h"
#include "rooms/RoomLayout.h"
#include "ui/CCLayerDialog.h"
#include "ui/Layout.h"

using namespace engine;

namespace {
constexpr int kPageTag = 100;
}

RoomPaytable::RoomPaytable(std::vector<Page> allPages, Vec2 anchor) : pages(std::move(allPages)), pageAnchor_(anchor)
{
    setSize(kRoomArea);
    setScale(0);
    loadSheet("ui/images/common.plist");

    auto* dialog = add(CCLayerDialog::create());
    ui::addPicture(dialog, "ui/images/paytable_bg.png", {484, 369});
    const auto addButton = [&](const char* frame, float x, void (RoomPaytable::*onTap)()) {
        dialog->menu()->addAt(Util::cretaeMenuItem(frame, {this, onTap}, "", From::Frame), {x, 174});
    };
    addButton("paytable_left.png", 327.5f, &RoomPaytable::menuPrev);
    addButton("paytable_right.png", 633.45f, &RoomPaytable::menuNext);
    addButton("paytable_home.png", 481, &RoomPaytable::menuBack);
    _show(0);
}

void RoomPaytable::show()
{
    popUp(this);
}

void RoomPaytable::dismiss()
{
    // The removal comes last in the sequence, so the layer stays for the quarter second that the
    // shrinking takes.
    run(sequence(scaleTo(0.1f, 1.1f), scaleTo(0.15f, 0), removeSelf()));
}

void RoomPaytable::_show(int page)
{
    // The buttons ask for the next number without checking it. With three pages, -1 and 3 end here
    // and `pageIndex` stays put, so turning stops at either end.
    if (page < 0 || page >= std::ssize(pages))
        return;
    pageIndex = page;
    removeChildByTag(kPageTag);
    const auto& [picture, position] = pages[page];
    ui::addPicture(this, ResManager::getResPath(picture), ui::anchored(pageAnchor_, position))->setTag(kPageTag);
}
