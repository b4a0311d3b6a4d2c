/*
 * Builds a dialog for one stage from a dimmed background, a panel, the stage's picture and a
 * notice. The notice is written as a list of pieces, which are joined into one label and then
 * coloured by position.
 */
#include "slots/cowboy/CowboyCollectionIntroDlg.h"

#include "core/DataCenter.h"
#include "engine/Sprite.h"
#include "slots/Assets.h"
#include "slots/FreeSpinDialog.h"
#include "slots/cowboy/Stages.h"
#include "ui/ColorLabels.h"

#include <algorithm>

namespace tollvane::slots::cowboy {

using namespace engine;

namespace {

/// A text whose pieces are plain and red in turn.
ColorBMLabel* createNotice(const std::vector<std::string>& pieces)
{
    std::string text;
    for (const std::string& piece : pieces)
        text += piece;
    // The label needs the whole text first, because the colour ranges below are positions in it.
    ColorBMLabel* label = ColorBMLabel::create(text, "ui/font/hobo_font.fnt");

    int first = 0;
    bool red = false;
    for (const std::string& piece : pieces) {
        // Line breaks are left out of the positions. "Glory Emblem Collection \n Collect " counts
        // as 33, so a target of two digits after it is red from 33 to 34.
        const int glyphs = static_cast<int>(std::ssize(piece) - std::ranges::count(piece, '\n'));
        if (red)
            label->setSpecialColor(colors::kRed, first, first + glyphs - 1);
        first += glyphs;
        red = !red;
    }
    return label;
}

ColorBMLabel* createNotice(int stage, bool complete)
{
    const std::string target = std::to_string(targetOfStage(stage));
    const std::string animal = stageNumbered(stage).animal;
    if (complete) {
        // Pieces at odd places turn red, so the target and the credits must each stay a piece of
        // their own between plain ones.
        return createNotice({"Congratulations! \nYou collected ", target,
                             " Glory Emblems \nand won the " + animal + " Bonus! \nCredits won: ",
                             dataCenter().free_spin_game.credits_to_award_s});
    }
    return createNotice(
        {"Glory Emblem Collection \n Collect ", target, " Glory Emblems, \nyou will win the " + animal + " Bonus."});
}

} // namespace

bool CowboyCollectionIntroDlg::init(int stage, bool complete)
{
    CCLayerDialog::init();
    // The dialog is its own delegate, so otherTapped here is what closes it.
    setDelegate(this);

    add(ColorLayer::create(colors::kBlack.withAlpha(127)));
    Sprite* panel = addAt(createPicture("cowboy/collection_dlg.png"), FreeSpinDialog::panelCentre());
    panel->addAt(createPicture(stageNumbered(stage).picture), {254, 300});
    panel->addAt(createNotice(stage, complete), {260, 160})->setScale(0.4f);
    return true;
}

} // namespace tollvane::slots::cowboy
