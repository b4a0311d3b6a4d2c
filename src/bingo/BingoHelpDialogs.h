#pragma once

#include "bingo/BingoRecords.h"
#include "bingo/BingoTheme.h"
#include "ui/CCLayerDialog.h"

class BingoCardLayer;

/// The dialog that shows how a bingo is won in this theme.
CCLayerDialog* createBingoHelp(const BingoTheme& theme);

/// A board with an OK button, and no veil.
class BingoHelpDialog : public CCLayerDialog {
protected:
    /// `okCorner` is the button's lower-left corner, from the middle of the window.
    BingoHelpDialog(const BingoTheme& theme, engine::Vec2 okCorner);

    engine::Node* board;

private:
    void okAndClose();
};

/// Egypt's help: a still picture of the winning patterns.
class BingoEgyptWinningPatternsDlg : public BingoHelpDialog {
public:
    static BingoEgyptWinningPatternsDlg* create() { return engine::make<BingoEgyptWinningPatternsDlg>(); }
    BingoEgyptWinningPatternsDlg() : BingoHelpDialog(kEgyptBingo, {-84, -160}) {}
};

/// A help that plays a round by itself, over and over: a finger picks the numbers of a small card at random until the
/// card wins.
class BingoIntroDialog : public BingoHelpDialog {
protected:
    struct Layout {
        engine::Vec2 okCorner;
        engine::Vec2 firstCard, laterCards;
        engine::Vec2 fingerOnFirstCell, fingerStep;
    };

    BingoIntroDialog(const BingoTheme& theme, const Layout& layout);

    /// Daubs the cell that the finger is on, and then picks another or wins.
    virtual void finishSelect() = 0;
    void daub(bool withBag);
    void pickAgain() { after(1, &BingoIntroDialog::fingerSelect); }
    void winIn(float seconds) { after(seconds, &BingoIntroDialog::showBingo); }
    int picks() const { return static_cast<int>(picked_.size()); }

    engine::Node* finger;

private:
    struct CardCellXY {
        int x;
        int y;
    };

    void deal(engine::Vec2 position);
    void fingerSelect();
    void showBingo();
    void reset();

    const BingoTheme& theme_;
    const Layout layout_;
    BingoCardLayer* card_ = nullptr;
    std::vector<CardCellXY> picked_;
    std::vector<CardCellXY> unpicked_;
};

/// At most two shots miss, and then every one finds a bag.
class PirateBingoIntroDialog : public BingoIntroDialog {
public:
    static PirateBingoIntroDialog* create() { return engine::make<PirateBingoIntroDialog>(); }
    PirateBingoIntroDialog();

private:
    void finishSelect() override;

    int bags_ = 0;
};

/// The finger daubs all nine numbers and moves on to the BINGO button.
class MagicBingoIntroDialog : public BingoIntroDialog {
public:
    static MagicBingoIntroDialog* create() { return engine::make<MagicBingoIntroDialog>(); }
    MagicBingoIntroDialog();

private:
    void finishSelect() override;
};
