/*
 * Stacks a veil, the centred picture and its menu, and closes the dialog after an answer's
 * call-back has run.
 */
#include "bingo/BingoDialog.h"

#include "bingo/BingoWidgets.h"
#include "engine/Menu.h"

BingoDialog::BingoDialog(const BingoTheme& theme, const std::string& picture) : theme(theme)
{
    bingo::addVeil(this);
    background = ui::addPicture(this, theme.file(picture), engine::windowCenter());
    buttons = ui::addMenu(background);
    enableTouch(buttons);
}

void BingoDialog::finish(const Callback& callback)
{
    // Calling an empty std::function would throw.
    if (callback)
        callback();
    dismissAndRemove();
}
