#pragma once

#include "core/CasinoApi.h"
#include "engine/HttpClient.h"
#include "engine/Scheduler.h"
#include "lobby/social/SocialDialog.h"

#include <map>
#include <optional>

class JsonReader;
class LuckyWheel;

/// Where tickets are spent on a wheel, a hat game or a treasure chest, each decided by the server. One dialog plays one
/// game: two seconds after the result it gives way to a `WinCreditsrDlg` on its parent, the lobby.
class RewardCenterDlg : public SocialDialog {
public:
    static RewardCenterDlg* create() { return engine::make<RewardCenterDlg>(); }

    bool init() override;
    void onExit() override;

    /// What the hats on show hide, one prize for each, from their deal until a pair is matched: empty while the deal
    /// is on its way, and none while no hat can be picked.
    std::optional<std::vector<int>> hatsOnShow() const;

private:
    struct Hat {
        engine::MenuItem* button;
        int prize = 0;
        engine::Node* pickedCoin = nullptr;
    };

    void createMain();
    void configsCallback(const engine::HttpResponse& response);
    void getTicktsCallback();

    void createWheel();
    void wheelConfigCallback(const engine::HttpResponse& response);
    void wheelSpin(engine::MenuItem* button);
    void wheelSpinCallback(const JsonReader& answer);
    void showWheelSpinResult(int segment);
    void resetSpin();

    void createHats();
    void startHatsCallback(const JsonReader& answer);
    void onChoosenHat(engine::MenuItem* button);
    void revealHats(int matchedPrize);
    void hatsGameCallback(const JsonReader& answer);

    void creatTreasure();
    void onChoosenTreasure(engine::MenuItem* chest);
    void treasureCallback(const JsonReader& answer);

    void clearScreen();
    engine::MenuItem* addChoice(const std::string& picture, ui::Spot spot, int number,
                                engine::MenuItem::Handler handler);
    engine::Node* addPrizeCoin(int prize, const engine::Node* place);

    /// Empty when the game has no price or the player cannot pay it.
    std::optional<int> affordablePrice(const std::string& game) const;
    using Send = std::function<void(const std::string& key, CasinoApi::Handler handler)>;
    using OnAnswer = void (RewardCenterDlg::*)(const JsonReader& answer);
    /// A move that the player has made is settled even once the centre has closed, so that the lobby shows what it
    /// brought; a deal that nobody will see is let go with the centre.
    enum class Settled { WhileShown, EvenClosed };
    /// Sends a play, which moves tickets or coins, with a key of its own, and sends it again with that key whenever
    /// its answer is lost or a resend alone is refused, as `settled` says; the server answers each resend as it
    /// answered the first. `resends` counts the copies sent before this one.
    /// The loading overlay goes with the first loss, so that the player may close the centre meanwhile.
    /// `onAnswer` hears of the first answer that is "ok". The tickets shown change only with the server's answers.
    void play(const Send& send, OnAnswer onAnswer, Settled settled = Settled::EvenClosed);
    void sendPlay(const Send& send, const std::string& key, OnAnswer onAnswer, Settled settled, int resends = 0);
    void takeResult(const JsonReader& answer);
    void announceBalances();
    void handOver();

    engine::Node* content_ = nullptr;
    engine::Menu* screenMenu_ = nullptr;
    std::map<std::string, int> prices_;

    int win_ = 0;
    /// The player record holds a result that the lobby has not been told of.
    bool balancesChanged_ = false;

    /// Runs off stage too, and keeps the centre alive until the resend has gone.
    engine::Timer resendTimer_;

    LuckyWheel* wheel_ = nullptr;
    std::vector<int> wheelValues_;
    bool spinning_ = false;
    int wheelSound_ = 0;

    std::vector<Hat> hats_;
    bool hatsDealt_ = false;
    std::vector<engine::MenuItem*> chests_;
};
