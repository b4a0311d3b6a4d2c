#pragma once

#include "bingo/BingoDialog.h"

class NumberLabel;

/// What the player gained in a round. It slides in from the right and counts up its four figures one after another; OK
/// slides it out to the left and then runs the call-back.
class BingoRoundSummaryDialog : public BingoDialog {
public:
    /// `chips` are hundredths, and are shown whole.
    static BingoRoundSummaryDialog* create(const BingoTheme& theme, int experience, int bingos, int gems, int chips,
                                           Callback onOk);
    BingoRoundSummaryDialog(const BingoTheme& theme, std::array<int, 4> figures, Callback onOk);

    void animShow() override;

private:
    void showResult();
    void showResultNumber(int index);
    void onOKAction(engine::MenuItem* button);
    void onPreDismiss() { finish(onOk_); }

    std::array<int, 4> figures_;
    std::vector<NumberLabel*> labels_;
    Callback onOk_;
};
