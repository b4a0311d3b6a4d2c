#pragma once

#include "bingo/BingoDialog.h"

/// A question with one or two buttons, each of which runs its call-back, if it has one, and closes the box. It shows as
/// soon as it is added to a scene.
class BingoConfirmDialog : public BingoDialog {
public:
    using Text = const std::string&;

    static BingoConfirmDialog* create(const BingoTheme& theme, Text title, Text text, Text leftText, Callback leftCall,
                                      Text rightText, Callback rightCall);
    static BingoConfirmDialog* create(const BingoTheme& theme, Text title, Text text, Text buttonText, Callback call);
    BingoConfirmDialog(const BingoTheme& theme, Text title, Text text);

private:
    void addAnswer(Text text, float offset, Callback callback);
};
