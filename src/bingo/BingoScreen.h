#pragma once

#include "bingo/BingoParsers.h"
#include "bingo/BingoRoomTopBar.h"
#include "bingo/SocialBingoBase.h"
#include "engine/Layer.h"

namespace engine {
class MenuItem;
}

/// What the card shop and the room have in common: the backdrop, the top bar with its shops and help, the store button,
/// and the way back to the bingo lobby.
class BingoScreen : public engine::Layer, public SocialBingoBase, public BingoRoomTopBarDelegate {
protected:
    explicit BingoScreen(const BingoTheme& theme);

    /// Reads an answer with the theme's keywords.
    template <class EgyptParser>
    const EgyptParser* parsedInTheme(const std::string& answer) const
    {
        if (theme.rule == BingoTheme::Rule::Patterns)
            return parsed<EgyptParser>(answer);
        return parsed<WithPirateKeywords<EgyptParser>>(answer);
    }

    void onNoMoney();
    /// No answer reaches the screen after this.
    void leave();
    /// For a refusal that says the player's round has gone: tells the player so, shows the balances that the refusal
    /// carries, and goes back to the bingo lobby.
    void leaveTheRoundThatHasGone(const EgyptBingoAPIBaseParser& refusal);

    const BingoTheme& theme;
    engine::Node* root; ///< the 960 x 640 in the middle of the window
    BingoRoomTopBar* topBar;
    engine::MenuItem* storeButton;

private:
    void onStoreAction();
    void onTopBarLinesPressed() override;
    void onTopBarAddCoinsPressed() override;
    void onTopBarAddGemsPressed() override;
};
