/*
 * Writes the title and the text on the dialog's picture, then adds the answers as buttons. Both
 * create functions build the bare box first and give it its buttons afterwards; every button ends
 * in the base's finish, which runs the call-back and closes the box.
 */
#include "bingo/BingoConfirmDialog.h"

#include "bingo/BingoWidgets.h"
#include "core/HotSoundUtil.h"

using namespace engine;

namespace {

constexpr Color kMessageColor{91, 63, 0};
// Measured from the middle to either button, so two answers stand 240 apart.
constexpr float kButtonSpread = 120;

} // namespace

BingoConfirmDialog* BingoConfirmDialog::create(const BingoTheme& theme, Text title, Text text, Text leftText,
                                               Callback leftCall, Text rightText, Callback rightCall)
{
    auto* dialog = make<BingoConfirmDialog>(theme, title, text);
    dialog->addAnswer(leftText, -kButtonSpread, std::move(leftCall));
    dialog->addAnswer(rightText, kButtonSpread, std::move(rightCall));
    return dialog;
}

BingoConfirmDialog* BingoConfirmDialog::create(const BingoTheme& theme, Text title, Text text, Text buttonText,
                                               Callback call)
{
    auto* dialog = make<BingoConfirmDialog>(theme, title, text);
    dialog->addAnswer(buttonText, 0, std::move(call));
    return dialog;
}

BingoConfirmDialog::BingoConfirmDialog(const BingoTheme& theme, Text title, Text text)
    : BingoDialog(theme, "*_bingo_dialog_bg.png")
{
    ui::addLabel(background, title, {30}, {background->width() / 2, 350});
    ui::addCaption(background, text, bingo::plain(30, kMessageColor));
}

void BingoConfirmDialog::addAnswer(Text text, float offset, Callback callback)
{
    // The call-back is captured by value, because the parameter is gone by the time the button is
    // pressed.
    bingo::addDialogButton(buttons, theme, text, {background->width() / 2 + offset, 70}, [this, callback] {
        HotSoundUtil::click();
        finish(callback);
    });
}
