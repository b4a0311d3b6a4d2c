#pragma once

#include "core/PlayerRecords.h"
#include "core/Singleton.h"
#include "engine/Object.h"

#include <array>
#include <map>
#include <optional>

/// The one record of the player: identity, balances, progress, switches, and what the server last said about the lobby
/// and the machine being played. Answers overwrite its fields and the scripts reach most of them by name. A part of it
/// is saved, sealed under the device id, and read back when the record is created. GL thread only.
class DataCenter : public engine::Object, public Singleton<DataCenter> {
public:
    /// Symbol names, reel by reel.
    using Columns = std::vector<std::vector<std::string>>;

    DataCenter();

    /// In hundredths of a shown coin. Only `addCoin` saves the record; nothing here keeps a balance from going
    /// negative.
    std::int64_t getCoin() const { return coin; }
    void setCoin(std::int64_t amount) { coin = amount; }
    void addCoin(std::int64_t delta);

    std::int64_t getGem() const { return gem; }
    void setGem(std::int64_t amount) { gem = amount; }
    void addGem(std::int64_t delta) { gem += delta; }

    /// The totals that the server keeps for the player and answers tell, each on its own: an answer may tell some and
    /// not others.
    enum class Total { Coins = 0, Gems = 1, Tickets = 2, Progress = 3, Powerups = 4 };

    /// Whether the answer being handled may set this total: yes unless its `AnswerStamp` is older than that of the
    /// newest answer from which the total was taken, which it then becomes. Outside an answer (the game's own moves)
    /// and for an answer without a stamp, yes. Every place that takes a total from an answer asks this first, and only
    /// when the answer tells it; whatever else the answer carries is taken anyway. Asking twice answers the same.
    bool takes(Total total);
    /// A sign-in: the stamps heard before it tell nothing about the player signed in now.
    void startTotalsAfresh() { newestTaken_ = {}; }

    /// Changing a switch saves the record.
    bool isSound() const { return sound; }
    bool isMusic() const { return music; }
    bool isNotify() const { return notify; }
    void setSoud(bool on);
    void setMusic(bool on);
    void setNotify(bool on);

    /// Seconds until the timed bonus; 0 or less when it is due.
    int getSpecialBonusTimeout() const;

    void saveData() const;
    /// A record that is missing or cannot be read changes nothing.
    void loadData();

    /// The bet record lives sealed under the player id, in memory only. Under another id it reads as zeros.
    void setBetStr(const GameBet* bet);
    void getBetData(GameBet* bet) const;

    /// The kinds of room, as the scripts register them. A kind's letter case does not matter.
    void clearSocialConfigure();
    void addSocialConfigure(const std::string& kind, bool open, const std::string& kingId, const std::string& nick,
                            const std::string& avatar);
    bool isSocialOpen(const std::string& kind) const;
    bool haveKing(const std::string& kind) const;
    std::string getSocialKingNick(const std::string& kind) const;
    std::string getSocialKingAvatar(const std::string& kind) const;

    // Identity
    std::string playerId;
    std::string token; ///< the session token; never logged
    std::string name;
    std::string avatar;
    int like = 0;

    // Progress
    int level = 0;
    std::int64_t experience = 0;
    std::int64_t level_max_xp = 0; ///< the experience of the next level
    int lifetime_spins = 0;
    int tickets = 0;
    bool level_up = false; ///< the last answer brought a new level...
    int leveled_up_bonus = 0;
    bool unlock_slot = false; ///< ...and with it a new machine

    // The timed bonus
    int bonuse_timeout = 0; ///< when it is due, on the server's clock
    int bonus_level = 0;
    int credits_to_award = 0;
    int tickets_to_award = 0;

    // The lobby
    std::map<int, GameInfo> games; ///< by game id
    std::vector<PayInfo> pays;
    int cureentPage = 0;
    int msg_count = 0;
    int friend_request_count = 0;
    bool firstPaymentOpen = false;
    int firstPaymentIndex = -1; ///< the step of the first-purchase offer; -1: none

    // Invitations
    std::string invite_code;
    int invite_bonus = 0;
    bool invite_verified = false;
    std::vector<std::string> emails; ///< the device's addresses

    // The machine being played
    std::vector<int> denominations;
    int default_denomination = 0;
    Columns normal_columns;
    Columns free_spin_columns;
    FreeSpinGame free_spin_game;
    std::string submitSpinData;           ///< the body of the spin request that no "ok" has answered yet
    std::vector<std::string> iosReceipts; ///< the iOS store's receipts that no answer has settled yet, oldest first

    // Server roots
    std::string tour_api;   ///< tournaments and leaderboards, without a final "/"
    std::string social_api; ///< the chosen kind of room, with a final "/"

    // The app
    int launchNum = 0;
    int rateShowed = 0;
    int available_ver = 0;
    int must_last_ver = 0;
    std::string update_url;

    // Ads and offers
    bool show_tapjoy = false;
    bool show_fayber = false;
    bool show_applovin = false;
    int applovin_spin = 10; ///< spins between two interstitials
    int clickRate = 0;
    int activeRate = 0;
    int tapjoyEnable = 0;

    // Kept for the scripts
    int boostIndex = -1;
    int show_ads = 0;

private:
    const SocialGameKing* findKind(const std::string& kind) const;

    std::int64_t coin = 0;
    std::int64_t gem = 10;
    std::int64_t exp = 0; ///< like `next_bonus_time`, only carried from one save to the next
    int next_bonus_time = 0;
    bool sound = true;
    bool music = true;
    bool notify = true;
    std::string betStr;
    std::map<std::string, SocialGameKing> socialKings;
    std::array<std::optional<std::int64_t>, 5> newestTaken_; ///< by `Total`, the stamp of the newest answer taken
};

/// Short for `*DataCenter::getInstance()`.
inline DataCenter& dataCenter()
{
    return *DataCenter::getInstance();
}
