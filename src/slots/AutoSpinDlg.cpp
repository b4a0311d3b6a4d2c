/*
 * Fills the dialog with a button for each entry of kCounts and closes it after a choice or a touch
 * on the background.
 */
#include "slots/AutoSpinDlg.h"

#include "engine/Button.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "slots/Effects.h"

using namespace engine;

namespace {
constexpr int kCounts[] = {5, 10, 25, 100, 500, 1000};
constexpr float kColumnX = 875;
constexpr Size kButtonSize{158, 41};
} // namespace

bool AutoSpinDlg::init()
{
    CCLayerDialog::init();
    Node* container = add(tollvane::slots::createCentredLayer());
    container->addAt(Sprite::create("ui/images/autospin_time_bg.png"), {kColumnX, 184});

    for (int tag = 0; tag < std::ssize(kCounts); ++tag) {
        const int count = kCounts[tag];
        // The handler outlives this pass of the loop, so it captures count by value.
        Button* button =
            Button::create("ui/images/autospin_time_btn.png", kButtonSize, [this, count] { onTimesChoose(count); });
        button->setTitle(std::to_string(count), "Arial", 25);
        // Buttons sit 48 apart, from 62 for 5 spins to 302 for 1000.
        enableTouch(container->addAt(button, {kColumnX, 62 + 48 * tag}, 0, tag));
    }

    // This window-sized button has order -1, behind the column, and catches the touches that miss
    // it.
    enableTouch(addAt(Button::create("", windowSize(), {this, &AutoSpinDlg::onBackgroundClick}), windowCenter(), -1));
    return true;
}

void AutoSpinDlg::onTimesChoose(int count)
{
    if (callback_)
        callback_(count);
    dismissAndRemove();
}
