#pragma once

#include "circus/CircusAPI.h"
#include "circus/SlotsWheel.h"
#include "engine/Scheduler.h"
#include "net/SocialSlotsNetworkFrame.h"
#include "slots/ZLSlotGame.h"

class CircusPaytableDialog;
class CircusTarget;

/// The circus machine, the only single-player one whose spins the server decides. It takes the bet, asks, and presents
/// the answer: reel stops, the target, wins, and free spins on the back of the board. Of its base it uses the control
/// pane and the level-up popup, but neither the report nor the queue.
class CircusSlotsScene : public ZLSlotGame, public SocialSlotsNetworkFrame {
public:
    /// `opening` is what the history request answered.
    static CircusSlotsScene* create(std::vector<SlotsResult> opening)
    {
        return engine::make<CircusSlotsScene>(std::move(opening));
    }
    static engine::Scene* scene(std::vector<SlotsResult> opening)
    {
        return engine::Scene::create(create(std::move(opening)));
    }

    using ZLSlotGame::init;
    virtual bool init(std::vector<SlotsResult> opening);
    void onExit() override;

    int getGameID() const override;
    int getLineCount() const override;

    void menuSpinCallback() override;
    void menuStopAutoSpinCallback() override;
    void menuTurboCallback() override;
    void menuPaytableCallback() override;

private:
    enum class Mode { Normal = 0, FreeSpins = 1, AutoSpin = 2 };
    enum class Side { Normal, Free };

    void onAutoSpinSelected() override;
    void unsetLevelup() override;
    void dealAPIFinished(SocialSlotsRequest* request) override;
    void dealAPIFailed(SocialSlotsRequest* request) override;
    void back2Lobby();
    void askOutcome();
    void onOutcomeKnown();

    // The board
    void layOutBoard();
    void resumeSeries();
    static const char* cellPictureOf(Side side);
    void setCellBackgrounds(Side side);
    void showBoard(const SlotsMatrix& matrix);
    engine::Vec2 cellPosition(int reel, int row) const { return wheels[reel]->getItemPosition(row); }

    // A spin
    bool isTurbo() const { return autoSpin && turbo; }
    void setSpeedUp(bool fast);
    void spin();
    void freeSpin();
    void turnAway();
    void playSpinSound();
    int scattersUpTo(int reel) const;
    void onWheelWillStop(int reel);
    void onWheelStoped(int reel);
    void showAnticipation(int reel);

    // Its result
    void showResult();
    void judgeLevelUp();
    void judgeFreeSpin();
    void celebrateBigWin();
    void startAnimLine();
    void animLine();
    void animLineWithIndex(int index);
    void showLineOver();
    void stopAnimLine();
    engine::Node* liftCell(int reel, int row, float sway);

    // The target
    void announceTarget();
    int targetRow() const;
    void respin();
    void targetRotateStoped();
    void targetAnimating();

    // The free-spin series
    void newOverlay(float scale = 1);
    engine::Node* addPanel();
    void drawBoardPicture(const SlotsMatrix& matrix, Side side, bool mirrored = false);
    void coverReels(Side side, float scale = 1);
    void flip(Side from, void (CircusSlotsScene::*atHalf)(), void (CircusSlotsScene::*atEnd)());
    void uncoverReels(const SlotsMatrix& matrix);
    void showWinFreeSpin();
    void flip2FreeSpin();
    void flipHalf();
    void flipEnd();
    void showWinMoreFreeSpin();
    void endSeries();
    void showNormal();
    void flip2Normal();
    void flip2NormalHalf();
    void flip2NormalEnd();

    engine::Node* backgroundLayer = nullptr;
    engine::Node* reelLayer = nullptr;
    engine::Node* overlayLayer = nullptr; ///< pictures of the whole board, and panels; in world coordinates
    engine::Node* effectsNode = nullptr;  ///< what lasts until the next step; in world coordinates
    std::vector<SlotsWheel*> wheels;
    std::vector<engine::Sprite*> cellBackgrounds;
    CircusTarget* target = nullptr;
    engine::Weak<CircusPaytableDialog> paytable_;

    Mode mode = Mode::Normal;
    bool busy_ = false; ///< from the start of a spin until its lines show
    CircusAPI* spinRequest = nullptr;
    /// Asked once a spin has failed, whose outcome only the server knows; its answer carries the server's coins. A
    /// failed ask is tried again a few times, a second apart.
    CircusAPI* outcomeRequest_ = nullptr;
    int outcomeAsks_ = 0;
    engine::Timer outcomeTimer_;
    bool leavingOnceSettled_ = false; ///< the player has closed the error box before the server answered
    std::vector<SlotsResult> results;
    std::vector<SlotsResult> history;
    bool winFree = false;
    bool winMoreFree = false;
    std::vector<std::int64_t> winType;
    SlotsMatrix freeBoard; ///< what the back of the board shows when it is turned over

    int drumRollEffect = 0;
    int targetEffect = 0;
    bool musicStarted = false;
};
