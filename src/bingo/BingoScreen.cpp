/*
 * Builds the backdrop, top bar and store button that bingo screens share, and opens the help, the
 * shops and the store from them. Running short of coins in the store and pressing the top bar's
 * coin button both end at ZLPayDialog. When the server says that a round has gone, the balances
 * are taken first, then leave() halts the screen and its requests and heads for the bingo lobby.
 */
#include "bingo/BingoScreen.h"

#include "bingo/BingoHelpDialogs.h"
#include "bingo/BingoStoreDialog.h"
#include "bingo/BingoWidgets.h"
#include "core/HotSoundUtil.h"
#include "core/Util.h"
#include "engine/MessageBox.h"
#include "engine/Notifications.h"
#include "lobby/ZLPayDialog.h"

using namespace engine;

namespace {

// This depth counts among the children of root, while the two below are used on the screen itself,
// so the equal values do not compete.
constexpr int kTopBarZ = 1;
constexpr int kHelpZ = 1;
constexpr int kShopZ = 5;

constexpr const char* kRoundGoneTitle = "ROUND ENDED";
constexpr const char* kRoundGoneText =
    "This bingo round is no longer running. Whatever you paid for it and did not play has been given back.";

} // namespace

BingoScreen::BingoScreen(const BingoTheme& theme) : theme(theme)
{
    theme.loadSheet();
    ui::addPicture(this, theme.file("bingo_*_bg.png"), windowCenter());
    root = bingo::addBox(this, bingo::kDesignSize, windowCenter());
    storeButton = bingo::addButton(ui::addMenu(root), theme.file("bingo_*_store_btn.png"), {880, 480},
                                   {this, &BingoScreen::onStoreAction});
    topBar = ui::add(root, BingoRoomTopBar::create(theme), ui::anchored(anchors::kTop, {480, 640}), kTopBarZ);
    topBar->delegate = this;
}

void BingoScreen::onStoreAction()
{
    HotSoundUtil::click();
    // When coins are short the store closes itself and then runs onNoMoney on this screen.
    CCLayerDialog::open(this, BingoStoreDialog::create(theme, guarded(this, &BingoScreen::onNoMoney)));
}

void BingoScreen::onNoMoney()
{
    theme.play(theme.sounds.needCoins);
    ZLPayDialog::openOn(this);
}

void BingoScreen::onTopBarLinesPressed()
{
    HotSoundUtil::click();
    add(createBingoHelp(theme), kHelpZ);
}

void BingoScreen::onTopBarAddCoinsPressed()
{
    HotSoundUtil::click();
    ZLPayDialog::openOn(this, kShopZ);
}

void BingoScreen::onTopBarAddGemsPressed()
{
    HotSoundUtil::click();
    ZLPayGemsDialog::openOn(this, kShopZ);
}

void BingoScreen::leaveTheRoundThatHasGone(const EgyptBingoAPIBaseParser& refusal)
{
    refusal.accountOfNow.apply();
    engine::postNotification("ACCOUNT_CHANGED");
    engine::postNotification("credits_change");
    leave();
    // The box is shown through the engine and not as a child of this screen, which is already on
    // its way out.
    engine::showMessageBox(kRoundGoneText, kRoundGoneTitle);
}

void BingoScreen::leave()
{
    // The screen runs on while it fades out, and must not ask the server again meanwhile.
    stopEverything();
    cancelEverySending();
    Util::stopBackMusic();
    Util::toSocailBingo();
}
