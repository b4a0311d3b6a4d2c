/*
 * Runs the summary as a chain of timed steps: the background slides in, its arrival starts the
 * figures, and OK slides it out before the dialog finishes. Figures and labels are matched by
 * index, so the order given in `create` is the order from left to right.
 */
#include "bingo/BingoRoundSummaryDialog.h"

#include "bingo/BingoWidgets.h"
#include "core/HotSoundUtil.h"
#include "engine/Actions.h"
#include "ui/NumberLabel.h"

using namespace engine;

namespace {

constexpr float kSlideTime = 0.5f;
constexpr float kRevealInterval = 0.5f;
constexpr float kFigureStep = 128;

} // namespace

BingoRoundSummaryDialog* BingoRoundSummaryDialog::create(const BingoTheme& theme, int experience, int bingos, int gems,
                                                         int chips, Callback onOk)
{
    // The whole-number division drops the rest: 12345 hundredths are shown as 123, and 99 as 0.
    return make<BingoRoundSummaryDialog>(theme, std::array{experience, bingos, gems, chips / 100}, std::move(onOk));
}

BingoRoundSummaryDialog::BingoRoundSummaryDialog(const BingoTheme& theme, std::array<int, 4> figures, Callback onOk)
    : BingoDialog(theme, "bingo_*_summarydlg_bg.png"), figures_(figures), onOk_(std::move(onOk))
{
    bingo::addDialogButton(buttons, theme, "OK", {background->width() / 2 + theme.summary.okShift, 70},
                           {this, &BingoRoundSummaryDialog::onOKAction});
    // The labels stand at 0, 128, 256 and 384 from the first one's place, hidden until their turn.
    for (int i = 0; i < std::ssize(figures); ++i) {
        auto* label = background->addAt(NumberLabel::create("", ui::kPlainFont, 25),
                                        theme.summary.firstFigure + Vec2(kFigureStep * i, 0));
        label->setColor(theme.summary.figureColor);
        label->setVisible(false);
        labels_.push_back(label);
    }
}

void BingoRoundSummaryDialog::animShow()
{
    background->setX(2 * width());
    background->run(sequence(moveTo(kSlideTime, windowCenter()), call(this, &BingoRoundSummaryDialog::showResult)));
}

void BingoRoundSummaryDialog::showResult()
{
    // Counted from the arrival, the figures are due after 0, 0.5, 1 and 1.5 seconds.
    for (int i = 0; i < std::ssize(figures_); ++i)
        after(kRevealInterval * i, [this, i] { showResultNumber(i); });
}

void BingoRoundSummaryDialog::showResultNumber(int index)
{
    theme.play("summary_sound");
    labels_[index]->setVisible(true);
    labels_[index]->setNumber(figures_[index], true);
}

void BingoRoundSummaryDialog::onOKAction(MenuItem* button)
{
    HotSoundUtil::click();
    // A second press during the slide would start another one and finish the dialog twice.
    button->setEnabled(false);
    background->run(
        sequence(moveTo(kSlideTime, {-width(), height() / 2}), call(this, &BingoRoundSummaryDialog::onPreDismiss)));
}
