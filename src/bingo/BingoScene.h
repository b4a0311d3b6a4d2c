#pragma once

#include "bingo/BingoCardLayer.h"
#include "bingo/BingoNumberPowerupView.h"
#include "bingo/BingoScreen.h"

class BingoWaitingPanel;

/// The room in which one round is played. It polls the server for the round's state and balls, waits and counts down,
/// turns the player's marks, claims and power-ups into requests, and ends with the summary, which leads back to the
/// card shop.
class BingoScene : public BingoScreen, public BingoNumberPowerupViewDelegate, public BingoCardLayerDelegate {
public:
    using Cards = std::vector<BingoCard>;

    /// A room that opens on a running round only watches it; the cards are for the next one.
    static engine::Scene* scene(const BingoTheme& theme, BingoGameStatus state, int countDown, int totalBingos,
                                int cardsBought, const Cards& cards);
    BingoScene(const BingoTheme& theme, BingoGameStatus state, int countDown, int totalBingos, int cardsBought,
               const Cards& cards);

    /// Whether it still asks the server how its round goes: not once the round has ended and its summary is due.
    bool polls() const { return state_ != BingoGameStatus::RoundOver; }

private:
    using Status = EgyptGetStatusParser;

    void initializeCards(const Cards& cards);
    void addBuyPanel();

    // Following the round (BingoScene.cpp)
    void updateStatus(float seconds);
    void callGetStatus() { getStatus(); }
    void onStatus(const std::string& answer) override;
    void onStatusFailed() override;
    /// False when the new state ends the polling.
    bool changeState(const Status& status);
    void takeBalls(const Status& status);
    void showWaitingPlayerJoin();
    void showWaitingCountDown(int seconds);
    void countDownTime();
    void watchRound(int bingosLeft);
    void onRoundRunning();
    void showRoundTotals();
    void showBalls(bool afresh);
    void showCards();
    void startRound(bool afresh);
    void endRound(const Status& status);
    void showResultDialog(Status::Result result);
    void onSummaryOK();
    void onTopBarBackHomePressed() override;
    void onLeaveRoom() { leave(); }

    // The player's moves (BingoScenePlay.cpp)
    void onSelectedBingoCell(int cardId, int number, int row, int col) override;
    void onDaub(const std::string& answer) override;
    void onBingoPressed(int cardId, bool hasPattern) override;
    void onConfirmBingo(int cardId) { actBingo(cardId); }
    void onCancelBingo(int cardId) { cardLayer_->setBingoEnable(cardId, true); }
    void onBingo(bool good, int cardId) override;
    void onBingoRefused(int cardId) override { cardLayer_->freeBingoButton(cardId); }
    /// Named by a use or a pack, for the server to tell this round's from one that lingered past its round.
    int aCardInPlay() const;
    void onPowerUpPressed(BingoPowerupType type) override;
    void onUsePowerUP(const std::string& answer) override;
    void onUsePowerUPFailed() override;
    void showBuyProp(bool show);
    void onBuyPropPress(int index);
    void onCloseBuyPropAction();
    void onBuyItemInGameSuccess(const std::string& answer) override;
    /// The moves of a round are of no more use once it has ended: its end tells what they won.
    bool awaitsAnswers() const override { return state_ == BingoGameStatus::Running; }

    BingoGameStatus state_;
    BingoWaitingPanel* waitingPanel_;
    BingoNumberPowerupView* numberView_;
    BingoCardLayer* cardLayer_;
    engine::Sprite* buyPanel_;
    engine::Node* roundOver_; ///< the veil with its picture

    std::int64_t countDownEnd_ = 0; ///< in seconds since 1970
    // After a count-down, the round starts with whichever of these two comes second.
    bool countDownOver_ = false;
    bool runningReported_ = false; ///< the room has seen the round begin, and so has missed none of its balls
};
