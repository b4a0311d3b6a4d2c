/*
 * Shows a panel over a dimmed screen that tells the player how many free spins the lamp collection
 * takes.
 */
#include "slots/aladdin/AladdinCollectionIntroDlg.h"

#include "core/DataCenter.h"
#include "engine/Button.h"
#include "engine/Sprite.h"
#include "slots/FreeSpinDialog.h"
#include "ui/ColorLabels.h"

namespace tollvane::slots {

using namespace engine;

bool AladdinCollectionIntroDlg::init()
{
    CCLayerDialog::init();
    add(ColorLayer::create(colors::kBlack.withAlpha(127)));
    // A button without a picture spans the whole window, so a touch at any point reaches
    // `onBackgroundClick`.
    enableTouch(
        addAt(Button::create("", windowSize(), {this, &AladdinCollectionIntroDlg::onBackgroundClick}), windowCenter()));
    Sprite* panel = addAt(Sprite::create("ui/images/aladdin/hot_dlg.png"), FreeSpinDialog::panelCentre());

    const std::string lead = "Collect ";
    const std::string target = std::to_string(dataCenter().free_spin_game.max);
    const std::string text =
        lead + target + " Free \nSpin to arouse Genie. \nMystic Genie's Gift \nis waiting for you!";
    ColorBMLabel* label = panel->addAt(ColorBMLabel::create(text, "ui/font/hobo_font.fnt"), {552, 280});
    // The red range follows the length of the number: "Collect " has 8 characters, so a target of
    // 50 is coloured from 8 to 10.
    label->setSpecialColor(colors::kRed, lead.size(), lead.size() + target.size());
    label->setScale(0.5f);
    return true;
}

} // namespace tollvane::slots
