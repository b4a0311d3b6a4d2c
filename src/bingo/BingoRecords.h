#pragma once

#include "core/Singleton.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

enum class BingoPowerupType {
    None = 0,
    Experience = 1,
    Chips = 2,
    Gem = 3,
    DoublePayout = 4,
    OneDaub = 5,
    TwoDaubs = 6,
    InstantBingo = 7,
    Bag = 8,
};

constexpr bool isFreeDaub(BingoPowerupType type)
{
    return type == BingoPowerupType::OneDaub || type == BingoPowerupType::TwoDaubs;
}

/// A kind of power-up that the player can own: the server's word for it, and its picture on the meter and in the store.
struct OwnedPowerup {
    BingoPowerupType type;
    const char* keyword;
    const char* picture;
};

/// In the order of the store's counters.
// clang-format off
inline constexpr std::array<OwnedPowerup, 6> kOwnedPowerups{{
    {BingoPowerupType::DoublePayout, "dblpayout", "*_prop_double_payout.png"},
    {BingoPowerupType::OneDaub,      "add1daub",  "*_prop_daub.png"},
    {BingoPowerupType::TwoDaubs,     "add2daubs", "*_prop_dauble_daub.png"},
    {BingoPowerupType::InstantBingo, "instbingo", "*_prop_instant_bingo.png"},
    {BingoPowerupType::Chips,        "addchips",  "*_prop_coins.png"},
    {BingoPowerupType::Gem,          "add1gem",   "*_prop_gem.png"},
}};
// clang-format on

enum class BingoGameStatus {
    Unrecognised = 0,
    WaitingForPlayers = 1,
    CountDown = 2,
    Running = 3,
    RoundOver = 4,
    Closed = 5,
};

/// One offer of the card shop. It is paid in gems, whatever its currency type.
struct BingoCardOnSale {
    int cardCount = 0;
    int currencyType = 0;
    int price = 0;
};

/// One pack of power-ups. It is paid in hundredths of a coin, whatever its currency type.
struct BingoItemOnSale {
    std::string id;
    int currencyType = 0;
    int price = 0;
};

/// A square of a card, or what an answer says about one number or square.
struct BingoCardCell {
    int cardId = 0;
    int number = 0;
    int col = 0;
    int row = 0;
    int xp = 0;
    int chips = 0;
    int gems = 0;
    BingoPowerupType powerupType = BingoPowerupType::None;
    bool bagFlag = false;
};

/// A card in play. A theme with a smaller grid uses the top left of the cells.
struct BingoCard {
    static constexpr int kSide = 5;

    int id = 0;
    std::array<std::array<BingoCardCell, kSide>, kSide> cells; ///< by column from the left, then by row from the top
};

/// What one bingo screen leaves for the next. It lasts for as long as the game runs.
struct SocialBingoDataCenter : Singleton<SocialBingoDataCenter> {
    int roomId = 0;
    int lastEventId = 0; ///< of the newest ball that the room has heard of
    std::vector<BingoCardOnSale> cardsOnSale;
    std::vector<BingoItemOnSale> itemsOnSale;
    int powerupCount = 0;

    /// A purchase of cards that no answer has settled yet. Whatever the player taps next in that room's shop sends it
    /// again, with its key, so that it is charged once and its cards are the ones that the room shows. It is on disk
    /// before its request goes out, so a game closed while it is on its way sends it again once started.
    struct Purchase {
        int count = 0;
        std::string key;
        std::string playerId; ///< who made it: another player signed in on this device buys afresh
    };
    /// The player's unsettled purchase in the room with this server root, or else a new one of `count` cards, kept.
    Purchase unsettledPurchase(const std::string& room, int count);
    void settlePurchase(const std::string& room);
    /// The same, wherever the purchase of this key was made: its request was refused, so no tap will deliver cards.
    void forgetRefusedPurchase(const std::string& key);
    /// Whether the player has one there: its request went out, and may still be served.
    bool hasUnsettledPurchase(const std::string& room) const;

private:
    void keepPurchases() const;

    std::map<std::string, Purchase> unsettledPurchases_ = readPurchases(); ///< by the room's server root
    static std::map<std::string, Purchase> readPurchases();
};

inline SocialBingoDataCenter& bingoData()
{
    return *SocialBingoDataCenter::getInstance();
}
